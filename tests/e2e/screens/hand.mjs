// What the main road plays by hand between its stages: an offer to a free agent and his answer
// on the offers screen, a contract extension from a player's card, the depth chart reordered and a
// player moved to another position, a trade offered from a player's card, and starters the next
// game was refused for found on the roster or, when nobody there is spare, on the free-agent list.
// Each starts from the club's tab bar and leaves the game on the tab it ends on.
import { backToRoot } from "../harness.mjs";
import { fillStarters, handleOf, listsIn, namesIn, positions, rowsOf, spareStarters, titleOf } from "./roster.mjs";

const rosterRows = '[data-screen="MyTeamRosterVC"] [data-id="teamTableView"] .row';

// The free-agent list from the roster tab.
async function freeAgents({ byId, screen, openTab, waitText }) {
  await openTab("Roster", "MyTeamRosterVC");
  await byId("freeAgentsButton").click();
  await screen("AllPlayersListVC").waitFor();
  await waitText("teamFilterTable:0.0/temLabel", 't === "FREE AGENTS ONLY"');
}

// The card of the list's row opened and one of its buttons tapped: his name once `next` shows,
// else null. A player who will not take it says so in an alert, which is closed, and the card
// with it.
async function fromCard(walk, row, button, next) {
  const { page, byId, screen, alert } = walk;
  const name = (await byId(`allPlayerTable:0.${row}/playerNameLabel`).textContent()).trim();
  await byId(`allPlayerTable:0.${row}/playerNameLabel`).click();
  await screen("PlayerVC").waitFor();
  await walk.waitText("playerPosition", "t.length > 0");
  // His card as the game answered the tap: whether it offers the button.
  await walk.answered();
  if (await byId(button).isVisible()) {
    await byId(button).click();
    await Promise.race([next.waitFor(), alert.waitFor()]);
    if (await next.isVisible()) return name;
    await alert.locator("button").first().click();
    await alert.waitFor({ state: "hidden" });
  }
  await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
  await screen("PlayerVC").waitFor({ state: "detached" });
  return null;
}

// The talks' offer made as they open (his ask). A warning of the cap goes ahead when `overCap`,
// else the offer is not made. Returns the answer's headline, or null for an offer not made.
async function submitTerms({ byId, alert, waitText }, overCap = true) {
  await waitText("eSalaryLabel", 't.startsWith("$")');
  await byId("submitOfferView").click();
  const panel = byId("responseView");
  await Promise.race([panel.waitFor({ state: "visible" }), alert.waitFor()]);
  if (!(await panel.isVisible())) {
    const words = await alert.textContent();
    if (!words.includes("Salary Cap Warning")) throw new Error(`the offer was refused: ${words}`);
    await alert.locator("button", { hasText: overCap ? "Continue" : "Cancel" }).click();
    if (!overCap) {
      await alert.waitFor({ state: "hidden" });
      return null;
    }
    await panel.waitFor({ state: "visible" });
  }
  await waitText("responseHeadline", "t.length > 0");
  return (await byId("responseHeadline").textContent()).trim();
}

// Out of the talks by the answer's button: back on the player's card, or to the terms when
// he would hear another offer (the caller goes back from there).
async function leaveTalks({ byId, screen }) {
  const back = (await byId("responseButL").textContent()).trim() === "BACK TO PLAYER";
  await byId("responseButL").click();
  if (back) await screen("MakeOfferVC").waitFor({ state: "detached" });
  else await byId("responseView").waitFor({ state: "hidden" });
}

// The list's position groups, as its segments name them, and the positions each shows.
const groupOf = (position) =>
  ({ OT: "OL", OG: "OL", C: "OL", DE: "DL", DT: "DL", MLB: "LB", OLB: "LB", CB: "DB", S: "DB", K: "K/P", P: "K/P" })[position] ?? position;
const inGroup = (group) => ({ OL: ["OT", "OG", "C"], DL: ["DE", "DT"], LB: ["OLB", "MLB"], DB: ["CB", "S"], "K/P": ["K", "P"] })[group] ?? [group];

// An offer to the first free agent (at `position`, if given) who will talk. Off-season, his
// answer comes when the league moves on; in the season, at once. With `withinCap`, one the cap
// would not hold is passed over for the next while there are others to ask. Returns his name and the talks'
// headline.
export async function offerToFreeAgent(walk, { position = null, withinCap = false } = {}) {
  const { byId, screen, segment, shot, waitText } = walk;
  const talks = screen("MakeOfferVC");
  for (let row = 0, tried = 0; tried < 8; row++) {
    await freeAgents(walk);
    if (position) {
      await segment("posSegBar", groupOf(position)).click();
      await waitText("allPlayerTable:0.0/playerPosLabel", `${JSON.stringify(inGroup(groupOf(position)))}.includes(t)`);
    }
    const label = byId(`allPlayerTable:0.${row}/playerPosLabel`);
    if ((await label.count()) === 0) break;
    if (position && (await label.textContent()).trim() !== position) continue;
    tried++;
    const name = await fromCard(walk, row, "MakeOfferButtonView", talks);
    if (name) {
      await shot("free-agent-talks");
      const headline = await submitTerms(walk, !withinCap || tried === 8);
      if (headline) {
        await shot("free-agent-answer");
        await leaveTalks(walk);
        await backToRoot(walk.page);
        return { name, headline };
      }
    }
    await backToRoot(walk.page);
  }
  throw new Error(`no free agent${position ? ` at ${position}` : ""} would talk`);
}

