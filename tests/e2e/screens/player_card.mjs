// The player card: a player of the club opened from the roster (while the roster tab is still
// to come, from a box score of the week's games, the week then finished), its five tabs walked
// by swiping, and the player released.
const tabs = ["skillsView", "developView", "contractView", "gamesView", "careerView"];

// A sideways swipe across the card, as a finger would draw it.
async function swipe(page, card, direction) {
  const b = await card.boundingBox();
  const y = b.y + b.height * 0.7;
  const [from, to] = direction === "left" ? [b.x + b.width * 0.8, b.x + b.width * 0.2] : [b.x + b.width * 0.2, b.x + b.width * 0.8];
  await page.mouse.move(from, y);
  await page.mouse.down();
  await page.mouse.move(to, y, { steps: 4 });
  await page.mouse.up();
}

// The first player of the club's roster; false while the roster tab is still to come.
async function fromRoster({ page, byId, screen }) {
  await page.locator(".tab-item", { hasText: "Roster" }).click();
  await page.locator('[data-screen="MyTeamRosterVC"], [data-screen="NotBuiltVC"]').last().waitFor();
  if ((await screen("MyTeamRosterVC").count()) === 0) return false;
  await byId("teamTableView:0.0").click();
  return true;
}

// The week's games played, the club's game opened (the week's first, the club away), and its
// first player of the box score.
async function fromBoxScore({ page, byId, screen, segment, openTab }) {
  await openTab("Next Game", "MyTeamNextGameVC");
  await byId("simGameButton").click();
  await screen("GameWeekVC").waitFor();
  await byId("simGamesDisplay").click();
  await byId("finishWeekDisplay").waitFor({ state: "visible", timeout: 120000 });
  await byId("scheduleTable:0.0").click();
  await screen("GameDetailVC").waitFor();
  await segment("segControl", "PLAYERS").click();
  await byId("playerBoxTable:0.1").click();
}

export default async function visit(walk) {
  const { page, byId, screen, shot, answer, step, waitText, backToRoot, betweenPhases, enterClub } = walk;
  const roster = await fromRoster(walk);
  if (!roster) await fromBoxScore(walk);
  const card = screen("PlayerVC");
  await card.waitFor();
  await shot("player-card-skills");
  for (let t = 1; t < tabs.length; t++) {
    await swipe(page, card, "left");
    await byId(tabs[t]).waitFor({ state: "visible" });
    await shot(`player-card-${tabs[t].replace("View", "")}`);
  }
  await swipe(page, card, "right");
  await byId("gamesView").waitFor({ state: "visible" });
  step("player card tabs walked");

  await byId("ReleaseButtonView").click();
  await answer("Release / Trade", "Release (");
  await answer("will become a Free Agent", "Release");
  await byId("ReleaseButtonView").waitFor({ state: "hidden" });
  await byId("contractBut").click();
  await waitText("contYears", "t === '0'");
  await shot("player-card-released");

  if (roster) {
    await backToRoot();
    await page.locator(".tab-item", { hasText: "Club" }).click();
    await screen("MyTeamOverviewVC").waitFor();
    return;
  }
  // Back to the week's results, and the week finished as the game goes on.
  await page.locator(".nav-back").last().click();
  await screen("GameDetailVC").waitFor();
  await byId("back").click();
  await screen("GameWeekVC").waitFor();
  await byId("finishWeekDisplay").click();
  await betweenPhases();
  await enterClub();
  await page.locator(".tab-item", { hasText: "Club" }).click();
  await screen("MyTeamOverviewVC").waitFor();
}
