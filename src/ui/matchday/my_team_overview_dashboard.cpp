// The club overview's dashboard cards and the achievement banner: the power ranks, the roster
// card (ratings, cap space, squad bars), the office card (owner's goal, staff stars, budget, the
// GM's office), and the banner that announces each new achievement once.
#include <algorithm>
#include <memory>

#include "core/text_case.h"
#include "league/team_cap.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/look/achievement_texts.h"
#include "ui/look/cell_layout.h"
#include "ui/look/rating_display.h"
#include "ui/look/rating_stars.h"
#include "ui/look/screen_parts.h"
#include "ui/matchday/club_dashboard.h"
#include "ui/matchday/my_team_overview_vc.h"

namespace ostrel {
namespace {

// The banner's timer fires at this interval in seconds. The banner stays hidden until the first
// tick, and the running time is a sum of these steps.
constexpr double bannerTick = 0.1;
// Each achievement's slot on the banner: a second in, six shown, a second out.
constexpr double bannerSlot = 8;
// Name endings for the five star images of a staff row. addDashboard builds the names with them
// and refreshDashboard finds star n through entry n - 1, so the order must stay from first to
// last.
constexpr const char* kStarNames[] = {"One", "Two", "Three", "Four", "Five"};

// The card's name must end in "View": the last four characters are cut off to name the title
// strip, so "rosterView" gives "rosterTitleBg". viewWillAppear looks the strips up by those names
// to paint them in the club's colour.
View* dashboardCard(View& parent, const std::string& name, const std::string& title) {
    View* card = parent.add<View>(name);
    card->layout().spacing = 6;
    card->layer().cornerRadius = 5;
    // Clips the square title strip to the card's rounded corners.
    card->layer().masksToBounds = true;
    card->backgroundColor = Color::named("ThemeVeryLightGray");
    View* strip = card->add<View>(name.substr(0, name.size() - 4) + "TitleBg");
    strip->layout().padding = Insets::symmetric(4, 8);
    Label* caption = cellLabel(*strip, name + "Title", 13, true);
    caption->text = title;
    caption->textColor = Color::white();
    return card;
}

View* dashboardRow(View& parent, const std::string& name) {
    View* row = cellStack(parent, name, Axis::Horizontal);
    row->layout().spacing = 8;
    row->layout().padding = Insets::symmetric(2, 8);
    return row;
}

// The grey fallback is set each time a figure has no colour, so a warning colour from an earlier
// refresh can't linger on the label.
void setMoney(Label& label, const MoneyFigure& figure) {
    label.text = figure.text;
    label.textColor = figure.colour ? Color::named(*figure.colour) : Color::systemDarkGray();
}

}  // namespace

// Builds the cards without any data. refreshDashboard later finds the labels, images and bars by
// the names given here, so a name changed in one place must be changed in the other.
void MyTeamOverviewVC::addDashboard(View& root) {
    // The three power ranks, each with its movement since the last ranking.
    View* ranks = dashboardRow(root, "powerRanks");
    for (auto [prefix, caption] : {std::pair{"ovrRank", "OVERALL"}, std::pair{"offRank", "OFFENSE"},
                                   std::pair{"defRank", "DEFENSE"}}) {
        // Made a std::string because the prefix is a plain character pointer, and two of those
        // can't be joined with +. "ovrRank" then gives "ovrRankBox", "ovrRankNum" and so on.
        const std::string p = prefix;
        View* box = cellStack(*ranks, p + "Box", Axis::Vertical);
        box->layout().grow = 1;
        cellLabel(*box, p + "Caption", 10, true, "center")->text = caption;
        View* bg = box->add<View>(p + "Bg");
        bg->layer().cornerRadius = 5;
        bg->layout().padding = Insets::all(4);
        Label* number = cellLabel(*bg, p + "Num", 20, true, "center");
        number->textColor = Color::white();
        View* change = cellStack(*box, p + "ChangeBg", Axis::Horizontal);
        change->layout().justify = "center";
        change->layout().spacing = 2;
        squareImage(*change, p + "ChangeImg", 10)->tintColor = Color::systemDarkGray();
        cellLabel(*change, p + "ChangeNum", 11, true);
    }

    View* roster = dashboardCard(root, "rosterView", "ROSTER");
    View* ratings = dashboardRow(*roster, "tmRatings");
    for (auto [prefix, caption] :
         {std::pair{"tmRat", "OVR"}, std::pair{"tmOff", "OFF"}, std::pair{"tmDef", "DEF"}}) {
        const std::string p = prefix;
        View* box = cellStack(*ratings, p + "Box", Axis::Vertical);
        box->layout().grow = 1;
        cellLabel(*box, p + "Caption", 10, true, "center")->text = caption;
        // The overlay axis lays the number on top of the circle. The circle gets its colour from
        // the rating in refreshDashboard, while the number stays white.
        View* stack = cellStack(*box, p + "Stack", Axis::Overlay);
        squareImage(*stack, p + "Circle", 40)->setSymbol("circle.fill");
        Label* number = cellLabel(*stack, p + "Num", 15, true, "center");
        number->textColor = Color::white();
    }
    View* capBox = cellStack(*ratings, "tmRosterCapBox", Axis::Vertical);
    capBox->layout().grow = 1;
    cellLabel(*capBox, "tmRosterCapCaption", 10, true, "center")->text = "CAP SPACE";
    cellLabel(*capBox, "tmRosterCap", 15, true, "center");
    for (auto [name, caption] :
         {std::pair{"moraleProg", "MORALE"}, std::pair{"chemProg", "CHEMISTRY"},
          std::pair{"playbkProg", "PLAYBOOK"}}) {
        // Only the row and the caption get a suffix. The bar itself keeps the bare name, such as
        // "moraleProg", and that is what refreshDashboard asks for.
        View* row = dashboardRow(*roster, std::string(name) + "Row");
        row->layout().align = "center";
        Label* title = cellLabel(*row, std::string(name) + "Caption", 10, true);
        title->text = caption;
        // One fixed width for the captions makes the three bars start at the same place, whatever
        // the length of the word.
        title->layout().width = 80;
        auto* bar = row->add<ProgressView>(name);
        bar->layout().grow = 1;
        bar->trackTintColor = Color::named("CustomWhite");
    }

    View* office = dashboardCard(root, "officeView", "OFFICE");
    View* goal = dashboardRow(*office, "ownerGoalRow");
    goal->layout().align = "center";
    cellLabel(*goal, "ownerGoalCaption", 10, true)->text = "OWNER'S GOAL";
    cellLabel(*goal, "ownerGoal", 14, true)->layout().grow = 1;
    squareImage(*goal, "ownerGoalImage", 18);
    for (auto [prefix, caption] : {std::pair{"coach", "COACHING"}, std::pair{"scout", "SCOUTING"},
                                   std::pair{"physio", "MEDICAL"}}) {
        View* row = dashboardRow(*office, std::string(prefix) + "StarsRow");
        Label* title = cellLabel(*row, std::string(prefix) + "StarsCaption", 10, true);
        title->text = caption;
        title->layout().width = 80;
        // Builds names such as "coachStarOne". Only the tint is set here; the star's picture
        // depends on the score and comes with the refresh.
        for (const char* n : kStarNames)
            squareImage(*row, std::string(prefix) + "Star" + n, 16)->tintColor =
                Color::named("RatAmber");
    }
    View* budget = dashboardRow(*office, "staffBudgetRow");
    cellLabel(*budget, "staffBudgetCaption", 10, true)->text = "STAFF BUDGET LEFT";
    cellLabel(*budget, "staffBudgetRem", 14, true)->layout().grow = 1;
    Button* gm = addActionButton(*office, "goToGMBut", "GM OFFICE", "NavDarkGray");
    gm->layout().height = 34;
    gm->layout().margin = Insets::symmetric(0, 8);
    gm->onTap = [this] { goToGM(); };
}

// loadView calls this before adding anything else, which puts the banner at the top of the page.
// It starts hidden and empty, and showAchievementBanner fills and reveals it.
void MyTeamOverviewVC::addAchievementBanner(View& root) {
    View* banner = root.add<View>("achievementView");
    banner->hidden = true;
    banner->layout().padding = Insets::all(10);
    banner->layout().spacing = 2;
    banner->layer().cornerRadius = 8;
    banner->backgroundColor = Color::named("ThemePrimary");
    Label* title = cellLabel(*banner, "achievementTitle", 15, true);
    Label* detail = cellLabel(*banner, "achievementDets", 12, false);
    title->textColor = detail->textColor = Color::white();
    // A tap only opens the GM's office. It takes no key off the waiting list; that is left to the
    // banner's timer.
    banner->addTapGesture({[this] { achieveBut(); }});
}

void MyTeamOverviewVC::goToGM() {
    performSegue("overviewToGM", this);
}

void MyTeamOverviewVC::achieveBut() {
    goToGM();
}

// Reads tmSeason_ and tmStaff_ as runQueries left them, so runQueries has to come first. It needs
// the views of addDashboard as well, and can be repeated, since it overwrites each figure it
// shows.
void MyTeamOverviewVC::refreshDashboard() {
    const GameState& gs = gameState();
    const TeamNew club = teamNamed(gs.userTeam.name);
    const SeasonRecord& season = tmSeason_;
    // Pairs of present and previous rank, in the same order as rankNames below: the loop joins the
    // two arrays by index.
    const std::pair<Int, Int> ranks[] = {{season.ovrPower, season.prevOvrPower},
                                         {season.offPower, season.prevOffPower},
                                         {season.defPower, season.prevDefPower}};
    const char* rankNames[] = {"ovrRank", "offRank", "defRank"};
    for (std::size_t i = 0; i < std::size(ranks); ++i) {
        const std::string p = rankNames[i];
        const PowerRankFigure figure = powerRankFigure(ranks[i].first, ranks[i].second);
        outlet<Label>(p + "Num")->text = figure.number;
        outlet<View>(p + "Bg")->backgroundColor = Color::named(figure.colour);
        outlet<ImageView>(p + "ChangeImg")->setSymbol(figure.arrow);
        outlet<Label>(p + "ChangeNum")->text = figure.change;
    }

    // A club without a rating record gets the values of a default TeamRating, so the card is still
    // filled.
    const TeamRating rating = store().find<TeamRating>(club.rating.iden).value_or(TeamRating{});
    const std::pair<const char*, Int> ratings[] = {
        {"tmRat", rating.overall}, {"tmOff", rating.offense}, {"tmDef", rating.defense}};
    for (const auto& [prefix, value] : ratings) {
        outlet<Label>(std::string(prefix) + "Num")->text = std::to_string(value);
        outlet<ImageView>(std::string(prefix) + "Circle")->tintColor =
            Color::named(ratingColorName(value));
    }
    // Cap space is the league's cap plus the club's carry-over less its cap hit: with a cap of
    // 200, a carry of 10 and a hit of 185 it is 25.
    setMoney(*outlet<Label>("tmRosterCap"),
             capSpaceFigure(gs.salaryCapAmount + club.capCarry - teamCapHit(club), gs.salaryCapOn));

    const auto playbook = club.playbookFamiliarity();
    const auto known = playbook.find("OVR");
    // The playbook figure is the "OVR" entry of the familiarity map, or 0 when the map has no such
    // entry.
    const std::pair<const char*, Int> bars[] = {
        {"moraleProg", club.teamMorale()},
        {"chemProg", club.teamChemistry()},
        {"playbkProg", known != playbook.end() ? known->second : 0}};
    for (const auto& [name, value] : bars) {
        auto* bar = outlet<ProgressView>(name);
        // The bar takes a fraction, so 72 becomes 0.72. The cast must come before the division, as
        // whole-number division would turn anything from 0 to 99 into 0.
        bar->progress = static_cast<double>(value) / 100;
        bar->progressTintColor = percentColor(value);
    }

    outlet<Label>("ownerGoal")->text = upperCase(ownerExpectText(season.ownerExpectRank));
    const bool onTrack = ownerGoalOnTrack(season.ownerExpectRank, season.ovrPower,
                                          season.playoffStatus, season.seeding);
    auto* goalImage = outlet<ImageView>("ownerGoalImage");
    goalImage->setSymbol(onTrack ? Symbol("checkmark.circle.fill") : Symbol("xmark.circle.fill"));
    goalImage->tintColor = Color::named(onTrack ? "RatDarkGreen" : "RatDarkRed");

    // Gives the three scores for the stars and also the staff's cost, which is taken off the
    // owner's staff budget below.
    const DashboardStaff staff = dashboardStaff(tmStaff_, gs.curSeason);
    for (auto [prefix, score] :
         {std::pair{"coach", staff.coaching}, std::pair{"scout", staff.scouting},
          std::pair{"physio", staff.medical}})
        for (int n = 1; n <= 5; ++n)
            outlet<ImageView>(std::string(prefix) + "Star" + kStarNames[n - 1])
                ->setSymbol(ratingStarImage(n, score));
    setMoney(*outlet<Label>("staffBudgetRem"),
             staffBudgetFigure(season.ownerStfBudget - staff.cost, gs.staffCapOn));
}

// Runs at each appearance of the screen, after the dashboard is refreshed. Without a GM record
// there is nothing to announce.
void MyTeamOverviewVC::announceWaitingAchievements() {
    auto gm = store().first<GenMan>();
    if (!gm) return;
    // A blank key names no achievement: it is dropped unannounced rather than given an empty
    // banner of its own.
    if (std::any_of(gm->achieveNew.begin(), gm->achieveNew.end(),
                    [](const std::string& k) { return k.empty(); })) {
        // The write is made only when a blank key was found, so an ordinary visit leaves the store
        // alone.
        store().write([](WriteTx& tx) {
            if (GenMan* g = tx.first<GenMan>())
                tx.update(*g, [](GenMan& x) { std::erase(x.achieveNew, std::string()); });
        });
        // The record read earlier is a copy that still holds the blanks. Reading it again keeps
        // them out of the count passed to the banner.
        gm = store().first<GenMan>();
    }
    if (!gm->achieveNew.empty()) showAchievementBanner(static_cast<int>(gm->achieveNew.size()));
}

void MyTeamOverviewVC::showAchievementBanner(int n) {
    const auto gm = store().first<GenMan>();
    if (!gm || n < 1) return;
    // The timer erases keys from the stored list while the banner runs. This copy keeps its
    // positions, so slot 1 still finds the second key after the first has left the store.
    const std::vector<std::string> keys = gm->achieveNew;
    // A timer still running from an earlier call would go on changing the same banner and erasing
    // keys beside the new one.
    if (timer_) timer_->invalidate();
    View* banner = outlet<View>("achievementView");
    banner->hidden = true;
    // The time the banner has run, counted tick by tick (the timer may run a copy of its block).
    auto elapsed = std::make_shared<double>(0);
    timer_ = mainRunLoop().scheduleTimer(
        bannerTick, true, [this, keys, n, elapsed, banner](Timer& timer) {
            *elapsed += bannerTick;
            // The slot now showing: about 3 seconds gives 0 and about 9 seconds gives 1. With two
            // achievements, the index reaches 2 after some 16 seconds and the run ends.
            const int index = static_cast<int>(*elapsed / bannerSlot);
            if (index >= n) {
                timer.invalidate();
                banner->hidden = true;
                return;
            }
            // If n is larger than the number of keys, the extra slots show empty texts instead of
            // reading past the end.
            const auto at = static_cast<std::size_t>(index);
            const auto [title, description] = at < keys.size()
                                                  ? achievementTexts(keys[at])
                                                  : std::pair<std::string, std::string>{};
            outlet<Label>("achievementTitle")->text = title;
            outlet<Label>("achievementDets")->text = description;
            banner->hidden = false;
            // One key leaves the waiting list at the first tick of each slot.
            const auto waiting = store().first<GenMan>();
            // After slot index has begun, n - index - 1 keys should remain. With n = 3, the first
            // tick finds 3 waiting against 2 and erases one; the next finds 2 and returns. A key
            // thus leaves only once its own slot starts, and those not reached wait for the next
            // visit.
            if (!waiting || n - index - 1 >= static_cast<int>(waiting->achieveNew.size())) return;
            store().write([&](WriteTx& tx) {
                GenMan* g = tx.first<GenMan>();
                // The count is checked again on the record the write itself will change. The front
                // key goes, which matches the order in which the slots are shown.
                if (!g || n - index - 1 >= static_cast<int>(g->achieveNew.size())) return;
                tx.update(*g, [](GenMan& x) { x.achieveNew.erase(x.achieveNew.begin()); });
            });
        });
}

}  // namespace ostrel
