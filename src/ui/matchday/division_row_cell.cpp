/*
 * Builds a table row from one list of columns: the constructor makes a label for each entry of
 * kColumns, and configureStandings later fills the labels by the same index. A title cell has its
 * texts from construction on, while a club's cell is filled anew for each record it shows. The
 * shared game state supplies the user's club and the current week, which decide the font and the
 * shading.
 */
#include "ui/matchday/division_row_cell.h"

#include <algorithm>
#include <cstdio>

#include "records/game_state.h"

namespace ostrel {
namespace {

struct Column {
    const char* name;
    const char* title;
    double width;  // 0: the rest of the row
};
constexpr std::array<Column, 7> kColumns{{{"teamName", "TEAM", 0},
                                          {"win", "W", 28},
                                          {"loss", "L", 28},
                                          {"tie", "T", 28},
                                          {"pointsFor", "PF", 36},
                                          {"pointsAgainst", "PA", 36},
                                          {"winPct", "PCT", 46}}};
// Before this week a row stays white, whatever playoffStatus holds.
constexpr Int firstWeekWithPlaces = 2;

// The clamp keeps one digit before the point, so the text fits the buffer: 0.5 gives "0.500" and 1
// gives "1.000".
std::string percentText(double pct) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", std::clamp(pct, 0.0, 1.0));
    return text;
}

}  // namespace

DivisionRowCell::DivisionRowCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {
    // Read through the base class because the parameter of the same name has been moved from.
    const bool title = this->reuseIdentifier() == "StandingsTitle";
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().padding = Insets::symmetric(4, 10);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        Label* l = add<Label>(kColumns[i].name);
        l->font = Font::system(title ? 11 : 13, title);
        if (kColumns[i].width > 0) {
            l->layout().width = kColumns[i].width;
            l->alignment = "center";
        } else {
            l->layout().grow = 1;
        }
        if (title) l->text = kColumns[i].title;
        columns[i] = l;
    }
}

void DivisionRowCell::configureStandings(const SeasonRecord& record) {
    // The order must be that of kColumns, since texts and labels are paired by index alone.
    const std::array<std::string, 7> texts{record.teamName,
                                           std::to_string(record.win),
                                           std::to_string(record.loss),
                                           std::to_string(record.tie),
                                           std::to_string(record.pointsFor),
                                           std::to_string(record.pointsAgainst),
                                           percentText(record.winPct())};
    const bool user = record.teamName == gameState().userTeam.name;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i]->text = texts[i];
        // Set for both cases, so that a reused cell that last showed the user's club loses its
        // bold font.
        columns[i]->font = Font::system(13, user);
    }
    const char* shade = "CustomWhite";
    if (gameState().curWeek >= firstWeekWithPlaces) {
        if (record.playoffStatus == 1)
            shade = "ThemeLightAmber";
        else if (record.playoffStatus >= 2 && record.playoffStatus <= 4)
            shade = "ThemeLightGreen";
    }
    backgroundColor = Color::named(shade);
}

}  // namespace ostrel
