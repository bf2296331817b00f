// The roster tab: the roster by position, with its contracts and with its state; in edit mode a
// row dragged with the mouse to the top of its position and a player moved by touch into the
// next position's section and back; the kickers moved away, the next game refused for want of
// one and a player found for it on the roster the refusal leads to; then the cap with the club's
// draft picks, the statistics, the schedule with a game's detail, and the history.
const rowsOf = (page, section) =>
  page.locator(`[data-screen="MyTeamRosterVC"] [data-id="teamTableView"] .row[data-section="${section}"]`);
const namesIn = (page, section) => rowsOf(page, section).locator('[data-id$="/playerNameLabel"]').allTextContents();
const handleOf = (page, section, row) => rowsOf(page, section).nth(row).locator(".reorder");
const titleOf = (page, section) =>
  page.locator(`[data-screen="MyTeamRosterVC"] [data-id="teamTableView"] .section-header[data-section="${section}"]`);
// Waits until a section lists these names, in this order.
const listsIn = (page, section, names) =>
  page.waitForFunction(
    ([section, want]) =>
      JSON.stringify(
        [...document.querySelectorAll(`[data-screen="MyTeamRosterVC"] [data-id="teamTableView"] .row[data-section="${section}"] [data-id$="/playerNameLabel"]`)].map((e) => e.textContent),
      ) === JSON.stringify(want),
    [section, names],
  );

const positions = ["QB", "RB", "WR", "TE", "OT", "OG", "C", "DT", "DE", "OLB", "MLB", "CB", "S", "K", "P"];

// On the roster tab, the starters the next game was refused for (" 1xK 2xS"), found: each moved
// in edit mode into the missing one's section from the nearest position with a player to spare.
export async function fillStarters({ page, byId, waitText, dragRow, shot }, refusal) {
  await byId("editButton").click();
  await waitText("editButton", "t === 'Save'");
  for (const [, count, position] of refusal.matchAll(/(\d+)x([A-Z]+)/g)) {
    const target = positions.indexOf(position);
    for (let n = 0; n < Number(count); n++) {
      let donor = -1;
      for (let s = 0; s < positions.length; s++) {
        if (s === target || (donor >= 0 && Math.abs(s - target) >= Math.abs(donor - target))) continue;
        const required = Number(/\((\d+) REQUIRED\)/.exec(await titleOf(page, s).textContent())[1]);
        if ((await rowsOf(page, s).count()) > required) donor = s;
      }
      if (donor < 0) throw new Error(`nobody to spare for ${position}`);
      const before = await namesIn(page, target);
      const moved = (await namesIn(page, donor)).at(-1);
      await dragRow(handleOf(page, donor, (await rowsOf(page, donor).count()) - 1), titleOf(page, target));
      await listsIn(page, target, [moved, ...before]);
    }
  }
  await shot("roster-starters-found");
  await byId("editButton").click();
  await waitText("editButton", "t === 'Reorder'");
}

// How many players each position of the roster has beyond the starters it requires.
export async function spareStarters(page) {
  const spare = [];
  for (let s = 0; s < positions.length; s++) {
    const required = Number(/\((\d+) REQUIRED\)/.exec(await titleOf(page, s).textContent())[1]);
    spare.push(Math.max(0, (await rowsOf(page, s).count()) - required));
  }
  return spare;
}

export { positions, rowsOf, namesIn, handleOf, titleOf, listsIn };

