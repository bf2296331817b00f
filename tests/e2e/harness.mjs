// What the browser walks share: their options, the programs they start (each on a port of its
// own choosing, read back from the address it prints), and Debian's headless Chromium with a
// fresh profile of its own. A walk fails at once on a script error of the page, on an error
// reply to one of its requests, and on a server that stops or reports a sanitizer finding; a
// server that does not stop cleanly when the walk ends fails it too.
import { execFileSync, spawn } from "node:child_process";
import { cpSync, existsSync, mkdtempSync, mkdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";

export function options() {
  const args = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) args[argv[i].replace(/^--/, "")] = argv[i + 1];
  return args;
}

// A data directory of the walk's own holding a copy of a prepared league ("week1", "draft"):
// the league is built once for every walk (ctest's e2e_league_* tests), or here when missing.
export function preparedLeague(args, name) {
  const prepared = join(args.leagues, name);
  if (!existsSync(join(prepared, "1.sqlite"))) execFileSync(args.prepare, [prepared, name]);
  const dataDir = mkdtempSync(join(tmpdir(), "ostrel-e2e-"));
  cpSync(prepared, dataDir, { recursive: true });
  return dataDir;
}

// What the save of slot 1 in a data directory holds: the rows of a query, as the sqlite3 shell
// prints them (one a line, columns split by "|"). Texts are quoted by sqlQuote.
export function readSave(dataDir, sql) {
  return execFileSync("sqlite3", ["-readonly", join(dataDir, "1.sqlite"), sql], { encoding: "utf8" }).trim();
}
export const sqlQuote = (text) => `'${text.replaceAll("'", "''")}'`;

// The seed a walk plays its league from, printed: fixed, so that what the league's weeks draw is
// the same every run and a failure can be replayed; OSTREL_WALK_SEED=N tries another.
export function walkSeed() {
  const seed = process.env.OSTREL_WALK_SEED ?? "1";
  console.log(`seed: ${seed}`);
  return seed;
}

// The first failure seen outside the walk's own steps; it ends the walk at once (and the
// bench's taps, which race it too).
let failNow;
export const failure = new Promise((_, reject) => {
  failNow = reject;
});
failure.catch(() => {});
function fail(message) {
  failNow(new Error(message));
}

const sanitizerReport = /Sanitizer|runtime error:/;
// The program's standard error carries only its failures, but for the notes the editors' lists
// print of the filter they apply.
const notes = /^(positions|roles): /;
const programs = [];
const browsers = [];
// A walk that stops before its report (a program that never printed its address) leaves no
// program running.
process.on("exit", () => {
  for (const program of programs) if (program.child.exitCode === null) program.child.kill("SIGKILL");
});

