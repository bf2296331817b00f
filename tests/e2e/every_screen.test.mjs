// The walk through every screen: a prepared league in the first week of its season, loaded as a
// player would, then each area of the game visited in turn by its own module in screens/. Every
// shot also checks the screen: no page that says it is still to come, no text cut short and no
// view past the screen's edge. The walk prints its own time as s_every_screen.
import { existsSync, readdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { backToRoot as backToRootOf, controls, desktopSize, openBrowser, options, phoneSize, preparedLeague, report, shooter, startProgram, walkSeed } from "./harness.mjs";

// The areas in the order they are walked. Each module's default export gets the walk's tools,
// starts from the club's tab bar and leaves the game on it. The GM's office comes before the
// staff profile, whose walk releases a scout (a week cannot be played with a role empty), and
// after every area that needs the first week: its holiday moves the league on. The inbox and
// the sorts of the league's statistics come after it, when the weeks have brought mail and
// figures; the player card's release before it, to make room for the free agent the contract
// talks sign (a week cannot be played with too many players either). The areas fall in two parts of about equal time: with OSTREL_WALK_PART=1 or 2 the
// walk takes one, on a league of its own, so that two tests walk the parts side by side;
// without, both.
const parts = [
  ["club", "roster", "player_lists", "draft", "league", "club_page", "trades", "menu"],
  ["player_card", "editors", "contracts", "office", "gm_office", "inbox", "league_stats", "staff"],
];

const args = options();
const part = process.env.OSTREL_WALK_PART ? Number(process.env.OSTREL_WALK_PART) : null;
const areas = part ? parts[part - 1] : parts.flat();
const dataDir = preparedLeague(args, "week1");
// A fixed seed: a starter suspended or hurt with no cover would stop the holiday walked last.
const game = await startProgram(args.ostrel, ["--port", "0", "--data-dir", dataDir, "--seed", walkSeed()]);
const { page } = await openBrowser(args.web);
// A part's shots are named after it ("2-05-menu-players-phone.png") and it clears only its own
// and a whole walk's, leaving the other part's in place.
const folder = join(args.out, "every-screen");
const prefix = part ? `${part}-` : "";
if (!part) rmSync(folder, { recursive: true, force: true });
else if (existsSync(folder))
  for (const file of readdirSync(folder).filter((f) => f.startsWith(prefix) || /^(\d{2,}-|failure)/.test(f))) rmSync(join(folder, file), { force: true });
const shootAt = shooter(page, folder, { phone: phoneSize, desktop: desktopSize }, { stay: true, prefix, faces: false });
const c = controls(page);

const started = performance.now();
const seconds = () => ((performance.now() - started) / 1000).toFixed(1);
const step = (what) => console.error(`[${seconds()} s] ${what}`);

// A shot of a distinct screen, after checking that it is built, shows all its text, keeps
// within the screen and shows a face on every button.
// OSTREL_WALK_SURVEY=1 reports every screen's layout faults and walks on, to see them all at once.
const shotNames = new Set();
const survey = process.env.OSTREL_WALK_SURVEY;
const spent = { checks: 0, pictures: 0 };
const shot = async (name) => {
  const start = performance.now();
  if ((await page.locator('[data-screen="NotBuiltVC"]').count()) > 0) throw new Error(`${name}: a page still to come`);
  for (const check of [c.showsAllText, c.staysOnScreen, c.showsFaces]) {
    try {
      await check();
    } catch (error) {
      if (!survey) throw new Error(`${name}: ${error.message}`);
      console.error(`layout fault on ${name}: ${error.message}`);
    }
  }
  const checked = performance.now();
  spent.checks += checked - start;
  if (shotNames.has(name)) return;
  shotNames.add(name);
  await shootAt(name);
  spent.pictures += performance.now() - checked;
};
// A click whose press and release straddle a redraw reaches no button: once the game has
// answered, a click that did not bring the tab's screen is made again.
const openTab = async (title, screenName) => {
  for (let attempt = 1; attempt <= 3; attempt++) {
    await page.locator(".tab-item", { hasText: title }).click();
    await c.answered();
    if ((await c.screen(screenName).count()) > 0) break;
  }
  await c.screen(screenName).waitFor();
};
const backToRoot = () => backToRootOf(page);
const betweenPhases = (timeout = 120000) =>
  c.screen("UnwindVC").locator('button[data-id="continueButton"]').waitFor({ state: "visible", timeout });
const enterClub = async () => {
  await c.byId("continueButton").click();
  await page.locator(".tab-bar").waitFor();
};

const walk = { page, ...c, shot, step, openTab, backToRoot, betweenPhases, enterClub, args, dataDir };

await report(
  async () => {
    try {
      await c.openSlots(game.address);
      await c.byId("slotOneLoad").click();
      await betweenPhases();
      await enterClub();
      // OSTREL_WALK_AREAS="roster,trades" walks only those, to try one area at a time.
      const only = process.env.OSTREL_WALK_AREAS?.split(",");
      for (const area of areas.filter((a) => !only || only.includes(a))) {
        const visit = (await import(`./screens/${area}.mjs`)).default;
        await visit(walk);
        step(`${area} walked`);
      }
      const inSeconds = (ms) => (ms / 1000).toFixed(1);
      step(`${shotNames.size} screens shot: ${inSeconds(spent.checks)} s checking them, ${inSeconds(spent.pictures)} s in pictures`);
      console.log(`s_every_screen${part ? `_${part}` : ""}: ${seconds()}`);
    } catch (error) {
      await page.screenshot({ path: join(folder, `${prefix}failure.png`) }).catch(() => {});
      throw error;
    }
  },
  async () => rmSync(dataDir, { recursive: true, force: true }),
);
