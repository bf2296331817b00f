// The main road, as a new player walks it on a fresh data directory: a new game in slot one with
// the game's own league from free agency, the GM, the difficulty and a club; a player re-signed
// from the roster, another's contract extended from his card, and a trade offered from the card
// of another club's player; an offer to a free agent, whose answer is read on the offers screen
// once the league has moved on, the rest of free agency left to the staff; the draft (one pick
// from the list, the rest as the scouts advise, each made on the prospect's card) and its
// summary; the depth chart reordered and a player moved to another position; any starter missing
// found on the roster or the free-agent list; week 1 played live at the fastest speed; every
// other week and the playoffs through the week's results, the final, the awards, the coach's
// review, the season summary with the owner's verdict, and the new season to its first stage.
// Then back to the title, and the save loaded opens where it was left. Every distinct screen is
// shot at a phone's and a desktop's size; the walk prints its own time as s_main_road.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { controls, desktopSize, longestName, openBrowser, options, phoneSize, report, shooter, startProgram } from "./harness.mjs";
import { extendContract, findStarters, offerAnswer, offerToFreeAgent, releaseSpare, reorderRoster, tradeFromCard } from "./screens/hand.mjs";

const args = options();
const dataDir = mkdtempSync(join(tmpdir(), "ostrel-e2e-"));
// Each walk plays a league of its own seed, drawn here and printed; OSTREL_WALK_SEED=N replays
// that league, its draft, injuries and games.
const seed = process.env.OSTREL_WALK_SEED ?? String(Math.floor(Math.random() * 2 ** 31));
console.log(`seed: ${seed}`);
const game = await startProgram(args.ostrel, ["--port", "0", "--data-dir", dataDir, "--seed", seed]);
const { page } = await openBrowser(args.web);
// The shots of this walk only.
rmSync(join(args.out, "main-road"), { recursive: true, force: true });
// Its league is drawn at random: a name too long for its place may end in an ellipsis.
const shootAt = shooter(page, join(args.out, "main-road"), { phone: phoneSize, desktop: desktopSize }, { whole: false });
// Each distinct screen once: a second new game or a later week shows the same screens again.
const shotNames = new Set();
const shot = async (name) => {
  if (shotNames.has(name)) return;
  shotNames.add(name);
  await shootAt(name);
};
const c = controls(page);
const { byId, screen, press, waitText, answer, alert, openSlots, kickOffFastest, liesInside, showsAllText } = c;

const started = performance.now();
const seconds = () => ((performance.now() - started) / 1000).toFixed(1);
const step = (what) => console.error(`[${seconds()} s] ${what}`);

// The between-phase page does the league's work of the new point before it offers Continue.
const betweenPhases = (timeout = 120000) =>
  screen("UnwindVC").locator('button[data-id="continueButton"]').waitFor({ state: "visible", timeout });
const enterClub = async () => {
  await byId("continueButton").click();
  await page.locator(".tab-bar").waitFor();
};
// A click whose press and release straddle a redraw reaches no button: once the game has
// answered, a click that did not bring the tab's screen is made again.
const openTab = async (title, screenName) => {
  for (let attempt = 1; attempt <= 3; attempt++) {
    await page.locator(".tab-item", { hasText: title }).click();
    await c.answered();
    if ((await screen(screenName).count()) > 0) break;
  }
  await screen(screenName).waitFor();
};
const visible = (id) => byId(id).isVisible();
// A tap whose press and release straddle a redraw reaches no button: once the game has answered
// it (the work a tap starts, such as the draft's computer picks, is done within the answer),
// while nothing has moved a few seconds on (`moved` waits that long) and the button still shows,
// it is made again.
const tapUntil = async (id, moved) => {
  for (let attempt = 1; ; attempt++) {
    await byId(id).click();
    await c.answered(300000);
    try {
      return await moved(10000);
    } catch (error) {
      if (attempt === 3 || !(await visible(id))) throw error;
    }
  }
};
// The next pick's number moves on once the draft does.
const pickMoved = (before) => (timeout) => waitText("nextPickNumLabel", `t !== ${JSON.stringify(before)}`, timeout);
// What the hand-played steps (screens/hand.mjs and the screen modules they borrow) work with.
const hand = { page, ...c, shot, step, openTab };
// Which of several controls the screen shows, once it shows one of them: a screen still being
// drawn shows none yet.
const shown = async (ids, timeout = 30000) => {
  await Promise.any(ids.map((id) => byId(id).waitFor({ state: "visible", timeout })));
  for (const id of ids) if (await visible(id)) return id;
  return shown(ids, timeout);
};
// Taps a button that leads away. Over the salary cap (the staff's signings and the draft can
// leave the club just over it) the game removes players at random until the club is under it.
// Another refusal fails the walk with the alert's words, unless `settles` matches them: then
// the walk goes to the roster and gets its words back.
const leadsTo = async (id, next, { timeout = 30000, settles = null } = {}) => {
  for (let removals = 0; ; ) {
    await byId(id).click();
    const refused = await Promise.race([
      next.waitFor({ state: "visible", timeout }).then(() => false),
      alert.waitFor({ timeout }).then(() => true),
    ]);
    if (!refused) return null;
    // Its title and message, without the buttons under them.
    const words = await alert.locator(".alert-body").textContent();
    if (settles?.test(words)) {
      await shot("refused");
      await answer(words.match(settles)[0], "Go To Roster");
      await screen("MyTeamRosterVC").waitFor();
      return words;
    }
    if (!words.includes("Player Cap Hit Exceeded!")) throw new Error(`${id} was refused: ${words}`);
    if (++removals > 12) throw new Error("twelve players removed and the club is still over the cap");
    await shot("cap-exceeded");
    await answer("Cap Hit", "Not Possible");
    await answer("random players will be removed", "Remove Players");
    await alert.waitFor();
    step(`over the cap: ${(await alert.locator(".alert-body").textContent()).replace(/\s+/g, " ")}`);
    await answer("Players Removed!", "OK");
  }
};

