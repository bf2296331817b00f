// The browser's part of ostrel-bench taps (taps_bench.cpp), which runs it with the save it made:
// each server (this build's ostrel, and with --baseline another build's) gets a copy of the save
// and a Chromium of its own at 375 × 667; the page loads slot 1 and enters the club, then every
// round taps its way through the tabs, the roster's panels and segments and the league's lists,
// each tap made on one page and then on the other. A tap is timed from the press to the page's
// last change drawn: the frame after the last change the page made to itself, once the game has
// answered every event and the page has stayed unchanged a while (a tree that comes again by
// the stream, or a scroll's event, draws it again). Beside it, the game's answer time: the time
// to the first byte of the tap's event answer, as Chromium's resource timing gives it. Prints
// "name: value" lines; on a failure, says why on standard error and exits with 1.
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { controls, failure, openBrowser, options, startProgram } from "../tests/e2e/harness.mjs";

const args = options();
const rounds = Number(args.rounds ?? 1);
// How long the page stays unchanged before a tap's drawing is taken as done.
const quietMs = 200;
// Waits on the game: loading a save under the sanitizers takes a while.
const slowMs = 180000;

// The taps of a round, in order; each round ends where it began, on the club's page with the
// roster and the league on their first panels. `tab` is a tab's title, `id` a button's name,
// `segment` a segmented control's name with the segment's title.
const tab = (title) => ({ name: `tab_${title}`, at: `.tab-bar .tab-item:has(> span:text-is("${title}"))` });
const panel = (screen, id, name) => ({ name: `${screen}_${name}`, at: `button[data-id="${id}"]` });
const segment = (screen, id, title) => ({ name: `${screen}_${title}`, at: `[data-id="${id}"] > button:text-is("${title}")` });
const taps = [
  tab("Roster"),
  panel("roster", "capBut", "cap"),
  panel("roster", "statsBut", "stats"),
  panel("roster", "scheduleBut", "games"),
  panel("roster", "historyBut", "history"),
  panel("roster", "rosterBut", "roster"),
  segment("roster", "rosterTypeSeg", "CONTRACT"),
  segment("roster", "rosterTypeSeg", "STATUS"),
  segment("roster", "rosterTypeSeg", "GENERAL"),
  tab("League"),
  panel("league", "powerBut", "power"),
  panel("league", "teamStatBut", "teams"),
  panel("league", "plyrStatBut", "players"),
  panel("league", "recordsBut", "records"),
  panel("league", "standingsBut", "standings"),
  tab("Office"),
  tab("Inbox"),
  tab("Next Game"),
  tab("Club"),
].map((t) => ({ ...t, name: t.name.toLowerCase().replace(/[^a-z0-9]+/g, "_") }));

// In the page: what a tap changed and when. The press is the pointer's going down; each change
// to the page asks for the next frame, and a task posted from that frame runs once it is laid
// out and painted.
function instrument() {
  const state = { armed: false, pressedAt: null, changedAt: null, drawnAt: null, frame: false };
  addEventListener("pointerdown", (e) => {
    if (state.armed && state.pressedAt === null) state.pressedAt = e.timeStamp;
  }, true);
  const painted = new MessageChannel();
  painted.port1.onmessage = () => (state.drawnAt = performance.now());
  new MutationObserver(() => {
    if (state.pressedAt === null) return;
    state.changedAt = performance.now();
    if (state.frame) return;
    state.frame = true;
    requestAnimationFrame(() => {
      state.frame = false;
      painted.port2.postMessage(null);
    });
  }).observe(document.getElementById("phone"), { subtree: true, childList: true, attributes: true, characterData: true });
  window.ostrelTap = {
    arm() {
      Object.assign(state, { armed: true, pressedAt: null, changedAt: null, drawnAt: null });
      performance.clearResourceTimings();
    },
    // Done: every event answered and drawn, the last change drawn, and nothing since for a while.
    // A tap that changes nothing is done after ten seconds, for the bench to say so.
    done(quietMs) {
      const now = performance.now();
      if (state.pressedAt === null) return false;
      if (state.changedAt === null) return now - state.pressedAt > 10000;
      return window.ostrelEventsUnanswered === 0 && state.drawnAt > state.changedAt && now - state.changedAt >= quietMs;
    },
    result() {
      state.armed = false;
      const sent = performance.getEntriesByType("resource").find((e) => e.name.includes("/api/event") && e.startTime >= state.pressedAt);
      return {
        drawn: state.changedAt === null ? null : state.drawnAt - state.pressedAt,
        answer: sent ? sent.responseStart - sent.requestStart : null,
      };
    },
  };
}

