// The draft's screens that a week of the season reaches: the summary of this season's draft,
// from the menu, and the card of a player in a club's class.
export default async function visit({ page, byId, screen, openTab, shot }) {
  // Back one screen, to the one named; pressed as drawn at that instant, as a screen still
  // drawing its rings anew would keep a pointer's click waiting.
  const back = async (to) => {
    await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
    await screen(to).waitFor();
  };
  await openTab("Club", "MyTeamOverviewVC");
  await byId("menuBut").click();
  await screen("InGameMenuVC").waitFor();
  await screen("InGameMenuVC").getByText("DISPLAY", { exact: true }).click();
  await byId("draftSummaryBut").click();
  await screen("DraftSummaryVC").waitFor();
  await shot("draft-summary");
  // The first club, from the user's on, whose class has a player; his card.
  const firstRow = byId("gradeTable:0.0/playerNameLabel");
  for (let step = 0; step < 32 && (await firstRow.count()) === 0; step++) {
    const club = (await byId("selTeam").textContent()).trim();
    await byId("teamUpBox").click();
    await page.waitForFunction((club) => document.querySelector('[data-id="selTeam"]')?.textContent.trim() !== club, club);
  }
  if ((await firstRow.count()) > 0) {
    await firstRow.click();
    await screen("DraftPlayerVC").waitFor();
    await shot("older-prospect-card");
    await back("DraftSummaryVC");
  }
  await back("InGameMenuVC");
  // The menu has a back button of its own.
  await byId("backBut").click();
  await screen("MyTeamOverviewVC").waitFor();
}
