/*
 * Works out what the user's club faces next in the calendar and offers the way forward that fits
 * it. viewDidLoad reads the game state, the season record and the week's fixtures, and panelState
 * turns them into either the opponent's panel with the sim and play buttons or a plain heading
 * with the next-week button. The buttons ask passesGate before they start a segue; only the return
 * to a live game already open goes round it. In the off-season nextWeekAction chooses the step by
 * stage, and a step that would cut short signings or offers waits for the player's answer.
 */
#include "ui/matchday/my_team_next_game_vc.h"

#include <optional>

#include "league/season_label.h"
#include "records/game_state.h"
#include "records/staff.h"
#include "records/team.h"
#include "season/calendar_moves.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/face_stack.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/matchday/club_screens.h"
#include "ui/matchday/game_colors.h"
#include "ui/matchday/game_sim_vc.h"
#include "ui/matchday/view_parts.h"
#include "ui/shell/gate_refusal_alert.h"

namespace ostrel {
namespace {

// The number of players holding an offer from which a free-agency stage advances without asking
// first.
constexpr Int freeAgencyOffers = 5;

// What the tab shows in a state of the calendar.
struct PanelState {
    // True shows the opponent's details with the sim and play buttons, false only the next-week
    // button.
    bool game;
    std::optional<std::string> name;  // the team-name label; unset: the panel's or unchanged
    std::string heading;
};

// The off-season stages' names; a free-agency stage is any other below the draft.
struct StageName {
    Int stage;
    const char* name;
};
constexpr StageName kStageNames[] = {
    {1, "Re-Sign Staff"}, {2, "Re-Sign Players"}, {6, "Draft Day"}};

// Stages 3, 4 and 5 are not in the table and so fall through to the free-agency name.
std::string stageName(Int stage) {
    for (const StageName& row : kStageNames)
        if (row.stage == stage) return row.name;
    return "Free Agency";
}

// Week 0 is the off-season, weeks 1 to length the regular season, and later weeks count as playoff
// rounds. The tests run in that order, each relying on the ones before it having returned.
PanelState panelState(Int week, Int length, Int playoffStatus, Int stage, bool byeWeek) {
    if (week == 0) {
        const std::string name = stageName(stage);
        return {false, name, "Week " + std::to_string(stage) + " - " + name};
    }
    if (week <= length) {
        if (byeWeek) return {false, std::nullopt, "BYE WEEK"};
        return {true, std::nullopt, "NEXT GAME"};
    }
    // With a length of 17, week 18 is round 1 and week 21 round 4. The club plays when its
    // playoffStatus equals the round; status 2 in round 1 is the bye, and a club with status 1 in
    // round 2 reaches the last line as out.
    const Int round = week - length;
    if (round == 1 && playoffStatus == 1) return {true, std::nullopt, "NEXT GAME"};
    if (round == 1 && playoffStatus == 2) return {false, "Bye", "WILDCARD BYE"};
    if ((round == 2 && playoffStatus == 2) || (round == 3 && playoffStatus == 3))
        return {true, std::nullopt, "NEXT GAME"};
    if (round == 4) {
        if (playoffStatus == 4) return {true, std::nullopt, "CHAMPIONS BOWL"};
        return {false, "Not Qualified", "CHAMPIONS BOWL"};
    }
    return {false, "Not Qualified", "OUT OF PLAYOFFS"};
}

}  // namespace

void MyTeamNextGameVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().padding = Insets::symmetric(16, 16);
    root->layout().spacing = 8;
    topLabel_ = addCentredLabel(*root, "topLabel", 22);
    nextGameHomeAway_ = addCentredLabel(*root, "nextGameHomeAway", 16);
    root->add<ImageView>("tmLogo");
    tmName_ = addCentredLabel(*root, "tmName", 26);
    tmRecord_ = addCentredLabel(*root, "tmRecord", 14, false);

