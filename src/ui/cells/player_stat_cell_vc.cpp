/*
 * Builds and fills the table rows for a player's figures in one statistics category, the
 * category's heading, and a club's cap seasons with their head and explanation. The constructor
 * creates only the labels its prototype needs, so the other outlets stay null and a configure
 * method may run only on a cell built as the matching prototype. For statistics, statCategoryCell
 * dequeues a cell by name and passes the line on; the cell then looks up the player in the store
 * and takes its four texts from statFigures. A cap row instead adds up the club's contracts from
 * the store each time it is filled.
 */
#include "ui/cells/player_stat_cell_vc.h"

#include <cstdlib>
#include <type_traits>

#include "core/format.h"
#include "league/season_label.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "store/projected_reads.h"
#include "store/store.h"
#include "ui/look/cell_layout.h"
#include "ui/look/club_shirt.h"
#include "ui/look/list_texts.h"

namespace ostrel {
namespace {

struct CategoryHead {
    const char* title;
    // Same order as the four texts statFigures returns for the category, since both are written
    // into details by index.
    std::array<const char*, 4> columns;
};
// Indexed by the value of Prototype, so the names must stay in the order of that enum:
// Prototype::Cap is 3 and picks "capCell".
constexpr const char* kPrototypeNames[] = {"playerHeaderCell", "playerStatCell", "capHeaderCell",
                                           "capCell", "capCellExplainer"};

// The cap table's columns, equally wide: the outlet and its head in the table's first row.
struct CapColumn {
    // The head row adds "Head" to this name, so "salLabel" becomes "salLabelHead" there.
    const char* name;
    const char* head;
};
// Paired by index with the outlets array in buildCap, which also sets how many entries are read.
// Add, remove or move a column in both places together.
constexpr CapColumn kCapColumns[] = {
    {"sznLabel", "SEASON"},  {"salLabel", "SALARY"},  {"bonLabel", "BONUS"},  {"deadLabel", "DEAD"},
    {"carryLabel", "CARRY"}, {"spaceLabel", "SPACE"}, {"drftReq", "(DRAFT)"},
};
// Puts the sum in configureCapSeason into words, so a change to that formula needs a change here.
constexpr const char* kCapExplainer =
    "Salaries and bonuses are the contracts signed for each season. Space is the cap, plus the "
    "space carried over, less dead money, salaries and bonuses. The money in brackets is kept "
    "back for the rookie contracts of the draft picks.";

// Indexed by category, which is also the table section. The order must match the cases of
// statFigures: DEFENSE stands at 3 and case 3 returns tackles and sacks.
constexpr CategoryHead kCategoryHeads[statCategoryCount] = {
    {"PASSING", {"PASS", "YDS", "TD/INT", "RAT"}}, {"RUSHING", {"ATT", "YDS", "TD", "AVG"}},
    {"RECEIVING", {"REC", "YDS", "TD", "AVG"}},    {"DEFENSE", {"", "TKL", "TFL", "SACK"}},
    {"TURNOVER", {"FUM", "FF", "REC", "INT"}},     {"KICKING", {"", "FG", "LONG", "XP"}},
    {"PUNTING", {"", "PUNT", "LONG", "AVG"}},      {"KICK RET", {"RET", "YDS", "TD", "AVG"}},
    {"PUNT RET", {"RET", "YDS", "TD", "AVG"}},
};

std::string n(Int v) {
    return std::to_string(v);
}
std::string pair(Int a, Int b) {
    return n(a) + "/" + n(b);
}
// Yards per attempt in whole tenths, truncated: "4.2", "-0.6"; no attempts read 0.0.
std::string perAttempt(Int yards, Int attempts) {
    // Multiplying before dividing keeps the tenth: 89 yards on 21 attempts give 890 / 21 = 42,
    // written "4.2".
    const Int tenths = attempts == 0 ? 0 : yards * 10 / attempts;
    // The sign is written separately because integer division would lose it: -5 yards on 8
    // attempts are -6 tenths, and -6 / 10 is 0. A loss below one tenth truncates to zero and reads
    // "0.0" without a minus.
    const Int t = std::llabs(tenths);
    return std::string(tenths < 0 ? "-" : "") + n(t / 10) + "." + n(t % 10);
}

}  // namespace

// Works on the stored line and the live line alike, so a field read here must exist under the same
// name in both types.
template <class Line>
std::array<std::string, 4> statFigures(const Line& l, int category) {
    switch (category) {
        case 0:
            return {pair(l.passComp, l.passAtt), n(l.passYd), pair(l.passTD, l.passInt),
                    shortestDecimal(l.passerRating())};
        case 1:
            return {n(l.rushAtt), n(l.rushYd), n(l.rushTD), perAttempt(l.rushYd, l.rushAtt)};
        case 2:
            // Catches, not targets, divide the yards. The divisor is at least 1, so 7 yards
            // without a catch read "7.0", where perAttempt given a zero would return "0.0".
            return {pair(l.recComp, l.recTarget), n(l.recYd), n(l.recTD),
                    perAttempt(l.recYd, std::max<Int>(l.recComp, 1))};
        case 3:
            return {"", n(l.defTackle), n(l.defTackleLoss), n(l.defSack)};
        case 4:
            return {n(l.fumbleLost), n(l.defFumbleForced), n(l.defFumbleRecovered), n(l.defInt)};
        case 5:
            return {"", pair(l.fgComp, l.fgAtt), n(l.fgLong), pair(l.patComp, l.patAtt)};
        case 6:
            // The average is in whole yards, truncated: 438 yards on 10 punts read 43. The test
            // for zero punts avoids a division by zero.
            return {"", n(l.puntAtt), n(l.puntLong), n(l.puntAtt == 0 ? 0 : l.puntYd / l.puntAtt)};
        case 7:
            return {n(l.kickReturn), n(l.kickReturnYd), n(l.kickReturnTD),
                    perAttempt(l.kickReturnYd, l.kickReturn)};
        // Category 8, and also any value outside 0 to 7, ends here.
        default:
            return {n(l.puntReturn), n(l.puntReturnYd), n(l.puntReturnTD),
                    perAttempt(l.puntReturnYd, l.puntReturn)};
    }
}
// The template's body is in this source file, so other files can link only against the line types
// instantiated here. A new line type needs its own entry.
template std::array<std::string, 4> statFigures(const GameStat&, int);
template std::array<std::string, 4> statFigures(const GameStatTemp&, int);

PlayerStatCellVC::PlayerStatCellVC(Prototype prototype)
    : TableViewCell(kPrototypeNames[static_cast<std::size_t>(prototype)]) {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().spacing = 6;
    layout().padding = Insets::symmetric(2, 8);
    switch (prototype) {
        case Prototype::StatHeader:
        case Prototype::Stat:
            buildStat(prototype == Prototype::StatHeader);
            break;
        case Prototype::CapHeader:
        case Prototype::Cap:
            buildCap(prototype == Prototype::CapHeader);
            break;
        // This text never changes, so it is set while building and the cell needs no configure
        // call.
        case Prototype::CapExplainer: {
            Label* note = add<Label>("capExplainer");
            note->font = Font::system(11);
            note->textColor = Color::named("CustomDarkGray");
            note->numberOfLines = 0;
            note->layout().grow = 1;
            note->text = kCapExplainer;
            selectable = false;
            break;
        }
    }
}

// The header has a title where a player's row has face, position and name. Both then get the same
// four labels of equal width, which keeps the headings above their figures.
void PlayerStatCellVC::buildStat(bool header) {
    if (header) {
        statTitle = add<Label>("statTitle");
        statTitle->font = Font::system(12, true);
        statTitle->layout().grow = 1;
    } else {
        addPlayerFace(*this, 32, 32);
        playerPos = add<Label>("playerPos");
        playerPos->font = Font::system(11, true);
        playerPos->layout().width = 30;
        playerID = add<Label>("playerID");
        playerID->font = Font::system(12);
        playerID->layout().grow = 1;
        // A long name takes a second line beside the four figures, and a word too wide for it a
        // smaller size, rather than losing its end.
        playerID->numberOfLines = 2;
        playerID->minimumScaleFactor = kNameMinimumScale;
    }
    const char* names[] = {"detailOne", "detailTwo", "detailThree", "detailFour"};
    for (std::size_t i = 0; i < details.size(); ++i) {
        details[i] = add<Label>(names[i]);
        details[i]->font = Font::system(11, header);
        details[i]->alignment = "center";
        // As wide as the widest heading ("TD/INT"): the name has the rest.
        details[i]->layout().width = 43;
    }
}

void PlayerStatCellVC::buildCap(bool header) {
    layout().spacing = 2;
    selectable = false;
    // Addresses of the member pointers, so that one loop can create each label and store it in its
    // outlet.
    Label** outlets[] = {&sznLabel,   &salLabel,   &bonLabel, &deadLabel,
                         &carryLabel, &spaceLabel, &drftReq};
    for (std::size_t i = 0; i < std::size(outlets); ++i) {
        const CapColumn& column = kCapColumns[i];
        Label* label = add<Label>(header ? std::string(column.name) + "Head" : column.name);
        label->font = Font::system(header ? 10 : 11, header || i == 0);
        label->textColor = Color::named("CustomDarkGray");
        label->alignment = "center";
        label->layout().grow = 1;
        // Head labels get their fixed text now and are not stored. The outlets therefore stay null
        // on a head cell, and configureCapSeason would dereference null there.
        if (header)
            label->text = column.head;
        else
            *outlets[i] = label;
    }
}

// The category is used as an index without a check, so it must lie between 0 and statCategoryCount
// - 1.
void PlayerStatCellVC::configureStatHeader(int category) {
    const CategoryHead& head = kCategoryHeads[category];
    statTitle->text = head.title;
    for (std::size_t i = 0; i < details.size(); ++i) details[i]->text = head.columns[i];
    backgroundColor = Color::named("CustomWhite");
}

void PlayerStatCellVC::showPlayer(const std::string& playerIden) {
    const auto player = store().first<PlayerNew>(field(&PlayerNew::iden) == playerIden);
    // A player removed from the league since keeps his line, without a face.
    if (!player) {
        // A reused cell may still show the previous player, so the old texts and face have to be
        // wiped.
        playerPos->text.clear();
        playerID->text.clear();
        clearPlayerFace(*playerFace);
        return;
    }
    playerPos->text = player->position;
    playerID->text = player->shortName();
    playerFace->showAppearance(player->appearance, 8);
    // The shirt follows the team on the player's stored record, not anything in the line being
    // shown.
    dressInClub(*playerFace, clubNamed(player->team));
}

void PlayerStatCellVC::configureStatRow(const GameStat& line, int category, int row) {
    showPlayer(line.playerIden);
    const auto figures = statFigures(line, category);
    for (std::size_t i = 0; i < details.size(); ++i) details[i]->text = figures[i];
    // The heading takes row 0, so the first player is row 1 and gets the gray shade.
    backgroundColor = Color::named(row % 2 == 1 ? "ThemeVeryLightGray" : "CustomWhite");
}

void PlayerStatCellVC::configureLiveStatRow(const GameStatTemp& line, int category, int row) {
    showPlayer(line.playerIden);
    const auto figures = statFigures(line, category);
    for (std::size_t i = 0; i < details.size(); ++i) details[i]->text = figures[i];
    // The shades run the other way round from configureStatRow: the first player, on row 1, is
    // white.
    backgroundColor = Color::named(row % 2 == 1 ? "CustomWhite" : "ThemeVeryLightGray");
}

void PlayerStatCellVC::configureCapSeason(const TeamNew& club, Int season, int row) {
    const GameState& state = gameState();
    // The season's place in each player's yearly lists: the current season is 0, two seasons later
    // is 2. An earlier season has no place there.
    const auto year = static_cast<std::size_t>(season - state.curSeason);
    Int salaries = 0, bonuses = 0;
    // Only the two named fields are requested, so any further player field used in the loop must
    // be added to the list.
    for (const PlayerNew& p :
         fetchProjected<PlayerNew>(field(&PlayerNew::team) == club.name,
                                   projectedFields<PlayerNew>({"salary", "guarantee"}))) {
        // A contract that ends earlier adds nothing: a list of two entries covers places 0 and 1,
        // not 2.
        if (p.salary.size() > year) salaries += p.salary[year];
        if (p.guarantee.size() > year) bonuses += p.guarantee[year];
    }
    const bool current = season == state.curSeason;
    const Int dead = current ? club.deadCap : 0;
    const Int carry = current ? club.capCarry : 0;
    // With a cap of 200 million, 10 carried over, 5 dead, 120 in salaries and 40 in bonuses, 45
    // are left. Later seasons use the same cap amount with no carry or dead money. The draft
    // reserve is shown beside this figure but not deducted from it.
    const Int space = state.salaryCapAmount + carry - dead - salaries - bonuses;
    auto whole = [](Int dollars) { return "$" + millionsWhole(dollars) + "m"; };
    sznLabel->text = sznYearLabelShort(season);
    salLabel->text = whole(salaries);
    bonLabel->text = whole(bonuses);
    deadLabel->text = whole(dead);
    carryLabel->text = whole(carry);
    spaceLabel->text = state.salaryCapOn ? whole(space) : "∞";
    drftReq->text = "(" + whole(draftPickCapReserve(club, season)) + ")";
    backgroundColor = Color::named(row % 2 == 1 ? "CustomWhite" : "ThemeVeryLightGray");
}

// The section is the category and row 0 its heading, so the table needs one row more than the list
// has lines.
template <class Line>
TableViewCell& statCategoryCell(TableView& table, IndexPath indexPath,
                                const std::array<std::vector<Line>, statCategoryCount>& lists) {
    if (indexPath.row == 0) {
        auto& cell = table.dequeue<PlayerStatCellVC>("playerHeaderCell");
        cell.configureStatHeader(indexPath.section);
        return cell;
    }
    auto& cell = table.dequeue<PlayerStatCellVC>("playerStatCell");
    // Row 1 shows entry 0. The row must not go past the list's size, as the access is unchecked.
    const Line& line = lists[static_cast<std::size_t>(indexPath.section)]
                            [static_cast<std::size_t>(indexPath.row - 1)];
    // Decided at compile time, because each configure method takes its own line type.
    if constexpr (std::is_same_v<Line, GameStat>)
        cell.configureStatRow(line, indexPath.section, indexPath.row);
    else
        cell.configureLiveStatRow(line, indexPath.section, indexPath.row);
    return cell;
}
template TableViewCell& statCategoryCell(
    TableView&, IndexPath, const std::array<std::vector<GameStat>, statCategoryCount>&);
template TableViewCell& statCategoryCell(
    TableView&, IndexPath, const std::array<std::vector<GameStatTemp>, statCategoryCount>&);

}  // namespace ostrel
