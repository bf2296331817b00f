// The league tab: the standings in each view, the bracket, the power rankings, the clubs' and
// players' statistics of each side of the ball, the records' Hall of Fame, record
// book, champions and grid of final scores with a score's games, and a club opened from the
// standings and left again.

// Rows draw their labels under ids scoped by the row ("leagueTable:0.2/divTeam"): this waits
// until the first label of that name in the table reads `text`.
const firstCellText = (page, name, text) =>
  page.waitForFunction(
    ([name, text]) => document.querySelector(`[data-id^="leagueTable:"][data-id$="/${name}"]`)?.textContent.trim() === text,
    [name, text],
  );

// Does `action` and waits until the panel's column headings or its first rows read otherwise. A
// tap whose press and release straddle a redraw (the record book read in the background) reaches
// nothing: it is made again.
export const changes = async (page, action) => {
  const shown = () =>
    [...document.querySelectorAll('[data-id$="Name"][data-id^="stat"], [data-id="leagueTable"] .row')]
      .slice(0, 12)
      .map((e) => e.textContent)
      .join("|");
  const before = await page.evaluate(shown);
  for (let attempt = 1; ; attempt++) {
    await action();
    try {
      await page.waitForFunction(([shown, before]) => new Function(`return (${shown})()`)() !== before, [shown.toString(), before], { timeout: 10000 });
      return;
    } catch (error) {
      if (attempt === 3) throw error;
    }
  }
};

export default async function visit({ page, byId, screen, segment, openTab, shot }) {
  await openTab("League", "MyTeamStandingsVC");
  const league = screen("MyTeamStandingsVC");
  const table = league.locator('[data-id="leagueTable"]');
  await table.locator(".row").first().waitFor();
  await shot("league-standings");

  for (const [title, heading, name] of [["Conference", "CONF A", "league-conference"], ["League", "LEAGUE", "league-whole"]]) {
    await segment("leagueSeg", title).click();
    await firstCellText(page, "divNameLabel", heading);
    await shot(name);
  }
  await segment("leagueSeg", "Playoffs").click();
  await byId("playoffsView").waitFor({ state: "visible" });
  await shot("league-bracket");

  await byId("powerBut").click();
  await firstCellText(page, "rankNum", "#1");
  await shot("league-power");
  await segment("leagueSeg", "Defense").click();
  await firstCellText(page, "ratType", "DEF");
  await shot("league-power-defense");

  // The clubs' statistics by yards a game, then the other way round; the players' too.
  await byId("teamStatBut").click();
  await segment("leagueSeg", "Total").waitFor();
  await firstCellText(page, "stat4", "00:00");
  for (let tap = 0; tap < 2; tap++) {
    await byId("stat0Name").click();
    await table.locator(".row").first().waitFor();
  }
  await shot("league-team-stats");
  for (const [sub, name] of [["subTwoBut", "defense"], ["subThreeBut", "special"]]) {
    await changes(page, () => byId(sub).click());
    await shot(`league-team-stats-${name}`);
  }
  await byId("plyrStatBut").click();
  await segment("leagueSeg", "QB").waitFor();
  await page.waitForFunction(() => document.querySelector('[data-id="stat4Name"]')?.textContent.trim() === "TD");
  await shot("league-player-stats");
  for (const [sub, name] of [["subTwoBut", "defense"], ["subThreeBut", "special"]]) {
    await changes(page, () => byId(sub).click());
    await shot(`league-player-stats-${name}`);
  }

  await byId("recordsBut").click();
  await segment("leagueSeg", "Coaches").waitFor();
  await shot("league-hall-of-fame");
  await segment("leagueSeg", "Coaches").click();
  await page.waitForFunction(() => document.querySelector('[data-id="leagueSeg"] button[style*="background-color"]')?.textContent === "Coaches");
  await shot("league-hall-of-fame-coaches");
  await byId("subTwoBut").click();
  await segment("leagueSeg", "All").waitFor();
  await shot("league-record-book");
  await byId("subThreeBut").click();
  await segment("leagueSeg", "Bowl Winners").waitFor();
  await shot("league-champions");
  // The grid of final scores, once the league's games are counted; 10-3 was played both ways.
  await segment("leagueSeg", "Unique Scores").click();
  await byId("scorigamiView").waitFor({ state: "visible" });
  await page.waitForFunction(() => document.querySelector('[data-id="uniqueScores"]')?.textContent.trim() === "5");
  await shot("league-score-grid");
  await byId("scoriGridCollectionView:11.4").click();
  await page.waitForFunction(() => document.querySelector('[data-id="scoriHowMany"]')?.textContent.trim() === "Games: 2");
  await byId("scoriGamesTable").locator(".row").nth(1).waitFor();
  await shot("league-score-games");

  // A club from the standings opens its page; then back to the tab.
  await byId("standingsBut").click();
  await firstCellText(page, "divNameLabel", "A EAST");
  await table.locator(".row").nth(2).click();
  await screen("TeamPlayersVC").waitFor();
  await page.locator(".nav-back").waitFor();
  await page.locator(".nav-back").click();
  await page.locator(".nav-back").waitFor({ state: "detached" });
  await league.waitFor();
  await openTab("Club", "MyTeamOverviewVC");
}