    tmDetailsView_ = root->add<View>("tmDetailsView");
    tmDetailsView_->layout().spacing = 10;
    View* overall = addCentredRow(*tmDetailsView_, "tmOvrRow");
    addCentredLabel(*overall, "tmOvrTitle", 14)->text = "OVR";
    tmOvrRating_ = addCentredLabel(*overall, "tmOvrRating", 18);
    overall->add<ImageView>("tmOvrRatingCircle");
    // Builds one side's box and returns its widgets in the order the std::tie calls below take
    // them. Five of the six are Label pointers, so a swapped pair would still compile and fill the
    // wrong label. The prefix keeps the view names apart, as in tmOffRating and tmDefRating.
    auto side = [&](const std::string& prefix, const std::string& title) {
        View* box = tmDetailsView_->add<View>(prefix + "Box");
        box->layout().spacing = 4;
        View* head = addCentredRow(*box, prefix + "Head" + "Row");
        addCentredLabel(*head, prefix + "Title", 14)->text = title;
        Label* style = addCentredLabel(*head, prefix + "Style", 14, false);
        Label* rating = addCentredLabel(*head, prefix + "Rating", 18);
        head->add<ImageView>(prefix + "RatingCircle");
        View* player = addCentredRow(*box, prefix + "Player");
        auto* face = player->add<FaceStack>(prefix + "Face", prefix, 64, 64, true);
        View* text = player->add<View>(prefix + "Text");
        text->layout().grow = 1;
        Label* name = addCentredLabel(*text, prefix + "Name", 16);
        Label* details = addCentredLabel(*text, prefix + "Details", 13, false);
        Label* position = addCentredLabel(*text, prefix + "Position", 13);
        for (Label* l : {name, details, position}) l->alignment = "left";
        return std::tuple{style, rating, face, name, details, position};
    };
    std::tie(tmOffStyle_, tmOffRating_, tmOffFace_, tmOffName_, tmOffDetails_, tmOffPosition_) =
        side("tmOff", "OFFENSE");
    std::tie(tmDefStyle_, tmDefRating_, tmDefFace_, tmDefName_, tmDefDetails_, tmDefPosition_) =
        side("tmDef", "DEFENSE");

    // An empty view that takes the spare height and so keeps the buttons at the bottom.
    root->add<View>()->layout().grow = 1;
    nextWeekButton_ = addActionButton(*root, "nextWeekButton", "NEXT WEEK", "ThemeGreen");
    simGameButton_ = addActionButton(*root, "simGameButton", "SIM GAME", "NavDarkGray");
    playGameButton_ = addActionButton(*root, "playGameButton", "PLAY GAME", "ThemeGreen");
    nextWeekButton_->onTap = [this] { nextWeekAction(); };
    simGameButton_->onTap = [this] { simGameAction(); };
    playGameButton_->onTap = [this] { playGameSegue(); };
    setView(std::move(root));
}

void MyTeamNextGameVC::viewDidLoad() {
    applyDarkModeSetting();
    const GameState& gs = gameState();
    // A club without a record for the season counts as status 0 below, which in the playoff weeks
    // means it has no game.
    const auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::season) == gs.curSeason &&
                                    field(&SeasonRecord::teamName) == gs.userTeam.name);
    tmRecord_->text.clear();
    bool byeWeek = false;
    // Only regular-season weeks are searched for a bye, which is a stored fixture with "Bye" as
    // the away team; the playoff bye comes from playoffStatus instead.
    if (gs.curWeek >= 1 && gs.curWeek <= gs.curSeasonLength) {
        const auto rows = userGamesOfWeek();
        byeWeek = !rows.empty() && rows.front().teamAway == "Bye";
    }
    const PanelState state =
        panelState(gs.curWeek, gs.curSeasonLength, record ? record->playoffStatus : 0,
                   gs.curPreSeasonWeek, byeWeek);
    // The two sets of buttons exclude each other, so a week with a game can't be passed over by
    // the next-week button.
    playGameButton_->hidden = simGameButton_->hidden = !state.game;
    nextWeekButton_->hidden = state.game;
    tmDetailsView_->hidden = !state.game;
    topLabel_->text = state.heading;
    if (!state.game) nextGameHomeAway_->text.clear();
    if (state.name) tmName_->text = *state.name;
    // States with a game leave the name unset, since the panel writes the opponent's name there
    // itself.
    if (state.game) fillNextGamePanel();
}