// Through the in-game menu back to the title screen.
const exitToTitle = async () => {
  await byId("menuBut").click();
  await screen("InGameMenuVC").waitFor();
  await screen("InGameMenuVC").getByText("DISPLAY", { exact: true }).click();
  await byId("mainMenuBut").waitFor({ state: "visible" });
  await shot("menu");
  await byId("mainMenuBut").click();
};

// A game refused for the roster (starters missing after the staff's free agency, a trade or an
// injury; too few players or too many) is played once the roster is mended by hand: `retry`
// taps the button again, and gives the refusal back while there is one.
const startersMissing = { settles: /required starters|minimum roster requirements|release a player/ };
const playingOn = async (refusal, retry) => {
  for (let attempt = 1; refusal; attempt++) {
    if (attempt === 6) throw new Error(`still refused after five visits to the roster: ${refusal}`);
    step(`refused: ${refusal.replace(/\s+/g, " ")}`);
    if (refusal.includes("required starters")) await findStarters(hand, refusal);
    else if (refusal.includes("minimum roster")) step(`signed ${(await offerToFreeAgent(hand, { withinCap: true })).name}`);
    else step(`released ${await releaseSpare(hand)}`);
    await openTab("Next Game", "MyTeamNextGameVC");
    refusal = await retry();
  }
};

// The user's pick on the clock: the best prospect at the position, through the list's filter.
const draftA = async (position) => {
  await byId("sortFilterButtonView").click();
  await byId("filterView").waitFor({ state: "visible" });
  await byId("filtPosAll").click();
  await byId(`filt${position}`).click();
  await shot("draft-filter");
  // The panel's own button, titled with the size of the list, applies it.
  await page.waitForFunction(() => /^VIEW \d+ PLAYERS?$/.test(document.querySelector('button[data-id="sortFilterButton"]')?.textContent));
  await byId("sortFilterButton").click();
  await byId("filterView").waitFor({ state: "hidden" });
  await byId("draftPickTable:0.1/playerNameLabel").click();
  await waitText("playerPosition", `t.startsWith(${JSON.stringify(position + " ")})`);
  await draftFromCard();
};

// The prospect's card on show drafts him, and the game goes back to the draft room.
const draftFromCard = async () => {
  await screen("DraftPlayerNewVC").waitFor();
  await byId("draftPlayerBut").click();
  await screen("DraftVC").waitFor();
};

