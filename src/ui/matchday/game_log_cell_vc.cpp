/*
 * Provides one cell class with three faces: a play of the log, the header of the team comparison
 * and one row of that comparison. The constructor builds only the views of the chosen face, so
 * each configure method may be called only on a cell of its own face. For comparisons, a stored
 * game and the live engine's figures are both reduced to ComparisonTotals, which comparisonRow
 * turns into texts and bar values that showComparison scales. Cells are reused, so configuring a
 * play must settle the colours and icons left by the row before.
 */
#include "ui/matchday/game_log_cell_vc.h"

#include <algorithm>

#include "core/format.h"
#include "records/players.h"
#include "store/store.h"

namespace ostrel {
namespace {

Label* addLabel(View& parent, const std::string& name, double size = 12, bool bold = false) {
    auto* label = parent.add<Label>(name);
    label->font = Font::system(size, bold);
    return label;
}

View* addRow(View& parent, const std::string& name) {
    auto* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().spacing = 6;
    row->layout().align = "center";
    return row;
}

// How a row without a player looks, by its kind: the first matching line counts.
struct NoPlayerLook {
    const char* background;
    const char* highlight;
    Symbol symbol;  // none removes the icon
    std::optional<Color> tint;
};

}  // namespace

// In each pair index 0 is the away club and 1 the home club. Turnovers add interceptions thrown
// and fumbles lost, and penalties add those on defence and on offence.
ComparisonTotals ComparisonTotals::of(const GameNew& g) {
    ComparisonTotals t;
    t.passYards = {g.aPassYards, g.hPassYards};
    t.rushYards = {g.aRushYards, g.hRushYards};
    t.passAtts = {g.aPassAtts, g.hPassAtts};
    t.rushAtts = {g.aRushAtts, g.hRushAtts};
    t.thirdDownComp = {g.aThirdDownComp, g.hThirdDownComp};
    t.thirdDownAtts = {g.aThirdDownAtt, g.hThirdDownAtt};
    t.turnovers = {g.aIntThrown + g.aFumbleLost, g.hIntThrown + g.hFumbleLost};
    t.penaltyCount = {g.aPenCountDef + g.aPenCountOff, g.hPenCountDef + g.hPenCountOff};
    t.penaltyYards = {g.aPenYdsDef + g.aPenYdsOff, g.hPenYdsDef + g.hPenYdsOff};
    t.timePoss = {g.aTimePoss, g.hTimePoss};
    return t;
}

// Makes the same totals from the live figures, where the first index is the statistic and the
// second the club. Any change to how a total is put together has to be made in both overloads, or
// a game would compare differently live and afterwards.
ComparisonTotals ComparisonTotals::of(const std::array<std::array<Int, 2>, teamStatCount>& s) {
    auto pair = [&](TeamStat key) { return s[static_cast<std::size_t>(key)]; };
    auto sum = [&](TeamStat a, TeamStat b) {
        return std::array<Int, 2>{pair(a)[0] + pair(b)[0], pair(a)[1] + pair(b)[1]};
    };
    ComparisonTotals t;
    t.passYards = pair(TeamStat::PassYards);
    t.rushYards = pair(TeamStat::RushYards);
    t.passAtts = pair(TeamStat::PassAtts);
    t.rushAtts = pair(TeamStat::RushAtts);
    t.thirdDownComp = pair(TeamStat::ThirdDownComp);
    t.thirdDownAtts = pair(TeamStat::ThirdDownAtts);
    t.turnovers = sum(TeamStat::IntsThrown, TeamStat::FumbleLost);
    t.penaltyCount = sum(TeamStat::DefPenaltyCount, TeamStat::OffPenaltyCount);
    t.penaltyYards = sum(TeamStat::DefPenaltyYards, TeamStat::OffPenaltyYards);
    t.timePoss = pair(TeamStat::TimePoss);
    return t;
}

// Works out one row for both clubs, with the text to show and a separate number for the bar's
// length. Rows 1 to 7 have cases of their own; any other number gives possession time, which the
// table asks for as row 8.
ComparisonRow comparisonRow(const ComparisonTotals& t, int row) {
    ComparisonRow out;
    for (std::size_t side = 0; side < 2; ++side) {
        const Int yards = t.passYards[side] + t.rushYards[side];
        auto plain = [&](Int value) {
            out.text[side] = std::to_string(value);
            out.bar[side] = static_cast<double>(value);
        };
        // Takes a figure already multiplied by ten, so integer division upstream keeps one
        // decimal: 56 gives a bar value of 5.6.
        auto tenths = [&](Int value, const std::string& suffix) {
            out.text[side] = tenthsText(value) + suffix;
            out.bar[side] = static_cast<double>(value) / 10;
        };
        switch (row) {
            case 1:
                out.name = "Total Yds", plain(yards);
                break;
            case 2:
                out.name = "Pass Yds", plain(t.passYards[side]);
                break;
            case 3:
                out.name = "Rush Yds", plain(t.rushYards[side]);
                break;
            case 4:
                out.name = "Yds/Play";
                // With 350 yards on 62 plays, 3500 / 62 is 56, so 5.6 yards a play; the rest is
                // cut off, not rounded. The lower bound of 1 avoids dividing by zero before the
                // first play.
                tenths(yards * 10 / std::max<Int>(t.passAtts[side] + t.rushAtts[side], 1), "");
                break;
            case 5:
                out.name = "3rd Down %";
                // The factor 1000 is a percentage in tenths: 5 of 12 gives 416, or 41.6 percent.
                // No attempts gives 0.
                tenths(t.thirdDownComp[side] * 1000 / std::max<Int>(t.thirdDownAtts[side], 1), "%");
                break;
            case 6:
                out.name = "T/O Lost", plain(t.turnovers[side]);
                break;
            case 7:
                out.name = "Pen Yds";
                // The text shows count and yards, as in "6 - 45", but the bar can carry one number
                // and takes the yards.
                out.text[side] = std::to_string(t.penaltyCount[side]) + " - " +
                                 std::to_string(t.penaltyYards[side]);
                out.bar[side] = static_cast<double>(t.penaltyYards[side]);
                break;
            default:
                out.name = "Poss Time";
                // Possession is kept in seconds: 1835 is split into 30 minutes and 35 seconds,
                // while the bar uses the seconds as they are.
                out.text[side] = clockText(t.timePoss[side] / 60, t.timePoss[side] % 60);
                out.bar[side] = static_cast<double>(t.timePoss[side]);
        }
    }
    return out;
}

GameLogCellVC::GameLogCellVC(Face face)
    : TableViewCell(face == Face::Play            ? "playCell"
                    : face == Face::CompareHeader ? "gameStatsCellHeader"
                                                  : "gameStatsCell") {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().spacing = 6;
    layout().padding = Insets::symmetric(4, 8);
    if (face == Face::Play) {
        // The play's background is the cell itself, so colouring logBg colours the whole row.
        logBg = this;
        logPossTmCol = add<View>("logPossTmCol");
        logPossTmCol->layout().width = 4;
        logPossTmCol->layout().height = 56;
        playerFace = add<FaceStack>("playerFace", "player", 44, 44, true);
        playerInjImg = add<ImageView>("playerInjImg");
        playerInjImg->setSymbol("cross.circle.fill");
        playerInjImg->tintColor = Color::named("RatRed");
        View* text = add<View>("logText");
        text->layout().grow = 1;
        View* top = addRow(*text, "logTop");
        logTime = addLabel(*top, "logTime", 11, true);
        logDownPoss = addLabel(*top, "logDownPoss", 11);
        logDownPoss->layout().grow = 1;
        logAwayTm = addLabel(*top, "logAwayTm", 11);
        logAwayScore = addLabel(*top, "logAwayScore", 11, true);
        logHomeScore = addLabel(*top, "logHomeScore", 11, true);
        logHomeTm = addLabel(*top, "logHomeTm", 11);
        // A play's line runs on to the next line where it does not fit, as its detail does.
        View* middle = addRow(*text, "logMiddle");
        middle->layout().wrap = true;
        logPlayType = addLabel(*middle, "logPlayType", 13, true);
        logPlayYards = addLabel(*middle, "logPlayYards", 13);
        logPlayOutcome = addLabel(*middle, "logPlayOutcome", 13, true);
        logPlyrHighlight = addLabel(*middle, "logPlyrHighlight", 12);
        logDetail = addLabel(*text, "logDetail", 11);
        logDetail->numberOfLines = 0;
        logPlyrStats = addLabel(*text, "logPlyrStats", 11);
    } else if (face == Face::CompareHeader) {
        layout().justify = "between";
        awayTmName = addLabel(*this, "awayTmName", 14, true);
        homeTmName = addLabel(*this, "homeTmName", 14, true);
    } else {
        awayTmStat = addLabel(*this, "awayTmStat", 12, true);
        awayTmStat->layout().width = 56;
        awayTmProg = add<ProgressView>("awayTmProg");
        statName = addLabel(*this, "statName", 12);
        statName->alignment = "center";
        statName->layout().width = 80;
        homeTmProg = add<ProgressView>("homeTmProg");
        homeTmStat = addLabel(*this, "homeTmStat", 12, true);
        homeTmStat->layout().width = 56;
        homeTmStat->alignment = "right";
        for (ProgressView* bar : {awayTmProg, homeTmProg}) {
            bar->layout().grow = 1;
            bar->layer().cornerRadius = 4;
            bar->trackTintColor = Color::named("CustomThemeLightGray");
        }
    }
}

// Writes the log's texts, then takes one of two ways: a play with a known player shows his face in
// his club's colours, any other shows an icon chosen by the kind of play. Both ways set the
// background, the highlight text and the injury mark, since the cell may last have shown the other
// kind.
void GameLogCellVC::configurePlayRow(const GameLogNew& log, const GameColors& colors) {
    logTime->text = log.timeOnClock;
    logDownPoss->text = log.downPosition;
    logAwayTm->text = log.awayTm;
    logHomeTm->text = log.homeTm;
    logAwayScore->text = log.awayTmScore;
    logHomeScore->text = log.homeTmScore;
    logDetail->text = log.playDetail;
    logPlyrStats->text = log.playerStats;
    logPlayType->text = log.playType;
    logPlayYards->text = log.yardChange;
    logPlayOutcome->text = log.outcome;
    const bool awayHasBall = log.possTm == log.awayTm;
    // A kickoff is drawn in the colour of the club that kicks.
    const bool awayBar = log.playType == "KICKOFF" ? !awayHasBall : awayHasBall;
    logPossTmCol->backgroundColor = awayBar ? colors.teamColorOne : colors.teamColorTwo;
    // Puts TOUCHDOWN in the leading label and the kind of play in the outcome's place. It must
    // come after both texts are set and after the kickoff test, which reads the log and not the
    // labels.
    if (log.outcome == "TOUCHDOWN") std::swap(logPlayType->text, logPlayOutcome->text);

    // An empty identifier skips the store. One that is no longer found also gives no player, and
    // the row is then drawn as one without a player.
    const auto player = log.playerIden.empty()
                            ? std::nullopt
                            : store().first<PlayerNew>(field(&PlayerNew::iden) == log.playerIden);
    const auto& parts = playerFace->parts();
    if (player) {
        logPlyrHighlight->text = player->shortName();
        playerFace->showAppearance(player->appearance, 8);
        const bool away = player->team == log.awayTm;
        playerFace->shirtBase()->setImage("shirtBase");
        playerFace->neckBase()->setImage("neckBase");
        playerFace->shirtBase()->tintColor = away ? colors.teamColorOne : colors.teamColorTwo;
        playerFace->neckBase()->tintColor =
            away ? colors.teamColorOneText : colors.teamColorTwoText;
        // The way without a player may have tinted this part for its icon, and a reused cell would
        // carry that tint into the face.
        parts[7]->tintColor.reset();
        const char* background = "ThemeVeryLightGray";
        // The order decides where two conditions hold: an injury row is red even if its outcome is
        // SUCCESS, and a time row stays grey whatever its outcome.
        if (log.logType == "Injury")
            background = "ThemeLightRed";
        else if (log.logType == "Time")
            background = "ThemeVeryLightGray";
        else if (log.outcome == "TOUCHDOWN" || log.outcome == "SUCCESS" || log.playType == "SAFETY")
            background = "ThemeLightGreen";
        else if (log.outcome == "MISSED")
            background = "ThemeLightRed";
        logBg->backgroundColor = Color::named(background);
        playerInjImg->hidden = log.logType != "Injury";
        return;
    }
    playerInjImg->hidden = true;
    clearPlayerFace(*playerFace);
    NoPlayerLook look{"ThemeVeryLightGray", "", "", std::nullopt};
    // A penalty is tested first and so wins over the log's type. The last two cases are reached
    // only by a 2PT ATTEMPT, as the test before them takes every other kind of play; there any
    // outcome but SUCCESS is red.
    if (log.playType == "PENALTY")
        look = {"ThemeLightOrange", "Penalty Flag", "flag.fill", Color::named("ThemeOrange")};
    else if (log.logType == "Time")
        look = {"ThemeVeryLightGray", "", "clock.badge.exclamationmark",
                Color::named("ThemeLightGray")};
    else if (log.playType != "2PT ATTEMPT")
        look = {"ThemeVeryLightGray", "", "", std::nullopt};
    else if (log.outcome == "SUCCESS")
        look = {"ThemeLightGreen", "", "2.circle", Color::systemLightGray()};
    else
        look = {"ThemeLightRed", "", "2.circle", Color::named("ThemeLightGray")};
    logBg->backgroundColor = Color::named(look.background);
    logPlyrHighlight->text = look.highlight;
    // The icon is shown in the same face part whose tint the player's way resets, and it is
    // cleared where the look has no symbol.
    if (!look.symbol.empty())
        parts[7]->setSymbol(look.symbol);
    else
        parts[7]->clear();
    // Every look with a symbol also brings a tint, so a tint left in place here belongs to a part
    // without an icon.
    if (look.tint) parts[7]->tintColor = look.tint;
}

// On a dark screen both names are white. Otherwise the display colours are used, which fall back
// to the text colour for a club whose fill is white.
void GameLogCellVC::showHeader(const std::string& away, const std::string& home,
                               const GameColors& colors) {
    awayTmName->text = away;
    homeTmName->text = home;
    const bool dark = colors.dark;
    awayTmName->textColor = dark ? Color::white() : colors.awayDisplay();
    homeTmName->textColor = dark ? Color::white() : colors.homeDisplay();
}

void GameLogCellVC::configureCompareHeader(const GameNew& game, const GameColors& colors) {
    showHeader(game.teamAway, game.teamHome, colors);
}

void GameLogCellVC::configureLiveCompareHeader(const std::array<std::string, 2>& names,
                                               const GameColors& colors) {
    showHeader(names[0], names[1], colors);
}

void GameLogCellVC::showComparison(const ComparisonTotals& totals, const GameColors& colors,
                                   int row) {
    const ComparisonRow shown = comparisonRow(totals, row);
    statName->text = shown.name;
    awayTmStat->text = shown.text[0];
    homeTmStat->text = shown.text[1];
    // Both bars are measured against the larger value: 300 and 150 yards fill 1.0 and 0.5. The
    // floor of 1 avoids dividing zero by zero when neither club has anything yet.
    const double divisor = std::max({shown.bar[0], shown.bar[1], 1.0});
    // A loss of yards can make the value negative, and it is then shown as an empty bar while the
    // text keeps the sign.
    awayTmProg->progress = std::max(shown.bar[0], 0.0) / divisor;
    homeTmProg->progress = std::max(shown.bar[1], 0.0) / divisor;
    awayTmProg->progressTintColor = colors.awayDisplay();
    homeTmProg->progressTintColor = colors.homeDisplay();
}

void GameLogCellVC::configureGameComparison(const GameNew& game, const GameColors& colors,
                                            int row) {
    showComparison(ComparisonTotals::of(game), colors, row);
}

// Differs from the stored game's method only in where the totals come from, so both share the
// scaling and colours of showComparison.
void GameLogCellVC::configureLiveComparison(
    const std::array<std::array<Int, 2>, teamStatCount>& stats, const GameColors& colors, int row) {
    showComparison(ComparisonTotals::of(stats), colors, row);
}

}  // namespace ostrel
