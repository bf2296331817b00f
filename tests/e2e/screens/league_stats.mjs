// The league's statistics once weeks have been played: the players by touchdowns, most first
// and then fewest (or the other way), and the clubs by their first column the same way, each
// order checked on the rows shown.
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

export default async function visit({ page, byId, screen, openTab, shot }) {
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
  await openTab("Club", "MyTeamOverviewVC");
}