// The answer to the offer made to `name`, on the offers screen's outcomes once the league has
// moved on: anything but still waiting.
export async function offerAnswer(walk, name) {
  const { page, byId, screen, shot } = walk;
  await freeAgents(walk);
  await byId("viewFreeOffersBut").click();
  await screen("FreeOffersVC").waitFor();
  await byId("outcomeBut").click();
  const answer = await page
    .waitForFunction((name) => {
      const names = [...document.querySelectorAll('[data-id^="offerTableView:0."][data-id$="/playerNameLabel"]')];
      const row = names.find((e) => e.textContent.trim() === name);
      return row && document.querySelector(`[data-id="${row.dataset.id.replace(/playerNameLabel$/, "playerMainSubLabel")}"]`)?.textContent.trim();
    }, name)
    .then((handle) => handle.jsonValue());
  if (!/^(Offer Accepted|Declined Offer|Retired|Joined .+)$/.test(answer)) throw new Error(`the offer to ${name} reads "${answer}" after the league moved on`);
  await shot("free-agent-outcomes");
  await backToRoot(walk.page);
  return answer;
}

// A contract extended from a player's card, reached from the roster: the first player under
// contract who will talk and takes his own ask.
export async function extendContract(walk) {
  const { page, byId, screen, openTab, shot, waitText } = walk;
  await openTab("Roster", "MyTeamRosterVC");
  const talks = screen("MakeOfferVC");
  const rows = page.locator(rosterRows);
  await rows.first().waitFor();
  const count = await rows.count();
  for (let i = 0; i < count && i < 30; i++) {
    const row = rows.nth(i);
    if ((await row.textContent()).includes("Contract Expired")) continue;
    const name = (await row.locator('[data-id$="/playerNameLabel"]').textContent()).trim();
    await row.locator('[data-id$="/playerNameLabel"]').click();
    await screen("PlayerVC").waitFor();
    await byId("MakeOfferButtonView").waitFor({ state: "visible" });
    await byId("MakeOfferButtonView").click();
    await Promise.race([talks.waitFor(), walk.alert.waitFor()]);
    if (await talks.isVisible()) {
      // A player of the club's own opens the talks on the extension: the new contract's tab
      // is not offered.
      await byId("newContTab").waitFor({ state: "hidden" });
      await shot("extension-talks");
      const headline = await submitTerms(walk);
      await shot("extension-answer");
      await leaveTalks(walk);
      await backToRoot(walk.page);
      if (headline === "EXTENDED") return name;
      continue;
    }
    await walk.alert.locator("button").first().click();
    await walk.alert.waitFor({ state: "hidden" });
    await backToRoot(walk.page);
  }
  throw new Error("no player of the club would extend his contract at his own ask");
}

// In the roster tab's edit mode: the receivers' last one dragged to their top (the depth chart),
// and a player of the position with the most to spare dragged into the next position's section
// (his position changed), then saved. A club that has nobody to spare moves nobody.
export async function reorderRoster(walk) {
  const { page, byId, openTab, shot, waitText, dragRow } = walk;
  await openTab("Roster", "MyTeamRosterVC");
  await rowsOf(page, 0).first().waitFor();
  await byId("editButton").click();
  await waitText("editButton", "t === 'Save'");
  const wr = positions.indexOf("WR");
  const receivers = await namesIn(page, wr);
  if (receivers.length > 1) {
    await dragRow(handleOf(page, wr, receivers.length - 1), rowsOf(page, wr).first());
    await listsIn(page, wr, [receivers.at(-1), ...receivers.slice(0, -1)]);
  }
  const spare = await spareStarters(page);
  const from = spare.indexOf(Math.max(...spare));
  if (spare[from] > 0) {
    const to = from + 1 < positions.length ? from + 1 : from - 1;
    const donors = await namesIn(page, from);
    const before = await namesIn(page, to);
    await dragRow(handleOf(page, from, donors.length - 1), titleOf(page, to));
    await listsIn(page, to, [donors.at(-1), ...before]);
  }
  await shot("roster-edited");
  await byId("editButton").click();
  await waitText("editButton", "t === 'Reorder'");
}