// The servers and their browsers, this build's first: each kept here as soon as it is made, so
// that a failure leaves nothing running or behind. Once the run is over, none is opened.
const games = [];
let over = false;

// A server of `program` on a copy of the save, and a browser on its page inside the club.
async function openGame(program, label) {
  const g = { label, times: new Map(), dataDir: mkdtempSync(join(tmpdir(), "ostrel-bench-taps-")) };
  games.push(g);
  cpSync(args.save, g.dataDir, { recursive: true });
  g.game = await startProgram(program, ["--port", "0", "--data-dir", g.dataDir, "--seed", args.seed]);
  if (over) throw new Error("the run is over");
  g.browser = await openBrowser(args.web);
  if (over) throw new Error("the run is over");
  g.page = g.browser.page;
  g.c = controls(g.page);
  g.page.setDefaultTimeout(slowMs);
  await g.c.openSlots(g.game.address);
  await g.c.byId("slotOneLoad").click();
  await g.c.screen("UnwindVC").locator('button[data-id="continueButton"]').click();
  await g.page.locator(".tab-bar").waitFor();
  await g.c.answered(slowMs);
  await g.page.evaluate(() => document.fonts.ready);
  await g.page.evaluate(instrument);
  g.page.setDefaultTimeout(30000);
}

// A server that does not stop cleanly (a sanitizer's finding) fails the run.
async function closeGame(g) {
  await g.browser?.close().catch(() => {});
  try {
    await g.game?.stop();
  } finally {
    rmSync(g.dataDir, { recursive: true, force: true });
  }
}

// One tap, pressed where the control is drawn now; its times, kept when `kept`.
async function tapOn(g, t, kept) {
  await g.page.evaluate(() => window.ostrelTap.arm());
  const at = await g.c.aimAt(g.page.locator(t.at).first(), slowMs);
  await g.page.mouse.click(at.x, at.y);
  await g.page.waitForFunction((quietMs) => window.ostrelTap.done(quietMs), quietMs, { polling: 10, timeout: slowMs });
  const { drawn, answer } = await g.page.evaluate(() => window.ostrelTap.result());
  if (drawn === null) throw new Error(`the tap on ${t.name} (${g.label}) changed nothing on the page`);
  if (answer === null) throw new Error(`the tap on ${t.name} (${g.label}) sent the game no event`);
  if (!kept) return;
  if (!g.times.has(t.name)) g.times.set(t.name, { drawn: [], answer: [] });
  g.times.get(t.name).drawn.push(drawn);
  g.times.get(t.name).answer.push(answer);
}

const median = (values) => {
  const v = values.toSorted((a, b) => a - b);
  const mid = Math.floor(v.length / 2);
  return v.length % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
};
// As the other commands print theirs (printf's %.6g).
const figure = (name, value) => console.log(`${name}: ${Number(value.toPrecision(6))}`);

async function run() {
  // Both at once: each waits on its own server.
  const opened = await Promise.allSettled([openGame(args.ostrel, "this build"), args.baseline && openGame(args.baseline, "the baseline")]);
  const failed = opened.find((o) => o.status === "rejected");
  if (failed) throw failed.reason;
  // A round untimed first, where each screen's images and fonts come once; but for a single
  // round, the smallest run, which only shows that every tap works.
  const first = rounds > 1 ? 0 : 1;
  for (let round = first; round <= rounds; round++) {
    // Each round the other server's page goes first, so that neither always follows the other.
    const order = round % 2 ? games.toReversed() : games;
    for (const t of taps) for (const g of order) await tapOn(g, t, round > 0);
  }
  for (const t of taps)
    for (const [g, suffix] of games.map((g, i) => [g, i ? "_baseline" : ""])) {
      const { drawn, answer } = g.times.get(t.name);
      figure(`ms_${t.name}_median${suffix}`, median(drawn));
      figure(`ms_${t.name}_worst${suffix}`, Math.max(...drawn));
      figure(`ms_${t.name}_answer_median${suffix}`, median(answer));
      figure(`ms_${t.name}_answer_worst${suffix}`, Math.max(...answer));
    }
}

// The run ends at the first failure, its own or a server's (one that stops, or reports an error
// or a sanitizer's finding).
const said = (error) => {
  console.error(`ostrel-bench taps: ${error.message}`);
  process.exitCode = 1;
};
const running = run();
await Promise.race([running, failure]).catch(said);
// A run cut short by a server's failure ends at once with its browsers closed.
over = true;
for (const g of games) await g.browser?.close().catch(() => {});
await running.catch(() => {});
for (const g of games) await closeGame(g).catch(process.exitCode ? () => {} : said);
