/*
 * Builds and fills the rows of the league tables: division titles, column titles, standings lines
 * and power ranking lines. The reuse identifier decides in the constructor which layout is built,
 * and outlets of the other layouts stay null, so each configure method belongs to its own kind of
 * row. kColumns drives both the titles and the standings lines, which keeps them aligned, and
 * kPowerKinds selects the rating and ranks of a power line. Shading depends on the current game
 * state, so a row must be configured again after the week or the user's club changes.
 */
#include "ui/clubcells/standings_cell_vc.h"

#include <array>

#include "core/format.h"
#include "core/text_case.h"
#include "records/game_state.h"
#include "store/store.h"
#include "ui/look/cell_layout.h"
#include "ui/look/list_texts.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// The standings line's columns: outlet, title and width (0: the rest of the row).
struct Column {
    // A pointer to member, so that one constant table can serve every cell; it is applied to a
    // particular cell with this->*.
    Label* StandingsCellVC::*outlet;
    const char* name;
    const char* title;
    double width;
};
// The order here is the order on screen. A new column also needs its text set in
// configureStandings, which fills the outlets by name.
constexpr std::array<Column, 7> kColumns{{{&StandingsCellVC::divTeam, "divTeam", "TEAM", 0},
                                          {&StandingsCellVC::divWin, "divWin", "W", 28},
                                          {&StandingsCellVC::divLoss, "divLoss", "L", 28},
                                          {&StandingsCellVC::divTie, "divTie", "T", 28},
                                          {&StandingsCellVC::divPF, "divPF", "PF", 36},
                                          {&StandingsCellVC::divPA, "divPA", "PA", 36},
                                          {&StandingsCellVC::divPCT, "divPCT", "PCT", 46}}};

// Playoff places are shaded once the season's first week has given the standings a meaning.
constexpr Int firstWeekWithPlaces = 2;

// The rating and the ranks a power line shows, by its kind.
struct PowerKind {
    // A null kind matches anything, so that entry has to stay last or it would hide those after
    // it.
    const char* kind;  // nullptr: every other kind (the defence)
    Int TeamRating::*rating;
    const char* ratType;
    Int SeasonRecord::*current;
    Int SeasonRecord::*previous;
};
constexpr PowerKind kPowerKinds[] = {
    {"overall", &TeamRating::overall, "OVR", &SeasonRecord::ovrPower, &SeasonRecord::prevOvrPower},
    {"offense", &TeamRating::offense, "OFF", &SeasonRecord::offPower, &SeasonRecord::prevOffPower},
    {nullptr, &TeamRating::defense, "DEF", &SeasonRecord::defPower, &SeasonRecord::prevDefPower},
};

// Returns the first entry that matches. "offense" stops at the second one, and an unknown kind
// gets the defence figures.
const PowerKind& powerKind(const std::string& kind) {
    for (const PowerKind& k : kPowerKinds)
        if (!k.kind || kind == k.kind) return k;
    // The null entry already ends the loop with a match; this return gives the function a value on
    // its remaining path.
    return kPowerKinds[std::size(kPowerKinds) - 1];
}

}  // namespace

// Writes a win share in the style of league tables: 0.75 becomes ".750" and 0 becomes ".000",
// while a perfect 1 keeps its digit as "1.000".
std::string standingsPctText(double pct) {
    if (pct == 1) return "1.000";
    std::string text = fixedHalfEven(pct, 3);
    // The formatter shows no integer digit: ".750".
    if (text.size() > 1 && text[0] == '0') text.erase(0, 1);
    // A share just under 1 that rounds up starts with "1", not "0", and so keeps its digit too.
    return text;
}

