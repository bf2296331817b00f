// The client draws any view tree: a screen with one of every widget kind is drawn (a script
// error fails the walk), and each widget's touch comes back to the server as its event. A second
// tab draws the shared list cells and the inbox's rows (faces in club shirts, tinted arrows).
// The page draws each tree once (the first comes both as the page asks for it and by its stream,
// and the game answers an event that changed nothing with the tree shown), and changes only what
// a tree changed.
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

// What the page changes from now on: the batches of changes (a tree drawn makes one), the views
// inside which they were made, the trees it drew, and the trees the stream brought.
await page.addInitScript(() => {
  const Source = window.EventSource;
  window.EventSource = class extends Source {
    constructor(...args) {
      super(...args);
      this.addEventListener("message", () => window.changes.streamed++);
    }
  };
  // The faces the page asks its worker to draw.
  window.facesAsked = [];
  const Drawer = window.Worker;
  window.Worker = class extends Drawer {
    postMessage(asked, ...rest) {
      window.facesAsked.push(...asked.map((face) => face.key));
      super.postMessage(asked, ...rest);
    }
  };
  window.watchChanges = () => {
    window.changes = { batches: 0, views: new Set(), draws: 0, streamed: 0 };
  };
  window.watchChanges();
  addEventListener("DOMContentLoaded", () => {
    const stage = document.getElementById("stage");
    stage.addEventListener("drawn", () => window.changes.draws++);
    new MutationObserver((records) => {
      window.changes.batches++;
      // A view put in or taken out is a change of that view; any other, of the view it is in.
      const view = (e) => e.closest("[data-id]")?.dataset.id ?? e.className ?? e.id;
      for (const r of records) {
        const moved = [...r.addedNodes, ...r.removedNodes].filter((n) => n.nodeType === Node.ELEMENT_NODE && n.dataset.id);
        if (moved.length > 0) for (const e of moved) window.changes.views.add(e.dataset.id);
        else window.changes.views.add(view(r.target.nodeType === Node.ELEMENT_NODE ? r.target : r.target.parentElement));
      }
    }).observe(stage, { subtree: true, childList: true, attributes: true, characterData: true });
  });
});
const watchChanges = () => page.evaluate(() => window.watchChanges());
const changes = () => page.evaluate(() => ({ ...window.changes, views: [...window.changes.views] }));
// Elements of the page marked now, found again later: whether each is still the one drawn before.
const mark = (ids) => page.evaluate((ids) => ids.forEach((id) => (document.querySelector(`[data-id="${id}"]`).marked = true)), ids);
const unmarked = (ids) => page.evaluate((ids) => ids.filter((id) => !document.querySelector(`[data-id="${id}"]`)?.marked), ids);

