/*
 * Turns a club's season record or a player's line into one row of a statistics table. A text
 * function picks five figures by side and segment and formats them, and a configure method passes
 * them with a name to show, which fills the labels made in the constructor. An empty figure tells
 * show to hide that column. The user's club, read from the game state, decides which rows are
 * highlighted.
 */
#include "ui/league/stats_cell_vc.h"

#include <cmath>

#include "core/format.h"
#include "records/game_state.h"
#include "store/store.h"
#include "ui/look/cell_layout.h"
#include "ui/look/list_texts.h"

namespace ostrel {
namespace {

// Tenths of `value` per one of `n`, the divisor at least 1.
std::string perItem(Int value, Int n) { return tenthsText(value * 10 / std::max<Int>(n, 1)); }
// Made of attempted in tenths of a per cent: 17 of 20 -> "85.0".
std::string rate(Int made, Int attempts) {
    // Multiplying before dividing keeps the tenth that integer division would drop, and the
    // divisor of at least 1 covers a kicker without attempts.
    return tenthsText(made * 1000 / std::max<Int>(attempts, 1));
}
// Cut to a whole per cent: 2 of 3 is 200 / 3, shown as "66%".
std::string percent(Int made, Int attempts) {
    return std::to_string(made * 100 / std::max<Int>(attempts, 1)) + "%";
}
std::string clock(Int seconds) { return clockText(seconds / 60, seconds % 60); }
std::string num(Int v) { return std::to_string(v); }
std::string grouped(Int v) { return formatWithCommas(v); }

}  // namespace

// Ties count as games, and a club yet to play counts as having one, so no average divides by zero.
// Over 3 games, 1000 yards become 10000 / 3 = 3333 tenths a game. On each side, a segment other
// than 0 and 1 gives the last view.
std::array<std::string, 5> teamStatTexts(const SeasonRecord& r, int side, int segment) {
    const Int games = std::max<Int>(r.win + r.loss + r.tie, 1);
    auto perGame = [&](Int v) { return perItem(v, games); };
    switch (side) {
        case 0:
            if (segment == 0)
                return {perGame(r.totalYardsFor), perGame(r.pointsFor), perGame(r.turnoverOff),
                        perGame(r.penYdsOff), clock(r.timeOfPoss / games)};
            if (segment == 1)
                return {perGame(r.passYardsFor), perItem(r.passYardsFor, r.passPlaysOff),
                        num(r.passTDOff), num(r.passIntOff), num(r.passSackOff)};
            return {perGame(r.rushYardsFor), perItem(r.rushYardsFor, r.rushPlaysOff),
                    num(r.rushTDOff), num(r.rushFumOff), num(r.rushTFLOff)};
        // With 2 games and 3700 seconds of possession, segment 0 shows (7200 - 3700) / 2 = 1750
        // seconds, or 29 minutes 10.
        case 1:
            // The defence's clock is the opponents' possession: an hour a game less the club's.
            if (segment == 0)
                return {perGame(r.totalYardsAgainst), perGame(r.pointsAgainst),
                        perGame(r.turnoverDef), perGame(r.penYdsDef),
                        clock((games * 3600 - r.timeOfPoss) / games)};
            if (segment == 1)
                return {perGame(r.passYardsAgainst), perItem(r.passYardsAgainst, r.passPlaysDef),
                        num(r.passTDDef), num(r.passIntDef), num(r.passSackDef)};
            return {perGame(r.rushYardsAgainst), perItem(r.rushYardsAgainst, r.rushPlaysDef),
                    num(r.rushTDDef), num(r.rushFumDef), num(r.rushTFLDef)};
        // Any side but 0 and 1 lands here. In the kick and return views the counts are averaged
        // per game, but the yards per kick.
        default:
            if (segment == 0)
                return {num(r.fgMade), rate(r.fgMade, r.fgAtt), num(r.fgLong), num(r.patMade),
                        rate(r.patMade, r.patAtt)};
            if (segment == 1)
                return {perGame(r.puntMade), perItem(r.puntYardsKick, r.puntMade),
                        perGame(r.kickoffMade), perItem(r.kickoffYardsKick, r.kickoffMade),
                        num(r.returnTDKick)};
            return {perGame(r.puntReceived), perItem(r.puntYardsReturn, r.puntReceived),
                    perGame(r.kickoffReceived), perItem(r.kickoffYardsReturn, r.kickoffReceived),
                    num(r.returnTDReturn)};
    }
}

std::array<std::string, 5> leaderStatTexts(const GameStat& s, int side, int segment) {
    const std::string fp = grouped(static_cast<Int>(std::trunc(s.fantasyPoints)));
    switch (side) {
        case 0:
            if (segment == 0)
                return {fp, grouped(s.passYd), grouped(s.recYd), grouped(s.rushYd),
                        num(s.passTD + s.rushTD + s.recTD)};
            if (segment == 1)
                return {fp, grouped(s.passYd), grouped(s.rushYd),
                        num(s.passTD + s.rushTD) + "/" + num(s.passInt),
                        shortestDecimal(s.passerRating())};
            return {fp, grouped(s.recComp), grouped(s.recYd), grouped(s.rushYd),
                    num(s.recTD + s.rushTD) + "/" + num(s.fumbleLost)};
        case 1: {
            // Segments 1 and 2 show tackles for loss in the fourth column, where the other
            // segments show interceptions.
            const bool line = segment == 1 || segment == 2;
            return {fp, num(s.defTackle), num(s.defSack), num(line ? s.defTackleLoss : s.defInt),
                    num(s.defFumbleForced)};
        }
        // The blank first text makes show hide that column. Points count 3 for a field goal and 1
        // for an extra point: 20 and 30 give 90.
        default:
            if (segment == 0)
                return {"", fp, percent(s.fgComp, s.fgAtt), percent(s.patComp, s.patAtt),
                        num(s.fgComp * 3 + s.patComp)};
            return {grouped(s.puntReturn), grouped(s.puntReturnYd), grouped(s.kickReturn),
                    grouped(s.kickReturnYd), num(s.puntReturnTD + s.kickReturnTD)};
    }
}

StatsCellVC::StatsCellVC() : TableViewCell("StatsCell") {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().padding = Insets::symmetric(4, statRowMargin);
    statTeam = cellLabel(*this, "statTeam", 11, false);
    statTeam->layout().grow = 1;
    // A long name with its club takes a second line, and a smaller size when two are too few,
    // rather than losing its end.
    statTeam->numberOfLines = 2;
    statTeam->minimumScaleFactor = kNameMinimumScale;
    for (std::size_t i = 0; i < stat.size(); ++i) {
        stat[i] = cellLabel(*this, "stat" + std::to_string(i), 11, false, "center");
        stat[i]->layout().width = statColumnWidth;
    }
}

// Sets text, visibility, font, colours and background on each call, so a cell filled again keeps
// nothing of its former row. The user's own row is bold, and its green replaces the row shade.
void StatsCellVC::show(const std::string& name, const std::array<std::string, 5>& figures,
                       bool user, int row) {
    backgroundColor = user ? Color::named("ThemeLightGreen") : rowShade(row);
    statTeam->text = name;
    // A column left blank (the kickers' first) gives its room to the name.
    for (std::size_t i = 0; i < stat.size(); ++i) {
        stat[i]->text = figures[i];
        stat[i]->hidden = figures[i].empty();
    }
    for (Label* l : {statTeam, stat[0], stat[1], stat[2], stat[3], stat[4]}) {
        l->font = Font::system(11, user);
        l->textColor = Color::named("CustomDarkGray");
    }
}

void StatsCellVC::configureTeamStats(const SeasonRecord& record, int side, int segment, int row) {
    show(record.teamName, teamStatTexts(record, side, segment),
         record.teamIden == gameState().userTeam.iden, row);
}

// Name and highlight follow the player's present club, so one who has moved is lit by where he is
// now. A row whose player is gone is not lit, even if its line was recorded for the user's club.
void StatsCellVC::configureLeaderRow(const GameStat& stat, int side, int segment, int row) {
    // A line whose player is gone shows the club it was recorded for.
    const std::optional<PlayerNew> player = store().find<PlayerNew>(stat.playerIden);
    const std::string name =
        player ? player->shortName() + " (" + player->team + ")" : "(" + stat.team + ")";
    show(name, leaderStatTexts(stat, side, segment),
         player && player->team == gameState().userTeam.name, row);
}

}  // namespace ostrel
