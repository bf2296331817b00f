// The prospect card: its header and four panels for a prospect of this class and of later ones,
// the tabs and swipes, the shortlist star, the ten interviews of a class (an eleventh refused
// and written nowhere), browsing the list it was opened from, and drafting from it.
#include <gtest/gtest.h>

#include "core/text_case.h"
#include "draft_fixture.h"
#include "players/combine.h"
#include "players/prospect_marks.h"
#include "tables/grades.h"
#include "ui/draft/prospect_card_texts.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/look/draft_texts.h"
#include "ui/look/rating_display.h"

namespace ostrel::testing {
namespace {

// Drives the prospect card through its named outlets and actions, then compares what it shows with
// the records in the store. A test picks prospects from the generated league and opens the card,
// which works from shared state: the player in focus, the list of idens to browse and the stored
// records. To show a change in any of these on an open card, a test makes the change first and
// then calls refreshProspectCard. Player values held by a test are copies from before the action,
// so results are read again from the store by iden.
std::string text(ViewController& card, const std::string& name) {
    return card.outlet<Label>(name)->text;
}
// An unset colour becomes an empty string, so a comparison with a colour name fails as an ordinary
// mismatch instead of reading an empty optional.
std::string colourOf(const std::optional<Color>& colour) {
    return colour ? colour->name() : "";
}
// Reads the named view's own hidden flag and does not look at the views around it.
bool shown(ViewController& card, const std::string& name) {
    return !card.outlet<View>(name)->hidden;
}
// The star is taken by position, as the first right-hand button of the navigation bar, so a button
// placed before it would break the tests that use this.
Button& starButton(ViewController& card) {
    return *card.navigationItem().rightButtons().front();
}
// Fetches the record afresh, since a PlayerNew held from before a tap does not follow later
// writes. The iden must exist: the result of the lookup is dereferenced unchecked.
PlayerNew stored(const std::string& iden) {
    return *store().find<PlayerNew>(iden);
}

// Interviews prospects of the class, none of `spared`, until `total` of the class are done.
void interviewUntil(Int total, const std::vector<std::string>& spared) {
    store().write([&](WriteTx& tx) {
        const Int season = gameState().curSeason;
        // Interviews already done count towards the total, so `total` is where the class ends up
        // and not how many are added: with 2 done and a total of 9, seven more are marked.
        Int done = static_cast<Int>(tx.query<PlayerNew>(field(&PlayerNew::draftSeason) == season &&
                                                        field(&PlayerNew::interviewFog) == false)
                                        .size());
        // If the class has too few prospects outside `spared`, the loop just ends below the total,
        // so a caller has to check the count it reached.
        for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::draftSeason) == season &&
                                                field(&PlayerNew::interviewFog) == true &&
                                                !field(&PlayerNew::iden).in(spared))) {
            // Tested before the update, so a class already at the total is left untouched.
            if (done >= total) break;
            tx.update(*p, [](PlayerNew& x) { x.interviewFog = false; });
            ++done;
        }
    });
}

