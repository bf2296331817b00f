// The league player lists: the free-agent list from the roster tab, narrowed to one position
// group, a range stepper held, a sort, and a row opened.
export default async function visit({ page, byId, screen, segment, openTab, shot, backToRoot, waitText, settled, holdUntil }) {
  await openTab("Roster", "MyTeamRosterVC");
  await byId("freeAgentsButton").click();
  await screen("AllPlayersListVC").waitFor();
  await waitText("teamFilterTable:0.0/temLabel", 't === "FREE AGENTS ONLY"');
  await shot("free-agents");

  // The club filter's own screen, from the filter's summary row.
  await byId("teamFilterTable:0.0").click();
  await screen("FilterPlayerVC").locator('[data-id="filterTable"] .row').first().waitFor();
  await shot("free-agents-club-filter");
  await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
  await screen("FilterPlayerVC").waitFor({ state: "detached" });

  await segment("posSegBar", "DB").click();
  await waitText("posFilterTable:0.0/posLabel", 't === "CB, S"');
  await waitText("allPlayerTable:0.0/playerPosLabel", 't === "CB" || t === "S"');

  // The filter panel: the raising button of the minimum age held. It steps at the touch and
  // again while held, and the release filters the list again.
  await byId("filterButton").click();
  await byId("filterView").waitFor({ state: "visible" });
  await settled(); // the panel has slid into place
  const youngest = Number((await byId("minAgeValue").textContent()).trim());
  await holdUntil(byId("minAgeIncBut").locator("button"), () => waitText("minAgeValue", `Number(t) >= ${youngest + 3}`));
  // The release filtered the list: the count button says how many are left.
  await waitText("viewFilterPlyrs", 't.startsWith("VIEW ") && t.endsWith(" PLAYERS")');
  await shot("free-agents-filter");
  await byId("resetFilterPlyrsBut").click();
  await waitText("minAgeValue", `t === "${youngest}"`);
  await byId("viewFilterPlyrs").click();

  // Youngest first, from the next filter run on.
  await byId("ageSortButton").click();
  await segment("posSegBar", "ALL").click();
  await waitText("posFilterTable:0.0/posLabel", 't === "ALL POSITIONS"');
  await shot("free-agents-by-age");

  // A row opens the player.
  await byId("allPlayerTable:0.0/playerNameLabel").click();
  await screen("PlayerVC").waitFor();
  await backToRoot();
  await screen("MyTeamRosterVC").waitFor();
}
