// The club overview, the tab the game opens on: the header and power ranks, then the roster and
// office cards of the dashboard with their figures; and the next game's tab.
export default async function visit({ screen, openTab, shot }) {
  await openTab("Club", "MyTeamOverviewVC");
  const overview = screen("MyTeamOverviewVC");
  await overview.waitFor();
  const byId = (id) => overview.locator(`[data-id="${id}"]`).first();
  await byId("ovrRankNum").waitFor();
  await shot("club-overview");
  // A redraw may replace the card while it is being scrolled to: it is found again.
  for (let attempt = 1; ; ++attempt) {
    try {
      await byId("officeView").scrollIntoViewIfNeeded();
      break;
    } catch (e) {
      if (attempt === 3 || !/not attached/.test(e.message)) throw e;
    }
  }
  await byId("staffBudgetRem").waitFor({ state: "visible" });
  await shot("club-dashboard-office");
  await openTab("Next Game", "MyTeamNextGameVC");
  await screen("MyTeamNextGameVC").locator('[data-id="playGameButton"]').first().waitFor();
  await shot("next-game");
  await openTab("Club", "MyTeamOverviewVC");
}
