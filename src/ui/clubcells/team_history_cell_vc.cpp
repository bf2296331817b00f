/*
 * Draws one line of a club's season table or, with the header flag, the heads above it. One
 * constructor builds both kinds from the same column table, so heads and values line up. Only the
 * value kind fills the outlets, and configureHistorySeason writes through them, so it must not be
 * called on a header cell. That method looks the season's record up in the store and sets or
 * clears each text and the cup, because a reused cell still holds its last row.
 */
#include "ui/clubcells/team_history_cell_vc.h"

#include <array>

#include "league/season_label.h"
#include "records/game_state.h"
#include "store/store.h"
#include "ui/look/cell_layout.h"

namespace ostrel {
namespace {

// By playoff status: out, the wildcard round ... the final, champion.
constexpr std::array<const char*, 6> kPlayoffLabels = {"Missed",     "Wildcard",    "Division",
                                                       "Conference", "Champs Bowl", "Champions"};

// The columns: outlet (or head), its title in the header, its width (0: the rest).
struct HistoryColumn {
    const char* name;
    const char* head;
    double width;
};
// The constructor pairs these entries by index with its outlets array, so a column added or moved
// here needs the same change there.
constexpr HistoryColumn kHistoryColumns[] = {
    {"sznLabel", "SEASON", 64},
    {"regRecLabel", "RECORD", 0},
    {"playoffLabel", "PLAYOFFS", 86},
    {"rankLabel", "RANK", 40},
};
constexpr double cupSide = 22;

}  // namespace

TeamHistoryCellVC::TeamHistoryCellVC(bool header)
    : TableViewCell(header ? "historyHeaderCell" : "historyCell") {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().spacing = 6;
    layout().padding = Insets::symmetric(4, 10);
    selectable = false;
    Label** outlets[] = {&sznLabel, &regRecLabel, &playoffLabel, &rankLabel};
    for (std::size_t i = 0; i < std::size(kHistoryColumns); ++i) {
        const HistoryColumn& column = kHistoryColumns[i];
        Label* label = cellLabel(*this, header ? std::string(column.name) + "Head" : column.name,
                                 header ? 11 : 13, header || i == 0, i == 0 ? "left" : "center");
        // RECORD alone has width 0 and so takes the space the fixed columns leave.
        if (column.width > 0)
            label->layout().width = column.width;
        else
            label->layout().grow = 1;
        if (header)
            label->text = column.head;
        else
            *outlets[i] = label;
    }
    ImageView* cup = squareImage(*this, header ? "bowlHead" : "bowlLabel", cupSide);
    if (!header) bowlLabel = cup;
}

void TeamHistoryCellVC::configureHistorySeason(const TeamNew& club, int row) {
    // With an initialSeason of 2024, row 3 gives 2024 + 3 - 1 = 2026.
    const Int season = gameState().initialSeason + row - 1;
    sznLabel->text = sznYearLabel(season);
    const auto record = store().first<SeasonRecord>(field(&SeasonRecord::season) == season &&
                                                    field(&SeasonRecord::teamIden) == club.iden);
    backgroundColor = Color::named(row % 2 == 1 ? "CustomWhite" : "ThemeVeryLightGray");
    if (!record) {
        regRecLabel->text.clear();
        playoffLabel->text.clear();
        rankLabel->text.clear();
        bowlLabel->clear();
        return;
    }
    regRecLabel->text = record->recordText();
    // A season still being played has no final rank yet.
    const bool finished = record->rank != 0;
    // The status is the index: 0 reads "Missed", 5 "Champions". at() throws on a status outside 0
    // to 5 instead of reading past the labels.
    playoffLabel->text =
        finished ? kPlayoffLabels.at(static_cast<std::size_t>(record->playoffStatus)) : "";
    rankLabel->text = finished ? std::to_string(record->rank) : "";
    if (record->rank == 1)
        bowlLabel->setImage("031-cup");
    else
        bowlLabel->clear();
}

}  // namespace ostrel