TEST_F(DraftRoomTest, ProspectCardShowsTheScoutsView) {
    // A quarterback, because the college checks below expect passing and rushing sections. The
    // list is sorted by projected score, best first, so this is the top one still undrafted; the
    // class must hold at least one.
    const PlayerNew p = classProspects(field(&PlayerNew::basePosition) == "QB").front();
    DraftPlayerNewVC& card = openCard(p);
    EXPECT_EQ(card.navigationItem().title, upperCase(p.forename) + " " + upperCase(p.surname));
    EXPECT_EQ(text(card, "playerPosition"), p.basePosition + " #" + std::to_string(p.teamNum));
    EXPECT_EQ(text(card, "playerAge"), std::to_string(p.age) + " YEAR OLD");
    EXPECT_EQ(text(card, "playerTeam"), "Rookie");
    EXPECT_EQ(text(card, "playerProjRd"), projectedDraftSlotText(p));

    // Skills: letters of the scouted values on their colours, then the techniques.
    EXPECT_EQ(text(card, "speed"), attributeGradeLetter(p.speedScout));
    EXPECT_EQ(colourOf(card.outlet<Label>("speed")->backgroundColor),
              ratingColorName(p.speedScout));
    EXPECT_EQ(text(card, "injuryProne"), "");
    // In each row, element 0 is the label on the card and element 2 the name of the attribute. The
    // card has ten slots, so more than ten rows would not fit, and with fewer the tenth label must
    // be blank.
    const auto rows = scoutedTechniqueRows(p);
    ASSERT_LE(rows.size(), 10u);
    EXPECT_EQ(text(card, "techOneLabel"), rows[0][0]);
    EXPECT_EQ(rows.back()[2], "adaptability");
    EXPECT_EQ(text(card, "techTenLabel"), rows.size() == 10 ? rows[9][0] : "");

    // College: the season just played, the quarterback's attempts under their own name.
    card.collegeAct();
    EXPECT_EQ(text(card, "collegeSeason"),
              std::to_string(gameState().curSeason - 1) + " COLLEGE SEASON");
    EXPECT_EQ(text(card, "collSecOneLabel"), "PASSING");
    EXPECT_EQ(text(card, "collSecOneOneLabel"), "ATT");
    EXPECT_EQ(text(card, "collSecOneOne"), std::to_string(p.collegePassAtt));
    EXPECT_EQ(text(card, "collSecOneThree"),
              std::to_string(p.collegePassTd) + " : " + std::to_string(p.collegePassInt));
    EXPECT_EQ(text(card, "collSecTwoLabel"), "RUSHING");

    // Combine: the measures and his ranks at his position.
    card.combineAct();
    const CombineRanks ranks = combineRanksInPosition(p);
    EXPECT_EQ(text(card, "plyr40"), hundredthsText(p.forty));
    EXPECT_EQ(text(card, "plyr40Rank"), combineRankText(ranks["Forty"]));
    EXPECT_EQ(text(card, "plyrWeight"), std::to_string(p.weight) + "lb");

    // Interview: hidden until he is interviewed.
    card.interviewAct();
    EXPECT_EQ(text(card, "greed"), "??");
    EXPECT_EQ(text(card, "currentGPA"), "??");
    EXPECT_TRUE(shown(card, "interviewButton"));
    // Only the start of the symbol's name is compared, so an arrow in any direction passes.
    EXPECT_TRUE(card.outlet<ImageView>("morale")->symbol.name().starts_with("arrow."));
    // Not on the user's pick: no draft button.
    EXPECT_FALSE(shown(card, "draftPlayerBut"));
}

TEST_F(DraftRoomTest, ProspectCardTabsAndSwipes) {
    DraftPlayerNewVC& card = openCard(classProspects().front());
    // One digit for each panel in tab order, 1 for shown: "0010" means the combine panel and no
    // other. Comparing all four at once also catches an old panel left open beside the new one.
    auto panel = [&] {
        std::string out;
        for (const char* name : {"skillsView", "collegeView", "combineView", "interviewView"})
            out += shown(card, name) ? '1' : '0';
        return out;
    };
    EXPECT_EQ(panel(), "1000");
    card.handleGesture(SwipeDirection::Right);  // no wrap-around
    EXPECT_EQ(card.navSelected, 0);
    // A left swipe moves one tab forward, so two of them go from 0 through 1 to 2, the combine
    // panel.
    card.handleGesture(SwipeDirection::Left);
    card.handleGesture(SwipeDirection::Left);
    EXPECT_EQ(panel(), "0010");
    // Starts from the last tab, so the left swipe that follows has nowhere to go and must leave
    // index 3 selected.
    card.interviewAct();
    card.handleGesture(SwipeDirection::Left);
    EXPECT_EQ(card.navSelected, 3);
    EXPECT_EQ(panel(), "0001");
    // The chosen tab's title is compared with the bar of the same tab, so the two must match
    // whatever colour they share.
    EXPECT_EQ(card.outlet<Button>("interviewBut")->titleColor,
              card.outlet<View>("interviewBar")->backgroundColor);
    EXPECT_EQ(colourOf(card.outlet<Button>("skillsBut")->titleColor), "NavDarkGray");
}

