// The contract talks: a free agent from the free-agent list offered a contract (the lowest
// offer, held down from his ask, after a hold cut short by a reload), his answer over the talks,
// then the user's free-agent offers. The walk's
// league is in its first week, where a free agent answers at once; the offers he answers a week
// later belong to the off-season's free agency.
export default async function visit({ page, byId, screen, alert, openTab, shot, backToRoot, waitText, pressDown, holdUntil }) {
  await openTab("Roster", "MyTeamRosterVC");
  await byId("freeAgentsButton").click();
  await screen("AllPlayersListVC").waitFor();
  await waitText("teamFilterTable:0.0/temLabel", 't === "FREE AGENTS ONLY"');

  // The first free agent who will talk: one who will not says so in an alert.
  const talks = screen("MakeOfferVC");
  for (let row = 0; ; row++) {
    await byId(`allPlayerTable:0.${row}/playerNameLabel`).click();
    await screen("PlayerVC").waitFor();
    await byId("MakeOfferButtonView").click();
    await Promise.race([talks.waitFor(), alert.waitFor()]);
    if ((await talks.count()) > 0) break;
    if (row === 5) throw new Error("no free agent would talk");
    await alert.locator("button").first().click();
    await alert.waitFor({ state: "hidden" });
    await page.evaluate(() => [...document.querySelectorAll(".nav-back")].at(-1)?.click());
    await screen("AllPlayersListVC").waitFor();
  }
  await waitText("eSalaryLabel", 't.startsWith("$")');
  await shot("contract-talks");

  // The terms held down to the lowest offer, so the club stays within its cap for the areas
  // walked after this one: a held button steps until it is let go.
  const stepUntil = (button, done) =>
    holdUntil(byId(button), () =>
      page.waitForFunction((source) => {
        const text = (id) => document.querySelector(`[data-id="${id}"]`)?.textContent.trim() ?? "";
        return new Function("text", `return ${source}`)(text);
      }, done),
    );
  // A hold ends with its page: the salary's + held down while the page reloads stops stepping,
  // though the finger is lifted only on the reloaded page.
  const salary = () => page.evaluate(() => document.querySelector('[data-id="salaryLabel"]')?.textContent.trim());
  const asked = await salary();
  const plus = await pressDown(byId("moreSalaryBut"));
  await page.waitForFunction((asked) => document.querySelector('[data-id="salaryLabel"]')?.textContent.trim() !== asked, asked);
  await page.reload();
  await talks.waitFor();
  await waitText("salaryLabel", 't.startsWith("$")');
  const left = await salary();
  // A second is ten steps of a hold that went on.
  await page.waitForTimeout(1000);
  const later = await salary();
  await plus.up();
  if (later !== left) throw new Error(`the salary went on from ${left} to ${later} after the page that held it reloaded`);

  // Salary and bonus keep the lowest offer between them: the bonus goes first, then the salary.
  const lowest = 'text("totalLabel").startsWith("$0.7m / ")';
  await stepUntil("lessBonusBut", `text("bonusLabel") === "$0.0m" || ${lowest}`);
  await stepUntil("lessSalaryBut", lowest);
  await byId("submitOfferView").click();
  const panel = byId("responseView");
  await Promise.race([panel.waitFor({ state: "visible" }), alert.waitFor()]);
  if ((await alert.count()) > 0) {
    // A warning of the cap: the offer goes ahead.
    await alert.locator("button", { hasText: "Continue" }).click();
    await panel.waitFor({ state: "visible" });
  }
  await waitText("responseHeadline", 't.length > 0');
  await shot("contract-answer");
  await byId("responseButL").click();

  // The user's offers to free agents, from the free-agent list.
  await backToRoot();
  await byId("freeAgentsButton").click();
  await screen("AllPlayersListVC").waitFor();
  await byId("viewFreeOffersBut").click();
  await screen("FreeOffersVC").waitFor();
  await waitText("freeCapSpace", 't.startsWith("$") || t === "∞"');
  await shot("free-agent-offers");
  await byId("outcomeBut").click();
  await shot("free-agent-outcomes");
  await backToRoot();
  await screen("MyTeamRosterVC").waitFor();
}
