// The browser walk: open the game, wait for the title screen, go to the save slots; a slot
// holding a prepared save shows its summary and is deleted through the alert; a damaged slot
// shows as damaged and can be deleted too. Every step leaves a screenshot in the output folder.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openBrowser, options, report, shooter, startProgram } from "./harness.mjs";

const args = options();
const dataDir = mkdtempSync(join(tmpdir(), "ostrel-e2e-"));
execFileSync(args.prepare, [dataDir, "damaged"]);
const game = await startProgram(args.ostrel, ["--port", "0", "--data-dir", dataDir]);
const { page } = await openBrowser(args.web);
const shot = shooter(page, join(args.out, "slots"));

const expectText = async (id, text) => {
  const got = (await page.locator(`[data-id="${id}"]`).first().textContent()).trim();
  if (got !== text) throw new Error(`${id} reads "${got}", expected "${text}"`);
};
const visible = (id) => page.locator(`[data-id="${id}"]`).first().isVisible();

await report(
  async () => {
    await page.goto(game.address);
    await page.locator('[data-screen="HomeVC"]').waitFor();
    await shot("title");
    await page.locator('button[data-id="LoadGame"]').click();
    await page.locator('[data-screen="SlotsVC"]').waitFor();
    await shot("slots");

    await expectText("slotTwoTeam", "KPT");
    await expectText("slotTwoRecord", "16-8-1 (1 RINGS)");
    await expectText("slotTwoWeek", "WEEK 5");
    if (!(await visible("slotTwoLoad")) || (await visible("slotTwoNew"))) throw new Error("slot two should offer Load, not New");
    if (!(await visible("slotOneNew"))) throw new Error("slot one should be empty");
    await expectText("slotThreeEmpty", "DAMAGED SAVE");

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

    await page.locator('button[data-id="slotThreeDelete"]').click();
    await alert.locator("button", { hasText: "Delete" }).click();
    await page.locator('button[data-id="slotThreeNew"]').waitFor();
    await shot("damaged-deleted");
  },
  async () => rmSync(dataDir, { recursive: true, force: true }),
);