TEST_F(DraftRoomTest, ALaterClassShowsOnlyWhatTheScoutsKnow) {
    const Int season = gameState().curSeason;
    const PlayerNew next = *store().first<PlayerNew>(field(&PlayerNew::draftSeason) == season + 1);
    DraftPlayerNewVC& card = openCard(next);
    EXPECT_EQ(text(card, "collegeSeason"), "SEASON IN PROGRESS");
    EXPECT_EQ(text(card, "collSecOneLabel"), "");
    EXPECT_EQ(text(card, "collGames"), "");
    EXPECT_EQ(text(card, "plyr40"), "-");
    EXPECT_EQ(text(card, "plyrHeightRank"), "-");
    EXPECT_EQ(text(card, "plyrCombineRelScore"), "");
    EXPECT_EQ(text(card, "greed"), "??");
    EXPECT_FALSE(shown(card, "interviewButton"));
    EXPECT_FALSE(shown(card, "draftPlayerBut"));
    EXPECT_EQ(text(card, "playerProjRd"), "INELIGIBLE");
    // His stars are the college pool's view; the letters stay the draft's.
    EXPECT_EQ(card.outlet<ImageView>("starPot1")->symbol,
              draftStarSymbol(1, next.userCollegePotential));
    EXPECT_EQ(text(card, "starPotLetter"),
              std::string(gradeLetter(scoutGradeCutoffs, next.userDraftPotential)));

    // Two seasons ahead, one class later than `next`: the college panel then has a different
    // heading, not a season in progress.
    const PlayerNew later = *store().first<PlayerNew>(field(&PlayerNew::draftSeason) == season + 2);
    card.showBrowsedProspect("");  // nothing to browse to: nothing happens
    // The card takes its player from the shared selection, so this has to be set before the
    // refresh. It replaces the player without going through the browse list, which is empty here.
    selection().selectedPlayer = later;
    card.refreshProspectCard();
    EXPECT_EQ(text(card, "collegeSeason"), "PLAYER NOT DECLARED");
}

TEST_F(DraftRoomTest, TenInterviewsAClassAndTheEleventhWritesNothing) {
    const auto prospects = classProspects();
    const PlayerNew first = prospects[0];
    const PlayerNew second = prospects[1];
    const Int season = gameState().curSeason;
    // Leaves exactly one interview for the class. Both prospects used below are spared, so the
    // first can take that interview and the second meets the limit.
    interviewUntil(interviewsPerClass - 1, {first.iden, second.iden});
    ASSERT_EQ(interviewsDone(season), interviewsPerClass - 1);
    // Both idens go into the browse list so that stepping forward from the first prospect lands on
    // the second.
    DraftPlayerNewVC& card = openCard(first, {first.iden, second.iden});
    // The same button object is read through every later step, as the card redraws it in place
    // when the prospect changes.
    auto* button = card.outlet<Button>("interviewButton");
    EXPECT_EQ(button->title, "INTERVIEW PLAYER (1 LEFT)");
    EXPECT_TRUE(button->userInteractionEnabled);
    button->sendTap();
    EXPECT_FALSE(stored(first.iden).interviewFog);
    EXPECT_TRUE(button->hidden);
    EXPECT_NE(text(card, "greed"), "??");
    EXPECT_EQ(interviewsDone(season), interviewsPerClass);

    // Every other prospect of the class: no interviews remaining, and the button takes no touch.
    card.nextPlyrAct();
    ASSERT_EQ(selection().selectedPlayer.iden, second.iden);
    EXPECT_EQ(button->title, "NO INTERVIEWS REMAINING");
    EXPECT_FALSE(button->userInteractionEnabled);
    EXPECT_EQ(button->backgroundColor, Color::systemLightGray());
    // An eleventh, however it is reached, is refused and writes nothing.
    card.interviewPlayerAct();
    // The action was called directly because the button no longer takes touches; the refusal must
    // therefore come from the action itself and not only from the disabled button.
    AlertController* alert = application().currentAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "NO INTERVIEWS REMAINING");
    EXPECT_EQ(alert->actionTitles(), std::vector<std::string>{"OK"});
    alert->tap("OK");
    EXPECT_TRUE(stored(second.iden).interviewFog);
    EXPECT_EQ(interviewsDone(season), interviewsPerClass);
    // The one interviewed shows no button; interviewing him again changes nothing.
    EXPECT_EQ(interviewProspect(first.iden), InterviewOutcome::AlreadyDone);
    EXPECT_EQ(interviewsDone(season), interviewsPerClass);
}

