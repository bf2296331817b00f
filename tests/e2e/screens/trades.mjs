// The trades: the trade centre from the roster tab with its trade block, a player of another club
// opened from the league's list and offered for from his card, the user's players added from the
// selection in trade mode until the other club is keen, the trade made, shown among the league's
// trades, and both clubs checked afterwards on the players' cards.
export default async function visit(walk) {
  const { page, byId, screen, segment, shot, step, answer, answered, openTab, waitText, backToRoot } = walk;
  await openTab("Roster", "MyTeamRosterVC");
  await byId("tradeCenterButton").click();
  await screen("TradeCenterVC").waitFor();
  await shot("trade-centre");
  // The trade block, then the league's open draft picks and one pick's page.
  const list = screen("AllPlayersListVC");
  await byId("tradeBlockBut").click();
  await page.locator(".nav-title", { hasText: "TRADE BLOCK" }).waitFor();
  await shot("trade-block");
  await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
  await screen("TradeCenterVC").waitFor();
  await byId("allPicksBut").click();
  await list.locator('[data-id="allPlayerTable"] .row').first().waitFor();
  await shot("draft-picks");
  await list.locator('[data-id="allPlayerTable"] .row').first().click();
  await screen("TradePickDetailVC").waitFor();
  await shot("draft-pick");
  await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
  await list.waitFor();
  await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
  await screen("TradeCenterVC").waitFor();

  // The league's players: the first one of another club whose card offers a trade.
  await byId("allPlayersBut").click();
  await screen("AllPlayersListVC").waitFor();
  await list.locator('[data-id="allPlayerTable"] .row').first().waitFor();
  await shot("all-players");
  let found = false;
  for (let row = 0; row < 30 && !found; row++) {
    await byId(`allPlayerTable:0.${row}/playerNameLabel`).click();
    await screen("PlayerVC").waitFor();
    // His card as the game answered the tap: whether it offers a trade.
    await answered();
    if (await byId("tradePlayerView").isVisible()) {
      found = true;
    } else {
      await page.locator(".nav-back").last().click();
      await screen("AllPlayersListVC").waitFor();
    }
  }
  if (!found) throw new Error("no player of another club to trade for");
  await byId("tradePlayerView").click();
  const offer = screen("TradeOfferVC");
  await offer.waitFor();
  await waitText("tem2Table:0.0/labelTwoHead", "t.length > 0");
  const wantedName = (await byId("tem2Table:0.0/labelTwoHead").textContent()).trim();
  const wantedPlayer = { name: wantedName, position: (await byId("tem2Table:0.0/labelOne").textContent()).trim() };
  await shot("trade-offer");

  // The user's best players, one by one, until the meter is full.
  let given = 0;
  const givenPlayers = [];
  for (let row = 0; row < 12; row++) {
    if ((await byId("offerButton").textContent()).trim() === "MAKE TRADE") break;
    await byId("tem1AddView").click();
    await screen("SelectToTradeVC").waitFor();
    if (row === 0) await shot("trade-selection");
    await byId(`playersInTradeTeam:0.${row}`).click();
    await screen("PlayerVC").waitFor();
    await byId("tradeIcon").click();
    await offer.waitFor();
    await waitText("tem1Table:0." + row + "/labelTwoHead", "t.length > 0");
    givenPlayers.push({
      name: (await byId(`tem1Table:0.${row}/labelTwoHead`).textContent()).trim(),
      position: (await byId(`tem1Table:0.${row}/labelOne`).textContent()).trim(),
    });
    given += 1;
  }
  await waitText("offerButton", 't === "MAKE TRADE"');
  await byId("offerButton").click();
  // A warning of the cap may come first: the offer goes ahead.
  const alert = page.locator('[role="alertdialog"]');
  const made = waitText("offerOutcomeHeader", 't === "SUCCESS"', 60000);
  made.catch(() => {});
  await Promise.race([made, alert.waitFor()]);
  if (await alert.isVisible()) await answer("over the cap", "Make Offer");
  await made;
  await shot("trade-made");
  step(`trade made: ${wantedName} for ${given} players`);

  // Both rosters, through the league's list: each player's card names his new club.
  const userClub = (await byId("tem1Name").textContent()).trim().replace(/ GIVE$/, "");
  const otherClub = (await byId("tem2Name").textContent()).trim().replace(/ GIVE$/, "");
  await backToRoot();
  await byId("tradeCenterButton").click();
  await screen("TradeCenterVC").waitFor();
  await segment("tradeOfferSeg", "LEAGUE TRADES").click();
  await waitText("tradeTable:0.0/temRec", `t === ${JSON.stringify(userClub)}`);
  await waitText("tradeTable:0.0/temOff", `t === ${JSON.stringify(otherClub)}`);
  await shot("trade-league-trades");
  await byId("allPlayersBut").click();
  await screen("AllPlayersListVC").waitFor();
  await expectClub(walk, wantedPlayer, userClub);
  for (const player of givenPlayers) await expectClub(walk, player, otherClub);
  await backToRoot();
  await page.locator(".tab-item", { hasText: "Club" }).click();
  await screen("MyTeamOverviewVC").waitFor();
}

// The list's position group of a position.
const groupOf = (position) =>
  ({ OT: "OL", OG: "OL", C: "OL", DE: "DL", DT: "DL", MLB: "LB", OLB: "LB", CB: "DB", S: "DB", K: "K/P", P: "K/P" })[position] ?? position;

// Finds the player in the league's list, narrowed to his position group and best first, and
// checks the club his card shows.
async function expectClub({ page, screen, segment, waitText }, { name, position }, club) {
  await segment("posSegBar", groupOf(position)).click();
  const row = await page
    .waitForFunction(
      (name) =>
        [...document.querySelectorAll('[data-id^="allPlayerTable:0."][data-id$="/playerNameLabel"]')]
          .find((e) => e.textContent.trim() === name)
          ?.dataset.id,
      name,
    )
    .then((handle) => handle.jsonValue());
  // The row is tapped as drawn at that instant: the list is drawn again as it settles.
  await page.evaluate((id) => document.querySelector(`[data-id="${id}"]`).click(), row);
  await screen("PlayerVC").waitFor();
  await waitText("playerTeam", `t === ${JSON.stringify(club)}`);
  await page.locator(".nav-back").last().click();
  await screen("AllPlayersListVC").waitFor();
}