// At the re-signing stage: the first player whose contract ran out and who will talk at once,
// re-signed by the quick re-sign; his row then shows the first year's hit the panel showed.
const quickResign = async () => {
  await openTab("Roster", "MyTeamRosterVC");
  const expired = page.locator('[data-screen="MyTeamRosterVC"] .row', { hasText: "Contract Expired" });
  await expired.first().waitFor();
  const count = await expired.count();
  for (let i = 0; i < count; i++) {
    const row = expired.nth(i);
    const name = await row.locator('[data-id$="/playerNameLabel"]').textContent();
    await row.click();
    const panel = byId("quickSignView");
    // One who will not sign at once has his card opened instead, over the roster.
    const back = page.locator(".nav-back");
    await Promise.race([panel.waitFor({ state: "visible" }), back.waitFor()]);
    if (await back.isVisible()) {
      await back.last().click();
      await back.waitFor({ state: "detached" });
      continue;
    }
    await waitText("quickPlyrTotalHit", "t.length > 0");
    const hit = (await byId("quickPlyrTotalHit").textContent()).replace(/m$/, "M");
    await shot("quick-re-sign");
    await byId("quickSignBut").click();
    await panel.waitFor({ state: "hidden" });
    await page.waitForFunction(
      ([name, hit]) =>
        [...document.querySelectorAll('[data-screen="MyTeamRosterVC"] .row')].some(
          (row) =>
            row.querySelector('[data-id$="/playerNameLabel"]')?.textContent === name &&
            row.querySelector('[data-id$="/playerSecHeadLabel"]')?.textContent === hit,
        ),
      [name, hit],
    );
    return;
  }
  throw new Error("nobody whose contract ran out could be re-signed at once");
};

