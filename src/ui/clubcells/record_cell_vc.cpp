/*
 * Builds and fills the rows for champions, Hall-of-Fame members and record holders. The reuse
 * identifier picks a prototype in the constructor, which builds the labels and images of that
 * prototype and leaves the outlets of the others null. A configure method must therefore be called
 * on a cell of its own prototype: configureChampion, configureRecord, or one of the two
 * Hall-of-Fame methods, which share a layout. Champion and record rows look up clubs, season
 * records or players themselves, while the Hall-of-Fame rows work from the member passed in.
 */
#include "ui/clubcells/record_cell_vc.h"

#include <algorithm>

#include "core/format.h"
#include "league/season_label.h"
#include "records/team.h"
#include "store/store.h"
#include "tables/league_layout.h"
#include "tables/stats.h"
#include "ui/look/cell_layout.h"
#include "ui/look/club_shirt.h"
#include "ui/look/hall_of_fame_texts.h"
#include "ui/look/list_texts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// Ties a reuse identifier to the layout it builds; several identifiers may lead to the same one.
struct PrototypeRow {
    std::string_view reuseIdentifier;
    RecordCellVC::Prototype prototype;
};
// "hofCell" is the between-phase page's name for the Hall-of-Fame row.
constexpr PrototypeRow kPrototypes[] = {
    {"ChampsCell", RecordCellVC::Prototype::Champion},
    {"HOFCell", RecordCellVC::Prototype::HallOfFame},
    {"hofCell", RecordCellVC::Prototype::HallOfFame},
    {"RecordCell", RecordCellVC::Prototype::Record},
};

// The comparison is exact, including case, which is why "HOFCell" and "hofCell" each need an
// entry. The table is searched from the top and the first match wins.
RecordCellVC::Prototype prototypeOf(const std::string& reuseIdentifier) {
    for (const PrototypeRow& row : kPrototypes)
        if (row.reuseIdentifier == reuseIdentifier) return row.prototype;
    OSTREL_FATAL("no history row cell prototype " + reuseIdentifier);
}

// Hall-of-Fame members wear the Hall's colour.
Color hallOfFameColor() {
    return uiColor(colorFromList(teamColors("HOF")));
}

// A column that takes the width left over in its row and centres its lines vertically. All three
// layouts put their main texts in one.
View* textColumn(View& parent, const std::string& name) {
    auto* column = parent.add<View>(name);
    column->layout().grow = 1;
    column->layout().spacing = 1;
    column->layout().justify = "center";
    return column;
}

}  // namespace

// The parameter has been moved into the base class by the time prototype_ is set, so the
// identifier is read back through the base's accessor. Taking it from the parameter could look up
// an empty string.
RecordCellVC::RecordCellVC(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)), prototype_(prototypeOf(this->reuseIdentifier())) {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().padding = Insets::symmetric(6, 10);
    layout().spacing = 10;
    switch (prototype_) {
        case Prototype::Champion:
            buildChampion();
            break;
        case Prototype::HallOfFame:
            buildHallOfFame();
            break;
        case Prototype::Record:
            buildRecord();
            break;
    }
}

void RecordCellVC::buildChampion() {
    // The badge overlays its children, so the club name added after the circle lies on it.
    View* badge = cellStack(*this, "champBadge", Axis::Overlay);
    badge->layout().width = badge->layout().height = 44;
    tmBgColor = squareImage(*badge, "tmBgColor", 44);
    tmBgColor->setSymbol("circle.fill");
    tmName = cellLabel(*badge, "tmName", 12, true, "center");
    tmName->textColor = Color::white();
    View* text = textColumn(*this, "champText");
    yrChamps = cellLabel(*text, "yrChamps", 15, true);
    tmChamps = cellLabel(*text, "tmChamps", 13, false);
    tmLose = cellLabel(*text, "tmLose", 12, false);
    // The score is added to the cell and not to the text column, which places it beside the three
    // lines of text.
    gmResult = cellLabel(*this, "gmResult", 12, true, "right");
}

