/*
 * Shows the finished season of the user's club and lets the GM answer its owner. loadView builds
 * two overlaid pages, the summary and the owner meeting; viewDidLoad fills both, and the later
 * steps mostly switch hidden flags. The answer is held in gameState().gmNewTeamName, which is
 * empty until the GM stays, begs or takes another job, and is emptied again by a reset. A job is
 * taken on another screen: didSelectRow hands the club over through teamChoice(), and
 * viewDidAppear picks up the answer on return. startNewSeasonAct goes ahead only with an answer
 * set.
 */
#include "ui/seasonend/season_summary_vc.h"

#include "league/team_choice.h"
#include "league/team_queries.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/players.h"
#include "season/calendar_moves.h"
#include "season/owner_expectation.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/look/face_stack.h"
#include "ui/look/rating_display.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/seasonend/avail_tm_cell_vc.h"
#include "ui/seasonend/owner_verdict.h"
#include "ui/seasonend/season_end_look.h"

namespace ostrel {
namespace {

// Width and height of a face disc. viewDidLoad rounds the corners by half of it, 36, which turns
// the square into a circle.
constexpr double faceSize = 72;

// The six yardage labels: the season total, its league rank, and whether it counts yards
// gained ("412 (#3)") or allowed ("(#5) 99").
struct YardageRow {
    const char* label;
    const char* caption;
    // A pointer to member lets the one loop in showYardage read a different total for each row.
    Int SeasonRecord::*total;
    // Called with the club's name; the result gives both the "#" text and the label's colour.
    Int (*rank)(std::string_view);
    bool gained;
};
// loadView takes these by position, so the three gained rows must come before the three allowed
// ones. The first name is the view's name in loadView and the key showYardage looks it up by.
constexpr YardageRow yardageRows[] = {
    {"offPass", "PASS YDS", &SeasonRecord::passYardsFor, passYardsForRank, true},
    {"offRush", "RUSH YDS", &SeasonRecord::rushYardsFor, rushYardsForRank, true},
    {"offRank", "TOTAL YDS", &SeasonRecord::totalYardsFor, totalYardsForRank, true},
    {"defPass", "PASS YDS ALLOWED", &SeasonRecord::passYardsAgainst, passYardsAgainstRank, false},
    {"defRush", "RUSH YDS ALLOWED", &SeasonRecord::rushYardsAgainst, rushYardsAgainstRank, false},
    {"defRank", "TOTAL YDS ALLOWED", &SeasonRecord::totalYardsAgainst, totalYardsAgainstRank,
     false},
};

// The labels that read "-" when the club has no record of the season.
constexpr const char* seasonLabels[] = {
    "legScore",      "legScoreChange", "repTitle", "repTitleChange", "userTeamRecord",
    "playoffStatus", "ovrRank",        "offPass",  "offRush",        "offRank",
    "defPass",       "defRush",        "defRank",  "ownerPerf",      "ownerOffer"};

constexpr const char* dismissalText = "We are therefore going to move on and find a new GM";

// A figure over its caption, sharing a row with others.
Label* addFigure(View& row, const std::string& name, const std::string& caption) {
    // The figure gets the bare name while the box and the caption get suffixes, so
    // outlet<Label>(name) finds the number itself.
    auto* box = row.add<View>(name + "Box");
    box->layout().grow = 1;
    box->layout().align = "center";
    Label* figure = addTextLabel(*box, name, 16, true);
    figure->alignment = "center";
    addTextLabel(*box, name + "Caption", 10, true, caption)->textColor =
        Color::named("CustomDarkGray");
    return figure;
}

View* addRow(View& parent, const std::string& name) {
    auto* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().spacing = 8;
    return row;
}

View* addBox(View& parent, const std::string& name) {
    auto* box = parent.add<View>(name);
    box->backgroundColor = Color::named("ThemeVeryLightGray");
    box->layer().cornerRadius = 8;
    box->layout().padding = Insets::all(10);
    box->layout().spacing = 6;
    return box;
}

// The disc and the face in it are named apart: the prefix "gm" gives a FaceStack called "gmFace",
// the name viewDidLoad looks up.
FaceStack* addFace(View& parent, const std::string& disc, const std::string& prefix) {
    auto* bg = parent.add<View>(disc);
    bg->backgroundColor = Color::named("ThemeVeryLightGray");
    bg->layout().width = bg->layout().height = faceSize;
    bg->layout().axis = Axis::Overlay;
    return bg->add<FaceStack>(prefix + "Face", prefix, faceSize, faceSize, false);
}

// to_string writes the minus itself, so only a gain needs its sign added: 5 gives "+5", 0 gives
// "0" and -3 gives "-3".
std::string signedText(Int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Zero has a colour of its own: 5 is green, 0 amber and -3 red.
const char* signColour(Int value) {
    return value > 0 ? "RatGreen" : value == 0 ? "RatAmber" : "RatRed";
}

}  // namespace

// Builds the tree and wires the buttons; viewDidLoad then fills in what depends on the season,
// finding the views by the names given here. A view renamed here must be renamed in the outlet
// calls and in seasonLabels too.
void SeasonSummaryVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    // The summary and the meeting lie over the same area, so one hidden flag is enough to open or
    // close the meeting.
    root->layout().axis = Axis::Overlay;

