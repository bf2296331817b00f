// The GM's office from the club overview's GM button: the summary, his seasons and his
// achievements, then a holiday of four weeks that ends on the between-phase page with the
// calendar four weeks on. Walked last, as it moves the league on.
export default async function visit({ page, screen, segment, openTab, shot, step, backToRoot, waitText, answered, quickClick, betweenPhases, enterClub }) {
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
  // One click is one week, however late the game hears its release: a hold lasts as long as the
  // page held the button, so a release held back a second on its way to the game adds nothing.
  const late = (route) =>
    route.request().postDataJSON()?.type === "release" ? setTimeout(() => route.continue(), 1000) : route.continue();
  await page.route("**/api/event", late);
  for (const [button, weeks] of [["holidayUp", 2], ["holidayUp", 3], ["holidayUp", 4], ["holidayDown", 3], ["holidayUp", 4]]) {
    await quickClick(inOffice(button));
    await answered();
    const shown = Number(await inOffice("holidayNumber").textContent());
    if (shown !== weeks) throw new Error(`a click on ${button} gave ${shown} weeks, not ${weeks}`);
  }
  await page.unroute("**/api/event", late);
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
