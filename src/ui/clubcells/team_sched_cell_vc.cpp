/*
 * Lays out a schedule line or its header, and fills the line from one game as the given club sees
 * it. The constructor returns early for a header and leaves the outlets null, so
 * configureSchedGame is only for the other kind. That method settles a bye first; otherwise it
 * works out which side the club is on, and from that the opponent, his record and which score is
 * shaded. Cells are reused, so the bye path and the game path each reset what the other one
 * changed.
 */
#include "ui/clubcells/team_sched_cell_vc.h"

#include "store/store.h"
#include "ui/look/cell_layout.h"

namespace ostrel {
namespace {
constexpr double weekWidth = 44, scoreWidth = 32;
}  // namespace

TeamSchedCellVC::TeamSchedCellVC(bool header)
    : TableViewCell(header ? "teamScheduleHeader" : "teamScheduleCell") {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().spacing = 6;
    layout().padding = Insets::symmetric(4, 10);
    if (header) {
        selectable = false;
        Label* week = cellLabel(*this, "weekHead", 11, true);
        week->text = "WEEK";
        week->layout().width = weekWidth;
        Label* opponent = cellLabel(*this, "opponentHead", 11, true);
        opponent->text = "OPPONENT";
        opponent->layout().grow = 1;
        // This head spans both scores and the dash between them: 2 * 32 + 24 = 88 wide.
        Label* score = cellLabel(*this, "scoreHead", 11, true, "center");
        score->text = "AWAY - HOME";
        // Wide enough for its text, over the two scores.
        score->layout().width = 2 * scoreWidth + 24;
        return;
    }
    weekNumLabel = cellLabel(*this, "weekNumLabel", 12, true);
    weekNumLabel->layout().width = weekWidth;
    View* opponent = cellStack(*this, "opponentBox", Axis::Horizontal);
    opponent->layout().grow = 1;
    opponent->layout().justify = "start";
    opponent->layout().spacing = 6;
    gameOpponentLabel = cellLabel(*opponent, "gameOpponentLabel", 13, true);
    gameOppoRecord = cellLabel(*opponent, "gameOppoRecord", 11, false);
    auto score = [this](const std::string& name) {
        Label* label = cellLabel(*this, name, 13, true, "center");
        label->layout().width = scoreWidth;
        label->layer().cornerRadius = 4;
        return label;
    };
    aScore = score("aScore");
    scoreDiv = cellLabel(*this, "scoreDiv", 13, false, "center");
    scoreDiv->text = "-";
    hScore = score("hScore");
}

void TeamSchedCellVC::configureSchedGame(const GameNew& game, const TeamNew& club, int row) {
    weekNumLabel->text = "Wk " + std::to_string(game.week);
    backgroundColor = Color::named(row % 2 == 1 ? "CustomWhite" : "ThemeVeryLightGray");
    // The name in teamAway alone marks a bye. It has to be caught before the home test below,
    // which would take "Bye" for an opponent.
    if (game.teamAway == "Bye") {
        aScore->text.clear();
        hScore->text.clear();
        aScore->backgroundColor = hScore->backgroundColor = Color::clear();
        gameOppoRecord->text.clear();
        gameOpponentLabel->text = "BYE";
        gameOpponentLabel->textColor = Color::named("CustomLightGray");
        scoreDiv->hidden = true;
        return;
    }
    // A reused cell may last have shown a bye, with the divider hidden and the opponent in light
    // grey.
    scoreDiv->hidden = false;
    gameOpponentLabel->textColor = Color::named("CustomDarkGray");
    aScore->text = game.complete ? std::to_string(game.aPoints) : "-";
    hScore->text = game.complete ? std::to_string(game.hPoints) : "-";
    // A club name that is not teamHome counts as the away side, so the game must be one of the
    // club's own.
    const bool home = game.teamHome == club.name;
    const std::string& opponent = home ? game.teamAway : game.teamHome;
    gameOpponentLabel->text = (home ? "vs " : "@ ") + opponent;
    // The opponent is found by name; if the store has no such club, the record stays empty and the
    // rest of the line is still drawn.
    const auto other = store().first<TeamNew>(field(&TeamNew::name) == opponent);
    gameOppoRecord->text = other ? "(" + other->sznRecordText() + ")" : "";
    // Points from the club's side: for a home club in a game of 17 away and 24 home, mine is 24
    // and theirs 17, so hScore turns green and aScore stays grey. Level points leave both boxes
    // the same grey.
    const Int mine = home ? game.hPoints : game.aPoints;
    const Int theirs = home ? game.aPoints : game.hPoints;
    const char* shade = mine > theirs   ? "ThemeLightGreen"
                        : mine < theirs ? "ThemeLightRed"
                                        : "CustomThemeLightGray";
    (home ? hScore : aScore)->backgroundColor = Color::named(shade);
    (home ? aScore : hScore)->backgroundColor = Color::named("CustomThemeLightGray");
}

}  // namespace ostrel
