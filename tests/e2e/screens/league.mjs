// The league tab: the standings in each view, the bracket, the power rankings, the records'
// Hall of Fame and champions, and a club opened from the standings and left again.

// Rows draw their labels under ids scoped by the row ("leagueTable:0.2/divTeam"): this waits
// until the first label of that name in the table reads `text`.
const firstCellText = (page, name, text) =>
  page.waitForFunction(
    ([name, text]) => document.querySelector(`[data-id^="leagueTable:"][data-id$="/${name}"]`)?.textContent.trim() === text,
    [name, text],
  );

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

  await byId("recordsBut").click();
  await segment("leagueSeg", "Coaches").waitFor();
  await shot("league-hall-of-fame");
  await byId("subThreeBut").click();
  await segment("leagueSeg", "Bowl Winners").waitFor();
  await shot("league-champions");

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