void MyTeamNextGameVC::viewWillAppear() {
    applyDarkModeSetting();
    const GameState& gs = gameState();
    NavigationBarAppearance bar;
    bar.backgroundColor = uiColor(gs.userTeam.primaryColor());
    bar.titleColor = Color::white();
    bar.tintColor = Color::white();
    navigationItem().standardAppearance = bar;
    navigationItem().title =
        "WEEK " + std::to_string(gs.curWeek) + " - " + sznYearLabelShort(gs.curSeason);
}

// Takes the first of the user's fixtures this week. With none it returns at once, leaving the
// labels, nextGame and currentGameIden as they were.
void MyTeamNextGameVC::fillNextGamePanel() {
    const auto rows = userGamesOfWeek();
    if (rows.empty()) return;
    nextGame = rows.front();
    const std::string& user = gameState().userTeam.name;
    const bool home = nextGame.teamHome == user;
    nextGameHomeAway_->text = home ? "VS" : "@";
    const std::string opponentName = home ? nextGame.teamAway : nextGame.teamHome;
    const TeamNew opponent = teamNamed(opponentName);
    // An opponent without a head coach gets a default StaffNew, so the style labels are still
    // written.
    const StaffNew coach = store()
                               .first<StaffNew>(field(&StaffNew::team) == opponentName &&
                                                field(&StaffNew::role) == "Head Coach")
                               .value_or(StaffNew{});
    tmName_->text = opponentName;
    // The club's colour is used only in the light style; otherwise the name is white.
    tmName_->textColor = effectiveStyle() == InterfaceStyle::Light
                             ? uiColor(opponent.primaryColor())
                             : Color::white();
    tmRecord_->text = opponent.sznRecordText() + " (" + opponent.sznStreakText() + ")";
    // Looked up by the iden the team holds; a missing rating falls back to a default one rather
    // than failing.
    const TeamRating rating = store().find<TeamRating>(opponent.rating.iden).value_or(TeamRating{});
    tmOvrRating_->text = std::to_string(rating.overall);

    static constexpr std::string_view offence[] = {"QB", "RB", "WR", "TE"};
    static constexpr std::string_view defence[] = {"DE", "DT", "OLB", "MLB", "CB", "S"};
    auto among = [](std::string_view position, auto& list) {
        return std::find(std::begin(list), std::end(list), position) != std::end(list);
    };
    // The first player met for each side in the fetch's rating order is kept. If the order is RB,
    // QB, CB, the RB is taken for the offence, the QB is skipped because that list is no longer
    // empty, and the CB is taken for the defence. Neither list is cleared here, so a second call
    // would keep the first call's players.
    for (const PlayerNew& p : store().fetch<PlayerNew>(field(&PlayerNew::team) == opponentName,
                                                       {by(&PlayerNew::curRatingOVR, false)})) {
        if (offToWatch.empty() && among(p.position, offence)) offToWatch.push_back(p);
        if (defToWatch.empty() && among(p.position, defence)) defToWatch.push_back(p);
    }
    tmOffStyle_->text = coach.offStyle;
    tmOffRating_->text = std::to_string(rating.offense);
    showWatched(offToWatch.empty() ? nullptr : &offToWatch.front(), tmOffFace_, tmOffName_,
                tmOffDetails_, tmOffPosition_);
    tmDefStyle_->text = coach.defStyle;
    tmDefRating_->text = std::to_string(rating.defense);
    showWatched(defToWatch.empty() ? nullptr : &defToWatch.front(), tmDefFace_, tmDefName_,
                tmDefDetails_, tmDefPosition_);
    // Points the shared game state at this fixture; GameWeekVC overwrites the same field with each
    // game it plays.
    gameState().currentGameIden = nextGame.iden;
}

// An opponent without a player at the watched positions leaves that side's player empty.
void MyTeamNextGameVC::showWatched(const PlayerNew* player, FaceStack* face, Label* name,
                                   Label* details, Label* position) {
    if (!player) return;
    face->showAppearance(player->appearance, 8);
    dressInClub(*face, store().first<TeamNew>(field(&TeamNew::name) == player->team));
    name->text = player->forename + " " + player->surname;
    details->text =
        "AGE: " + std::to_string(player->age) + ", OVR: " + std::to_string(player->curRatingOVR);
    position->text = player->position;
}

// On a refusal this also shows the alert, so a caller that gets false has only to stop.
bool MyTeamNextGameVC::passesGate() {
    const auto refusal = weekGateRefusal();
    if (!refusal) return true;
    presentGateRefusal(*this, *refusal);
    return false;
}