    auto* content = root->add<View>("summaryContent");
    content->layout().scroll = true;
    content->layout().padding = Insets::symmetric(12, 16);
    content->layout().spacing = 10;

    auto* rep = addBox(*content, "reputationBox");
    rep->layout().axis = Axis::Horizontal;
    rep->layout().align = "center";
    addFace(*rep, "gmImageBg", "gm");
    auto* repWords = rep->add<View>("reputationWords");
    repWords->layout().grow = 1;
    addTextLabel(*repWords, "reputationCaption", 11, true, "GM REPUTATION");
    auto* scoreRow = addRow(*repWords, "legScoreRow");
    addTextLabel(*scoreRow, "legScore", 28, true);
    addTextLabel(*scoreRow, "legScoreChange", 16, true);
    auto* titleRow = addRow(*repWords, "repTitleRow");
    addTextLabel(*titleRow, "repTitle", 16, true);
    addTextLabel(*titleRow, "repTitleChange", 12, true);

    auto* club = addBox(*content, "clubBox");
    auto* clubHead = addRow(*club, "clubHead");
    clubHead->layout().align = "center";
    auto* badge = clubHead->add<ImageView>("userTeamBg");
    badge->setSymbol("shield.fill");
    badge->layout().width = badge->layout().height = 32;
    addTextLabel(*clubHead, "userTeamLabel", 20, true);
    auto* goal = addTextLabel(*club, "teamOverviewGoal", 12, true, "OWNER GOAL");
    goal->alignment = "center";
    goal->textColor = Color::white();
    goal->backgroundColor = Color::systemLightGray();
    goal->layer().cornerRadius = 4;
    auto* standing = addRow(*club, "standingRow");
    addFigure(*standing, "userTeamRecord", "RECORD");
    addFigure(*standing, "playoffStatus", "PLAYOFFS");
    addFigure(*standing, "ovrRank", "FINAL RANK");

    auto* yards = addBox(*content, "yardageBox");
    addTextLabel(*yards, "yardageCaption", 11, true, "YARDS PER GAME");
    for (int half = 0; half < 2; ++half) {
        auto* row = addRow(*yards, half == 0 ? "offenseRow" : "defenseRow");
        for (int i = 0; i < 3; ++i) {
            // The first row takes entries 0 to 2 and the second entries 3 to 5.
            const YardageRow& y = yardageRows[half * 3 + i];
            addFigure(*row, y.label, y.caption);
        }
    }

    auto* awards = addBox(*content, "awardsBox");
    auto* awardRow = addRow(*awards, "awardRow");
    // The award figures start at "0" because they are not among seasonLabels and showAwardCounts
    // runs only when the season has a record.
    addFigure(*awardRow, "potyAward", "PLAYER AWARDS")->text = "0";
    addFigure(*awardRow, "allProAward", "ALL-PRO")->text = "0";
    addFigure(*awardRow, "confBowlAward", "CONF BOWL")->text = "0";

