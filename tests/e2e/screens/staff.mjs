// The released staff, from the inbox's "Black Monday" mail; the staff profile and its contract
// talks: a coach of the user's club is offered an extension and a scout of the club is released,
// each reached from the office's staff rows.
import { openOwnStaff } from "./office.mjs";

export { openOwnStaff };

// Holds a button down until the label it steps passes a test: the screen counts while held.
function stepUntil({ byId, waitText, holdUntil }, button, label, test) {
  return holdUntil(byId(button), () => waitText(label, test));
}

// Back from the screen on show by the navigation bar's button, once the screen is gone: the
// button is pressed as drawn at that instant, as the screen is redrawn on every change.
export async function leave({ page, screen }, name) {
  await page.locator(".nav-back").waitFor();
  await page.evaluate(() => document.querySelector(".nav-back").click());
  await screen(name).waitFor({ state: "detached" });
}

const millions = (text) => Number(text.replace(/[^0-9.]/g, ""));

// On a coach's profile: every tab, then the talks, where a held stepper raises the salary and an
// extension is offered; whatever the answer, the panel's button leads back to the profile.
export async function extendCoach(walk) {
  const { screen, byId, shot, alert } = walk;
  await screen("StaffVC").waitFor();
  await shot("staff-profile-skills");
  for (const tab of ["contract", "games", "career"]) {
    await byId(`${tab}But`).click();
    await byId(`${tab}View`).waitFor({ state: "visible" });
    await shot(`staff-profile-${tab}`);
  }
  await byId("MakeOfferButtonView").click();
  await screen("StaffOfferVC").waitFor();
  await shot("staff-talks");
  const start = millions(await byId("salaryLabel").textContent());
  // A step at the touch, then more every tenth of a second while held: five or more in all.
  await stepUntil(walk, "moreSalaryBut", "salaryLabel", `Number(t.replace(/[^0-9.]/g, "")) > ${start + 0.45}`);
  await byId("moreLengthBut").click();
  let answered = false;
  for (let offer = 0; offer < 3 && !answered; offer++) {
    await byId("submitOfferView").click();
    await Promise.race([byId("responseView").waitFor({ state: "visible" }), alert.waitFor()]);
    if (await alert.isVisible()) {
      // A contract already as long as any can run has nothing to extend.
      await walk.answer("Nothing to extend", "Dismiss");
      break;
    }
    await shot("staff-talks-answer");
    answered = (await byId("responseButL").textContent()).trim() === "BACK TO STAFF";
    await byId("responseButL").click();
    if (answered) break;
    await byId("responseView").waitFor({ state: "hidden" });
    await byId("moreSalaryBut").click();
  }
  if (answered) await screen("StaffOfferVC").waitFor({ state: "detached" });
  else await leave(walk, "StaffOfferVC");
  await screen("StaffVC").waitFor();
}

// On a scout's profile: the release, through both questions, leaves him a free agent. Its first
// answer double-clicked asks the second question all the same: the second click does not answer
// the question that came under it.
export async function releaseScout(walk) {
  const { screen, byId, shot, answer, waitText, alert, doubleClick } = walk;
  await screen("StaffVC").waitFor();
  await byId("contractBut").click();
  await byId("ReleaseButtonView").click();
  await alert.filter({ hasText: "Do you want to release your" }).waitFor();
  await doubleClick(alert.locator("button", { hasText: "Release " }));
  const team = (await byId("staffTeam").textContent()).trim();
  if (team === "Free Agent") throw new Error("a double-click on the release's first answer released him unasked");
  await answer("will become a Free Agent", "Release");
  await waitText("staffTeam", 't === "Free Agent"');
  await byId("ReleaseButtonView").waitFor({ state: "hidden" });
  await shot("staff-profile-released");
}

// The released staff, by tab: the walk's league has the two best free agents of each role
// released by their clubs, and nobody hires them in the season. One of them is opened.
async function releasedStaff(walk) {
  const { page, screen, byId, openTab, shot, backToRoot } = walk;
  await openTab("Inbox", "NewsVC");
  // The mail is found by a search: an inbox with weeks of mail draws only its newest rows. The
  // row is tapped once the search's list is drawn: a tap on the list before names a row of the
  // old one.
  const search = screen("NewsVC").locator(".search-bar input");
  await search.fill("Black Monday");
  await page.waitForFunction(() => {
    const rows = [...document.querySelectorAll('[data-screen="NewsVC"] [data-id="mailSocialTable"] .row')];
    return rows.length > 0 && rows.every((r) => r.textContent.includes("Black Monday"));
  });
  await screen("NewsVC").locator('[data-id="mailSocialTable"] .row').first().click();
  const list = screen("ReleaseStaffVC");
  await list.waitFor();
  for (const [tab, role, name] of [["coach", "Head Coach", "coaches"], ["scout", "Head Scout", "scouts"]]) {
    await byId(`${tab}But`).click();
    await page.waitForFunction((role) => {
      const chosen = document.querySelector('[data-id="staffRoleSeg"] button[style*="background-color"]');
      return chosen?.textContent === role && document.querySelectorAll('[data-id="relStaffTable"] .row').length === 2;
    }, role);
    await shot(`released-staff-${name}`);
  }
  await list.locator('[data-id="relStaffTable"] .row').first().click();
  await screen("StaffVC").waitFor();
  await byId("MakeOfferButtonView").waitFor();
  await shot("released-staff-profile");
  await leave(walk, "StaffVC");
  await backToRoot();
  await search.fill("");
}

export default async function visit(walk) {
  await releasedStaff(walk);
  await openOwnStaff(walk, "Head Coach");
  await extendCoach(walk);
  await leave(walk, "StaffVC");
  await openOwnStaff(walk, "Head Scout");
  await releaseScout(walk);
  await leave(walk, "StaffVC");
}
