// The league's statistics once weeks have been played: the players by touchdowns, most first
// and then fewest (or the other way), and the clubs by their first column the same way, each
// order checked on the rows shown; then the kickers, their names up to their first figure.
import { changes } from "./league.mjs";

// The figures of a column, top row first.
const column = (page, stat) =>
  page.evaluate(
    (stat) =>
      [...document.querySelectorAll(`[data-id^="leagueTable:0."][data-id$="/${stat}"]`)].map((e) =>
        Number(e.textContent.replace(/[^0-9.-]/g, "")),
      ),
    stat,
  );
// +1 rising, -1 falling, 0 all equal; throws on a column in no order.
const orderOf = (values, what) => {
  const rises = values.some((v, i) => i > 0 && v > values[i - 1]);
  const falls = values.some((v, i) => i > 0 && v < values[i - 1]);
  if (rises && falls) throw new Error(`${what} in no order: ${values.join(", ")}`);
  return rises ? 1 : falls ? -1 : 0;
};

export default async function visit({ page, byId, screen, segment, openTab, shot }) {
  await openTab("League", "MyTeamStandingsVC");
  await screen("MyTeamStandingsVC").locator('[data-id="leagueTable"] .row').first().waitFor();
  for (const [panel, other, stat, name] of [
    ["plyrStatBut", "stat1", "stat4", "league-player-stats-sorted"],
    ["teamStatBut", "stat1", "stat0", "league-team-stats-sorted"],
  ]) {
    await changes(page, () => byId(panel).click());
    await page.locator(`[data-id^="leagueTable:0."][data-id$="/${stat}"]`).first().waitFor();
    // Sorted by another column first: the panel may open in the order the first tap gives.
    await changes(page, () => byId(`${other}Name`).click());
    // The rows shown are the first of the list: turned round, its top is the other end (where
    // many may share the fewest).
    const tops = [];
    const orders = [];
    for (let tap = 0; tap < 2; tap++) {
      await changes(page, () => byId(`${stat}Name`).click());
      const values = await column(page, stat);
      orders.push(orderOf(values, `${name} after ${tap + 1} taps`));
      tops.push(values[0]);
    }
    // Either page may show only rows that share one figure (all of the fewest), but the tops
    // differ and neither page runs against the way they moved.
    const moved = Math.sign(tops[1] - tops[0]);
    if (moved === 0 || orders[0] === -moved || orders[1] === moved)
      throw new Error(`${name}: a second tap did not turn the order round (${orders}, from ${tops[0]} to ${tops[1]})`);
    await shot(name);
  }
  // The kickers, whose first column is left blank: each name, and the heading over them, has
  // the room up to the first figure.
  await changes(page, () => byId("plyrStatBut").click());
  await changes(page, () => byId("subThreeBut").click());
  await segment("leagueSeg", "Kicking").click();
  await page.waitForFunction(() => document.querySelector('[data-id="stat1Name"]')?.textContent.trim() === "FNTPT");
  await page.locator('[data-id^="leagueTable:0."][data-id$="/stat1"]').first().waitFor();
  const short = await page.evaluate(() =>
    [...document.querySelectorAll('[data-id="statsHeader"], [data-id="leagueTable"] .row')].flatMap((row) => {
      const [name, ...figures] = row.querySelectorAll('[data-id$="teamPlayerName"], [data-id$="statTeam"], [data-id^="stat"][data-id$="Name"], [data-id*="/stat"]:not([data-id$="statTeam"])');
      const first = figures.find((e) => e.textContent.trim() && e.checkVisibility());
      const gap = first.getBoundingClientRect().left - name.getBoundingClientRect().right;
      return gap > 1 ? [`${name.textContent.trim() || "the heading"}: ${Math.round(gap)} points short`] : [];
    }),
  );
  if (short.length > 0) throw new Error(`the kickers' names stop short of their figures: ${short.join(", ")}`);
  await shot("league-kickers");
  await openTab("Club", "MyTeamOverviewVC");
}