// Does nothing when the screen is not inside a tab bar.
void MyTeamNextGameVC::selectTab(int index) {
    if (TabBarController* tabs = tabBarController()) tabs->setSelectedIndex(index);
}

// The proceed step runs only from Continue, so callers put the whole advance into it and do
// nothing after this call. The other button changes to the tab where the open work can be done,
// and the stage stays where it is.
void MyTeamNextGameVC::confirm(const std::string& message, const std::string& backTitle,
                               int backTab, std::function<void()> proceed) {
    using Style = AlertController::ActionStyle;
    auto alert = AlertController::make("Are You Sure?", message);
    alert->addAction(backTitle, Style::Destructive, [this, backTab] { selectTab(backTab); });
    alert->addAction("Continue", Style::Default, std::move(proceed));
    present(alert);
}

void MyTeamNextGameVC::simGameAction() {
    if (passesGate()) performSegue("skipGameSegue", this);
}

void MyTeamNextGameVC::playGameSegue() {
    const auto rows = userGamesOfWeek();
    // The game already open on another tab is the one he plays: it is shown, paused where he
    // left it, rather than a second game of the same fixture begun.
    if (!rows.empty()) {
        TabBarController* tabs = tabBarController();
        if (GameSimVC* running = openLiveGame(rows.front().iden, tabs)) {
            // The game's own stack is brought back to its screen before the tab is selected, so
            // the tab opens on the game.
            running->navigationController()->popToViewController(running);
            tabs->selectChildContaining(running);
            return;
        }
    }
    if (!passesGate()) return;
    // A fixture that already has its result takes the same way as the sim button instead of being
    // started again.
    performSegue(!rows.empty() && rows.front().complete ? "skipGameSegue" : "playGameSegue", this);
}

void MyTeamNextGameVC::nextWeekAction() {
    if (!passesGate()) return;
    const GameState& gs = gameState();
    // During the season this button shows only in weeks without a game for the user, such as a bye
    // or after going out of the playoffs, so no stage is involved.
    if (gs.curWeek != 0) {
        performSegue("skipGameSegue", this);
        return;
    }
    // The stage moves before the segue, so the screen returned to meets the new stage.
    auto unwind = [this] {
        advanceOffSeasonStage();
        performSegue("unwindToTabController", this);
    };
    auto toSigning = [this] {
        // The stage's free agency is the between-phase page's pass, as for every advance: the
        // load flag is cleared and the stage's step marker keeps the pass to one run, even when
        // the save is loaded again before or after it.
        advanceOffSeasonStage();
        performSegue("runPlayerSigning", this);
    };
    // Stages 1, 2 and 6 are tested by number first, which leaves the last branch, below 6, to the
    // free-agency stages 3 to 5. A stage above 6 matches nothing and the press has no effect.
    const Int stage = gs.curPreSeasonWeek;
    if (stage == 2) {
        confirm("This will release any unsigned players.", "Back to Roster", rosterTabIndex,
                unwind);
    } else if (stage == 1) {
        confirm("This will release any unsigned staff.", "Back to Office", officeTabIndex, unwind);
    } else if (stage == 6) {
        // Until the pick index reaches draftComplete the press only shows the alert, and the stage
        // stays as it is.
        if (gs.curDraftPickIndex < draftComplete) {
            auto alert = AlertController::make("Draft Incomplete!",
                                               "Please finish the draft before continuing!");
            alert->addAction("Dismiss", AlertController::ActionStyle::Destructive);
            present(alert);
            return;
        }
        // The draft closes through endDraft rather than advanceOffSeasonStage, and asks for no
        // confirmation.
        endDraft();
        performSegue("unwindToTabController", this);
    } else if (stage < 6) {
        // Counts players, not offers: one whose offered value is 2 counts once. With five such
        // players the stage advances directly; with four the question comes first, and Continue
        // then runs the same step.
        if (store().count<PlayerNew>(field(&PlayerNew::offered) > 0) >= freeAgencyOffers)
            toSigning();
        else
            confirm("You can still make offers to Free Agents", "Back to Roster", rosterTabIndex,
                    toSigning);
    }
}

}  // namespace ostrel
