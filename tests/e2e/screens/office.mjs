// The office, the club's first tab: each tab and sub tab with its table or panel, a prospect's
// card from the college list, a staff member's profile and the staff list from the coaches, and
// the owner's goal raised and set in the boardroom.

const groups = {
  coachBut: ["Head Coach", "Off Co-ord", "Def Co-ord", "Special Teams"],
  scoutBut: ["Head Scout", "Off Scout", "Def Scout"],
  physioBut: ["Head Physio", "Assistant Physio"],
};

// Back one screen, to the one named; pressed as drawn at that instant.
async function back({ page, screen }, to) {
  await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
  await screen(to).waitFor();
}

// A tab or sub tab of the office, once it is drawn as the chosen one (its bar alone in its
// colour) and the view it shows is drawn: the view may be on show already from the last one.
async function choose({ page, byId }, button, shows) {
  await byId(button).click();
  await page.waitForFunction((bar) => {
    const chosen = document.querySelector(`[data-id="${bar}"]`);
    const strip = chosen?.closest('[data-id="officeTabs"], [data-id="officeSubTabs"]');
    if (!strip) return false;
    const colour = (e) => getComputedStyle(e).backgroundColor;
    const others = [...strip.querySelectorAll('[data-id$="Bar"]')].filter((e) => e !== chosen);
    return others.every((e) => colour(e) !== colour(chosen));
  }, button.replace(/But$/, "Bar"));
  await byId(shows).waitFor({ state: "visible" });
}

// Opens the profile of the user's staff member in `role` from the office's staff rows.
export async function openOwnStaff(walk, role) {
  const { openTab, screen, byId } = walk;
  const [tab, roles] = Object.entries(groups).find(([, roles]) => roles.includes(role));
  await openTab("Office", "MyTeamOfficeVC");
  await choose(walk, tab, "officeStaffTable");
  const row = byId(`officeStaffTable:${roles.indexOf(role)}.0/playerNameLabel`);
  await row.waitFor();
  await row.click();
  await screen("StaffVC").waitFor();
}

export default async function visit(walk) {
  const { page, byId, screen, openTab, shot, waitText } = walk;
  await openTab("Office", "MyTeamOfficeVC");
  await byId("logoName").waitFor();
  await shot("office-overview");

  // The coaches: staff, roster report, schemes; a coach's profile and the list of all coaches.
  await choose(walk, "coachBut", "officeStaffTable:0.0/playerNameLabel");
  await shot("office-coaches");
  await byId("officeStaffTable:0.0/playerNameLabel").click();
  await screen("StaffVC").waitFor();
  await shot("office-coach-profile");
  await back(walk, "MyTeamOfficeVC");
  await byId("staffToggleBut").click();
  await screen("AllStaffListVC").waitFor();
  await byId("freeStaffTable:0.0/playerNameLabel").waitFor();
  await shot("staff-list-by-role");
  await back(walk, "MyTeamOfficeVC");
  await choose(walk, "subTwoBut", "officeStaffTable:0.14/playerPosLabel");
  await shot("office-roster-report");
  await choose(walk, "subThreeBut", "coachView");
  await shot("office-schemes");

  // The scouts: the college prospects, one of them opened, and the cohorts.
  await choose(walk, "scoutBut", "officeStaffTable");
  await shot("office-scouts");
  await choose(walk, "subTwoBut", "scoutTable:0.0/playerNameLabel");
  await shot("office-college-prospects");
  await byId("scoutTable:0.0/playerNameLabel").click();
  await screen("DraftPlayerNewVC").waitFor();
  await shot("office-prospect-card");
  await back(walk, "MyTeamOfficeVC");
  // The whole college pool, from the prospects' toggle, and a player's page from it.
  await byId("staffToggleBut").click();
  const pool = screen("CollegePoolVC");
  await pool.locator('[data-id="playerTable"] .row').first().waitFor();
  await shot("college-pool");
  await pool.locator('[data-id="playerTable"] .row').first().click();
  await screen("DraftPlayerVC").waitFor();
  await shot("college-pool-player");
  await back(walk, "CollegePoolVC");
  await back(walk, "MyTeamOfficeVC");
  await choose(walk, "subThreeBut", "scoutTable:0.1/seasonYr");
  await shot("office-college-cohorts");

  // The physios: this week's injuries and the club's injured.
  await choose(walk, "physioBut", "officeStaffTable");
  await choose(walk, "subTwoBut", "physioTable:0.0");
  await shot("office-new-injuries");
  await choose(walk, "subThreeBut", "physioTable:0.0");
  await shot("office-injury-report");

  // The board: the goal raised a rung (the champions' stays as it is) and set.
  await choose(walk, "boardBut", "boardView");
  await shot("office-board");
  await byId("changeGoalBut").click();
  await byId("goalsView").waitFor({ state: "visible" });
  const before = (await byId("curGoal").textContent()).trim();
  await byId("goalsUpBut").click();
  if (before !== "CHAMPIONS") await waitText("curGoal", `t !== ${JSON.stringify(before)}`);
  await shot("office-goal-panel");
  const goal = (await byId("curGoal").textContent()).trim();
  await byId("goalSetBut").click();
  await byId("goalsView").waitFor({ state: "hidden" });
  await waitText("sznGoal", `t === ${JSON.stringify(goal)}`);
  await shot("office-goal-set");
}
