// The club overview, the tab the game opens on.
export default async function visit({ screen, openTab, shot }) {
  await openTab("Club", "MyTeamOverviewVC");
  await screen("MyTeamOverviewVC").waitFor();
  await shot("club-overview");
}
