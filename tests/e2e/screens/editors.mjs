// The editors, from the club's menu: a player of the club raised in his skills and saved, and
// his new rating seen on his card from the roster, his contract's steppers tried on the way, a
// surname typed through an input method and a new age typed without Enter kept by Save (and
// asked about by Back, clicked with no blur); the staff editor, where the club's defensive
// coordinator gets another surname (after one of spaces refused) and face, seen on his profile
// from the office; and the export panel of the menu's player list.
import { readSave, sqlQuote } from "../harness.mjs";
import { openOwnStaff } from "./office.mjs";

const millions = (text) => Number(text.replace(/[^0-9.]/g, ""));

// The players of the save on disk with that forename and surname.
const savedPlayers = (dataDir, forename, surname) =>
  Number(readSave(dataDir, `SELECT count(*) FROM PlayerNew WHERE forename = ${sqlQuote(forename)} AND surname = ${sqlQuote(surname)}`));

export default async function visit(walk) {
  const { page, screen, byId, openTab, shot, waitText, step, backToRoot, answered, quickClick, compose, dataDir } = walk;
  await openTab("Club", "MyTeamOverviewVC");
  await byId("menuBut").click();
  const menu = screen("InGameMenuVC");
  await menu.waitFor();
  await menu.locator('button[data-id="editBut"]').click();
  // Only the club's players: the toggle reads "<club> Players", and every row then names it.
  const club = (await menu.locator('[data-id="userTmOnlyLabel"]').first().textContent()).trim().split(" ")[0];
  await menu.locator('[data-id="userTmCheckRow"]').first().click();
  await page.waitForFunction(
    (club) => {
      const rows = [...document.querySelectorAll('[data-id="allPlayerTable"] .row')];
      return rows.length > 0 && rows.every((r) => r.textContent.includes(club));
    },
    club,
  );

  // The last of the club's players shown, kickers and punters aside: the lowest rated, with room
  // to grow, and never the club's only player at a position (his skills raised could move him
  // to another, and the walk's holiday needs a kicker). The row is tapped as drawn at that
  // instant: a list drawn again between a pointer's press and its release takes no tap.
  await page.evaluate(() => {
    const table = [...document.querySelectorAll('[data-screen="InGameMenuVC"]')].at(-1).querySelector('[data-id="allPlayerTable"]');
    const position = (row) => row.querySelector('[data-id$="/playerPosLabel"]')?.textContent.trim();
    [...table.querySelectorAll(".row")].filter((row) => !["K", "P"].includes(position(row))).at(-1).click();
  });
  const editor = screen("EditPlayerVC");
  await editor.waitFor();
  const field = (id) => editor.locator(`input[data-id="${id}"]`);
  const surname = await field("surnameField").inputValue();
  const forename = await field("firstNameField").inputValue();
  // A word composed through an input method (に, にほ, にほん, committed as 日本) reaches the
  // game only once committed, and nothing redraws the field meanwhile.
  await field("surnameField").focus();
  await answered();
  const sentBefore = await page.evaluate(() => window.ostrelEventsSent.length);
  await compose(field("surnameField"), ["に", "にほ", "にほん"], "日本");
  await answered();
  const composed = await page.evaluate((from) => window.ostrelEventsSent.slice(from).map((e) => e.text ?? e.type), sentBefore);
  if (JSON.stringify(composed) !== JSON.stringify([`${surname}日本`]))
    throw new Error(`composing 日本 sent ${JSON.stringify(composed)}`);
  await field("surnameField").press("Enter");
  const ime = `${surname}日本`;
  await page.waitForFunction((ime) => document.querySelector('[data-screen="EditPlayerVC"] input[data-id="surnameField"]')?.value === ime, ime);
  let name = `${forename} ${ime}`;
  const before = Number((await editor.locator('[data-id="playerRatingOVR"]').textContent()).trim());
  await shot("edit-player-personal");
  await editor.locator('button[data-id="skillsBut"]').click();
  const skills = ["speedField", "burstField", "agilityField", "intelligenceField", "visionField", "decisionsField"];
  for (const word of ["One", "Two", "Three", "Four", "Five"]) {
    if (await field(`tech${word}Field`).isVisible()) skills.push(`tech${word}Field`);
  }
  for (const id of skills) {
    await field(id).fill("99");
    await field(id).press("Enter");
    await page.waitForFunction((id) => document.querySelector(`input[data-id="${id}"]`)?.value === "99", id);
  }
  await waitText("playerRatingOVR", `Number(t) > ${before}`);
  await shot("edit-player-skills");
  // The tab switch is answered after every field's edit, so the rating then is the final one.
  await editor.locator('button[data-id="contractBut"]').click();
  await editor.locator('[data-id="contractView"]').first().waitFor({ state: "visible" });
  const rating = (await editor.locator('[data-id="playerRatingOVR"]').textContent()).trim();
  await shot("edit-player-contract");
  // The edit switch unlocks the steppers; a tap steps the salary up by 100,000, however late
  // the game hears its release. Switched off again, the contract he has comes back, and the
  // save keeps it.
  const salary = editor.locator('[data-id="salaryLabel"]');
  const stored = (await salary.textContent()).trim();
  await editor.locator('[data-id="editContractSeg"] button', { hasText: "Edit" }).click();
  await editor.locator('button[data-id="moreSalaryImg"]:not([disabled])').waitFor();
  const unlocked = (await salary.textContent()).trim();
  await quickClick(editor.locator('button[data-id="moreSalaryImg"]'));
  await answered();
  const stepped = (await salary.textContent()).trim();
  if (Math.round((millions(stepped) - millions(unlocked)) * 10) !== 1)
    throw new Error(`a tap on the salary's + moved it from ${unlocked} to ${stepped}`);
  await shot("edit-player-contract-steppers");
  await editor.locator('[data-id="editContractSeg"] button', { hasText: "Current" }).click();
  await editor.locator('button[data-id="moreSalaryImg"][disabled]').waitFor();
  await waitText("salaryLabel", `t === ${JSON.stringify(stored)}`);
  // A new age typed without Enter, key by key as a slow typist does (the page is drawn anew
  // after each key, which ends nothing): the click on Save takes it as Enter would.
  await editor.locator('button[data-id="personalBut"]').click();
  const age = field("ageField");
  await age.waitFor({ state: "visible" });
  const was = Number(await age.inputValue());
  const older = String(was < 45 ? was + 1 : was - 1);
  await age.fill("");
  await age.pressSequentially(older, { delay: 250 });
  await page.locator('button[data-id="saveBut"]').click();
  await menu.waitFor();
  step(`${name} saved at ${rating}`);
  if (savedPlayers(dataDir, forename, ime) === 0) throw new Error(`the save holds no player named ${name}`);

  // Opened again, he has the surname and the age typed; another age typed and left by Back asks
  // first, even when Back is clicked by a script that leaves the field no "blur". The question
  // holds the keyboard: keys reach no field beneath it and Escape cancels it.
  await menu.locator('[data-id="allPlayerTable"] .row', { hasText: name }).first().click();
  await editor.waitFor();
  if ((await field("surnameField").inputValue()) !== ime) throw new Error(`he came back as ${await field("surnameField").inputValue()}`);
  const saved = await age.inputValue();
  if (saved !== older) throw new Error(`the age typed without Enter was ${older}, the save kept ${saved}`);
  await age.fill(String(was));
  await page.evaluate(() => document.querySelector('button[data-id="backBut"]').click());
  await walk.alert.filter({ hasText: "Unsaved Changes" }).waitFor();
  await page.keyboard.type("7");
  await page.keyboard.press("Escape");
  await walk.alert.waitFor({ state: "detached" });
  if ((await age.inputValue()) !== String(was)) throw new Error(`a key typed under the alert reached the age: ${await age.inputValue()}`);
  await page.locator('button[data-id="backBut"]').click();
  await walk.answer("Unsaved Changes", "Don't Save");
  await menu.waitFor();
  // His surname as it was, for the areas walked after this one.
  await menu.locator('[data-id="allPlayerTable"] .row', { hasText: name }).first().click();
  await editor.waitFor();
  await field("surnameField").fill(surname);
  await field("surnameField").press("Enter");
  await answered();
  await page.locator('button[data-id="saveBut"]').click();
  await menu.waitFor();
  name = `${forename} ${surname}`;
  if (savedPlayers(dataDir, forename, surname) === 0) throw new Error(`the save holds no player named ${name}`);

  // The staff editor, on the club's defensive coordinator, whom the later areas leave alone: his
  // surname changed, his hair colour stepped on the face builder, and the two saved.
  await menu.locator('button[data-id="editStaffBut"]').click();
  await menu.locator('[data-id="userTmCheckStaffRow"]').first().click();
  await menu.locator('[data-id="posSelectSegStaff"] button', { hasText: "DC" }).click();
  // Only the club's staff of that role: a single row.
  await page.waitForFunction(() => document.querySelectorAll('[data-id="allStaffTable"] .row').length === 1);
  await menu.locator('[data-id="allStaffTable"] .row').first().dispatchEvent("click");
  const staffEditor = screen("EditStaffVC");
  await staffEditor.waitFor();
  await shot("edit-staff");
  const surnameField = staffEditor.locator('input[data-id="surnameField"]');
  const surname0 = await surnameField.inputValue();
  const renamed = surname0 === "Marlowe" ? "Fenwick" : "Marlowe";
  // A surname of spaces left by Tab is refused in an alert, which takes the keyboard from the
  // field Tab moved to: what is typed then shows nowhere, and Return answers it.
  await surnameField.fill("  ");
  await surnameField.press("Tab");
  await walk.alert.filter({ hasText: "Invalid Name" }).waitFor();
  await page.keyboard.type("xyz");
  const typedBeneath = await page.evaluate(() => [...document.querySelectorAll("input")].filter((i) => i.value.includes("xyz")).map((i) => i.dataset.id));
  if (typedBeneath.length > 0) throw new Error(`keys typed under the alert showed in ${typedBeneath}`);
  await page.keyboard.press("Enter");
  await walk.alert.waitFor({ state: "detached" });
  await page
    .waitForFunction((was) => document.querySelector('[data-screen="EditStaffVC"] input[data-id="surnameField"]')?.value === was, surname0)
    .catch(() => {
      throw new Error("the refused surname did not go back");
    });
  await surnameField.fill(renamed);
  await surnameField.press("Enter");
  // The face builder, below the fields.
  const drawn = await staffEditor.locator('[data-id="playerFace"]').innerHTML();
  await staffEditor.locator('button[data-id="colorUpBut"]').click();
  await page.waitForFunction((drawn) => document.querySelector('[data-screen="EditStaffVC"] [data-id="playerFace"]')?.innerHTML !== drawn, drawn);
  // Scrolled to once the step's redraw is in, as drawn at that instant.
  await page.evaluate(() => document.querySelector('[data-screen="EditStaffVC"] [data-id="faceSteps"]').scrollIntoView({ block: "end" }));
  await walk.settled();
  await shot("edit-staff-face");
  await page.locator('button[data-id="saveBut"]').click();
  await menu.waitFor();
  await menu.locator('[data-id="allStaffTable"] .row', { hasText: renamed }).waitFor();
  step(`the defensive coordinator saved as ${renamed}`);

  // The season-year panel of the roster export.
  await menu.locator('button[data-id="editBut"]').click();
  await menu.locator('button[data-id="seasonYearBut"]').click();
  await menu.locator('[data-id="increaseSeasonYearView"]').first().waitFor({ state: "visible" });
  await menu.locator('button[data-id="closeSeasonYearXBut"]').click();
  await page.locator('button[data-id="backBut"]').last().click();
  await page.locator(".tab-bar").waitFor();

  // His card, from the roster, shows the rating the editor saved.
  await openTab("Roster", "MyTeamRosterVC");
  await screen("MyTeamRosterVC").locator('[data-id="teamTableView"] .row', { hasText: name }).first().click();
  const card = screen("PlayerVC");
  await card.waitFor();
  await page.waitForFunction(
    ([want, rating]) => {
      const screens = document.querySelectorAll('[data-screen="PlayerVC"]');
      const top = screens[screens.length - 1];
      return top?.querySelector('[data-id="playerRatingOVR"]')?.textContent.trim() === rating && document.body.textContent.includes(want);
    },
    [name.toUpperCase(), rating],
  );
  await backToRoot();

  // The defensive coordinator's profile, from the office, under the saved surname.
  await openOwnStaff(walk, "Def Co-ord");
  await page.waitForFunction((want) => document.querySelector(".nav-title")?.textContent.toLowerCase().includes(want), renamed.toLowerCase());
  await shot("edit-staff-saved");
  await backToRoot();
  await openTab("Club", "MyTeamOverviewVC");
}
