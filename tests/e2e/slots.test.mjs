// The browser walk: open the game, wait for the title screen, go to the save slots; a slot
// holding a prepared save shows its summary and is deleted through the alert; a damaged slot
// shows as damaged. Every step leaves a screenshot in the output folder.
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, arg, i, all) => (arg.startsWith("--") ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs), []),
);
// playwright-core is installed with the browser client (web/node_modules).
const { chromium } = createRequire(join(args.web, "package.json"))("playwright-core");
const out = join(args.out, "slots");
mkdirSync(out, { recursive: true });
const dataDir = mkdtempSync(join(tmpdir(), "ostrel-e2e-"));
const profile = mkdtempSync(join(tmpdir(), "ostrel-e2e-chromium-"));
const port = 20000 + (process.pid % 20000);

execFileSync(args.prepare, [dataDir, "damaged"]);
const game = spawn(args.ostrel, ["--port", String(port), "--data-dir", dataDir], { stdio: ["ignore", "pipe", "inherit"] });
const address = await new Promise((resolve, reject) => {
  let text = "";
  game.stdout.on("data", (chunk) => {
    text += chunk;
    const m = /open (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
    if (m) resolve(m[1]);
  });
  game.on("exit", (code) => reject(new Error(`ostrel stopped with ${code}: ${text}`)));
  setTimeout(() => reject(new Error(`ostrel printed no address: ${text}`)), 20000);
});

let failed = null;
let step = 0;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: "/usr/bin/chromium",
  headless: true,
  viewport: { width: 430, height: 880 },
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"],
});
try {
  const page = context.pages()[0] || (await context.newPage());
  const shot = async (name) => page.screenshot({ path: join(out, `${String(++step).padStart(2, "0")}-${name}.png`) });
  const expectText = async (id, text) => {
    const got = (await page.locator(`[data-id="${id}"]`).first().textContent()).trim();
    if (got !== text) throw new Error(`${id} reads "${got}", expected "${text}"`);
  };
  const visible = (id) => page.locator(`[data-id="${id}"]`).first().isVisible();

  await page.goto(address);
  await page.locator('[data-screen="HomeVC"]').waitFor({ timeout: 15000 });
  await shot("title");
  await page.locator('button[data-id="LoadGame"]').click();
  await page.locator('[data-screen="SlotsVC"]').waitFor();
  await shot("slots");

  await expectText("slotTwoTeam", "ORK");
  await expectText("slotTwoRecord", "16-8-1 (1 RINGS)");
  await expectText("slotTwoWeek", "WEEK 5");
  if (!(await visible("slotTwoLoad")) || (await visible("slotTwoNew"))) throw new Error("slot two should offer Load, not New");
  if (!(await visible("slotOneNew"))) throw new Error("slot one should be empty");
  await expectText("slotThreeEmpty", "THIS SAVE CANNOT BE OPENED");

  await page.locator('button[data-id="slotTwoDelete"]').click();
  const alert = page.locator('[role="alertdialog"]');
  await alert.waitFor();
  if (!(await alert.textContent()).includes("Delete Slot Two?")) throw new Error("wrong alert");
  await shot("delete-alert");
  await alert.locator("button", { hasText: "Delete" }).click();
  await alert.waitFor({ state: "detached" });
  await page.locator('button[data-id="slotTwoNew"]').waitFor();
  if (await visible("slotTwoLoad")) throw new Error("slot two still offers Load after the delete");
  await shot("deleted");

  // The damaged slot can be deleted too, and then offers a new game.
  await page.locator('button[data-id="slotThreeDelete"]').click();
  await alert.locator("button", { hasText: "Delete" }).click();
  await page.locator('button[data-id="slotThreeNew"]').waitFor();
  await shot("damaged-deleted");
} catch (error) {
  failed = error;
} finally {
  await context.close();
  game.kill("SIGTERM");
  rmSync(dataDir, { recursive: true, force: true });
  rmSync(profile, { recursive: true, force: true });
}
if (failed) {
  console.error(failed);
  console.log("0 passed, 1 failed");
  process.exit(1);
}
console.log(`screenshots in ${out}`);
console.log("1 passed, 0 failed");
