// The browser walk of match day: load a league in its first week, open the next game and play
// the user's game live at the fastest speed to the end (its first quarter on a slow page, the field
// traced mid-game), store it, play the week's other games (the spinner in their button), open a box
// score, its players' lines, a player's card from it and its play-by-play, and finish the week,
// its players of the week on their cards.
import { rmSync } from "node:fs";
import { join } from "node:path";
import { controls, openBrowser, options, preparedLeague, report, shooter, startProgram, walkSeed } from "./harness.mjs";

const args = options();
const dataDir = preparedLeague(args, "week1");
const game = await startProgram(args.ostrel, ["--port", "0", "--data-dir", dataDir, "--seed", walkSeed()]);
const { page } = await openBrowser(args.web);
const shot = shooter(page, join(args.out, "matchday"));

const { byId, screen, segment, press, waitText, waitSymbol, openSlots, kickOffFastest, answered, drawnBoxes } = controls(page);
// Plays or pauses the live game. A press that does not show its symbol within 10 s of the game's
// answer is told in the log and made once more, so a failure shows whether the press was lost or
// the game did not answer.
const playPause = async (symbol) => {
  await press("playPauseImg");
  await answered();
  const seen = await waitSymbol("playPauseImg", symbol, 10000).then(() => true, () => false);
  if (seen) return;
  console.error(`the play/pause press did not show ${symbol} within 10 s of its answer; pressing again`);
  await press("playPauseImg");
  await waitSymbol("playPauseImg", symbol);
};

await report(
  async () => {
    await openSlots(game.address);
    await page.locator('button[data-id="slotOneLoad"]').click();
    await page.locator('[data-screen="UnwindVC"] button[data-id="continueButton"]').click({ timeout: 30000 });
    await screen("MyTeamOverviewVC").waitFor();
    await shot("club-overview");

    await byId("nextGameShadow").click();
    await screen("MyTeamNextGameVC").waitFor();
    await byId("playGameButton").click();
    await screen("GameSimVC").waitFor();
    await byId("startGameView").waitFor({ state: "visible" });
    await shot("preview");

    // The first quarter on a page eight times slower, as on a slow phone: the game streams trees
    // quicker than the page draws them, and the pause must still show at once rather than after
    // every tree waiting.
    const cpu = await page.context().newCDPSession(page);
    await cpu.send("Emulation.setCPUThrottlingRate", { rate: 8 });
    await kickOffFastest();
    await waitText("QuarterTime", "t.startsWith('QTR 2')", 60000);
    // Paused mid-game: the field keeps the last play's trace for the picture.
    await playPause("play.circle.fill");
    await cpu.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    await byId("trapeziumPitch").locator("path").first().waitFor();
    await shot("field-mid-play");
    await segment("segDisplay", "TEAM STATS").click();
    await byId("teamStatsView").waitFor({ state: "visible" });
    await shot("live-team-stats");
    await segment("segDisplay", "PLAYER STATS").click();
    await byId("playerStatsSegView").waitFor({ state: "visible" });
    await shot("live-player-stats");
    await segment("segDisplay", "PLAY BY PLAY").click();
    await playPause("pause.circle.fill");

    await byId("finishGameDisplay").waitFor({ state: "visible", timeout: 120000 });
    await shot("final-whistle");
    await press("finishGameDisplay");
    await screen("GameWeekVC").waitFor();
    await byId("simGamesDisplay").click();
    // While the games are played the button's title gives way to its spinner, turning in the
    // button's middle.
    const [spinner, button] = await drawnBoxes(['[data-id="activityIndicator"]', '[data-id="simGamesDisplay"]']);
    const middle = (b) => [b.x + b.width / 2, b.y + b.height / 2];
    const inside = spinner.x >= button.x && spinner.y >= button.y && spinner.x + spinner.width <= button.x + button.width && spinner.y + spinner.height <= button.y + button.height;
    if (!inside || middle(spinner).some((v, i) => Math.abs(v - middle(button)[i]) > 1))
      throw new Error(`the spinner ${JSON.stringify(spinner)} does not turn in the middle of SIM GAMES ${JSON.stringify(button)}`);
    await byId("finishWeekDisplay").waitFor({ state: "visible", timeout: 60000 });
    await shot("week-results");

    await byId("scheduleTable:0.0").click();
    await screen("GameDetailVC").waitFor();
    await byId("boxScoreTable").waitFor({ state: "visible" });
    await shot("box-score");
    // The players' lines, the user's long names among them; one of them opens his card.
    await segment("segControl", "PLAYERS").click();
    await page.locator('[data-id^="playerBoxTable:0."][data-id$="/playerID"]').first().waitFor();
    await shot("box-score-players");
    // The figures' columns leave each name the rest of its row: a long one shows whole.
    const cut = await page.evaluate(() =>
      [...document.querySelectorAll('[data-id^="playerBoxTable:"][data-id$="/playerID"] > span')]
        .filter((s) => s.scrollWidth > s.clientWidth || s.scrollHeight > s.clientHeight)
        .map((s) => s.textContent),
    );
    if (cut.length > 0) throw new Error(`names cut short in the box score: ${cut.join(", ")}`);
    await byId("playerBoxTable:0.1").click();
    await screen("PlayerVC").waitFor();
    await shot("box-score-player");
    await page.locator(".nav-back").last().click();
    await screen("GameDetailVC").waitFor();
    await segment("segControl", "PLAY BY PLAY").click();
    await byId("playerBoxTable").locator(".row").first().waitFor();
    await shot("play-by-play");

    await byId("back").click();
    await screen("GameWeekVC").waitFor();
    await byId("finishWeekDisplay").click();
    // Back on the between-phase page, with week 2's processing done.
    await screen("UnwindVC").locator('button[data-id="continueButton"]').waitFor({ timeout: 60000 });
    await shot("week-finished");
    // A player of the week's name that takes two lines has the card's width, but for 2 points a
    // side: a long one needs it.
    const cramped = await page.evaluate(() =>
      ["confAOff", "confNOff", "confADef", "confNDef"].flatMap((card) => {
        const [c, n] = [card + "Card", card + "Name"].map((id) => document.querySelector(`[data-id="${id}"]`).getBoundingClientRect());
        return n.height > 16 && n.width < c.width - 4.5 ? [`${card}: ${n.width} of ${c.width}`] : [];
      }),
    );
    if (cramped.length > 0) throw new Error(`names of two lines short of their cards' width: ${cramped.join(", ")}`);
  },
  async () => rmSync(dataDir, { recursive: true, force: true }),
);