await report(
  async () => {
    await page.goto(server.address);
    await page.locator('[data-screen="GalleryVC"]').waitFor();
    await page.waitForFunction(() => window.changes.streamed > 0);
    await answered();
    if ((await changes()).draws !== 1) throw new Error(`the first tree was drawn ${(await changes()).draws} times`);
    await settled(); // the ring and the line have finished their runs
    await shot("gallery");
    for (const id of ["galleryLabel", "faceView", "gallerySeg", "gallerySwitch", "gallerySearch", "galleryBar",
      "gallerySpinner", "galleryRing", "galleryPitch", "galleryChart", "galleryTable", "galleryGrid", "menuBut"])
      if (!(await node(id).isVisible())) throw new Error(`${id} is not drawn`);
    if ((await page.locator('[data-id="faceView"] image[href]').count()) !== 1) throw new Error("no face drawn");
    if ((await page.locator('[data-id="galleryPitch"] path').count()) !== 1) throw new Error("no layer drawn");

    // A segment tapped redraws the segmented control, and nothing else.
    const kept = ["galleryLabel", "faceView", "galleryRing", "galleryPitch", "galleryChart", "galleryTable", "galleryGrid", "menuBut"];
    await mark(kept);
    await watchChanges();
    await node("gallerySeg").locator("button", { hasText: "Two" }).click();
    await heard("segment 1");
    await answered();
    const segmentChanges = await changes();
    if (segmentChanges.views.some((id) => id !== "gallerySeg")) throw new Error(`the segment changed more than its control: ${JSON.stringify(segmentChanges)}`);
    if ((await unmarked(kept)).length > 0) throw new Error(`the segment drew anew ${await unmarked(kept)}`);
    await node("gallerySwitch").locator("input").click();
    await heard("switch on");
    await node("gallerySearch/searchField").locator("input").pressSequentially("ab");
    await heard("search ab");
    if ((await node("gallerySearch/searchField").locator("input").inputValue()) !== "ab") throw new Error("typing lost");
    // A held button is pressed once and ticked while held: the page ticks, and stops at the
    // release. The game answers each tick with the tree it has shown all along, which the page
    // does not draw again.
    const hold = node("holdBut").locator("button");
    const held = await pressDown(hold);
    await heard("press");
    await watchChanges();
    await heardAgain("tick", 2);
    await answered();
    const tickChanges = await changes();
    await held.up();
    await heard("release");
    if (tickChanges.draws > 0 || tickChanges.batches > 0) throw new Error(`the page drew ticks that changed nothing: ${JSON.stringify(tickChanges)}`);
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
    // Another tab's screen is drawn once, in one change of the page.
    await watchChanges();
    await page.locator(".tab-item", { hasText: "Other" }).click();
    await page.locator('[data-screen="ViewController"]').waitFor();
    await answered();
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn))));
    const tabChanges = await changes();
    if (tabChanges.draws !== 1 || tabChanges.batches !== 1) throw new Error(`the tab's screen was not drawn once: ${JSON.stringify(tabChanges)}`);
    await shot("other-tab");
    // Back on the first tab, its screen is the one drawn before, as it was (its bar is drawn anew).
    await page.locator(".tab-item", { hasText: "Gallery" }).click();
    await page.locator('[data-screen="GalleryVC"]').waitFor();
    await answered();
    const onScreen = kept.filter((id) => id !== "menuBut");
    if ((await unmarked(onScreen)).length > 0) throw new Error(`the first tab's screen was drawn anew: ${await unmarked(onScreen)}`);

    // Its names are fitted to their places with a few layouts of the page for them all, not one
    // for each.
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Performance.enable");
    const layouts = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "LayoutCount").value;
    const laidOut = await layouts();
    await page.locator(".tab-item", { hasText: "Cells" }).click();
    await page.locator('[data-screen="CellsVC"]').waitFor();
    await answered();
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn))));
    const fitting = (await layouts()) - laidOut;
    const names = await page.locator("[data-min-scale]").count();
    if (fitting >= names) throw new Error(`the page was laid out ${fitting} times to draw ${names} names`);
    await page.locator('[data-id="cellsTable:0.0/playerFace"] image[href]').waitFor();
    await settled();
    await shot("cells");
    for (const row of ["0.0", "0.1", "0.2", "0.7"])
      if ((await page.locator(`[data-id="cellsTable:${row}/playerFace"] image[href]`).count()) !== 1)
        throw new Error(`no face drawn in row ${row}`);
    if ((await page.locator('[data-id="cellsTable:0.8/senderFace"] image[href]').count()) !== 1) throw new Error("no sender face");
    // A face takes the place its drawing would: inside its view (a list's face of layers stacked
    // over each other, 44 × 52), as tall as it.
    const faceBox = await page.evaluate(() => {
      const box = (e) => e.getBoundingClientRect().toJSON();
      const view = document.querySelector('[data-id="cellsTable:0.0/playerFace"]');
      return { view: box(view), face: box(view.querySelector("image")) };
    });
    const { view: fv, face: ff } = faceBox;
    const inside = ff.x >= fv.x - 0.5 && ff.y >= fv.y - 0.5 && ff.right <= fv.right + 0.5 && ff.bottom <= fv.bottom + 0.5;
    if (!inside || Math.abs(ff.height - fv.height) > 0.5) throw new Error(`the face is drawn out of its view's place: ${JSON.stringify(faceBox)}`);
    // A face is drawn once, however many places and draws show it (the star's is in two rows).
    const facesAsked = () => page.evaluate(() => window.facesAsked);
    const drawnTwice = (faces) => faces.filter((face, i) => faces.indexOf(face) !== i);
    if (drawnTwice(await facesAsked()).length > 0) throw new Error(`faces drawn twice: ${drawnTwice(await facesAsked())}`);
    const faceOf = (row) => page.locator(`[data-id="cellsTable:${row}/playerFace"] image`).getAttribute("href");
    if ((await faceOf("0.0")) !== (await faceOf("0.7"))) throw new Error("the same player's face shows two drawings");
    if ((await page.locator('[data-id="cellsTable:0.0/playerDevSpdA"] .symbol').count()) !== 1)
      throw new Error("no tinted development arrow");
    const likes = (await node("cellsTable:0.9/socialLikes").textContent()).trim();
    if (likes !== "12.3k") throw new Error(`likes read "${likes}"`);
    // A list that shows fewer rows or more keeps its element, and its rows but those it no
    // longer shows.
    const segment = (title) => node("cellsSeg").getByRole("button", { name: title, exact: true }).click();
    const cellsTable = node("cellsTable");
    await mark(["cellsTable", "cellsTable:0.1"]);
    await segment("First");
    await node("cellsTable:0.2").waitFor({ state: "detached" });
    await segment("All");
    await node("cellsTable:0.9").waitFor();
    await answered();
    if ((await unmarked(["cellsTable", "cellsTable:0.1"])).length > 0) throw new Error(`the list of fewer rows was drawn anew: ${await unmarked(["cellsTable", "cellsTable:0.1"])}`);
    // A list scrolled, left for another tab and gone back to is at its top, as drawn anew: the
    // list drawn next in its place (tinted) is not scrolled to where the first one was.
    const tallRows = page.locator('[data-id="cellsTable"] > .row[data-row="8"][style*="min-height: 136px"]');
    await cellsTable.evaluate((t) => (t.scrollTop = 200));
    await page.waitForFunction(() => document.querySelector('[data-id="cellsTable"]').scrollTop === 200);
    await page.locator(".tab-item", { hasText: "Other" }).click();
    await page.locator('[data-screen="ViewController"]').waitFor();
    await page.locator(".tab-item", { hasText: "Cells" }).click();
    await page.locator('[data-screen="CellsVC"]').waitFor();
    await segment("Tall");
    await tallRows.waitFor();
    await answered();
    if ((await cellsTable.evaluate((t) => t.scrollTop)) !== 0) throw new Error(`the list gone back to is drawn scrolled to ${await cellsTable.evaluate((t) => t.scrollTop)}`);
    await segment("All");
    await node("cellsTable:0.9").waitFor();
    // Rows taken out of a list and back again are the rows drawn before, though other rows were
    // drawn for the same cells meanwhile.
    const laterRows = ["cellsTable:0.2", "cellsTable:0.5", "cellsTable:0.9"];
    await answered();
    await mark(laterRows);
    await segment("First");
    await node("cellsTable:0.2").waitFor({ state: "detached" });
    await segment("Tall");
    await tallRows.waitFor();
    await segment("First");
    await node("cellsTable:0.2").waitFor({ state: "detached" });
    await segment("All");
    await node("cellsTable:0.9").waitFor();
    await answered();
    if ((await unmarked(laterRows)).length > 0) throw new Error(`rows back in the list were drawn anew: ${await unmarked(laterRows)}`);
    // Rows drawn anew (the taller ones) showed the faces drawn before.
    if (drawnTwice(await facesAsked()).length > 0) throw new Error(`faces drawn again: ${drawnTwice(await facesAsked())}`);
  },
  async () => {
    rmSync(dataDir, { recursive: true, force: true });
  },
);
