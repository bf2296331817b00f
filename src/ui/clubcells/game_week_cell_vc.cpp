/*
 * Builds and fills one row for a game: the away side, the home side, then a label for week and
 * season. The constructor creates the labels once, and each configure method overwrites their
 * texts for the game it is given. Both methods go through showScores for names, points and result
 * colours, then add their own texts and row shading. Only configureWeekGame reads the clubs'
 * records and the user's club, at the time of the call.
 */
#include "ui/clubcells/game_week_cell_vc.h"

#include "records/game_state.h"
#include "records/team.h"

namespace ostrel {
namespace {

// The score is added to the row itself, not to the side's box, so it keeps its fixed 36 width
// while the box grows.
std::tuple<Label*, Label*, Label*> addSide(View& row, const std::string& side, bool home) {
    auto* box = row.add<View>(side + "Side");
    box->layout().axis = Axis::Horizontal;
    box->layout().grow = 1;
    box->layout().spacing = 6;
    box->layout().align = "center";
    box->layout().justify = home ? "end" : "start";
    auto* team = box->add<Label>(side + "Team");
    auto* record = box->add<Label>(side + "Record");
    record->font = Font::system(11);
    auto* score = row.add<Label>(side + "Score");
    score->alignment = "center";
    score->layout().width = 36;
    score->layer().cornerRadius = 4;
    // The order must match the std::tie calls in the constructor: all three are Label*, so a swap
    // would still compile.
    return {record, team, score};
}

}  // namespace

GameWeekCellVC::GameWeekCellVC() : TableViewCell("gamecell") {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().spacing = 6;
    layout().padding = Insets::symmetric(4, 10);
    std::tie(AwRecord, AwTeam, AwScore) = addSide(*this, "Aw", false);
    std::tie(HmRecord, HmTeam, HmScore) = addSide(*this, "Hm", true);
    scoriWkYr = add<Label>("scoriWkYr");
    scoriWkYr->font = Font::system(11);
}

void GameWeekCellVC::showScores(const GameNew& game) {
    AwTeam->text = game.teamAway;
    HmTeam->text = game.teamHome;
    AwScore->text = std::to_string(game.aPoints);
    HmScore->text = std::to_string(game.hPoints);
    if (game.complete) {
        // Each side is shaded from its own view: at 24-17 the 24 turns green and the 17 red, while
        // 20-20 makes both amber.
        auto shade = [](Int mine, Int theirs) {
            if (mine == theirs) return Color::named("ThemeLightAmber");
            return Color::named(mine > theirs ? "ThemeLightGreen" : "ThemeLightRed");
        };
        AwScore->backgroundColor = shade(game.aPoints, game.hPoints);
        HmScore->backgroundColor = shade(game.hPoints, game.aPoints);
        AwScore->textColor = HmScore->textColor = Color::named("CustomBlack");
    } else {
        AwScore->backgroundColor = HmScore->backgroundColor = Color::named("ThemeLightGray");
        AwScore->textColor = HmScore->textColor = Color::black();
    }
}

void GameWeekCellVC::configureWeekGame(const GameNew& game) {
    AwRecord->text = "(" + teamNamed(game.teamAway).sznRecordText() + ")";
    HmRecord->text = "(" + teamNamed(game.teamHome).sznRecordText() + ")";
    showScores(game);
    const std::string& user = gameState().userTeam.name;
    if (game.teamHome == user || game.teamAway == user) {
        backgroundColor = Color::named("CustomThemeLightGray");
        const bool home = game.teamHome == user;
        (home ? HmTeam : AwTeam)->font = Font::system(13, true);
        (home ? HmScore : AwScore)->font = Font::system(13, true);
    } else {
        backgroundColor = Color::named("CustomWhite");
        // A reused row may still carry the bold of the user's game, so all four labels return to
        // the plain font.
        for (Label* label : {AwTeam, AwScore, HmTeam, HmScore}) label->font = Font::system(13);
    }
}

void GameWeekCellVC::configureScoriGame(const GameNew& game, int row) {
    showScores(game);
    // The records are emptied because the row may have shown some before.
    AwRecord->text.clear();
    HmRecord->text.clear();
    scoriWkYr->text = "Wk " + std::to_string(game.week) + " - " + std::to_string(game.season);
    backgroundColor = Color::named(row % 2 == 1 ? "CustomThemeLightGray" : "CustomWhite");
}

}  // namespace ostrel