    addActionButton(*content, "ownerMeetBut", "MEET THE OWNER", "ThemeGreen")->onTap = [this] {
        showOwnerMessage();
    };

    auto* meeting = root->add<View>("ownerMeetingView");
    meeting->backgroundColor = Color::named("CustomWhite");
    meeting->layout().scroll = true;
    meeting->layout().padding = Insets::symmetric(12, 16);
    meeting->layout().spacing = 8;
    auto* back = meeting->add<Button>("ownerBackBut");
    back->title = "BACK";
    back->titleColor = Color::named("NavDarkGray");
    back->onTap = [this] { ownerBackAct(); };
    auto* meetingHead = addRow(*meeting, "meetingHead");
    meetingHead->layout().align = "center";
    addFace(*meetingHead, "gmImageBg2", "gm2");
    addTextLabel(*meetingHead, "ownerMeetingTeam", 18, true, "Owner");
    addTextLabel(*addBox(*meeting, "ownerPerfBox"), "ownerPerf", 14, false);
    addTextLabel(*addBox(*meeting, "ownerOfferBox"), "ownerOffer", 14, false);

    auto* response = meeting->add<View>("userResponseView");
    response->layout().spacing = 6;
    addActionButton(*response, "userStayBut", "STAY", "RatGreen")->onTap = [this] {
        userStayAct();
    };
    addActionButton(*response, "userGoBut", "LOOK FOR A NEW CLUB", "NavDarkGray")->onTap = [this] {
        userGoAct();
    };
    addTextLabel(*meeting, "ownerMeetingTitle", 14, true, "CLUBS OFFERING YOU A JOB");
    auto* table = meeting->add<TableView>("teamsTable");
    table->rowHeight = 52;
    table->layout().height = 360;
    // cellForRow dequeues by this same name.
    table->registerCell<AvailTmCellVC>("cell");

    auto* outcome = addBox(*meeting, "userOutcomeView");
    addTextLabel(*outcome, "userOutcome", 14, true);
    addActionButton(*meeting, "resetReponseBut", "CHANGE MY ANSWER", "NavDarkGray")->onTap =
        [this] { resetResponseAct(); };
    addActionButton(*meeting, "startNewSeasonBut", "NEW SEASON", "ThemeGreen")->onTap = [this] {
        startNewSeasonAct();
    };
    // root is empty after the move, so every view has to be added before this line.
    setView(std::move(root));
}

void SeasonSummaryVC::viewDidLoad() {
    applyDarkModeSetting();
    GameState& gs = gameState();
    navigationItem().title = "SEASON SUMMARY";
    // SelectTeamDetailPostVC::takeJob comes back here by this name.
    registerUnwindAction("unwindToSeasonSum");
    // Every owner's goal for the coming season is drawn afresh from here on.
    gs.teamRankCache.clear();
    // The meeting starts closed and unanswered, so the list of clubs and the two buttons that
    // follow an answer start hidden as well.
    for (const char* name : {"ownerMeetingView", "resetReponseBut", "startNewSeasonBut",
                             "teamsTable", "ownerMeetingTitle"})
        outlet<View>(name)->hidden = true;
    // A name left over from before would make viewDidAppear show an answer the GM has not given
    // this time.
    gs.gmNewTeamName.clear();

    // Either lookup can come back empty. Without a GM the reputation counts as 0 and no face is
    // set; without a record the season's labels read "-".
    const auto gm = store().first<GenMan>();
    const auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::teamName) == gs.userTeam.name &&
                                    field(&SeasonRecord::season) == gs.curSeason);
    outlet<ImageView>("userTeamBg")->tintColor = uiColor(gs.userTeam.primaryColor());
    outlet<Label>("userTeamLabel")->text = gs.userTeam.name;

    outlet<View>("userOutcomeView")->hidden = true;
    outlet<View>("userResponseView")->hidden = false;
    if (!record) {
        for (const char* name : seasonLabels) outlet<Label>(name)->text = "-";
        setStayButton("STAY", Color::named("RatGreen"));
    } else {
        showReputation(*record, gm ? gm->reputation : 0);
        const GoalBadge badge = goalBadge(record->ownerExpectRank, record->rank);
        auto* goal = outlet<Label>("teamOverviewGoal");
        goal->text = badge.text;
        goal->backgroundColor =
            badge.colour.empty() ? Color::systemLightGray() : Color::named(badge.colour);
        outlet<Label>("userTeamRecord")->text = record->recordText();
        outlet<Label>("playoffStatus")->text = playoffStageText(record->rank);
        outlet<Label>("ovrRank")->text =
            record->rank > 0 ? "#" + std::to_string(record->rank) : "-";
        showYardage(*record);
        showAwardCounts();
        outlet<Label>("ownerMeetingTeam")->text = gs.userTeam.name + " Owner";
        outlet<Label>("ownerPerf")->text = ownerVerdictText(record->rank, record->ownerExpectRank);
        showOwnerDecision(*record);
    }

    if (gm) {
        for (const char* prefix : {"gmFace", "gm2Face"})
            outlet<FaceStack>(prefix)->showAppearance(gm->appearance, 9);
    }
    outlet<View>("gmImageBg")->layer().cornerRadius = faceSize / 2;

    // The offers must be in place before reloadData, since numberOfRows and cellForRow read them.
    // They are built even without a season record, and a changed answer does not rebuild them.
    availableTeams_ = buildJobOffers(ownerKeepsGM());
    auto* table = outlet<TableView>("teamsTable");
    table->dataSource = this;
    table->delegate = this;
    table->reloadData();
}