TEST_F(DraftRoomTest, InterviewLevelsAndGradePointAverageAtTheirBounds) {
    const PlayerNew p = classProspects().front();
    struct Case {
        Int greed, loyalty, intelligence, workEthic;
        std::string greedText, greedColour, loyaltyText, loyaltyColour, iq, gpa, gpaColour;
    };
    // The rows sit on both sides of the cut-offs: greed 30 is LOW and 31 MED, loyalty 65 is MED
    // and 66 HIGH, intelligence 85 is MED and 86 HIGH. The colours of greed and loyalty run in
    // opposite directions, since low greed is green and low loyalty red. The average fits
    // intelligence plus work ethic over 50: 85 + 80 = 165 gives 3.3, and 86 + 78 = 164 gives 3.28,
    // also shown as 3.3. The colour still changes between those two, so it cannot come from the
    // rounded text; 115 and 114 do the same at 2.3.
    const std::vector<Case> cases{
        {30, 30, 85, 80, "LOW", "RatGreen", "LOW", "RatRed", "MED", "3.3", "RatGreen"},
        {31, 65, 86, 78, "MED", "RatAmber", "MED", "RatAmber", "HIGH", "3.3", "RatAmber"},
        {66, 66, 75, 40, "HIGH", "RatRed", "HIGH", "RatGreen", "LOW", "2.3", "RatAmber"},
        {66, 66, 75, 39, "HIGH", "RatRed", "HIGH", "RatGreen", "LOW", "2.3", "RatRed"},
    };
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(p.iden), [](PlayerNew& x) { x.interviewFog = false; });
    });
    DraftPlayerNewVC& card = openCard(p);
    for (const Case& c : cases) {
        store().write([&](WriteTx& tx) {
            // The personality values are on the Skill records, which are tied to the player by his
            // iden, so the player's own record is not touched here.
            for (Skill* sheet : tx.query<Skill>(field(&Skill::playerIden) == p.iden))
                tx.update(*sheet, [&](Skill& s) {
                    s.greed = c.greed;
                    s.loyalty = c.loyalty;
                    s.intelligence = c.intelligence;
                    s.workEthic = c.workEthic;
                });
        });
        // The card is already open, so each case needs a refresh before its new values can be read
        // from the labels.
        card.refreshProspectCard();
        EXPECT_EQ(text(card, "greed"), c.greedText) << c.greed;
        EXPECT_EQ(colourOf(card.outlet<Label>("greed")->backgroundColor), c.greedColour);
        EXPECT_EQ(text(card, "loyalty"), c.loyaltyText) << c.loyalty;
        EXPECT_EQ(colourOf(card.outlet<Label>("loyalty")->backgroundColor), c.loyaltyColour);
        EXPECT_EQ(text(card, "iQ"), c.iq) << c.intelligence;
        EXPECT_EQ(text(card, "currentGPA"), c.gpa) << c.workEthic + c.intelligence;
        EXPECT_EQ(colourOf(card.outlet<ImageView>("currentGPACircle")->tintColor), c.gpaColour)
            << c.workEthic + c.intelligence;
    }
}

TEST_F(DraftRoomTest, ShortlistOnAndOffAndAHomeStateFilledOnce) {
    const PlayerNew p = classProspects().front();
    store().write([&](WriteTx& tx) {
        // Sets a known start whatever the generated league gave him: off the shortlist, and with
        // no home state so that one has to be filled in.
        tx.update(*tx.find<PlayerNew>(p.iden), [](PlayerNew& x) {
            x.shortlist = false;
            x.draftCollege.clear();
        });
    });
    DraftPlayerNewVC& card = openCard(p);
    EXPECT_EQ(starButton(card).symbol, "star");
    starButton(card).sendTap();
    EXPECT_TRUE(stored(p.iden).shortlist);
    EXPECT_EQ(starButton(card).symbol, "star.fill");
    starButton(card).sendTap();
    EXPECT_FALSE(stored(p.iden).shortlist);
    EXPECT_EQ(starButton(card).symbol, "star");

    // The empty home state was drawn once, shows from the next refresh and then stays.
    const std::string state = stored(p.iden).draftCollege;
    EXPECT_FALSE(state.empty());
    card.refreshProspectCard();
    EXPECT_EQ(text(card, "playerStatus"), state);
    card.refreshProspectCard();
    EXPECT_EQ(stored(p.iden).draftCollege, state);
}

