// The browser walk of match day: load a league in its first week, open the next game and play
// the user's game live at the fastest speed to the end (the field traced mid-game), store it,
// play the week's other games, open a box score and its play-by-play, and finish the week.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openBrowser, options, report, shooter, startProgram } from "./harness.mjs";

const args = options();
const dataDir = mkdtempSync(join(tmpdir(), "ostrel-e2e-"));
execFileSync(args.prepare, [dataDir, "week1"]);
const game = await startProgram(args.ostrel, ["--port", "0", "--data-dir", dataDir]);
const { page } = await openBrowser(args.web);
const shot = shooter(page, join(args.out, "matchday"));

const byId = (id) => page.locator(`[data-id="${id}"]`).first();
const screen = (name) => page.locator(`[data-screen="${name}"]`).last();
const segment = (id, title) => byId(id).locator("button", { hasText: title });
// While the game plays, the screen is drawn anew every step, too often for a pointer's click
// to find it still: these presses go to the control as drawn at that instant.
const press = (id) =>
  page.evaluate((id) => document.querySelector(`button[data-id="${id}"]`).click(), id);
// Waits until a label's text passes a test, as the game redraws it.
const waitText = (id, test, timeout = 30000) =>
  page.waitForFunction(
    ([id, source]) => {
      const e = document.querySelector(`[data-id="${id}"]`);
      return e !== null && new Function("t", `return ${source}`)(e.textContent.trim());
    },
    [id, test],
    { timeout },
  );
// Waits until a button shows a symbol.
const waitSymbol = (id, symbol) =>
  page.waitForFunction(
    ([id, symbol]) => {
      const e = document.querySelector(`button[data-id="${id}"] .symbol`);
      return e !== null && e.style.maskImage.includes(symbol);
    },
    [id, symbol],
  );

await report(
  async () => {
    await page.goto(game.address);
    await screen("HomeVC").waitFor({ timeout: 15000 });
    await page.locator('button[data-id="LoadGame"]').click();
    await screen("SlotsVC").waitFor();
    await page.locator('button[data-id="slotOneLoad"]').click();
    await page.locator('[data-screen="UnwindVC"] button[data-id="continueButton"]').click({ timeout: 30000 });
    await screen("MyTeamOverviewVC").waitFor({ timeout: 15000 });
    await shot("club-overview");

    await byId("nextGameShadow").click();
    await screen("MyTeamNextGameVC").waitFor();
    await byId("playGameButton").click();
    await screen("GameSimVC").waitFor();
    await byId("startGameView").waitFor({ state: "visible" });
    await shot("preview");

    await byId("startGameView").click();
    await byId("GameControlView").waitFor({ state: "visible" });
    // 0.5 s a step to the fastest, 0.1 s.
    for (let i = 0; i < 3; i++) await press("quickBut");
    await waitText("QuarterTime", "t.startsWith('QTR 2')", 60000);
    // Paused mid-game: the field keeps the last play's trace for the picture.
    await press("playPauseImg");
    await waitSymbol("playPauseImg", "play.circle.fill");
    await byId("trapeziumPitch").locator("path").first().waitFor();
    await shot("field-mid-play");
    await segment("segDisplay", "TEAM STATS").click();
    await byId("teamStatsView").waitFor({ state: "visible" });
    await shot("live-team-stats");
    await segment("segDisplay", "PLAYER STATS").click();
    await byId("playerStatsSegView").waitFor({ state: "visible" });
    await shot("live-player-stats");
    await segment("segDisplay", "PLAY BY PLAY").click();
    await press("playPauseImg");
    await waitSymbol("playPauseImg", "pause.circle.fill");

    await byId("finishGameDisplay").waitFor({ state: "visible", timeout: 120000 });
    await shot("final-whistle");
    await press("finishGameDisplay");
    await screen("GameWeekVC").waitFor();
    await byId("simGamesDisplay").click();
    await byId("finishWeekDisplay").waitFor({ state: "visible", timeout: 60000 });
    await shot("week-results");

    await byId("scheduleTable:0.0").click();
    await screen("GameDetailVC").waitFor();
    await byId("boxScoreTable").waitFor({ state: "visible" });
    await shot("box-score");
    await segment("segControl", "PLAY BY PLAY").click();
    await byId("playerBoxTable").locator(".row").first().waitFor();
    await shot("play-by-play");

    await byId("back").click();
    await screen("GameWeekVC").waitFor();
    await byId("finishWeekDisplay").click();
    // Back on the between-phase page, with week 2's processing done.
    await screen("UnwindVC").locator('button[data-id="continueButton"]').waitFor({ timeout: 60000 });
    await shot("week-finished");
  },
  async () => rmSync(dataDir, { recursive: true, force: true }),
);