// The new reputation is only shown here, not written back to the GM. A reputation of 40 with a
// score of -3 reads 37, with "-3" in red beside it.
void SeasonSummaryVC::showReputation(const SeasonRecord& record, Int reputation) {
    const Int score = gmSeasonScore(record);
    const Int after = reputation + score;
    outlet<Label>("legScore")->text = std::to_string(after);
    auto* change = outlet<Label>("legScoreChange");
    change->text = signedText(score);
    change->textColor = Color::named(signColour(score));
    outlet<Label>("repTitle")->text = reputationLabel(after);
    auto* titleChange = outlet<Label>("repTitleChange");
    // Titles are compared, not numbers, so a gain that stays within one title reads "No Change"
    // even though legScoreChange shows it.
    if (reputationLabel(after) == reputationLabel(reputation)) {
        titleChange->text = "No Change";
        titleChange->textColor = Color::named("RatAmber");
    } else {
        // The titles can differ only when the score is not 0, so two outcomes are enough.
        titleChange->text = score > 0 ? "Increased" : "Decreased";
        titleChange->textColor = Color::named(score > 0 ? "RatGreen" : "RatRed");
    }
}

void SeasonSummaryVC::showYardage(const SeasonRecord& record) {
    const GameState& gs = gameState();
    // Every season the game makes has 18 weeks; a length of 0 shows the season's totals.
    const Int games = gs.curSeasonLength > 0 ? gs.curSeasonLength : 1;
    for (const YardageRow& y : yardageRows) {
        const Int rank = y.rank(gs.userTeam.name);
        // The member is read before the division, which drops the fraction: 4000 yards over 18
        // games show as 222.
        const std::string perGame = std::to_string(record.*y.total / games);
        const std::string place = "#" + std::to_string(rank);
        auto* label = outlet<Label>(y.label);
        label->text = y.gained ? perGame + " (" + place + ")" : "(" + place + ") " + perGame;
        // The colour goes by rank alone, for yards gained and allowed alike.
        label->textColor = leagueRankColor(rank);
    }
}