// Starts a program and resolves with its address once it prints one; `lines` gathers its
// standard output. Its standard error is passed on, and any line of it but the lists' notes
// (a failure the game reported, a sanitizer's finding) fails the walk.
export async function startProgram(path, args, lines = []) {
  const child = spawn(path, args, { stdio: ["ignore", "pipe", "pipe"] });
  const program = { path, child, stopping: false };
  program.closed = new Promise((resolve) => child.on("close", (code, signal) => resolve({ code, signal })));
  programs.push(program);
  let partial = "";
  child.stderr.on("data", (chunk) => {
    process.stderr.write(chunk);
    const lines = (partial + chunk).split("\n");
    partial = lines.pop();
    const report = lines.find((line) => sanitizerReport.test(line)) ?? lines.find((line) => line.trim() && !notes.test(line));
    if (report) fail(`${path} reported: ${report}`);
  });
  child.stderr.on("end", () => {
    if (partial.trim() && !notes.test(partial)) fail(`${path} reported: ${partial}`);
  });
  program.closed.then(({ code, signal }) => {
    if (!program.stopping) fail(`${path} stopped during the walk (exit ${code}, signal ${signal})`);
  });
  let text = "";
  let timer;
  const address = await new Promise((resolve, reject) => {
    child.stdout.on("data", (chunk) => {
      text += chunk;
      lines.push(...String(chunk).split("\n").filter(Boolean));
      const m = /open (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
      if (m) resolve(m[1]);
    });
    program.closed.then(({ code }) => reject(new Error(`${path} stopped with ${code}: ${text}`)));
    timer = setTimeout(() => reject(new Error(`${path} printed no address: ${text}`)), 60000);
  }).finally(() => clearTimeout(timer));
  return { child, address, stop: () => stopProgram(program) };
}

// `expected` lists error replies a walk provokes on purpose (a restarted game refuses the old
// launch's session with 403 until the page takes the new one), by status or by the browser's
// words for a failed request ("net::ERR_CONNECTION_REFUSED" while the game is down). Any other
// error the page logs to its console fails the walk.
export async function openBrowser(webDir, { expected = [] } = {}) {
  // playwright-core is installed with the browser client (web/node_modules).
  const { chromium } = createRequire(join(webDir, "package.json"))("playwright-core");
  const profile = mkdtempSync(join(tmpdir(), "ostrel-e2e-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    viewport: phoneSize,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  // The page counts the events it has sent the game that are not yet answered and drawn: an
  // answer's tree is drawn in the task its body is read in, so the count drops a task later.
  // It keeps the events it sent, and where the last press of a pointer went down: the path of
  // the element under it by the names the game gives its views, which a view drawn anew keeps.
  await context.addInitScript(() => {
    window.ostrelEventsUnanswered = 0;
    window.ostrelEventsSent = [];
    window.ostrelPath = (e) => {
      const steps = [];
      for (; e && e.parentElement && e !== document.body; e = e.parentElement)
        steps.unshift(e.dataset?.id ? `#${e.dataset.id}` : `${e.tagName}:${[...e.parentElement.children].indexOf(e)}`);
      return steps.join(" > ");
    };
    window.ostrelPressedOn = null;
    window.addEventListener("pointerdown", (ev) => (window.ostrelPressedOn = window.ostrelPath(ev.target)), true);
    const fetched = window.fetch;
    window.fetch = function (resource, ...rest) {
      if (!String(resource?.url ?? resource).includes("/api/event")) return fetched.call(this, resource, ...rest);
      window.ostrelEventsSent.push(JSON.parse(rest[0]?.body ?? "{}"));
      window.ostrelEventsUnanswered++;
      const answered = () => setTimeout(() => window.ostrelEventsUnanswered--);
      return fetched.call(this, resource, ...rest).then(
        (reply) => {
          if (!reply.ok) {
            answered();
            return reply;
          }
          const [json, text] = [reply.json.bind(reply), reply.text.bind(reply)];
          reply.json = () => json().finally(answered);
          reply.text = () => text().finally(answered);
          return reply;
        },
        (error) => {
          answered();
          throw error;
        },
      );
    };
  });
  const page = context.pages()[0] || (await context.newPage());
  page.on("pageerror", (error) => fail(`script error on the page: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() !== "error") return;
    const text = message.text();
    // A failed request's line says its status or the network's reason.
    const loading = /^Failed to load resource: (?:the server responded with a status of (\d+)|(net::\S+))/.exec(text);
    if (loading && expected.includes(loading[1] ? Number(loading[1]) : loading[2])) return;
    fail(`console error on the page: ${text} (${message.location().url})`);
  });
  page.on("response", (response) => {
    if (response.status() >= 400 && !expected.includes(response.status())) fail(`the server answered ${response.status()} to ${response.request().method()} ${response.url()}`);
  });
  const browser = {
    page,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
  browsers.push(browser);
  return browser;
}

// The phone-sized window every walk opens with, the smallest phone the layout serves, and a
// desktop's.
export const phoneSize = { width: 375, height: 667 };
export const desktopSize = { width: 1280, height: 800 };

// The longest name the game takes, 20 letters a part, which the walks give their GM: too long for
// some places, where it ends in an ellipsis. Every other text shows whole.
export const longestName = { forename: "Maximilian-Augustine", surname: "Featherstonehaughton" };

// What is wrong with the layout drawn now, in the window's size, read from the boxes the browser
// drew (run in the page): among the texts `selector` names, one with a letter cut at an edge
// where no ellipsis shows, one running past its box or past the edge of a view that clips it,
// with `whole` one cut short at all (but a text holding a part of the longest name, or a name
// with a word too wide for its box even in the smallest size, which may end in an ellipsis), a
// text that shrinks drawn below 9 points, a bar's title squeezed short of the room its buttons
// leave, a button on show with no face, and, with `all`, two texts running into each other and
// a view past the screen's right edge.
function drawnFaults({ selector, all, whole, mayShorten }) {
  const phone = document.querySelector(".phone");
  if (!phone) return [];
  const holders = ".label, .label > span, .nav-title, button, button > span, input, .tab-item > span, .section-header";
  const words = (e) => (e.matches("input") ? e.value : e.textContent).trim();
  const name = (e) => `${e.closest("[data-id]")?.dataset.id ?? e.className} "${words(e).slice(0, 40)}"`;
  const style = new Map();
  const css = (e) => style.get(e) ?? style.set(e, getComputedStyle(e)).get(e);
  const clips = (e) => css(e).overflowX !== "visible";
  const scrolls = (e) => /auto|scroll/.test(css(e).overflowX);
  const meet = (a, b) => ({ left: Math.max(a.left, b.left), right: Math.min(a.right, b.right), top: Math.max(a.top, b.top), bottom: Math.min(a.bottom, b.bottom) });
  const empty = (r) => r.right - r.left < 1 || r.bottom - r.top < 1;
  const long = mayShorten.map((part) => part.toLowerCase());
  // A text that shrinks to fit its box (a name in a list, a bar's title) is never drawn below
  // this size: what needs a smaller one ends in an ellipsis instead.
  const smallest = 9;
  // The browser ends a line too long for its box in an ellipsis only in a block that clips and
  // asks for one, whatever the line's length or the number of lines; a flex or grid box draws
  // none, whatever its style says. A clamp of a few lines ends the last one shown in an ellipsis
  // when more would follow.
  const endsLines = (e) =>
    css(e).textOverflow === "ellipsis" && /^(block|flow-root|inline-block|list-item|-webkit-box)$/.test(css(e).display);
  const clamps = (e) => css(e).webkitLineClamp !== "none";
  // The extent of an element's own text (not of a holder inside it) as drawn: of each line, or
  // with `byWord` of each word in each line it lies in. Words leave the blanks out: one that
  // ends a line hangs past the box's edge and is drawn as nothing.
  const textOf = (e, byWord) => {
    const parts = [];
    const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
    const range = document.createRange();
    const measure = () => {
      for (const r of range.getClientRects()) if (r.width >= 1 && r.height >= 1) parts.push(r);
    };
    for (let t = walker.nextNode(); t; t = walker.nextNode()) {
      if (!t.textContent.trim() || t.parentElement.closest(holders) !== e) continue;
      if (!byWord) {
        range.selectNodeContents(t);
        measure();
      } else
        for (const word of t.textContent.matchAll(/\S+/g)) {
          range.setStart(t, word.index);
          range.setEnd(t, word.index + word[0].length);
          measure();
        }
    }
    return parts;
  };
  // A text may end in an ellipsis where it holds a part of the longest name, or where it shrinks
  // to fit and, drawn at its smallest size, a word of it is still wider than its box: no
  // arrangement of its lines could show it whole.
  const tooLongAtSmallest = (e) => {
    const label = e.closest("[data-min-scale]");
    if (!label) return false;
    const least = Math.max(smallest, Number(label.dataset.size) * Number(label.dataset.minScale));
    if (parseFloat(css(e).fontSize) > least + 0.01) return false;
    const { width } = e.getBoundingClientRect();
    return textOf(e, true).some((word) => word.width > width + 0.5);
  };
  const mayEnd = (e) => long.some((part) => words(e).toLowerCase().includes(part)) || tooLongAtSmallest(e);
  const around = (parts) =>
    parts.length === 0
      ? null
      : parts.reduce((box, r) => ({ left: Math.min(box.left, r.left), right: Math.max(box.right, r.right), top: Math.min(box.top, r.top), bottom: Math.max(box.bottom, r.bottom) }), { left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity });
  // How a box that clips cuts its text: "through" a line (letters cut at its top or bottom
  // edge), "across" one (a word running past a side), "below" the last (lines wholly hidden);
  // none of these when it shows whole. A word past a side by a fraction of a point already ends
  // its line in an ellipsis where one is drawn; without one, letters are cut only from half a
  // point on.
  const cutsOf = (e, parts) => {
    const b = e.getBoundingClientRect();
    const s = css(e);
    const inner = {
      left: b.left + parseFloat(s.borderLeftWidth), right: b.right - parseFloat(s.borderRightWidth),
      top: b.top + parseFloat(s.borderTopWidth), bottom: b.bottom - parseFloat(s.borderBottomWidth),
    };
    const side = endsLines(e) ? 0.02 : 0.5;
    const cuts = new Set();
    for (const r of parts) {
      if (r.top >= inner.bottom - 1 || r.bottom <= inner.top + 1) cuts.add("below");
      else if (r.top < inner.top - 1 || r.bottom > inner.bottom + 1) cuts.add("through");
      else if (r.left < inner.left - side || r.right > inner.right + side) cuts.add("across");
    }
    return cuts;
  };
  const faults = [];
  const texts = [];
  for (const e of phone.querySelectorAll(holders)) {
    if (!e.checkVisibility()) continue;
    // A label's or a button's text is drawn in a box of its own, checked with it.
    const checked = e.matches(selector) || (e.matches(".label > span, button > span") && e.parentElement.matches(selector));
    const lines = e.matches("input") ? [] : textOf(e, false);
    const size = `(${e.scrollWidth}×${e.scrollHeight} in ${e.clientWidth}×${e.clientHeight})`;
    if (checked && e.matches("input")) {
      // A field's text scrolls in it: cut short, never cut.
      if (whole && e.scrollWidth > e.clientWidth + 1 && !mayEnd(e)) faults.push(`${name(e)} cut short ${size}`);
    } else if (checked && !clips(e)) {
      if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1) faults.push(`${name(e)} runs past its box ${size}`);
    } else if (checked) {
      // Measured word by word only where a line runs past the box: its end may be a blank.
      const cuts = cutsOf(e, lines).size > 0 ? cutsOf(e, textOf(e, true)) : new Set();
      if (cuts.has("through")) faults.push(`${name(e)} has a line cut at its edge ${size}`);
      else if ((cuts.has("across") && !endsLines(e)) || (cuts.has("below") && !clamps(e))) faults.push(`${name(e)} cut without an ellipsis ${size}`);
      else if (cuts.size > 0 && whole && !mayEnd(e)) faults.push(`${name(e)} cut short ${size}`);
    }
    // A view wider than the one it is drawn in spills over its neighbours.
    const outer = e.parentElement;
    const [b, o] = [e.getBoundingClientRect(), outer.getBoundingClientRect()];
    if (checked && !scrolls(outer) && (b.left < o.left - 1 || b.right > o.right + 1)) faults.push(`${name(e)} runs past its box`);
    let text = e.matches("input") ? e.getBoundingClientRect() : around(lines);
    if (!text) continue;
    if (clips(e)) text = meet(text, b);
    // Cut at the edge of a view that clips it, where no ellipsis shows; what a view scrolls to
    // is not cut, only out of sight.
    let seen = text;
    let scrolled = false;
    for (let a = outer; a && a !== phone.parentElement; a = a.parentElement) {
      if (!clips(a)) continue;
      const edge = a.getBoundingClientRect();
      if (checked && !scrolled && !scrolls(a) && (text.left < edge.left - 1 || text.right > edge.right + 1))
        faults.push(`${name(e)} cut at the edge of ${a.dataset.id ?? a.className}`);
      scrolled ||= scrolls(a);
      seen = meet(seen, edge);
    }
    if (!empty(seen)) texts.push({ e, box: seen });
  }
  // Every button on show has a face: a title, a symbol, an image or a spinner turning over it.
  // One that shows nothing (a symbol the game cannot draw, an image gone) is a fault, whatever
  // the texts checked.
  const spinsOver = (b) => [...b.parentElement.children].some((e) => e.matches(".spinner") && e.checkVisibility());
  for (const b of phone.querySelectorAll("button"))
    if (b.checkVisibility({ opacityProperty: true, visibilityProperty: true }) && !b.textContent.trim() && !b.querySelector(".symbol, img") && !spinsOver(b))
      faults.push(`${b.closest("[data-id]")?.dataset.id ?? b.className} is a button that shows nothing`);
  // A text that shrinks to fit its box reads at its smallest size at least.
  for (const e of phone.querySelectorAll("[data-min-scale]"))
    if (e.matches(selector) && e.checkVisibility() && parseFloat(css(e).fontSize) < smallest - 0.01)
      faults.push(`${name(e)} drawn at ${css(e).fontSize}, below ${smallest}px`);
  // A bar's title that had to shrink or be cut short has all the room the bar's buttons leave:
  // its box reaches the buttons on either side, or the bar's edge where it has none.
  for (const title of phone.querySelectorAll(".nav-bar > .nav-title")) {
    if (!title.matches(selector) || !title.checkVisibility()) continue;
    const squeezed = parseFloat(css(title).fontSize) < Number(title.dataset.size) - 0.01 || title.scrollWidth > title.clientWidth;
    if (!squeezed) continue;
    const bar = title.parentElement;
    const b = bar.getBoundingClientRect();
    const gap = parseFloat(css(bar).columnGap) || 0;
    const used = (side) => around([...(side?.children ?? [])].map((c) => c.getBoundingClientRect()).filter((r) => r.width > 0));
    const [left, right] = [used(title.previousElementSibling), used(title.nextElementSibling)];
    // An empty side still stands a gap apart.
    const from = (left ? left.right : b.left + parseFloat(css(bar).paddingLeft)) + (title.previousElementSibling ? gap : 0);
    const to = (right ? right.left : b.right - parseFloat(css(bar).paddingRight)) - (title.nextElementSibling ? gap : 0);
    const t = title.getBoundingClientRect();
    if (t.left > from + 1 || t.right < to - 1)
      faults.push(`${name(title)} squeezed into ${Math.round(t.width)} of the ${Math.round(to - from)} points its bar leaves it`);
  }
  if (!all) return faults;
  // Two texts on one line that touch or overlap, or that overlap at all, read as one: but for
  // views laid over each other on purpose (a panel over the screen, an alert over the page).
  const apart = 3;
  texts.sort((a, b) => a.box.left - b.box.left);
  for (let i = 0; i < texts.length; i++) {
    const a = texts[i];
    for (let j = i + 1; j < texts.length && texts[j].box.left < a.box.right + apart; j++) {
      const b = texts[j];
      const across = Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top);
      const gap = Math.max(a.box.left, b.box.left) - Math.min(a.box.right, b.box.right);
      const lower = Math.min(a.box.bottom - a.box.top, b.box.bottom - b.box.top);
      if (!((across > lower / 3 && gap < apart) || (across > 1 && gap < -1))) continue;
      if (a.e.contains(b.e) || b.e.contains(a.e)) continue;
      const around = new Set();
      for (let x = a.e.parentElement; x; x = x.parentElement) around.add(x);
      let common = b.e.parentElement;
      while (!around.has(common)) common = common.parentElement;
      if (common === phone || common.matches(".axis-z")) continue;
      faults.push(`${name(a.e)} runs into ${name(b.e)}`);
    }
  }
  // No view runs past the screen's right edge, but in a list that scrolls sideways.
  const edge = phone.getBoundingClientRect().right + 1;
  const scrollsAcross = (e) => {
    for (let a = e.parentElement; a && a !== phone; a = a.parentElement)
      if (scrolls(a) && a.scrollWidth > a.clientWidth) return true;
    return false;
  };
  for (const e of phone.querySelectorAll("[data-id], .label, button, input"))
    if (e.getBoundingClientRect().right > edge && e.checkVisibility() && !scrollsAcross(e))
      faults.push(`${e.closest("[data-id]")?.dataset.id ?? e.className} "${e.textContent.trim().slice(0, 40)}" past the screen's right edge`);
  return faults;
}

// The layout faults of the screen drawn now; `selector` narrows them to those texts' own. With
// `whole`, every text shows all of itself, as a walk whose league is the same every run can
// require; a walk of a league drawn at random meets names of every length, which may end in an
// ellipsis.
export async function layoutFaults(page, { selector = "*", all = true, whole = true } = {}) {
  // Measured once the page's fonts have come: text measured in a stand-in font is cut short or
  // not by another width. The measure itself is of one drawing.
  await page.evaluate(() => document.fonts.ready);
  // The page fits the labels of a list's rows far out of sight as they come near: every row is
  // measured here, so every row is fitted first.
  await page.evaluate(() => document.getElementById("stage")?.fitFarRows?.());
  return page.evaluate(drawnFaults, { selector, all, whole, mayShorten: Object.values(longestName) });
}

// Fails the walk on the screen's layout faults, naming the screen and the window's size; with
// OSTREL_WALK_SURVEY=1 it lists them and the walk goes on, to see every screen's at once.
export async function checkLayout(page, where, { whole = true } = {}) {
  const faults = [...new Set(await layoutFaults(page, { whole }))];
  if (faults.length === 0) return;
  const { width, height } = page.viewportSize();
  const message = `${where} at ${width}×${height}: ${faults.join("; ")}`;
  if (!process.env.OSTREL_WALK_SURVEY) throw new Error(`layout faults on ${message}`);
  console.error(`layout faults on ${message}`);
}

// Numbered screenshots in the test's output folder, each screen's layout checked first at the
// size it is shot at. With `sizes` (name → viewport), each shot is taken once at every size,
// named after it, and the window goes back to the first size; with `stay`, it stays at the last
// one and the next shot begins there, one change of size a shot instead of two (for a walk that
// plays the same at every size: the phone's frame is as large in both windows). `prefix` heads
// every file's name; `whole` is the checks'. The shooter's `spent` adds up the time its checks
// and pictures take.
export function shooter(page, folder, sizes = null, { stay = false, prefix = "", whole = true } = {}) {
  mkdirSync(folder, { recursive: true });
  let step = 0;
  let entries = sizes && Object.entries(sizes);
  const spent = { checks: 0, pictures: 0 };
  const take = async (name, path) => {
    const start = performance.now();
    await checkLayout(page, name, { whole });
    const checked = performance.now();
    await page.screenshot({ path });
    spent.checks += checked - start;
    spent.pictures += performance.now() - checked;
  };
  const shoot = async (name) => {
    const stem = join(folder, `${prefix}${String(++step).padStart(2, "0")}-${name}`);
    if (!sizes) return take(name, `${stem}.png`);
    for (const [i, [size, viewport]] of entries.entries()) {
      const was = page.viewportSize();
      if ((i > 0 || !stay) && (was.width !== viewport.width || was.height !== viewport.height)) {
        await page.setViewportSize(viewport);
        // The page fits its labels to a new width in the frame it draws next.
        await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => drawn())));
      }
      await take(`${name} (${size})`, `${stem}-${size}.png`);
    }
    if (stay) entries = entries.toReversed();
    else await page.setViewportSize(entries[0][1]);
  };
  shoot.spent = spent;
  return shoot;
}

// The ways a walk finds and works a page's controls, by the names the screens give them.
// Back to the first screen of the tab on show. Each back is pressed as drawn at that instant (a
// screen still drawing its last steps anew would keep a pointer's click waiting for it to hold
// still), and each press draws the screen under it.
export async function backToRoot(page) {
  const shown = () => [...document.querySelectorAll("[data-screen]")].map((e) => e.dataset.screen).join();
  for (let i = 0; i < 10 && (await page.locator(".nav-back").count()) > 0; i++) {
    const before = await page.evaluate(shown);
    await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
    await page.waitForFunction(([source, before]) => new Function(`return (${source})()`)() !== before, [shown.toString(), before]);
  }
}

export function controls(page) {
  const byId = (id) => page.locator(`[data-id="${id}"]`).first();
  // The screen drawn last of that name: a navigation stack draws only its top screen.
  const screen = (name) => page.locator(`[data-screen="${name}"]`).last();
  const segment = (id, title) => byId(id).locator("button", { hasText: title });
  // While a screen is drawn anew every step (a live game), a pointer's click may not find the
  // control still there: these presses go to the control as drawn at that instant.
  const press = (id) => page.evaluate((id) => document.querySelector(`button[data-id="${id}"]`).click(), id);
  // Waits until a label's text passes a test (a JavaScript expression over `t`), as the game
  // redraws it.
  const waitText = (id, test, timeout = 30000) =>
    page.waitForFunction(
      ([id, source]) => {
        const e = document.querySelector(`[data-id="${id}"]`);
        return e !== null && new Function("t", `return ${source}`)(e.textContent.trim());
      },
      [id, test],
      { timeout },
    );
  // Waits until the page's animations that end have ended (a ring drawn out, a chart's line)
  // and a frame is drawn after them: what a picture should show, without a fixed delay.
  const settled = async () => {
    await page.waitForFunction(() =>
      document.getAnimations().every((a) => a.playState !== "running" || a.effect?.getComputedTiming().endTime === Infinity),
    );
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  };
  // Waits until a button shows a symbol.
  const waitSymbol = (id, symbol, timeout = 30000) =>
    page.waitForFunction(
      ([id, symbol]) => {
        const e = document.querySelector(`button[data-id="${id}"] .symbol`);
        return e !== null && e.style.maskImage.includes(symbol);
      },
      [id, symbol],
      { timeout },
    );
  const alert = page.locator('[role="alertdialog"]');
  // Answers the alert on show: checks its text and taps the action of that title.
  const answer = async (words, action) => {
    await alert.waitFor();
    const text = await alert.textContent();
    if (!text.includes(words)) throw new Error(`the alert reads "${text}", expected "${words}"`);
    await alert.locator("button", { hasText: action }).last().click();
    // Gone, or followed by the next alert of the action.
    await page.waitForFunction((before) => document.querySelector('[role="alertdialog"]')?.textContent !== before, text);
  };
  // From the title screen to the save slots.
  const openSlots = async (address) => {
    if (address) await page.goto(address);
    await screen("HomeVC").waitFor();
    await page.locator('button[data-id="LoadGame"]').click();
    await screen("SlotsVC").waitFor();
  };
  // The live game's kick-off, at the fastest speed: from 0.5 s a step to 0.1 s.
  const kickOffFastest = async () => {
    await byId("startGameView").click();
    await byId("GameControlView").waitFor({ state: "visible" });
    for (let i = 0; i < 3; i++) await press("quickBut");
  };
  // The boxes of the controls `selectors` name (the first of each), measured together on one
  // drawing once every one of them is drawn. A tree that arrives meanwhile draws the screen
  // anew, its controls for a moment not there: the measure waits for the new drawing.
  const drawnBoxes = async (selectors, timeout = 30000) => {
    const measure = (selectors) => {
      const boxes = selectors.map((selector) => {
        const e = document.querySelector(selector);
        const b = e?.getBoundingClientRect();
        return b && (b.width > 0 || b.height > 0) ? { x: b.x, y: b.y, width: b.width, height: b.height } : null;
      });
      return boxes.every(Boolean) ? boxes : null;
    };
    const drawn = await page.waitForFunction(measure, selectors, { timeout }).catch((error) => {
      if (error.name !== "TimeoutError") throw error;
      return null;
    });
    if (drawn) return drawn.jsonValue();
    const missing = await page.evaluate((selectors) => {
      const drawn = (b) => b && (b.width > 0 || b.height > 0);
      return selectors.filter((selector) => !drawn(document.querySelector(selector)?.getBoundingClientRect()));
    }, selectors);
    throw new Error(`${missing.join(", ")} ${missing.length === 1 ? "is" : "are"} not drawn`);
  };
  const idSelector = (id) => `[data-id="${id}"]`;
  // Layout checks by the boxes the browser drew: a view that lies wholly inside another, and
  // labels, buttons and text fields that show all their text (none cut short or clipped, none
  // running past its box).
  const liesInside = async (id, outerId) => {
    const [inner, outer] = await drawnBoxes([idSelector(id), idSelector(outerId)]);
    const inside = inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 &&
      inner.x + inner.width <= outer.x + outer.width + 0.5 && inner.y + inner.height <= outer.y + outer.height + 0.5;
    if (!inside) throw new Error(`${id} ${JSON.stringify(inner)} runs past ${outerId} ${JSON.stringify(outer)}`);
  };
  const showsAllText = async (selector) => {
    const cut = await layoutFaults(page, { selector, all: false });
    if (cut.length > 0) throw new Error(`cut short: ${JSON.stringify(cut)}`);
  };
  // A table's row in edit mode dragged by its handle, with the mouse or a finger, and dropped
  // over `target` (a row, in its upper half or with `after` its lower one, or a section's
  // title). A drop place out of view is reached as a player reaches it: held at the table's
  // edge, which scrolls the table until the place shows. The row is held just inside the edge,
  // where the table scrolls slowest, and taken off it as soon as the page shows the place clear
  // of the edges; the place is measured only while the table stands still, so that a slow
  // measure cannot let it scroll past.
  const touches = { session: null };
  const pointer = (touch) => {
    if (!touch)
      return {
        down: async (at) => {
          await page.mouse.move(at.x, at.y);
          await page.mouse.down();
        },
        move: (at) => page.mouse.move(at.x, at.y),
        up: () => page.mouse.up(),
      };
    const send = async (type, points) => {
      touches.session ??= await page.context().newCDPSession(page);
      await touches.session.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    };
    return {
      down: (at) => send("touchStart", [at]),
      move: (at) => send("touchMove", [at]),
      up: () => send("touchEnd", []),
    };
  };
  // The box of a control as drawn now. A tree that arrives between finding the control and
  // measuring it draws the screen anew, so the measure is taken again on the new drawing.
  const drawnBox = async (locator, timeout = 30000) => {
    for (const until = Date.now() + timeout; Date.now() < until; ) {
      const b = await locator.boundingBox();
      if (b) return b;
    }
    throw new Error(`${locator} is not drawn`);
  };
  // Waits until the game has answered every event the page has sent it and the page has drawn
  // the answers: what a tap led to is on show, however slow the game is to answer.
  // Work the game does in its answer (the draft's computer picks) may take longer than a wait's
  // usual 30 s on a slow machine: `timeout` allows for it.
  const answered = (timeout = 30000) => page.waitForFunction(() => window.ostrelEventsUnanswered === 0, null, { timeout });
  // The middle of a control as drawn at this instant, found, scrolled into view, measured and
  // checked to be what a press there reaches (no alert or other view over it) in one step in the
  // page; with its path, by which the press is checked to have gone down on it.
  const aimAt = async (locator, timeout = 30000) => {
    for (const until = Date.now() + timeout; ; ) {
      const at = await locator
        .evaluate((e) => {
          const aim = () => {
            const b = e.getBoundingClientRect();
            const [x, y] = [b.x + b.width / 2, b.y + b.height / 2];
            const top = b.width > 0 && b.height > 0 ? document.elementFromPoint(x, y) : null;
            return top && (top === e || e.contains(top)) ? { x, y } : null;
          };
          if (!e.isConnected) return null;
          let at = aim();
          if (!at) {
            e.scrollIntoView({ block: "nearest", inline: "nearest" });
            at = aim();
          }
          if (at) {
            at.path = window.ostrelPath(e);
            window.ostrelPressedOn = null;
          }
          return at;
        }, null, { timeout: Math.max(1, until - Date.now()) })
        .catch((error) => {
          if (/not attached|detached/.test(error.message)) return null;
          throw error;
        });
      if (at) return at;
      if (Date.now() > until) throw new Error(`${locator} is not drawn where it can be pressed`);
      await page.waitForTimeout(50);
    }
  };
  // Presses a control with the mouse or a finger and keeps it down: the press goes down on the
  // control as drawn at that instant. One that a drawing made meanwhile took from under the
  // pointer (the control moved, or an alert came over it) is lifted where it reaches nothing,
  // over the status bar, and made again once the game has answered. Gives the point pressed and
  // the pointer's moves and release.
  const pressDown = async (locator, { touch = false } = {}) => {
    const input = pointer(touch);
    for (let attempt = 1; ; attempt++) {
      const at = await aimAt(locator);
      await input.down(at);
      const on = await page.evaluate(() => window.ostrelPressedOn);
      if (on === at.path || on?.startsWith(`${at.path} > `)) return { ...at, move: input.move, up: input.up };
      const bar = await drawnBox(page.locator("#status-bar"));
      await input.move({ x: bar.x + bar.width / 2, y: bar.y + bar.height / 2 });
      await input.up();
      if (attempt === 3) throw new Error(`a press on ${at.path} went down on ${on} three times`);
      await answered();
    }
  };
  // A quick click on a button that repeats while held: its press, release and click given in
  // one go to the button as drawn at that instant, as a click made within one tick of the page.
  const quickClick = async (locator) => {
    for (let attempt = 1; ; attempt++) {
      const clicked = await locator.evaluate((e) => {
        const b = e.matches("button") ? e : e.querySelector("button");
        if (!b?.isConnected) return false;
        const at = { bubbles: true, pointerId: 1, isPrimary: true, pointerType: "mouse", button: 0 };
        b.dispatchEvent(new PointerEvent("pointerdown", at));
        b.dispatchEvent(new PointerEvent("pointerup", at));
        b.click();
        return true;
      });
      if (clicked) return;
      if (attempt === 3) throw new Error(`${locator} is not drawn`);
    }
  };
  // Holds a control down until `done` (an async function) resolves, then lets go.
  const holdUntil = async (locator, done, { touch = false } = {}) => {
    const held = await pressDown(locator, { touch });
    try {
      await done();
    } finally {
      await held.up();
    }
  };
  // A person's double-click: two presses of the mouse at the middle of the control, 150 ms
  // apart, the browser counting the second as the second click of a run. The second is made
  // wherever the first left the pointer, on whatever the first click drew there. Then both
  // clicks' answers are awaited: a second click that was not dropped is answered too.
  const doubleClick = async (locator) => {
    await (await pressDown(locator)).up();
    await page.waitForTimeout(150);
    await page.mouse.down({ clickCount: 2 });
    await page.mouse.up({ clickCount: 2 });
    await answered();
  };
  const dragRow = async (handle, target, { touch = false, after = false } = {}) => {
    const table = handle.locator('xpath=ancestor::div[contains(concat(" ", @class, " "), " table ")][1]');
    const { x, move, up } = await pressDown(handle, { touch });
    // Clear of the edges, where the table scrolls on its own (its band is 32 points deep).
    const clear = 36;
    const inView = (place, view) => place && place.y >= view.y + clear && place.y + place.height <= view.y + view.height - clear;
    const [tableIs, targetIs] = [await table.elementHandle(), await target.elementHandle()];
    for (let scrolls = 0; scrolls <= 40; scrolls++) {
      const view = await drawnBox(table);
      const place = await target.boundingBox();
      if (inView(place, view)) {
        await move({ x, y: place.y + place.height * (after ? 0.75 : 0.25) });
        // Still there once the table has stopped under the pointer.
        const settled = await target.boundingBox();
        if (inView(settled, view)) {
          await move({ x, y: settled.y + settled.height * (after ? 0.8 : 0.2) });
          await up();
          return;
        }
      }
      const below = !place || place.y > view.y + view.height / 2;
      await move({ x, y: below ? view.y + view.height - 31 : view.y + 31 });
      // Until the place is clear of the edge, or the table has stood still for ten frames (at
      // its end).
      await tableIs.evaluate(
        (t, [e, below, clear]) =>
          new Promise((done) => {
            let [still, last] = [0, t.scrollTop];
            const look = () => {
              const [v, p] = [t.getBoundingClientRect(), e.getBoundingClientRect()];
              if (below ? p.bottom <= v.bottom - clear : p.top >= v.top + clear) return done();
              still = t.scrollTop === last ? still + 1 : 0;
              last = t.scrollTop;
              if (still >= 10) return done();
              requestAnimationFrame(look);
            };
            requestAnimationFrame(look);
          }),
        [targetIs, below, clear],
      );
      await move({ x, y: view.y + view.height / 2 });
    }
    await up();
    throw new Error("the drop place never came into view");
  };
  // Types `text` into a field as an input method composes it (Chinese, Japanese, ...): each of
  // `drafts` shown as the word being composed at the field's end, then `text` committed by
  // Return.
  const compose = async (field, drafts, text) => {
    await field.press("End");
    const ime = await page.context().newCDPSession(page);
    for (const draft of drafts)
      await ime.send("Input.imeSetComposition", { text: draft, selectionStart: draft.length, selectionEnd: draft.length });
    const enter = { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13 };
    await ime.send("Input.dispatchKeyEvent", { type: "keyDown", ...enter });
    await ime.send("Input.insertText", { text });
    await ime.send("Input.dispatchKeyEvent", { type: "keyUp", ...enter });
    await ime.detach();
  };
  return { byId, screen, segment, press, waitText, settled, waitSymbol, alert, answer, openSlots, kickOffFastest, drawnBoxes, liesInside, showsAllText, dragRow, answered, aimAt, pressDown, holdUntil, quickClick, doubleClick, compose };
}

// Stops a program as the player would (SIGTERM) and requires a clean exit. The wait catches a
// program that hangs: closing a fresh league's save takes a while under the sanitizers.
async function stopProgram(program) {
  program.stopping = true;
  program.child.kill("SIGTERM");
  let timer;
  const timeout = new Promise((resolve) => {
    timer = setTimeout(() => resolve(null), 60000);
  });
  const ended = await Promise.race([program.closed, timeout]);
  clearTimeout(timer);
  if (!ended) {
    program.child.kill("SIGKILL");
    throw new Error(`${program.path} did not stop within 60 s of SIGTERM`);
  }
  if (ended.code !== 0) throw new Error(`${program.path} stopped with exit ${ended.code}, signal ${ended.signal}`);
}

// What a failed walk's page showed when it failed, for the log: the screens drawn, the alert on
// show, whether the page was in touch with the game, the buttons' symbols, and the last events
// the page sent with the number still unanswered.
async function describePage(page) {
  const shown = await page
    .evaluate(() => ({
      screens: [...document.querySelectorAll("[data-screen]")].map((e) => e.dataset.screen),
      alert: document.querySelector('[role="alertdialog"]')?.textContent ?? null,
      state: document.getElementById("phone")?.dataset.state ?? null,
      symbols: [...document.querySelectorAll("button[data-id] .symbol")].map(
        (e) => `${e.closest("button").dataset.id}: ${e.style.maskImage}`,
      ),
      sent: (window.ostrelEventsSent ?? []).slice(-12).map((e) => [e.type, e.id ?? e.index ?? e.action].filter((x) => x !== undefined).join(" ")),
      unanswered: window.ostrelEventsUnanswered,
    }))
    .catch((error) => ({ unreadable: error.message }));
  console.error("the page at the failure:", JSON.stringify(shown, null, 1));
}

// Runs a walk until it ends or something fails, closes the browsers, stops the programs, runs
// `cleanup` and prints the closing line the test runner reads.
export async function report(walk, cleanup = async () => {}) {
  let failed = null;
  const note = (error) => {
    failed ??= error;
  };
  const walking = walk();
  walking.catch(() => {}); // a walk cut short by a failure may reject later
  await Promise.race([walking, failure]).catch(note);
  if (failed) for (const browser of browsers) await describePage(browser.page);
  for (const browser of browsers) await browser.close().catch(note);
  for (const program of programs) await stopProgram(program).catch(note);
  await Promise.race([failure, Promise.resolve()]).catch(note); // reports made while stopping
  await cleanup().catch(note);
  if (failed) {
    console.error(failed);
    console.log("0 passed, 1 failed");
    process.exit(1);
  }
  console.log("1 passed, 0 failed");
  process.exit(0);
}