// The identifier is read back from the base class because the parameter has already been moved
// from.
StandingsCellVC::StandingsCellVC(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {
    const std::string& id = this->reuseIdentifier();
    if (id == "StandingsDivTitle")
        buildDivisionTitle();
    else if (id == "StandingsTitle" || id == "StandingsCell")
        buildStandingsColumns(id == "StandingsTitle");
    else if (id == "PowerCell")
        buildPowerRow();
    else
        OSTREL_FATAL("no league table cell prototype " + id);
}

// Serves the title line and the standings lines alike; titles are smaller and bold.
void StandingsCellVC::buildStandingsColumns(bool titles) {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().padding = Insets::symmetric(4, 10);
    for (const Column& column : kColumns) {
        Label* l = cellLabel(*this, column.name, titles ? 11 : 13, titles,
                             column.width > 0 ? "center" : "left");
        if (column.width > 0)
            l->layout().width = column.width;
        else
            l->layout().grow = 1;
        if (titles) {
            l->text = column.title;
        } else {
            // Only standings lines store their labels. On a title line the outlets stay null,
            // because its texts are final once built and configureStandings must not be called on
            // it.
            this->*column.outlet = l;
        }
    }
    if (titles) backgroundColor = Color::named("ThemeVeryLightGray");
}

void StandingsCellVC::buildDivisionTitle() {
    layout().padding = Insets::symmetric(4, 0);
    divNameBg = add<View>("divNameBg");
    divNameBg->layout().grow = 1;
    divNameBg->layout().padding = Insets::symmetric(0, 10);
    divNameBg->layout().justify = "center";
    divNameBg->layer().cornerRadius = 4;
    divNameLabel = cellLabel(*divNameBg, "divNameLabel", 14, true);
    divNameLabel->textColor = Color::white();
}

// Three parts from left to right: rank with its movement below, the club's circle and texts, and
// the rating badge. The outer boxes have a fixed width of 40 and the club text takes the rest.
void StandingsCellVC::buildPowerRow() {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().padding = Insets::symmetric(4, 10);
    layout().spacing = 8;
    View* rank = cellStack(*this, "rankBox", Axis::Vertical);
    rank->layout().width = 40;
    rankNum = cellLabel(*rank, "rankNum", 15, true, "center");
    View* move = cellStack(*rank, "rankMove", Axis::Horizontal);
    move->layout().spacing = 2;
    rankChange = squareImage(*move, "rankChange", 10);
    rankChangeNum = cellLabel(*move, "rankChangeNum", 11, true, "center");
    tmCircle = squareImage(*this, "tmCircle", 30);
    tmCircle->setSymbol("circle.fill");
    View* club = add<View>("clubText");
    club->layout().grow = 1;
    tmName = cellLabel(*club, "tmName", 15, true);
    View* form = club->add<View>("clubForm");
    form->layout().axis = Axis::Horizontal;
    form->layout().spacing = 8;
    tmRecord = cellLabel(*form, "tmRecord", 12, false);
    tmStreak = cellLabel(*form, "tmStreak", 12, true);
    divName = cellLabel(*club, "divName", 11, false);
    View* rating = cellStack(*this, "ratingBox", Axis::Vertical);
    rating->layout().width = 40;
    // A structured binding can only introduce new names, so the pair is copied into the members
    // afterwards.
    auto [circle, figure] = circleBadge(*rating, "ratCircle", "ratNum", 32);
    ratCircle = circle;
    ratNum = figure;
    ratType = cellLabel(*rating, "ratType", 10, true, "center");
}

void StandingsCellVC::configureStandings(const SeasonRecord& record) {
    wiredOutlet(divTeam, "divTeam").text = record.teamName;
    wiredOutlet(divWin, "divWin").text = std::to_string(record.win);
    wiredOutlet(divLoss, "divLoss").text = std::to_string(record.loss);
    wiredOutlet(divTie, "divTie").text = std::to_string(record.tie);
    wiredOutlet(divPF, "divPF").text = std::to_string(record.pointsFor);
    wiredOutlet(divPA, "divPA").text = std::to_string(record.pointsAgainst);
    wiredOutlet(divPCT, "divPCT").text = standingsPctText(record.winPct());

    // A club still in the playoffs, or the one that won them, on green; a wildcard place on
    // amber.
    const char* shade = "CustomWhite";
    // In week 1 every row stays white. From week 2 a status of 1 gives amber and 2 to 5 give
    // green; 0 or anything above 5 stays white.
    if (gameState().curWeek >= firstWeekWithPlaces && record.playoffStatus >= 1 &&
        record.playoffStatus <= 5)
        shade = record.playoffStatus == 1 ? "ThemeLightAmber" : "ThemeLightGreen";
    backgroundColor = Color::named(shade);
    const bool user = record.teamIden == gameState().userTeam.iden;
    for (const Column& column : kColumns) {
        Label* l = this->*column.outlet;
        // The font is set on every call, bold or not, so a reused row loses the bold of the user's
        // club.
        l->font = Font::system(13, user);
        l->textColor = Color::named("CustomDarkGray");
    }
}

void StandingsCellVC::configureDivisionTitle(const std::string& title) {
    layer().masksToBounds = true;
    wiredOutlet(divNameLabel, "divNameLabel").text = upperCase(title);
    // The bar takes the colour of the user's club, whichever division it names.
    wiredOutlet(divNameBg, "divNameBg").backgroundColor =
        uiColor(gameState().userTeam.primaryColor());
}

// The caller supplies the order: the number shown comes from the row index, while the ranks in the
// record serve only to work out the movement.
void StandingsCellVC::configurePowerRank(const SeasonRecord& record, const std::string& kind,
                                         int row) {
    const TeamNew club = teamWithIden(record.teamIden);
    // An empty identifier skips the search, and a search that finds nothing ends the same way,
    // with no rating.
    const std::optional<TeamRating> rating =
        club.rating.iden.empty() ? std::nullopt : store().find<TeamRating>(club.rating.iden);
    const PowerKind& k = powerKind(kind);

    wiredOutlet(rankNum, "rankNum").text = "#" + std::to_string(row + 1);
    wiredOutlet(tmCircle, "tmCircle").tintColor = uiColor(club.primaryColor());
    wiredOutlet(tmName, "tmName").text = club.name;
    wiredOutlet(tmRecord, "tmRecord").text = club.sznRecordText();
    wiredOutlet(tmStreak, "tmStreak").text = club.sznStreakText();
    wiredOutlet(divName, "divName").text = club.division;

    // A club without ratings shows a grey badge and no figure rather than a made-up one.
    wiredOutlet(ratType, "ratType").text = k.ratType;
    if (rating) {
        // The table entry holds a pointer to member, so this reads overall, offense or defense
        // according to the kind.
        const Int value = (*rating).*k.rating;
        wiredOutlet(ratCircle, "ratCircle").tintColor = Color::named(ratingColorName(value));
        wiredOutlet(ratNum, "ratNum").text = std::to_string(value);
    } else {
        wiredOutlet(ratCircle, "ratCircle").tintColor = Color::systemLightGray();
        wiredOutlet(ratNum, "ratNum").text = "-";
    }

    // Rank 1 is the best: a fall in the number is a rise in the table.
    const Int change = record.*k.previous - record.*k.current;
    ImageView& arrow = wiredOutlet(rankChange, "rankChange");
    Label& size = wiredOutlet(rankChangeNum, "rankChangeNum");
    if (change > 0) {
        arrow.setSymbol("arrowtriangle.up.fill");
        arrow.tintColor = size.textColor = Color::named("RatDarkGreen");
        size.text = std::to_string(change);
    } else if (change < 0) {
        arrow.setSymbol("arrowtriangle.down.fill");
        arrow.tintColor = size.textColor = Color::named("RatDarkRed");
        size.text = std::to_string(-change);
    } else {
        // The symbol has to be removed, since a reused row may still show an arrow from another
        // club.
        arrow.clear();
        arrow.tintColor = Color::systemLightGray();
        size.text = "-";
        size.textColor = Color::named("RatAmber");
    }

    // The user's club is green in place of the alternating shade, so its row stands out at any
    // position.
    backgroundColor =
        club.name == gameState().userTeam.name ? Color::named("ThemeLightGreen") : rowShade(row);
}

}  // namespace ostrel