// Goes through the players who are at the user's club now, so the awards of one who has since left
// are not counted. A player without an award record for the season is skipped.
void SeasonSummaryVC::showAwardCounts() {
    const GameState& gs = gameState();
    Int poty = 0, allPro = 0, confBowl = 0;
    for (const PlayerNew& p :
         store().fetch<PlayerNew>(field(&PlayerNew::team) == gs.userTeam.name)) {
        const auto award = store().first<Award>(field(&Award::playerIden) == p.iden &&
                                                field(&Award::season) == gs.curSeason);
        if (!award) continue;
        // One count per player, however many of the four he won.
        if (award->offPoty == 1 || award->defPoty == 1 || award->offRook == 1 ||
            award->defRook == 1)
            ++poty;
        // These counts are independent of the one above: a single player can add one to each of
        // the three.
        if (award->allPro == 1) ++allPro;
        if (award->confBowl == 1) ++confBowl;
    }
    outlet<Label>("potyAward")->text = std::to_string(poty);
    outlet<Label>("allProAward")->text = std::to_string(allPro);
    outlet<Label>("confBowlAward")->text = std::to_string(confBowl);
}

// Fills in the owner's offer and sets the stay button to match. A dismissal returns early, so no
// goal for the coming season is worked out for a GM who is let go.
void SeasonSummaryVC::showOwnerDecision(const SeasonRecord& record) {
    if (!ownerKeepsGM()) {
        outlet<Label>("ownerOffer")->text = dismissalText;
        setStayButton("BEG TO STAY", Color::systemLightGray());
        return;
    }
    // The goal is computed from the club's rating. Without one the offer reads "-", but the GM can
    // still stay.
    const auto rating = store().first<TeamRating>(field(&TeamRating::teamName) == record.teamName);
    outlet<Label>("ownerOffer")->text =
        rating ? nextSeasonGoalText(computeOwnerExpectRank(*rating)) : "-";
    setStayButton("STAY", Color::named("RatGreen"));
}

// Changes only how the button looks; userStayAct asks ownerKeepsGM again to decide what a tap
// does. Taps stay enabled in the grey "BEG TO STAY" state too, because begging is a real choice.
void SeasonSummaryVC::setStayButton(const std::string& title, const Color& colour) {
    auto* stay = outlet<Button>("userStayBut");
    stay->title = title;
    stay->backgroundColor = colour;
    stay->userInteractionEnabled = true;
}

void SeasonSummaryVC::viewWillAppear() {
    applyDarkModeSetting();
    // The bar gives no way back, so the GM moves on through the screen's own buttons.
    navigationItem().hidesBackButton = true;
}

// Runs on the first showing and again on return from a club's screen. The first time the name is
// empty, as viewDidLoad cleared it, and nothing changes; after takeJob it holds the chosen club,
// and the list gives way to the answer.
void SeasonSummaryVC::viewDidAppear() {
    const GameState& gs = gameState();
    if (gs.gmNewTeamName.empty()) return;
    outlet<View>("teamsTable")->hidden = true;
    outlet<View>("ownerMeetingTitle")->hidden = true;
    // The offers can include the GM's own club when the owner keeps him, so a pick from the list
    // can also mean staying.
    const bool own = gs.gmNewTeamName == gs.userTeam.name;
    std::string words;
    if (!ownerKeepsGM())
        words = "I didn't want to stay anyway! I'll be joining " + gs.gmNewTeamName +
                " for next season!";
    else if (own)
        words = "I'd love to stay with " + gs.userTeam.name +
                " for another season. I won't let you down.";
    else
        words = "Thanks, but I've decided to leave and take up a role at " + gs.gmNewTeamName +
                ". Thanks for everything!";
    showAnswer(gs.gmNewTeamName, words);
}

// Opens the meeting at the owner's words. The list is closed here whatever state it was left in,
// until userGoAct opens it.
void SeasonSummaryVC::showOwnerMessage() {
    outlet<View>("ownerMeetingView")->hidden = false;
    outlet<View>("ownerMeetingTitle")->hidden = true;
    outlet<View>("teamsTable")->hidden = true;
}

// One button serves two levels, told apart by whether the list is showing: with the list open a
// tap closes only the list, and the next tap closes the meeting. An answer already given is kept.
void SeasonSummaryVC::ownerBackAct() {
    auto* table = outlet<View>("teamsTable");
    if (table->hidden) {
        outlet<View>("ownerMeetingView")->hidden = true;
        return;
    }
    table->hidden = true;
    outlet<View>("ownerMeetingTitle")->hidden = true;
}

