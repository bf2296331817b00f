// The league player lists: the free-agent list from the roster tab, narrowed to one position
// group, a range stepper held with the mouse (and let go away from it), a sort, and a row opened.
export default async function visit({ page, byId, screen, segment, openTab, shot, backToRoot, waitText }) {
  await openTab("Roster", "MyTeamRosterVC");
  await byId("freeAgentsButton").click();
  await screen("AllPlayersListVC").waitFor();
  await waitText("teamFilterTable:0.0/temLabel", 't === "FREE AGENTS ONLY"');
  await shot("free-agents");

  await segment("posSegBar", "DB").click();
  await waitText("posFilterTable:0.0/posLabel", 't === "CB, S"');
  await waitText("allPlayerTable:0.0/playerPosLabel", 't === "CB" || t === "S"');

  // The filter panel: hold the raising button of the minimum age for a second and a half and
  // let go beside it. The hold steps at the touch, then every tenth of a second from 0.3 s.
  await byId("filterButton").click();
  await byId("filterView").waitFor({ state: "visible" });
  const youngest = Number((await byId("minAgeValue").textContent()).trim());
  const plus = await byId("minAgeIncBut").boundingBox();
  await page.mouse.move(plus.x + plus.width / 2, plus.y + plus.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(1500); // the length of the hold itself
  await page.mouse.move(plus.x - 120, plus.y + 200);
  await page.mouse.up();
  await waitText("minAgeValue", `Number(t) >= ${youngest + 8}`);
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
