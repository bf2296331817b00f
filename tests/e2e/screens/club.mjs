// The club overview, the tab the game opens on: the header and power ranks, then the roster and
// office cards of the dashboard with their figures; and the next game's tab, whose PLAY GAME
// double-clicked opens the live game once: its second click, on the live game's BACK drawn at
// the same spot, is not a tap there.
export default async function visit({ page, screen, openTab, shot, doubleClick }) {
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
  await doubleClick(screen("MyTeamNextGameVC").locator('button[data-id="playGameButton"]'));
  const live = screen("GameSimVC");
  await live.locator('button[data-id="backButton"]').waitFor().catch(() => {
    throw new Error("PLAY GAME double-clicked: the live game did not stay open");
  });
  await page.evaluate(() => document.querySelector('[data-screen="GameSimVC"] button[data-id="backButton"]').click());
  await live.waitFor({ state: "detached" });
  await openTab("Club", "MyTeamOverviewVC");
}