// Only opens the list; no answer is stored until a club is taken on its own screen.
void SeasonSummaryVC::userGoAct() {
    outlet<View>("teamsTable")->hidden = false;
    outlet<View>("ownerMeetingTitle")->hidden = false;
}

// A GM the owner keeps stays at once, while a dismissed one is asked first whether he wants to
// beg. Begging draws no chance: "Absolutely" leads straight to confirmStay.
void SeasonSummaryVC::userStayAct() {
    if (ownerKeepsGM()) {
        confirmStay();
        return;
    }
    auto alert = AlertController::make("Beg For Your Job?",
                                       "Do you want to beg the owner into giving you another "
                                       "chance?");
    alert->addAction("Absolutely", AlertController::ActionStyle::Default,
                     [this] { confirmStay(); });
    // There is no handler, so declining stores no answer.
    alert->addAction("No", AlertController::ActionStyle::Destructive);
    present(alert);
}

// Staying is stored in the same way as leaving, as a club's name, here the user's own. Only the
// words differ between a GM who was kept and one who begged.
void SeasonSummaryVC::confirmStay() {
    GameState& gs = gameState();
    gs.gmNewTeamName = gs.userTeam.name;
    const std::string words =
        ownerKeepsGM() ? "I'd love to stay with " + gs.userTeam.name +
                             " for another season. I won't let you down."
                       : "I'm glad I could convince you to give me another chance. I won't let "
                         "you down.";
    showAnswer(gs.userTeam.name, words);
}

// Swaps the response buttons for the answer and the button that starts the season. It changes
// views only, so gmNewTeamName must be set by then, or a tap on that button does nothing.
void SeasonSummaryVC::showAnswer(const std::string& club, const std::string& words) {
    outlet<View>("userOutcomeView")->hidden = false;
    outlet<View>("userResponseView")->hidden = true;
    outlet<Label>("userOutcome")->text = words;
    outlet<View>("resetReponseBut")->hidden = false;
    auto* start = outlet<Button>("startNewSeasonBut");
    start->hidden = false;
    start->title = "NEW SEASON (WITH " + club + ")";
}

// Undoes showAnswer and empties the stored name too. Switching the views alone would leave an
// answer for startNewSeasonAct and viewDidAppear to act on.
void SeasonSummaryVC::resetResponseAct() {
    outlet<View>("userOutcomeView")->hidden = true;
    outlet<View>("userResponseView")->hidden = false;
    outlet<View>("resetReponseBut")->hidden = true;
    outlet<View>("startNewSeasonBut")->hidden = true;
    gameState().gmNewTeamName.clear();
}

void SeasonSummaryVC::startNewSeasonAct() {
    // Offered only once the GM has answered.
    if (gameState().gmNewTeamName.empty()) return;
    // Takes no argument, so the answer must still stand in gameState() here; the screen unwinds
    // only afterwards.
    startNewSeason();
    performSegue("unwindNewSeason", this);
}

// There is one row for each offer, and none when no club wants the GM.
int SeasonSummaryVC::numberOfRows(TableView&, int) {
    return static_cast<int>(availableTeams_.size());
}

TableViewCell& SeasonSummaryVC::cellForRow(TableView& table, IndexPath indexPath) {
    auto& cell = table.dequeue<AvailTmCellVC>("cell");
    // Rows map straight to indexes of availableTeams_, so a change to the vector needs a
    // reloadData.
    cell.configure(availableTeams_[static_cast<std::size_t>(indexPath.row)], indexPath.row);
    return cell;
}

// The choice is set before the segue because the club's screen reads teamChoice() as it loads.
// Selecting a row is not yet an answer: gmNewTeamName stays as it is until takeJob.
void SeasonSummaryVC::didSelectRow(TableView&, IndexPath indexPath) {
    teamChoice() = availableTeams_[static_cast<std::size_t>(indexPath.row)];
    performSegue("chooseNewTeam", this);
}

}  // namespace ostrel