// On the roster the refusal led to: the starters it names found, from the players the club can
// spare at other positions first, then from the free-agent list.
export async function findStarters(walk, refusal) {
  const wanted = [...refusal.matchAll(/(\d+)x([A-Z]+)/g)].flatMap(([, n, position]) => Array(Number(n)).fill(position));
  const spare = (await spareStarters(walk.page)).reduce((a, b) => a + b, 0);
  const moved = wanted.slice(0, spare);
  if (moved.length > 0) await fillStarters(walk, moved.map((position) => ` 1x${position}`).join(""));
  for (const position of wanted.slice(spare)) {
    const { name, headline } = await offerToFreeAgent(walk, { position, withinCap: true });
    walk.step(`${position} sought on the free-agent list: ${name}, ${headline}`);
  }
}

// A trade offered from the card of another club's kicker or punter, found in the trade centre's
// list of the league's players, paid for with the user's draft picks (they weigh nothing on the
// cap) until the other club is keen, and made: the player then stands on the user's roster. A
// trade the cap warns of is cancelled, and the next player tried.
export async function tradeFromCard(walk) {
  const { page, byId, screen, segment, openTab, shot, waitText, alert } = walk;
  const offer = screen("TradeOfferVC");
  const given = () => page.locator('[data-screen="TradeOfferVC"] [data-id="tem1Table"] .row').count();
  for (let row = 0; row < 6; row++) {
    await openTab("Roster", "MyTeamRosterVC");
    await byId("tradeCenterButton").click();
    await screen("TradeCenterVC").waitFor();
    await byId("allPlayersBut").click();
    await screen("AllPlayersListVC").waitFor();
    await segment("posSegBar", "K/P").click();
    await waitText("allPlayerTable:0.0/playerPosLabel", 't === "K" || t === "P"');
    const wanted = await fromCard(walk, row, "tradePlayerView", offer);
    if (!wanted) {
      await backToRoot(walk.page);
      continue;
    }
    await waitText("tem2Table:0.0/labelTwoHead", "t.length > 0");
    await shot("trade-offer");
    for (let pick = 0; (await byId("offerButton").textContent()).trim() !== "MAKE TRADE"; pick++) {
      const before = await given();
      await byId("tem1AddView").click();
      await screen("SelectToTradeVC").waitFor();
      await byId("pickBut").click();
      const picks = page.locator('[data-screen="SelectToTradeVC"] [data-id="playersInTradeTeam"] .row');
      await picks.first().waitFor();
      if (pick >= (await picks.count())) throw new Error(`every draft pick was not enough for ${wanted}`);
      if (pick === 0) await shot("trade-picks");
      await picks.nth(pick).click();
      await screen("TradePickDetailVC").waitFor();
      await byId("tradeIcon").click();
      await offer.waitFor();
      await page.waitForFunction(
        (before) => document.querySelectorAll('[data-screen="TradeOfferVC"] [data-id="tem1Table"] .row').length > before,
        before,
      );
    }
    await byId("offerButton").click();
    await Promise.race([byId("offerOutcomeHeader").waitFor({ state: "visible" }), alert.waitFor()]);
    if (await alert.isVisible()) {
      // The cap would not hold him.
      await alert.locator("button", { hasText: "Cancel Offer" }).click();
      await waitText("offerOutcomeHeader", 't === "OFFER CANCELLED"');
      await backToRoot(walk.page);
      continue;
    }
    await waitText("offerOutcomeHeader", 't === "SUCCESS"');
    await shot("trade-made");
    await backToRoot(walk.page);
    await page.waitForFunction(
      ([selector, name]) => [...document.querySelectorAll(selector)].some((e) => e.textContent.trim() === name),
      [`${rosterRows} [data-id$="/playerNameLabel"]`, wanted],
    );
    return wanted;
  }
  throw new Error("no kicker or punter of another club could be traded for within the cap");
}

// A player the club can spare released from his card, reached from the roster: the last of the
// position with the most to spare.
export async function releaseSpare(walk) {
  const { page, byId, screen, openTab, answer } = walk;
  await openTab("Roster", "MyTeamRosterVC");
  await rowsOf(page, 0).first().waitFor();
  const spare = await spareStarters(page);
  const section = spare.indexOf(Math.max(...spare));
  const name = (await namesIn(page, section)).at(-1);
  await rowsOf(page, section).last().locator('[data-id$="/playerNameLabel"]').click();
  await screen("PlayerVC").waitFor();
  await byId("ReleaseButtonView").click();
  await answer("Release / Trade", "Release (");
  await answer("will become a Free Agent", "Release");
  await byId("ReleaseButtonView").waitFor({ state: "hidden" });
  await backToRoot(walk.page);
  return name;
}
