// The player card: a player of the club opened from the roster, its five tabs walked by swiping,
// and the player released.
const tabs = ["skillsView", "developView", "contractView", "gamesView", "careerView"];

// A sideways swipe across the card, its press and release given in one go to the card as drawn
// at that instant: a tree arriving between a real pointer's press and release draws the card
// anew and the gesture finds no start. The card is found and measured in the same instant too.
async function swipe(page, direction) {
  await page.evaluate((direction) => {
    const e = [...document.querySelectorAll('[data-screen="PlayerVC"]')].at(-1);
    const b = e.getBoundingClientRect();
    const y = b.y + b.height * 0.7;
    const [from, to] = direction === "left" ? [b.x + b.width * 0.8, b.x + b.width * 0.2] : [b.x + b.width * 0.2, b.x + b.width * 0.8];
    const target = document.elementFromPoint(from, y) ?? e;
    const at = (x) => ({ clientX: x, clientY: y, bubbles: true, pointerId: 1, isPrimary: true });
    target.dispatchEvent(new PointerEvent("pointerdown", at(from)));
    target.dispatchEvent(new PointerEvent("pointerup", at(to)));
  }, direction);
}

// The first player of the club's roster.
async function fromRoster({ page, byId, screen }) {
  await page.locator(".tab-item", { hasText: "Roster" }).click();
  await screen("MyTeamRosterVC").waitFor();
  await byId("teamTableView:0.0").click();
}

export default async function visit(walk) {
  const { page, byId, screen, shot, answer, step, waitText, backToRoot } = walk;
  await fromRoster(walk);
  const card = screen("PlayerVC");
  await card.waitFor();
  await shot("player-card-skills");
  // A swipe is made again from whichever tab shows, towards the one wanted, should one not
  // have moved the card.
  const showing = async () => {
    for (const tab of tabs) if (await byId(tab).isVisible()) return tabs.indexOf(tab);
    return -1;
  };
  const swipeTo = async (to) => {
    const wanted = tabs.indexOf(to);
    for (let attempt = 1; attempt < 5; attempt++) {
      const now = await showing();
      if (now === wanted) return;
      if (now < 0) {
        // Between two tabs: let the card settle before the next swipe.
        await page.waitForTimeout(1000);
        continue;
      }
      await swipe(page, now > wanted ? "right" : "left");
      if (await byId(to).waitFor({ state: "visible", timeout: 15000 }).then(() => true, () => false)) return;
    }
    await byId(to).waitFor({ state: "visible" });
  };
  for (let t = 1; t < tabs.length; t++) {
    await swipeTo(tabs[t]);
    await shot(`player-card-${tabs[t].replace("View", "")}`);
  }
  await swipeTo("gamesView");
  step("player card tabs walked");

  // A click whose press and release straddle a redraw of the card reaches nothing: once the
  // game has answered, a click that brought no question is made again.
  for (let attempt = 1; attempt <= 3; attempt++) {
    await byId("ReleaseButtonView").click();
    await walk.answered();
    if (await walk.alert.isVisible()) break;
  }
  await walk.alert.waitFor();
  await answer("Release / Trade", "Release (");
  await answer("will become a Free Agent", "Release");
  await byId("ReleaseButtonView").waitFor({ state: "hidden" });
  await byId("contractBut").click();
  await waitText("contYears", "t === '0'");
  await shot("player-card-released");

  await backToRoot();
  await page.locator(".tab-item", { hasText: "Club" }).click();
  await screen("MyTeamOverviewVC").waitFor();
}
