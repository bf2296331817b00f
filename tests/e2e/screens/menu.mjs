// The in-game menu, from the club overview: the gameplay settings (a change left unsaved is
// asked about on leaving, and dropped), the display panel with the dark theme tried and put
// back, the lists of players and staff with their exports, and the way out to the title screen,
// from which the save is loaded again.
export default async function visit(walk) {
  const { page, screen, byId, openTab, shot, step, answer, alert, openSlots, betweenPhases, enterClub } = walk;
  const menu = screen("InGameMenuVC");
  const inMenu = (id) => menu.locator(`[data-id="${id}"]`).first();
  const openMenu = async () => {
    await openTab("Club", "MyTeamOverviewVC");
    await byId("menuBut").click();
    await menu.waitFor();
  };
  // A panel's tab, once its panel shows.
  const panel = async (name) => {
    await menu.locator(`button[data-id="${name}But"]`).click();
    await inMenu(`${name}View`).waitFor({ state: "visible" });
  };
  const exported = async (button, words, name) => {
    await menu.locator(`button[data-id="${button}"]`).click();
    await alert.waitFor();
    await shot(name);
    await answer(words, "Ok");
  };

  await openMenu();
  await inMenu("diffView").waitFor({ state: "visible" });
  await shot("menu-gameplay");
  // Another injury level than the saved one, then back: the question, and the change dropped.
  const injuries = menu.locator('[data-id="injSeg"] button');
  // The level chosen, read once the segments are drawn with one of them chosen.
  const chosenLevel = async () => {
    const chosen = await page.waitForFunction(() => {
      const index = [...document.querySelectorAll('[data-id="injSeg"] button')].findIndex((b) => b.style.backgroundColor);
      return index >= 0 ? index + 1 : null;
    });
    return (await chosen.jsonValue()) - 1;
  };
  const chosen = await chosenLevel();
  const other = chosen === 0 ? 1 : 0;
  await injuries.nth(other).click();
  await page.waitForFunction((other) => document.querySelectorAll('[data-id="injSeg"] button')[other]?.style.backgroundColor, other);
  await page.locator('button[data-id="backBut"]').last().click();
  await alert.waitFor();
  await shot("menu-unsaved-settings");
  await answer("not saved your updated gameplay settings", "Discard Changes");
  await screen("MyTeamOverviewVC").waitFor();

  await openMenu();
  const kept = await chosenLevel();
  if (kept !== chosen) throw new Error(`a dropped setting was kept: injuries at ${kept}, not ${chosen}`);
  await panel("disp");
  await shot("menu-display");
  await inMenu("darkBg").click();
  await page.locator(".phone.dark").waitFor();
  await shot("menu-display-dark");
  await inMenu("autoBg").click();
  await page.locator(".phone.light").waitFor();

  await panel("edit");
  await menu.locator('[data-id="allPlayerTable"] .row').first().waitFor();
  await shot("menu-players");
  await exported("downloadRosterBut", "Roster Exported", "menu-roster-exported");
  await menu.locator('button[data-id="seasonYearBut"]').click();
  await inMenu("increaseSeasonYearView").waitFor({ state: "visible" });
  await shot("menu-next-season-export");
  await exported("updateSeasonYearBut", "Roster Exported", "menu-next-season-exported");
  await inMenu("increaseSeasonYearView").waitFor({ state: "hidden" });

  await panel("editStaff");
  await menu.locator('[data-id="allStaffTable"] .row').first().waitFor();
  await shot("menu-staff");
  await exported("downloadStaffBut", "Staff Exported", "menu-staff-exported");
  step("menu panels walked");

  // Out to the title screen, and the save loaded again as a player would.
  await panel("disp");
  await menu.locator('button[data-id="mainMenuBut"]').click();
  await openSlots();
  await byId("slotOneLoad").click();
  await betweenPhases();
  await enterClub();
  await screen("MyTeamOverviewVC").waitFor();
}
