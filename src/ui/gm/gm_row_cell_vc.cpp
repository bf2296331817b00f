/*
 * Lays out and fills the rows of the GM office's table. The constructor builds the labels of one
 * of two layouts, chosen by the reuse identifier, and the configure method of that layout writes a
 * season or an achievement into them. The header and the season rows run through the same list of
 * columns, so a title stays above its figures.
 */
#include "ui/gm/gm_row_cell_vc.h"

#include <array>

#include "records/game_state.h"
#include "ui/gm/gm_career.h"
#include "ui/look/achievement_texts.h"
#include "ui/look/cell_layout.h"
#include "ui/look/list_texts.h"

namespace ostrel {
namespace {

// The career row's columns: outlet, title and width (0: the rest of the row).
struct SeasonColumn {
    // A pointer to the member, so that one loop can fill the different outlets of a cell.
    Label* GMRowCellVC::*outlet;
    const char* name;
    const char* title;
    double width;
};
// The order here is the order on the screen. The seven fixed widths add up to 230, and SEASON
// grows into what is left of the row.
constexpr std::array<SeasonColumn, 8> seasonColumns{{
    {&GMRowCellVC::divTeam, "divTeam", "SEASON", 0},
    {&GMRowCellVC::divWin, "divWin", "W", 26},
    {&GMRowCellVC::divLoss, "divLoss", "L", 26},
    {&GMRowCellVC::divTie, "divTie", "T", 24},
    {&GMRowCellVC::divPF, "divPF", "PF", 36},
    {&GMRowCellVC::divPA, "divPA", "PA", 36},
    {&GMRowCellVC::divPCT, "divPCT", "PCT", 44},
    {&GMRowCellVC::rank, "rank", "RANK", 38},
}};

void seasonColumnsInto(View& row, bool titles, GMRowCellVC* cell) {
    row.layout().axis = Axis::Horizontal;
    row.layout().align = "center";
    row.layout().padding = Insets::symmetric(4, 10);
    for (const SeasonColumn& column : seasonColumns) {
        Label* l = cellLabel(row, column.name, titles ? 11 : 13, titles,
                             column.width > 0 ? "center" : "left");
        if (column.width > 0)
            l->layout().width = column.width;
        else
            l->layout().grow = 1;
        if (titles) l->text = column.title;
        // The header passes no cell: its labels hold fixed titles and need no outlet to be filled
        // through later.
        if (cell) cell->*column.outlet = l;
    }
}

}  // namespace

GMRowCellVC::GMRowCellVC(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) {
    // Read back from the base class, since the parameter of the same name has been moved from.
    const std::string& id = this->reuseIdentifier();
    if (id == "StandingsCell") {
        seasonColumnsInto(*this, false, this);
    } else if (id == "AchieveCell") {
        layout().axis = Axis::Horizontal;
        layout().align = "center";
        layout().padding = Insets::symmetric(6, 12);
        layout().spacing = 10;
        achImg = squareImage(*this, "achImg", 26);
        View* text = add<View>("achText");
        text->layout().grow = 1;
        achTitle = cellLabel(*text, "achTitle", 14, true);
        achSub = cellLabel(*text, "achSub", 12, false);
        achSub->numberOfLines = 2;
    } else {
        OSTREL_FATAL("no GM row prototype " + id);
    }
}

// Playoff games count in the row's record, while the screen's totals keep them apart. With 11-6 in
// the regular season and 2-1 in the playoffs the row shows 13 wins and 7 losses, and without ties
// the percentage is 13 / 20 = 0.650.
void GMRowCellVC::configureGMSeason(const GenManSeason& season, int row) {
    const Int wins = season.regWin + season.playoffWin;
    const Int losses = season.regLoss + season.playoffLoss;
    wiredOutlet(divTeam, "divTeam").text = std::to_string(season.season) + " (" + season.team + ")";
    wiredOutlet(divWin, "divWin").text = std::to_string(wins);
    wiredOutlet(divLoss, "divLoss").text = std::to_string(losses);
    wiredOutlet(divTie, "divTie").text = std::to_string(season.regTie);
    wiredOutlet(divPF, "divPF").text = std::to_string(season.pointsFor);
    wiredOutlet(divPA, "divPA").text = std::to_string(season.pointsAgainst);
    wiredOutlet(divPCT, "divPCT").text = careerPctText(wins, losses, season.regTie);
    // A season still being played has no final rank yet.
    wiredOutlet(rank, "rank").text =
        season.season < gameState().curSeason ? "#" + std::to_string(season.rank) : "-";
    backgroundColor = rowShade(row);
}

// Section and row index the catalogue without a check, so they must come from the table's own
// counts.
void GMRowCellVC::configureAchievement(const GenMan& gm, int section, int row) {
    const std::string& key = achievementSections()[static_cast<std::size_t>(section)]
                                 .keys[static_cast<std::size_t>(row)];
    const auto [title, description] = achievementTexts(key);
    wiredOutlet(achTitle, "achTitle").text = title;
    wiredOutlet(achSub, "achSub").text = description;
    ImageView& image = wiredOutlet(achImg, "achImg");
    // Both branches set symbol and tint, so a cell used again for another row keeps nothing of the
    // earlier one.
    if (achievementHeld(gm, section, row)) {
        image.setSymbol("checkmark.circle.fill");
        image.tintColor = Color::named("RatDarkGreen");
    } else {
        image.setSymbol("questionmark.circle.fill");
        image.tintColor = Color::named("ThemeLightGray");
    }
}

void addGMSeasonHeader(View& parent, const std::string& name) {
    View* header = parent.add<View>(name);
    header->backgroundColor = Color::named("ThemeVeryLightGray");
    seasonColumnsInto(*header, true, nullptr);
}

}  // namespace ostrel