// From the slots, with slot one empty, through a new game and its off-season to week 1's
// game. Returns the refusal of the game when the club cannot play it.
async function newGameToWeekOne() {
  // A new game in slot one: the game's own league, starting at free agency.
  await byId("slotOneNew").click();
  await screen("GenRosterVC").waitFor();
  await byId("freeAgencyBut").click();
  await shot("set-up");
  await byId("selRosterBut").click();
  await byId("contBut").waitFor({ state: "visible", timeout: 180000 });
  step("league built");
  await byId("contBut").click();

  await screen("CreateGMVC").waitFor();
  await byId("randomBut").click();
  await screen("CreateGMVC").locator('input[data-id="firstNameField"]').fill(longestName.forename);
  await screen("CreateGMVC").locator('input[data-id="surnameField"]').fill(longestName.surname);
  await byId("traitMot").click();
  await shot("gm");
  await byId("contBut").click();
  await screen("SelectDifficultyVC").waitFor();
  // A GM everyone wants: any club takes him.
  await byId("repSeg").locator("button").nth(2).click();
  await page.waitForFunction(() => document.body.textContent.includes("EVERYONE wants you"));
  await shot("difficulty");
  await byId("selTmBut").click();
  await screen("SelectTeamVC").waitFor();
  await shot("clubs");
  // The weakest club: the cheapest roster leaves its staff the most room to sign a full team.
  const clubs = screen("SelectTeamVC").locator(".citem");
  const ratings = await clubs.evaluateAll((cells) =>
    cells.map((cell) => Number(cell.querySelector('[data-id="tmOvr"]')?.textContent || 999)),
  );
  await clubs.nth(ratings.indexOf(Math.min(...ratings))).click();
  // The roster's names, checked once they are drawn.
  await screen("SelectTeamDetailVC").locator('[data-id$="playerNameLabel"]').first().waitFor();
  await shot("club-preview");
  await showsAllText('[data-screen="SelectTeamDetailVC"] [data-id$="playerNameLabel"]');
  await byId("userTeamSetDisplay").click();
  await betweenPhases();
  await shot("welcome");
  await enterClub();
  await screen("MyTeamOverviewVC").waitFor();
  await waitText("thisWeekLabel", "t === 'PLAYER RE-SIGNING'");
  await shot("re-signing");
  // The stage's boxes and note fit their card at the phone's size.
  for (const id of ["psBoxOne", "psBoxTwo", "psBoxThree", "psDetail"]) await liesInside(id, "standingsView");
  await showsAllText('[data-id^="psBox"], [data-id="psDetail"]');
  // In a desktop window shorter than the phone, the phone's screen fits it, tab bar and all.
  await page.setViewportSize({ width: 1280, height: 700 });
  const [frame, tabs] = await c.drawnBoxes(["#phone", ".tab-bar"]);
  if (frame.y < 0 || frame.y + frame.height > 700 || tabs.y + tabs.height > frame.y + frame.height)
    throw new Error(`the phone ${JSON.stringify(frame)} with its tab bar ${JSON.stringify(tabs)} does not fit a window 700 high`);
  await page.setViewportSize(phoneSize);
  step("club taken");
  await quickResign();
  step(`a player re-signed; ${await extendContract(hand)} extended`);
  // Before free agency, while the club has room under the cap.
  step(`traded for ${await tradeFromCard(hand)}`);
  await openTab("Club", "MyTeamOverviewVC");

  // Player re-signing and the three weeks of free agency, each left to the staff once the user
  // has made his offer to a free agent in the first, and read his answer in the second.
  let offered = null;
  for (const stage of ["PLAYER RE-SIGNING", "FREE AGENCY (WK 1/3)", "FREE AGENCY (WK 2/3)", "FREE AGENCY (WK 3/3)"]) {
    await waitText("thisWeekLabel", `t === ${JSON.stringify(stage)}`);
    if (stage === "FREE AGENCY (WK 1/3)") {
      offered = (await offerToFreeAgent(hand)).name;
      await openTab("Club", "MyTeamOverviewVC");
    } else if (offered) {
      step(`the free agent ${offered}: ${await offerAnswer(hand, offered)}`);
      offered = null;
      await openTab("Club", "MyTeamOverviewVC");
    }
    await byId("psSimBut").click();
    await alert.waitFor();
    if (stage === "PLAYER RE-SIGNING") await shot("leave-to-staff");
    await answer("Assistant", "Leave To Staff");
    await betweenPhases();
    if (stage === "PLAYER RE-SIGNING") await shot("free-agency-between");
    await enterClub();
    if (stage === "PLAYER RE-SIGNING") {
      await screen("MyTeamOverviewVC").waitFor();
      await shot("free-agency");
    }
  }
  step("free agency left to the staff");

  // Draft day opens on the draft room: the first pick of the user's by hand.
  await screen("DraftVC").waitFor();
  await shot("draft-room");
  const first = pickMoved((await byId("nextPickNumLabel").textContent()).trim());
  await tapUntil("skipToUserButtonView", (timeout) =>
    Promise.any([first(timeout), byId("onTheClockView").waitFor({ state: "visible", timeout })]));
  await byId("onTheClockView").waitFor({ state: "visible", timeout: 60000 });
  await shot("on-the-clock");
  await byId("draftPickTable:0.1/playerNameLabel").click();
  await screen("DraftPlayerNewVC").waitFor();
  await shot("prospect-card");
  await draftFromCard();
  // The rest: the computer's clubs up to each of the user's picks, and the scouts' pick; from
  // the fifth round, once, a punter through the list's filter.
  let filtered = false;
  while (!(await visible("draftSummaryBut"))) {
    const before = (await byId("nextPickNumLabel").textContent()).trim();
    if (await visible("skipToUserButtonView")) {
      await tapUntil("skipToUserButtonView", pickMoved(before));
    } else if (!filtered && Number((await byId("otcPickNum").textContent()).replace(/\D/g, "")) > 128) {
      filtered = true;
      await draftA("P");
    } else {
      await byId("draftRecommendedBut").click();
      await draftFromCard();
    }
    await waitText("nextPickNumLabel", `t !== ${JSON.stringify(before)}`, 60000);
  }
  await shot("draft-done");
  // Each club's class, then back to the room.
  await byId("draftSummaryBut").click();
  await screen("DraftSummaryVC").waitFor();
  await waitText("tmGrade", "t.length > 0");
  await shot("draft-summary");
  await page.locator(".nav-back").last().click();
  await screen("DraftVC").waitFor();
  step("draft made");

  // The draft ends from the next game's tab, and the season begins.
  await openTab("Next Game", "MyTeamNextGameVC");
  await leadsTo("nextWeekButton", screen("UnwindVC"));
  await betweenPhases();
  await shot("season-preview");
  await enterClub();
  await screen("MyTeamOverviewVC").waitFor();
  await shot("club-week-1");
  await reorderRoster(hand);
  step("depth chart reordered");
  await openTab("Next Game", "MyTeamNextGameVC");
  await shot("next-game");
  return leadsTo("playGameButton", screen("GameSimVC"), startersMissing);
}

// What the page showed when the walk stopped short.
const walk = (steps) => async () => {
  try {
    await steps();
  } catch (error) {
    await page.screenshot({ path: join(args.out, "main-road", "failure.png") }).catch(() => {});
    throw error;
  }
};

