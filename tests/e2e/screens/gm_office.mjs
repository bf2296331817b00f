// The GM's office from the club overview's GM button: the summary, his seasons and his
// achievements, then a holiday of four weeks that ends on the between-phase page with the
// calendar four weeks on. Walked last, as it moves the league on.
export default async function visit({ page, screen, segment, openTab, shot, step, backToRoot, waitText, betweenPhases, enterClub }) {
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
  // A stepper steps again for as long as the game sees it held, which a slow answer stretches:
  // the number is read once a later tap has been answered (the panel closed and opened again),
  // and stepped until it reads four.
  const settledWeeks = async () => {
    await inOffice("holidayCancel").click();
    await inOffice("holidayView").waitFor({ state: "hidden" });
    await inOffice("holidayButton").click();
    await inOffice("holidayView").waitFor({ state: "visible" });
    return Number(await inOffice("holidayNumber").textContent());
  };
  for (let weeks = 1; weeks !== 4; weeks = await settledWeeks())
    await inOffice(weeks < 4 ? "holidayUp" : "holidayDown").click();
  await waitText("holidaySubNumber", `t === "To Week ${start + 4}"`);
  await shot("gm-office-holiday");
  step(`holiday of 4 weeks from week ${start}`);
  await inOffice("simWeeks").click();
  // A week refused by its checks would stop the holiday on an alert instead.
  const alert = page.locator('[role="alertdialog"]');
  const refused = await Promise.race([
    // The losing wait ends later on its own time-out, which says nothing more.
    betweenPhases().then(() => null, () => "no between-phase page"),
    alert.waitFor({ timeout: 120000 }).then(() => alert.textContent(), () => null),
  ]);
  if (refused) throw new Error(`the holiday stopped: ${refused}`);
  await enterClub();

  // Back in the office, the calendar has moved by the four weeks.
  await openOffice();
  await inOffice("holidayButton").click();
  const now = await currentWeek();
  step(`the calendar at week ${now}`);
  if (now !== start + 4) throw new Error(`the holiday from week ${start} ended in week ${now}`);
  await inOffice("holidayCancel").click();
  await backToRoot();
}
