// The browser walk of a new game: from the save slots through the league's set-up (the game's
// own league), the GM's face, name and trait, the difficulty and reputation, and the grid of
// clubs to a club's preview, whose button takes the club and enters the game at its tab bar.
// Double-clicks on the way act once, a person's and a script's. Every screen leaves a screenshot in the output folder.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { controls, longestName, openBrowser, options, readSave, report, shooter, startProgram } from "./harness.mjs";

const args = options();
const dataDir = mkdtempSync(join(tmpdir(), "ostrel-e2e-"));
const game = await startProgram(args.ostrel, ["--port", "0", "--data-dir", dataDir]);
const { page } = await openBrowser(args.web);
const shot = shooter(page, join(args.out, "new-game"));
const { settled, answered, compose, doubleClick: realDoubleClick } = controls(page);

const on = (screen) => page.locator(`[data-screen="${screen}"]`);
// Taps go to the button as drawn at that instant: a pointer's press and release straddling a
// redraw (a slow machine redraws while the pointer moves) would reach no button.
const tap = (screen, id) => on(screen).locator(`button[data-id="${id}"]`).first().dispatchEvent("click");
const readText = async (screen, id) => (await on(screen).locator(`[data-id="${id}"]`).first().textContent()).trim();
// A double-click: two clicks on the button as drawn, the second made before the game has
// answered the first, so on the screen (or alert) that the first may close.
const doubleClick = (button) => button.evaluate((b) => {
  b.click();
  b.click();
});

await report(
  async () => {
    await page.goto(game.address);
    await on("HomeVC").waitFor();
    await page.locator('button[data-id="LoadGame"]').click();
    await on("SlotsVC").waitFor();
    // A tap whose press and release straddle a redraw reaches no button: once the game has
    // answered, made again while the button still shows.
    const slot = on("SlotsVC").locator('button[data-id="slotOneNew"]').first();
    for (let attempt = 1; attempt < 3 && (await slot.isVisible()); attempt++) {
      await slot.click();
      await answered();
      if ((await on("GenRosterVC").count()) > 0) break;
    }
    await on("GenRosterVC").waitFor();
    await shot("set-up");
    await tap("GenRosterVC", "selRosterBut");
    // The league is built in the background; Continue shows once it is stored.
    await on("GenRosterVC").locator('button[data-id="contBut"]').waitFor({ timeout: 120000 });
    await shot("league-built");
    // Double-clicked by a person, it acts once: the second click, made 150 ms later on the GM
    // screen drawn meanwhile, does not tap that screen's button of the same name at the same
    // spot, which would ask "Enter Name".
    await realDoubleClick(on("GenRosterVC").locator('button[data-id="contBut"]').first());
    await on("CreateGMVC").waitFor();
    if (await page.locator('[role="alertdialog"]').isVisible()) throw new Error("the second click of CONTINUE acted on the GM screen");

    await tap("CreateGMVC", "headUpBut");
    await tap("CreateGMVC", "randomBut");
    await on("CreateGMVC").locator('input[data-id="firstNameField"]').fill(longestName.forename);
    // The surname typed through an input method: 李小龍, then にほん composed and 日本 committed.
    const surname = on("CreateGMVC").locator('input[data-id="surnameField"]');
    await surname.fill("李小龍");
    await compose(surname, ["に", "にほ", "にほん"], "日本");
    await answered();
    if ((await surname.inputValue()) !== "李小龍日本") throw new Error(`the surname reads ${await surname.inputValue()}`);
    // Without a trait the GM cannot continue. A tap whose press and release straddle a redraw
    // reaches no button: once the game has answered, it is made again.
    const alert = page.locator('[role="alertdialog"]');
    for (let attempt = 1; ; attempt++) {
      await tap("CreateGMVC", "contBut");
      await answered();
      if (await alert.isVisible()) break;
      if (attempt === 3) throw new Error("no alert for the missing trait");
    }
    const asks = await alert.textContent();
    if (!asks.includes("Select Trait")) throw new Error(`expected the trait alert, not "${asks}"`);
    await shot("trait-alert");
    // Its answer double-clicked: the second finds the alert gone, which is no error.
    await doubleClick(alert.locator("button", { hasText: "OK" }));
    await alert.waitFor({ state: "detached" });
    await tap("CreateGMVC", "traitsExplainedBut");
    await tap("CreateGMVC", "traitMot");
    await on("CreateGMVC").locator(".face image[href]").first().waitFor().catch(() => {
      throw new Error("the GM's face is not drawn");
    });
    await settled();
    await shot("gm");
    // The continue tap is made again when a redraw straddled it and it reached no button.
    for (let attempt = 1; ; attempt++) {
      await tap("CreateGMVC", "contBut").catch(() => {});
      await answered();
      if ((await on("SelectDifficultyVC").count()) > 0) break;
      if (attempt === 3) throw new Error("the continue button did not lead to the difficulty");
    }
    if (!(await readText("SelectDifficultyVC", "gmName")).includes(`${longestName.forename} 李小龍日本`)) throw new Error("the GM's name is missing");
    const stored = readSave(dataDir, "SELECT forename || ' ' || surname FROM GenMan");
    if (stored !== `${longestName.forename} 李小龍日本`) throw new Error(`the save holds the GM as ${stored}`);
    await on("SelectDifficultyVC").locator('[data-id="repSeg"] button').nth(2).click();
    await page.waitForFunction(() => document.body.textContent.includes("EVERYONE wants you"));
    await shot("difficulty");
    await tap("SelectDifficultyVC", "selTmBut");

    await on("SelectTeamVC").waitFor();
    await on("SelectTeamVC").locator(".citem").first().waitFor();
    await settled();
    await shot("clubs");
    await on("SelectTeamVC").locator(".citem").first().click();

    await on("SelectTeamDetailVC").waitFor();
    if ((await readText("SelectTeamDetailVC", "userTeamSetDisplay")) !== "SELECT TEAM") throw new Error("the club should be open");
    await settled();
    await shot("preview");
    await on("SelectTeamDetailVC").locator('[data-id="rosterStaffSeg"] button').nth(1).click();
    await on("SelectTeamDetailVC").locator('[data-id="staffSummaryView"]').first().waitFor();
    await shot("preview-staff");
    await tap("SelectTeamDetailVC", "userTeamSetDisplay");

    // The between-phase page of the new game, then the club.
    await page.locator('[data-screen="UnwindVC"]').waitFor({ timeout: 30000 });
    await shot("between-phases");
    await page.locator('[data-screen="UnwindVC"] button[data-id="continueButton"]').click({ timeout: 30000 });
    await page.locator(".tab-bar").waitFor();
    await shot("club");
  },
  async () => rmSync(dataDir, { recursive: true, force: true }),
);