await report(
  walk(async () => {
    await page.goto(game.address);
    await screen("HomeVC").waitFor();
    await shot("title");
    await openSlots();
    await shot("slots");

    // A club that leaves the draft without a starter at some position (the staff's free agency
    // spends on the best players first) finds one on its roster.
    await playingOn(await newGameToWeekOne(), () => leadsTo("playGameButton", screen("GameSimVC"), startersMissing));

    // Week 1, live at the fastest speed.
    await byId("startGameView").waitFor({ state: "visible" });
    await shot("kick-off");
    await kickOffFastest();
    await waitText("QuarterTime", "t.startsWith('QTR 2')", 120000);
    await shot("live-game");
    await byId("finishGameDisplay").waitFor({ state: "visible", timeout: 300000 });
    await shot("final-whistle");
    await press("finishGameDisplay");
    await screen("GameWeekVC").waitFor();
    step("week 1 played live");

    // Every week from here through the week's results, to the final.
    let playoffsShot = false;
    for (let week = 1; ; week++) {
      if (week > 1) {
        const tabs = page.locator(".tab-bar");
        await tabs.waitFor();
        if (!(await screen("MyTeamNextGameVC").isVisible())) await openTab("Next Game", "MyTeamNextGameVC");
        const button = await shown(["simGameButton", "nextWeekButton"]);
        const go = () => leadsTo(button, screen("GameWeekVC"), startersMissing);
        await playingOn(await go(), go);
      }
      if ((await shown(["simGamesDisplay", "finishWeekDisplay"])) === "simGamesDisplay")
        // The button's title goes as the games start.
        await tapUntil("simGamesDisplay", (timeout) => waitText("simGamesDisplay", "t !== 'SIM GAMES'", timeout));
      await byId("finishWeekDisplay").waitFor({ state: "visible", timeout: 300000 });
      if (week === 1) await shot("week-results");
      await byId("finishWeekDisplay").click();
      const final = screen("ChampsBowlFinalVC");
      await Promise.race([betweenPhases(300000), final.waitFor({ timeout: 300000 })]);
      if (await final.isVisible()) break;
      if (week === 1) {
        // The players of the week on their cards.
        for (const card of ["confAOffName", "confNOffName", "confADefName", "confNDefName"])
          await waitText(card, "t.length > 0");
        await shot("week-summary");
      }
      await enterClub();
      if (week === 1) {
        await screen("MyTeamOverviewVC").waitFor();
        await shot("club-in-season");
      }
      // The playoffs open on the next game's tab.
      if (!playoffsShot && (await screen("MyTeamNextGameVC").isVisible())) {
        playoffsShot = true;
        await shot("playoffs");
      }
      step(`week ${week} finished`);
    }

    // The season's end.
    await shot("final");
    await byId("continueBut").click();
    await screen("AwardsVC").waitFor();
    await shot("awards");
    await byId("continueBut").click();
    await screen("MinicampVC").waitFor();
    await shot("coach-review");
    await byId("postSeasonContinue").click();
    await screen("SeasonSummaryVC").waitFor();
    await shot("season-summary");
    await byId("ownerMeetBut").click();
    await byId("ownerMeetingView").waitFor({ state: "visible" });
    await shot("owner-verdict");
    // A GM the owner lets go begs to stay.
    await byId("userStayBut").click();
    const begs = await Promise.race([
      alert.waitFor().then(() => true),
      byId("startNewSeasonBut").waitFor({ state: "visible" }).then(() => false),
    ]);
    if (begs) {
      await shot("beg-to-stay");
      await answer("Beg For Your Job?", "Absolutely");
    }
    await byId("startNewSeasonBut").waitFor({ state: "visible" });
    await byId("startNewSeasonBut").click();
    await betweenPhases(300000);
    await shot("new-season");
    await enterClub();
    await screen("MyTeamOverviewVC").waitFor();
    await waitText("thisWeekLabel", "t === 'STAFF RE-SIGNING'");
    const where = (await byId("weekNumYear").textContent()).trim();
    await shot("next-off-season");
    step("new season started");

    // Out to the title, and the save opens where it was left.
    await exitToTitle();
    await openSlots();
    await shot("slots-with-save");
    await byId("slotOneLoad").click();
    await betweenPhases();
    await enterClub();
    await screen("MyTeamOverviewVC").waitFor();
    await waitText("thisWeekLabel", "t === 'STAFF RE-SIGNING'");
    const again = (await byId("weekNumYear").textContent()).trim();
    if (again !== where) throw new Error(`the loaded save is at "${again}", it was left at "${where}"`);
    await shot("loaded");
    console.log(`s_main_road: ${seconds()}`);
  }),
  async () => rmSync(dataDir, { recursive: true, force: true }),
);
