// The walk through every screen: a prepared league in the first week of its season, loaded as a
// player would, then each area of the game visited in turn by its own module in screens/. Every
// shot also checks the screen: no page that says it is still to come, and no label cut short.
// The walk prints its own time as s_every_screen.
import { rmSync } from "node:fs";
import { join } from "node:path";
import { controls, desktopSize, openBrowser, options, phoneSize, preparedLeague, report, shooter, startProgram } from "./harness.mjs";

// The areas in the order they are walked. Each module's default export gets the walk's tools,
// starts from the club's tab bar and leaves the game on it. The GM's office comes before the
// staff profile, whose walk releases a scout (a week cannot be played with a role empty), and
// after every area that needs the first week: its holiday moves the league on.
const areas = ["club", "roster", "player_lists", "player_card", "draft", "league", "club_page", "trades", "editors", "contracts", "office", "gm_office", "staff"];

const args = options();
const dataDir = preparedLeague(args, "week1");
const game = await startProgram(args.ostrel, ["--port", "0", "--data-dir", dataDir]);
const { page } = await openBrowser(args.web);
rmSync(join(args.out, "every-screen"), { recursive: true, force: true });
const shootAt = shooter(page, join(args.out, "every-screen"), { phone: phoneSize, desktop: desktopSize });
const c = controls(page);

const started = performance.now();
const seconds = () => ((performance.now() - started) / 1000).toFixed(1);
const step = (what) => console.error(`[${seconds()} s] ${what}`);

// A shot of a distinct screen, after checking that it is built and shows all its labels.
const shotNames = new Set();
const shot = async (name) => {
  if ((await page.locator('[data-screen="NotBuiltVC"]').count()) > 0) throw new Error(`${name}: a page still to come`);
  await c.showsAllText(".label");
  if (shotNames.has(name)) return;
  shotNames.add(name);
  await shootAt(name);
};
// A click whose press and release straddle a redraw reaches no button: it is made again.
const openTab = async (title, screenName) => {
  for (let attempt = 1; ; attempt++) {
    await page.locator(".tab-item", { hasText: title }).click();
    try {
      await c.screen(screenName).waitFor({ timeout: 10000 });
      return;
    } catch (error) {
      if (attempt === 3) throw error;
    }
  }
};
// Back to the root of the tab on show (a navigation stack's first screen).
const backToRoot = async () => {
  // Pressed as drawn at that instant: a screen that is still drawing its last steps anew would
  // keep a pointer's click waiting for it to hold still.
  for (let i = 0; i < 10 && (await page.locator(".nav-back").count()) > 0; i++) {
    const shown = () => [...document.querySelectorAll("[data-screen]")].map((e) => e.dataset.screen).join();
    const before = await page.evaluate(shown);
    await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
    await page.waitForFunction(([shown, before]) => new Function(`return (${shown})()`)() !== before, [shown.toString(), before]);
  }
};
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
      console.log(`s_every_screen: ${seconds()}`);
    } catch (error) {
      await page.screenshot({ path: join(args.out, "every-screen", "failure.png") }).catch(() => {});
      throw error;
    }
  },
  async () => rmSync(dataDir, { recursive: true, force: true }),
);