void RecordCellVC::buildHallOfFame() {
    layout().align = "start";
    addPlayerFace(*this, 56, 64);
    // The Hall's own shirt, whoever the member played for.
    playerShirtBase->setImage("shirtBase");
    // The shirt and neck are dressed once, here, because neither Hall-of-Fame configure method
    // touches them again; they change only the face.
    playerShirtBase->tintColor = hallOfFameColor();
    playerNeckBase->setImage("neckBase");
    playerNeckBase->tintColor = Color::white();
    View* text = textColumn(*this, "hofText");
    View* top = text->add<View>("hofTop");
    top->layout().axis = Axis::Horizontal;
    top->layout().justify = "between";
    playerName = cellLabel(*top, "playerName", 15, true);
    playerName->minimumScaleFactor = kNameMinimumScale;
    playerPoints = cellLabel(*top, "playerPoints", 13, true, "right");
    View* career = text->add<View>("hofCareer");
    career->layout().axis = Axis::Horizontal;
    career->layout().spacing = 8;
    playerYears = cellLabel(*career, "playerYears", 12, true);
    playerPick = cellLabel(*career, "playerPick", 12, false);
    playerAwards = cellLabel(*text, "playerAwards", 12, false);
    playerStats = cellLabel(*text, "playerStats", 12, false);
    playerTeams = cellLabel(*text, "playerTeams", 11, false);
    playerTeams->numberOfLines = 0;
}

void RecordCellVC::buildRecord() {
    addPlayerFace(*this, 56, 64);
    View* text = textColumn(*this, "recordText");
    plyrName = cellLabel(*text, "plyrName", 15, true);
    plyrName->minimumScaleFactor = kNameMinimumScale;
    plyrRecordType = cellLabel(*text, "plyrRecordType", 12, false);
    plyrRecordStat = cellLabel(*text, "plyrRecordStat", 14, true);
    plyrRecordDetail = cellLabel(*text, "plyrRecordDetail", 12, false);
}

// Shared by the Hall-of-Fame and record rows. The check stops a call on a champion row, whose
// layout never adds a face.
void RecordCellVC::showFace(const std::vector<std::string>& appearance) {
    OSTREL_CHECK(playerFace, "the cell's prototype has no face");
    playerFace->showAppearance(appearance, 8);
}

// The winner's name decides the branch, with "Tie" standing for a level final. Both branches set
// the same four outlets, so a reused row keeps no club from an earlier season.
void RecordCellVC::configureChampion(const GameNew& game, int row) {
    const std::string winner = game.winnerName();
    const std::string season = std::to_string(game.season);
    wiredOutlet(yrChamps, "yrChamps").text = season + " Champions";
    wiredOutlet(gmResult, "gmResult").text = game.teamAway + " " + std::to_string(game.aPoints) +
                                             " vs " + std::to_string(game.hPoints) + " " +
                                             game.teamHome;
    if (winner == "Tie") {
        // A final left level crowned nobody.
        wiredOutlet(tmBgColor, "tmBgColor").tintColor = Color::systemLightGray();
        wiredOutlet(tmName, "tmName").text = "-";
        wiredOutlet(tmChamps, "tmChamps").text = "No champion";
        wiredOutlet(tmLose, "tmLose").text = "Tied final";
    } else {
        const TeamNew club = teamNamed(winner);
        // Both the name and the season are needed to find the record, since a club can have one
        // for each season it played. If none is found the name stands alone, without brackets.
        const auto record =
            store().first<SeasonRecord>(field(&SeasonRecord::teamName) == winner &&
                                        field(&SeasonRecord::season) == game.season);
        wiredOutlet(tmBgColor, "tmBgColor").tintColor = uiColor(club.primaryColor());
        wiredOutlet(tmName, "tmName").text = winner;
        wiredOutlet(tmChamps, "tmChamps").text =
            winner + (record ? " (" + record->recordText() + ")" : std::string());
        wiredOutlet(tmLose, "tmLose").text = "vs " + game.loserName();
    }
    backgroundColor = rowShade(row);
}

