// The GM's office from the club overview's GM button: the summary, his seasons and his
// achievements, then a holiday of four weeks that ends on the between-phase page with the
// calendar four weeks on. Walked last, as it moves the league on.
export default async function visit({ screen, segment, openTab, shot, step, backToRoot, waitText, betweenPhases, enterClub }) {
  const office = () => screen("GMOfficeVC");
  const inOffice = (id) => office().locator(`[data-id="${id}"]`).first();
  const openOffice = async () => {
    await openTab("Club", "MyTeamOverviewVC");
    await screen("MyTeamOverviewVC").locator('[data-id="goToGMBut"]').first().click();
    await office().waitFor();
  };
  // The panel names the week after the current one for a holiday of one week.
  const currentWeek = async () => {
    await waitText("holidaySubNumber", 't.startsWith("To Week ")');
    return Number((await inOffice("holidaySubNumber").textContent()).replace("To Week ", "")) - 1;
  };

  await openOffice();
  await shot("gm-office");
  await segment("gmSeg", "CAREER").click();
  await inOffice("sznLogHeader").waitFor({ state: "visible" });
  await shot("gm-office-career");
  await segment("gmSeg", "ACHIEVEMENTS").click();
  await waitText("sznLogTable:0.0/achTitle", 't === "Off The Mark"');
  await shot("gm-office-achievements");

  await inOffice("holidayButton").click();
  await inOffice("holidayView").waitFor({ state: "visible" });
  const start = await currentWeek();
  for (const weeks of [2, 3, 4]) {
    await inOffice("holidayUp").click();
    await waitText("holidayNumber", `t === "${weeks}"`);
  }
  await waitText("holidaySubNumber", `t === "To Week ${start + 4}"`);
  await shot("gm-office-holiday");
  step(`holiday of ${await inOffice("holidayNumber").textContent()} weeks from week ${start}`);
  await inOffice("simWeeks").click();
  await betweenPhases();
  await enterClub();

  // Back in the office, the calendar has moved by the four weeks.
  await openOffice();
  await inOffice("holidayButton").click();
  await waitText("holidaySubNumber", `t === "To Week ${start + 5}"`);
  await inOffice("holidayCancel").click();
  await backToRoot();
}
