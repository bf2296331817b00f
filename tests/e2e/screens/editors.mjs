// The editors, from the club's menu: a player of the club raised in his skills and saved, and
// his new rating seen on his card from the roster; the staff editor, and the export panel of the
// menu's player list.
export default async function visit({ page, screen, byId, openTab, shot, waitText, step, backToRoot }) {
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
  await menu.locator('[data-id="allPlayerTable"]').first().evaluate((table) => {
    const position = (row) => row.querySelector('[data-id$="/playerPosLabel"]')?.textContent.trim();
    [...table.querySelectorAll(".row")].filter((row) => !["K", "P"].includes(position(row))).at(-1).click();
  });
  const editor = screen("EditPlayerVC");
  await editor.waitFor();
  const field = (id) => editor.locator(`input[data-id="${id}"]`);
  const surname = await field("surnameField").inputValue();
  const name = `${await field("firstNameField").inputValue()} ${surname}`;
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
  await page.locator('button[data-id="saveBut"]').click();
  await menu.waitFor();
  step(`${name} saved at ${rating}`);

  // The staff editor; nothing changed, so back goes straight to the menu.
  await menu.locator('button[data-id="editStaffBut"]').click();
  await menu.locator('[data-id="allStaffTable"] .row').first().dispatchEvent("click");
  await screen("EditStaffVC").waitFor();
  await shot("edit-staff");
  await page.locator('button[data-id="backBut"]').last().click();
  await menu.waitFor();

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
  await openTab("Club", "MyTeamOverviewVC");
}