TEST_F(DraftRoomTest, BrowsingWrapsAroundTheListItCameFrom) {
    const auto prospects = classProspects();
    const std::vector<std::string> list{prospects[0].iden, prospects[1].iden, prospects[2].iden};
    DraftPlayerNewVC& card = openCard(prospects[0], list);
    // He is at index 0 of three, so the previous one wraps to index 2 and the next is index 1.
    EXPECT_EQ(card.prevPlayerIden, list[2]);
    EXPECT_EQ(card.nextPlayerIden, list[1]);
    EXPECT_EQ(card.outlet<Button>("prevPlyrBut")->title, "<");
    EXPECT_EQ(colourOf(card.outlet<Button>("nextPlyrBut")->backgroundColor), "RatDarkGreen");
    card.nextPlyrAct();
    card.nextPlyrAct();
    EXPECT_EQ(selection().selectedPlayer.iden, list[2]);
    EXPECT_EQ(text(card, "playerProjRd"), projectedDraftSlotText(prospects[2]));
    // The two steps before went from index 0 to 1 to 2; this one wraps from the end back to 0, and
    // the step back afterwards wraps to 2 again.
    card.nextPlyrAct();
    EXPECT_EQ(selection().selectedPlayer.iden, list[0]);
    card.prevPlyrAct();
    EXPECT_EQ(selection().selectedPlayer.iden, list[2]);
    // Browsing leaves the prospect the card keeps for its tab alone.
    EXPECT_EQ(selection().selectedPlayerByTab.at(tabs->selectedIndex()).iden, list[0]);

    // A list of one leads back to him; a prospect outside the list browses nowhere.
    prospectBrowseIdens = {list[2]};
    card.refreshProspectCard();
    EXPECT_EQ(card.prevPlayerIden, list[2]);
    EXPECT_EQ(card.nextPlayerIden, list[2]);
    // The player in focus is still list[2], which this list does not contain, so both neighbours
    // become empty and the buttons lose their titles.
    prospectBrowseIdens = {list[0]};
    card.refreshProspectCard();
    EXPECT_TRUE(card.prevPlayerIden.empty());
    EXPECT_EQ(card.outlet<Button>("nextPlyrBut")->title, "");
    EXPECT_EQ(colourOf(card.outlet<Button>("nextPlyrBut")->backgroundColor), "CustomLightGray");
    // With no next iden, the step must leave the selection where it was.
    card.nextPlyrAct();
    EXPECT_EQ(selection().selectedPlayer.iden, list[2]);
}

TEST_F(DraftRoomTest, TheUserDraftsFromTheCardOnce) {
    DraftVC& draftRoom = openRoom();
    // The computer makes the picks at index 0 and 1, and the room stops at index 2, the user's.
    draftRoom.skipToUserButton();
    ASSERT_TRUE(draftRoom.userOnTheClock());
    // On the user's pick a row of the list opens the card, as at any other pick.
    const PlayerNew chosen = draftRoom.BPAFilteredList[0];
    // Row 1 and not row 0: on the user's pick row 0 is his head row, so entry 0 of the list is one
    // row further down.
    draftRoom.outlet<TableView>("draftPickTable")->tapRow({0, 1});
    auto* card = top<DraftPlayerNewVC>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(selection().selectedPlayer.iden, chosen.iden);
    EXPECT_EQ(prospectBrowseIdens.size(), draftRoom.BPAFilteredList.size());
    ASSERT_TRUE(shown(*card, "draftPlayerBut"));
    // Drafting takes the card off the navigation stack. This shared pointer keeps it alive, so the
    // raw `card` can still be used for the second tap below.
    auto keep = card->shared_from_this();
    card->outlet<Button>("draftPlayerBut")->sendTap();

    // Drafted at the pick on the clock, and back in the room, which goes on.
    const PlayerNew drafted = stored(chosen.iden);
    EXPECT_EQ(drafted.team, userName());
    // Pick numbers are stored from zero, so 2 is the third pick, while the pick on the clock has
    // already moved to 3.
    EXPECT_EQ(drafted.draftNum, 2);
    EXPECT_EQ(pickIndex(), 3);
    EXPECT_EQ(top<DraftVC>(), &draftRoom);
    EXPECT_FALSE(draftRoom.userOnTheClock());
    // The label gives the pick just made, counted from one: index 2 reads "#3".
    EXPECT_EQ(draftRoom.outlet<Label>("nextPickNumLabel")->text, "#3");

    // A second tap of the card's button drafts nothing: the pick has moved on.
    card->draftPlayerButton();
    EXPECT_EQ(pickIndex(), 3);
    // Undrafted prospects have a draftNum of -1, so zero and above counts only those really
    // picked; a second draft from the card would make this 2.
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::team) == userName() &&
                                       field(&PlayerNew::draftSeason) == gameState().curSeason &&
                                       field(&PlayerNew::draftNum) >= Int{0}),
              1);
    EXPECT_TRUE(card->outlet<View>("draftPlayerBut")->hidden);
}

}  // namespace
}  // namespace ostrel::testing
