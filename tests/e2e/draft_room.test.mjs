// The browser walk of draft day: load a save on draft day, the tab bar opens on the draft room;
// the computer's clubs pick up to the user's pick, the room stops on it with the on-the-clock
// card, and the user opens a prospect's card from the list, interviews him, shortlists him and
// drafts him from it; the next pick is the computer's.
import { rmSync } from "node:fs";
import { join } from "node:path";
import { openBrowser, options, preparedLeague, report, shooter, startProgram, walkSeed } from "./harness.mjs";

const args = options();
const dataDir = preparedLeague(args, "draft");
const game = await startProgram(args.ostrel, ["--port", "0", "--data-dir", dataDir, "--seed", walkSeed()]);
const { page } = await openBrowser(args.web);
const shot = shooter(page, join(args.out, "draft-room"));

const byId = (id) => page.locator(`[data-id="${id}"]`).first();
const textOf = async (id) => (await byId(id).textContent()).trim();
const waitText = async (id, text) => {
  const reads = (args) => document.querySelector(`[data-id="${args[0]}"]`)?.textContent.trim() === args[1];
  await page.waitForFunction(reads, [id, text]).catch(async () => {
    throw new Error(`${id} reads "${await textOf(id)}", expected "${text}"`);
  });
};

await report(
  async () => {
    await page.goto(game.address);
    await page.locator('[data-screen="HomeVC"]').waitFor();
    await page.locator('button[data-id="LoadGame"]').click();
    await page.locator('[data-screen="SlotsVC"]').waitFor();
    await page.locator('button[data-id="slotOneLoad"]').click();
    await page.locator('[data-screen="UnwindVC"] button[data-id="continueButton"]').click({ timeout: 30000 });
    await page.locator('[data-screen="DraftVC"]').waitFor();
    await waitText("nextPickNumLabel", "-");
    await shot("before-first-pick");

    await byId("nextPickButtonView").click();
    await waitText("nextPickNumLabel", "#1");
    await byId("skipToUserButtonView").click();
    await waitText("otcPickNum", "PICK #3");
    await byId("onTheClockView").waitFor({ state: "visible" });
    await shot("on-the-clock");

    // Row 0 is the user's head row; the first prospect is row 1. It opens his card.
    const surname = (await textOf("draftPickTable:0.1/playerNameLabel")).split(" ").pop();
    await byId("draftPickTable:0.1/playerNameLabel").click();
    await page.locator('[data-screen="DraftPlayerNewVC"]').waitFor();
    await waitText("skillsBut", "SKILLS");
    await shot("prospect-card");
    // His interview: the panel shows his character once he is interviewed.
    await byId("interviewBut").click();
    await byId("interviewButton").waitFor({ state: "visible" });
    await waitText("greed", "??");
    await byId("interviewButton").click();
    await byId("interviewButton").waitFor({ state: "hidden" });
    if ((await textOf("greed")) === "??") throw new Error("the interview shows nothing");
    await shot("interviewed");
    // On and off the shortlist, and on again.
    const starred = (on) =>
      page.waitForFunction(
        (on) => document.querySelector('button[data-id="shortlistBut"] .symbol')?.style.maskImage.includes("star.fill") === on,
        on,
      );
    for (const on of [true, false, true]) {
      await byId("shortlistBut").click();
      await starred(on);
    }
    // Drafted from the card, and back in the room.
    await byId("draftPlayerBut").click();
    await page.locator('[data-screen="DraftVC"]').waitFor();
    await waitText("nextPickNumLabel", "#3");
    await waitText("lastPickedSurname", surname.toUpperCase());
    await byId("nextPickButtonView").waitFor({ state: "visible" });
    await shot("after-the-pick");
  },
  async () => rmSync(dataDir, { recursive: true, force: true }),
);
