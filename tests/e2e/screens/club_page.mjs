// Another club's page, opened from the standings of the club overview: its roster, staff,
// statistics, schedule (with a game's detail) and history panels, and one of its players; then
// back to the overview.
const rowsOf = (page, table) => page.locator(`[data-screen="TeamPlayersVC"] [data-id="${table}"] .row`);

export default async function visit({ page, screen, openTab, shot, backToRoot }) {
  await openTab("Club", "MyTeamOverviewVC");
  const division = page.locator('[data-screen="MyTeamOverviewVC"] [data-id="divTable"] .row');
  const club = screen("TeamPlayersVC");
  const byId = (id) => club.locator(`[data-id="${id}"]`).first();
  // The first club of the division other than the user's, whose code heads the overview's
  // title ("MRS - A East"); row 0 is the header.
  await division.nth(1).waitFor();
  const own = (await page.locator(".nav-title").first().textContent()).split(" - ")[0];
  let row = 1;
  while ((await division.nth(row).locator('[data-id$="/divTeam"]').textContent()).trim() === own) row++;
  await division.nth(row).click();
  await club.waitFor();
  await byId("makeTradeOfferView").waitFor({ state: "visible" });
  await rowsOf(page, "teamTableView").first().waitFor();
  await shot("club-page-roster");

  await byId("staffBut").click();
  await club.locator(".section-header", { hasText: "Head Coach" }).waitFor();
  await byId("makeTradeOfferView").waitFor({ state: "hidden" });
  await shot("club-page-staff");

  await byId("statsBut").click();
  await byId("teamTableView:0.0/statTitle").waitFor();
  await shot("club-page-stats");

  await byId("scheduleBut").click();
  const firstWeek = byId("teamTableView:0.1/gameOpponentLabel");
  await firstWeek.waitFor();
  await shot("club-page-schedule");
  if ((await firstWeek.textContent()) !== "BYE") {
    await firstWeek.click();
    await screen("GameDetailVC").waitFor();
    await shot("club-page-game-detail");
    await page.locator(".nav-back").last().click();
    await screen("GameDetailVC").waitFor({ state: "detached" });
  }

  await byId("historyBut").click();
  await byId("teamTableView:0.1/sznLabel").waitFor();
  await shot("club-page-history");

  // Back to the roster panel, and one of its players.
  await byId("rosterBut").click();
  await byId("rosterSummaryView").waitFor({ state: "visible" });
  await rowsOf(page, "teamTableView").first().click();
  await screen("PlayerVC").waitFor();
  await shot("club-page-player");
  await backToRoot();
  await screen("MyTeamOverviewVC").waitFor();
}