// The row index does double duty: it selects the scope of the record and the shade of the row. The
// scope also decides what the detail line says.
void RecordCellVC::configureRecord(const GameStat& stat, const std::string& category, int row) {
    const auto holder = store().first<PlayerNew>(field(&PlayerNew::iden) == stat.playerIden);
    // The clamp keeps the index within the three scopes, so row 5 reads entry 2, the career title.
    const std::size_t scope = static_cast<std::size_t>(std::clamp(row, 0, 2));
    wiredOutlet(plyrRecordType, "plyrRecordType").text = std::string(recordScopes[scope]);
    wiredOutlet(plyrRecordStat, "plyrRecordStat").text =
        formatWithCommas(stat.statValue(recordCategoryKeys[category])) + " " + category;
    if (!holder) {
        // A holder no longer in the league: the record stands without his face.
        OSTREL_CHECK(playerFace, "the cell's prototype has no face");
        playerFace->clearFace();
        // The row may have shown another holder before, so the club dress is replaced along with
        // the face.
        dressInClub(*playerFace, std::nullopt);
        wiredOutlet(plyrName, "plyrName").text = "-";
    } else {
        showFace(holder->appearance);
        // An induction year of 1 or more marks a member of the Hall, who wears its shirt in place
        // of his club's. Anything lower falls through to the current club.
        if (holder->hofInductYear >= 1) {
            playerShirtBase->setImage("shirtBase");
            playerShirtBase->tintColor = hallOfFameColor();
            playerNeckBase->setImage("HOF-Jersey");
            // This neck image carries no tint, unlike the plain "neckBase" of the Hall-of-Fame
            // rows, so a tint left from an earlier holder has to be removed.
            playerNeckBase->tintColor.reset();
        } else {
            dressInClub(*playerFace, clubNamed(holder->team));
        }
        wiredOutlet(plyrName, "plyrName").text = holder->forename + " " + holder->surname;
    }

    // Game and season details come from the stat itself and survive a missing holder. The career
    // span needs the holder's draft and retirement years, so without him the text stays empty.
    std::string detail;
    if (row == 0) {
        detail = stat.team + " vs " + stat.oppo + " (Wk " + std::to_string(stat.week) + " - " +
                 sznYearLabel(stat.season) + ")";
    } else if (row == 1) {
        detail = stat.team + " (" + sznYearLabel(stat.season) + ")";
    } else if (holder) {
        // A retirement year below 1 means he is still playing, and the span ends in "Current".
        detail =
            sznYearLabel(holder->draftSeason) + " - " +
            (holder->retireYear < 1 ? std::string("Current") : sznYearLabel(holder->retireYear));
    }
    // Written even when empty, which clears the detail of the row's previous record.
    wiredOutlet(plyrRecordDetail, "plyrRecordDetail").text = detail;
    backgroundColor = rowShade(row);
}

void RecordCellVC::configureHofPlayer(const PlayerNew& player, int row) {
    showFace(player.appearance);
    wiredOutlet(playerPoints, "playerPoints").text = hofPointsText(player.hofPoints);
    wiredOutlet(playerName, "playerName").text = player.shortName();
    // The span ends the year before induction: drafted in 2024 and inducted in 2036 reads
    // "2024-2035".
    wiredOutlet(playerYears, "playerYears").text =
        std::to_string(player.draftSeason) + "-" + std::to_string(player.hofInductYear - 1);
    wiredOutlet(playerPick, "playerPick").text = hofPickText(player);
    wiredOutlet(playerAwards, "playerAwards").text = hofAwardsText(player);
    wiredOutlet(playerStats, "playerStats").text = careerStatLine(player);
    wiredOutlet(playerTeams, "playerTeams").text = playerClubsText(player);
    backgroundColor = rowShade(row);
}

// Fills the same outlets as configureHofPlayer, so a reused row can change between player and
// coach without leftovers.
void RecordCellVC::configureHofStaff(const StaffNew& staff, int row) {
    showFace(staff.appearance);
    wiredOutlet(playerPoints, "playerPoints").text = hofPointsText(staff.hofPoints);
    wiredOutlet(playerName, "playerName").text = staff.forename + " " + staff.surname;
    // Here the span runs to the induction year itself: a start in 2024 and induction in 2036 reads
    // "2024-2036".
    wiredOutlet(playerYears, "playerYears").text =
        std::to_string(staff.startYear) + "-" + std::to_string(staff.hofInductYear);
    // Coaches have no draft pick, so the pick's place names the role.
    wiredOutlet(playerPick, "playerPick").text = "Head Coach";
    wiredOutlet(playerAwards, "playerAwards").text = staffAwardsText(staff);
    wiredOutlet(playerStats, "playerStats").text = staffRecordText(staff);
    wiredOutlet(playerTeams, "playerTeams").text = staffClubsText(staff);
    backgroundColor = rowShade(row);
}

}  // namespace ostrel