export default async function visit(walk) {
  const { page, byId, screen, segment, openTab, shot, waitText, dragRow, answer, pressDown } = walk;
  await openTab("Roster", "MyTeamRosterVC");
  await rowsOf(page, 0).first().waitFor();
  await shot("roster");
  // The same rows with their contracts, and with their state.
  await segment("rosterTypeSeg", "CONTRACT").click();
  await waitText("teamTableView:0.0/playerMainSubLabel", 't.startsWith("Dead Cap: ")');
  await shot("roster-contracts");
  await segment("rosterTypeSeg", "STATUS").click();
  await waitText("teamTableView:0.0/playerSecSubLabel", 't.startsWith("Chem: ")');
  await shot("roster-status");
  await segment("rosterTypeSeg", "GENERAL").click();
  await waitText("teamTableView:0.0/playerSecHeadLabel", 't.startsWith("AGE: ")');

  await byId("editButton").click();
  await waitText("editButton", "t === 'Save'");
  await handleOf(page, 2, 0).waitFor();
  // The last receiver to the top of the receivers, with the mouse.
  const wr = 2;
  const receivers = await namesIn(page, wr);
  await dragRow(handleOf(page, wr, receivers.length - 1), rowsOf(page, wr).first());
  await listsIn(page, wr, [receivers.at(-1), ...receivers.slice(0, -1)]);
  // The last running back by touch onto the receivers' title: a receiver now, first among them;
  // then back by mouse after the last running back.
  const rb = 1;
  const backs = await namesIn(page, rb);
  await dragRow(handleOf(page, rb, backs.length - 1), titleOf(page, wr), { touch: true });
  await listsIn(page, wr, [backs.at(-1), receivers.at(-1), ...receivers.slice(0, -1)]);
  await listsIn(page, rb, backs.slice(0, -1));
  // With no running back left, back onto their title.
  const home = backs.length > 1 ? rowsOf(page, rb).last() : titleOf(page, rb);
  await dragRow(handleOf(page, wr, 0), home, { after: backs.length > 1 });
  await listsIn(page, rb, backs);
  // Every kicker moved to the punters leaves the club without one: the next game is refused,
  // and its way to the roster is where one is found.
  const kickers = await namesIn(page, 13);
  const punters = await namesIn(page, 14);
  // A row held at the table's bottom edge scrolls it to its last row and there it stops, rather
  // than run on into empty space under the row it carries. Let go over the status bar, it drops
  // nowhere.
  const table = byId("teamTableView");
  const end = await table.evaluate((t) => t.scrollHeight - t.clientHeight);
  const held = await pressDown(handleOf(page, 13, 0));
  const edge = await table.boundingBox();
  await held.move({ x: held.x, y: edge.y + edge.height - 4 });
  const past = await table.evaluate(
    (t, end) =>
      new Promise((done) => {
        let [frames, after] = [0, 0];
        const look = () => {
          if (t.scrollTop > end + 1) return done(`${t.scrollTop - end} past its last row`);
          if (t.scrollTop >= end - 1) after++;
          if (after >= 10) return done(null);
          if (++frames > 3000) return done(`never at its last row (${t.scrollTop} of ${end})`);
          requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      }),
    end,
  );
  const bar = await page.locator("#status-bar").boundingBox();
  await held.move({ x: held.x, y: bar.y + bar.height / 2 });
  await held.up();
  if (past) throw new Error(`a row held at the roster's bottom edge scrolled it ${past}`);
  for (let i = 0; i < kickers.length; i++) await dragRow(handleOf(page, 13, 0), titleOf(page, 14));
  await listsIn(page, 14, [...kickers.toReversed(), ...punters]);
  await byId("editButton").click();
  await waitText("editButton", "t === 'Reorder'");
  await openTab("Next Game", "MyTeamNextGameVC");
  await byId("playGameButton").click();
  await answer("required starters - 1xK", "Go To Roster");
  await screen("MyTeamRosterVC").waitFor();
  await fillStarters(walk, " 1xK");

  await byId("capBut").click();
  await byId("teamTableView:0.1/sznLabel").waitFor();
  await shot("roster-cap");
  await byId("draftPicksButton").click();
  await byId("draftPicksView").waitFor({ state: "visible" });
  await shot("roster-draft-picks");
  await byId("draftPicksCloseBut").click();
  await byId("draftPicksView").waitFor({ state: "hidden" });

  await byId("statsBut").click();
  await byId("teamTableView:0.0/statTitle").waitFor();
  await shot("roster-stats");

  await byId("scheduleBut").click();
  const firstWeek = byId("teamTableView:0.1/gameOpponentLabel");
  await firstWeek.waitFor();
  await shot("roster-schedule");
  if ((await firstWeek.textContent()) !== "BYE") {
    await firstWeek.click();
    await screen("GameDetailVC").waitFor();
    await shot("roster-game-detail");
    await page.locator(".nav-back").last().click();
    await screen("GameDetailVC").waitFor({ state: "detached" });
  }

  await byId("historyBut").click();
  await byId("teamTableView:0.1/sznLabel").waitFor();
  await shot("roster-history");
  await byId("rosterBut").click();
  await rowsOf(page, 0).first().waitFor();
}
