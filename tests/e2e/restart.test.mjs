// The browser walk across a restart: a page left open while the game stops and starts again
// reconnects by itself and shows the new launch's screen, and its taps reach the new launch.
// A second game on the same data directory, and a first launch whose data directory cannot be
// written, both stop at once with a message.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openBrowser, options, report, shooter, startProgram } from "./harness.mjs";

const args = options();
const dataDir = mkdtempSync(join(tmpdir(), "ostrel-e2e-restart-"));
let game = await startProgram(args.ostrel, ["--port", "0", "--data-dir", dataDir]);
// The second launch takes the first one's port, so the open page can find it again.
const port = new URL(game.address).port;
// While the game is down the page's stream is cut and its reconnects are refused.
const browser = await openBrowser(args.web, { expected: [403, "net::ERR_INCOMPLETE_CHUNKED_ENCODING", "net::ERR_CONNECTION_REFUSED"] });
const page = browser.page;
const shot = shooter(page, join(args.out, "restart"));


const refused = (programArgs, words) => {
  const run = spawnSync(args.ostrel, programArgs, { encoding: "utf8", timeout: 30000 });
  if (run.status === 0 || run.status === null) throw new Error(`ostrel ${programArgs.join(" ")} did not stop: ${run.status}`);
  for (const word of words)
    if (!run.stderr.includes(word)) throw new Error(`ostrel ${programArgs.join(" ")} said "${run.stderr}", not "${word}"`);
};

await report(
  async () => {
    await page.goto(game.address);
    await page.locator('[data-screen="HomeVC"]').waitFor();
    await page.locator('button[data-id="LoadGame"]').click();
    await page.locator('[data-screen="SlotsVC"]').waitFor();
    await shot("before-restart");

    refused(["--port", "0", "--data-dir", dataDir], [dataDir, game.address]);
    const blocker = join(dataDir, "not-a-folder");
    writeFileSync(blocker, "in the way");
    refused(["--port", "0", "--data-dir", join(blocker, "saves")], ["cannot be written"]);

    await game.stop();
    game = await startProgram(args.ostrel, ["--port", port, "--data-dir", dataDir]);
    // The new launch begins at the title again; the open page follows it without a reload.
    await page.locator('[data-screen="SlotsVC"]').waitFor({ state: "detached", timeout: 20000 });
    await page.locator('[data-screen="HomeVC"]').waitFor({ timeout: 20000 });
    await shot("after-restart");
    await page.locator('button[data-id="LoadGame"]').click();
    await page.locator('[data-screen="SlotsVC"]').waitFor({ timeout: 10000 });
    await shot("tap-after-restart");
  },
  async () => {
    rmSync(dataDir, { recursive: true, force: true });
  },
);
