// The client draws any view tree: a screen with one of every widget kind is drawn (a script
// error fails the walk), and each widget's touch comes back to the server as its event. A second
// tab draws the shared list cells and the inbox's rows (faces in club shirts, tinted arrows).
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { controls, openBrowser, options, report, shooter, startProgram } from "./harness.mjs";

const args = options();
const lines = [];
const dataDir = mkdtempSync(join(tmpdir(), "ostrel-gallery-"));
const server = await startProgram(args.gallery, ["0", args.web, dataDir], lines);
const { page } = await openBrowser(args.web);
const shot = shooter(page, join(args.out, "gallery"));
const { settled, answered, pressDown } = controls(page);

const heard = async (what) => {
  for (let i = 0; i < 400; ++i) {
    if (lines.includes(`heard ${what}`)) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`the server never heard "${what}"; it heard: ${lines.join(" | ")}`);
};
// Waits until the server has heard `what` more than `before` times.
const heardAgain = async (what, before) => {
  for (let i = 0; i < 400; ++i) {
    if (lines.filter((l) => l === `heard ${what}`).length > before) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`the server heard "${what}" no more; it heard: ${lines.join(" | ")}`);
};
const times = (what) => lines.filter((l) => l === `heard ${what}`).length;
const node = (id) => page.locator(`[data-id="${id}"]`).first();

await report(
  async () => {
    await page.goto(server.address);
    await page.locator('[data-screen="GalleryVC"]').waitFor();
    await settled(); // the ring and the line have finished their runs
    await shot("gallery");
    for (const id of ["galleryLabel", "faceView", "gallerySeg", "gallerySwitch", "gallerySearch", "galleryBar",
      "gallerySpinner", "galleryRing", "galleryPitch", "galleryChart", "galleryTable", "galleryGrid", "menuBut"])
      if (!(await node(id).isVisible())) throw new Error(`${id} is not drawn`);
    if ((await page.locator('[data-id="faceView"] img[src]').count()) !== 1) throw new Error("no face drawn");
    if ((await page.locator('[data-id="galleryPitch"] path').count()) !== 1) throw new Error("no layer drawn");

    await node("gallerySeg").locator("button", { hasText: "Two" }).click();
    await heard("segment 1");
    await node("gallerySwitch").locator("input").click();
    await heard("switch on");
    await node("gallerySearch/searchField").locator("input").pressSequentially("ab");
    await heard("search ab");
    if ((await node("gallerySearch/searchField").locator("input").inputValue()) !== "ab") throw new Error("typing lost");
    // A held button is pressed once and ticked while held: the page ticks, and stops at the
    // release.
    const hold = node("holdBut").locator("button");
    const held = await pressDown(hold);
    await heard("press");
    await heardAgain("tick", 1);
    await held.up();
    await heard("release");
    const ticked = times("tick");
    await page.waitForTimeout(300);
    if (times("tick") !== ticked) throw new Error(`the page ticked on after the release: ${lines.join(" | ")}`);
    const alert = page.locator('[role="alertdialog"]');
    // The tap ends the press; a redraw that straddled it (a slow game) can lose the click, which
    // a player would make again once the game has answered.
    await answered();
    if (!(await alert.isVisible())) await hold.click();
    await alert.waitFor();
    await shot("alert");
    await alert.locator("button", { hasText: "Fine" }).click();
    await heard("alert Fine");
    // A hold let go away from the button still ends, and so does a held touch lifted elsewhere.
    // Each goes down on the button as drawn once the alert has gone.
    let [presses, releases] = [times("press"), times("release")];
    const mouse = await pressDown(hold);
    await heardAgain("press", presses);
    await mouse.move({ x: mouse.x + 120, y: mouse.y + 240 });
    await mouse.up();
    await heardAgain("release", releases);
    [presses, releases] = [times("press"), times("release")];
    const finger = await pressDown(hold, { touch: true });
    await heardAgain("press", presses);
    await finger.move({ x: finger.x, y: finger.y + 200 });
    await finger.up();
    await heardAgain("release", releases);
    await node("galleryTable:0.2").click();
    await heard("row 2");
    await node("galleryTable:0.1").click({ button: "right" });
    await page.locator(".swipe-actions button").nth(1).click();
    await heard("star 1");
    await page.locator(".tab-item", { hasText: "Other" }).click();
    await page.locator('[data-screen="ViewController"]').waitFor();
    await shot("other-tab");

    await page.locator(".tab-item", { hasText: "Cells" }).click();
    await page.locator('[data-screen="CellsVC"]').waitFor();
    await page.locator('[data-id="cellsTable:0.0/playerFace"] img[src]').waitFor();
    await settled();
    await shot("cells");
    for (const row of ["0.0", "0.1", "0.2", "0.7"])
      if ((await page.locator(`[data-id="cellsTable:${row}/playerFace"] img[src]`).count()) !== 1)
        throw new Error(`no face drawn in row ${row}`);
    if ((await page.locator('[data-id="cellsTable:0.8/senderFace"] img[src]').count()) !== 1) throw new Error("no sender face");
    // A face is drawn once, and every place that shows it shows that drawing.
    const faceOf = (row) => page.locator(`[data-id="cellsTable:${row}/playerFace"] img`).getAttribute("src");
    if ((await faceOf("0.0")) !== (await faceOf("0.7"))) throw new Error("the same player's face is drawn twice");
    if ((await page.locator('[data-id="cellsTable:0.0/playerDevSpdA"] .symbol').count()) !== 1)
      throw new Error("no tinted development arrow");
    const likes = (await node("cellsTable:0.9/socialLikes").textContent()).trim();
    if (likes !== "12.3k") throw new Error(`likes read "${likes}"`);
  },
  async () => {
    rmSync(dataDir, { recursive: true, force: true });
  },
);
