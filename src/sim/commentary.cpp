// The play-by-play of a resolved play: its row with headline words and a generated sentence,
// the club statistics of the play and the counters of the players who took part.
#include <algorithm>
#include <cstdlib>
#include <list>
#include <span>

#include "core/random.h"
#include "sim/game_engine.h"

namespace ostrel {

namespace {

using Words = std::span<const std::string_view>;

// One of the phrases, uniformly; a single phrase takes no draw.
std::string oneOf(Words words) {
    // At least one phrase is needed: with an empty list there would be nothing to index. Each
    // table below has one or more.
    const auto count = static_cast<Int>(words.size());
    const auto index = count == 1 ? 0 : randomBelow(count);
    return std::string(words[static_cast<std::size_t>(index)]);
}

constexpr std::string_view runDirections[] = {"up the middle", "outside the numbers",
                                              "straight up the gut"};
constexpr std::string_view jetSweep[] = {"out wide on the jet sweep"};
constexpr std::string_view runTouchdowns[] = {"bundles into the endzone", "runs in untouched",
                                              "pushes forward into the endzone"};
constexpr std::string_view jetSweepTouchdown[] = {
    "takes it into the endzone untouched on the jet sweep"};
constexpr std::string_view fumbleManners[] = {"punched loose", "stripped away", "picked up"};
constexpr std::string_view strips[] = {"punches the ball loose from", "strips the ball away from",
                                       "strikes the arm of"};
constexpr std::string_view interceptedThrows[] = {"Wild", "Loose", "Poor"};
constexpr std::string_view catches[] = {"routine", "great", "superb"};
constexpr std::string_view completedThrows[] = {"Great", "Bullet", "Accurate"};
constexpr std::string_view catchPlaces[] = {"in the open", "in tight coverage", "on the sideline"};
constexpr std::string_view catchOutOfBounds[] = {"on the sideline and out of bounds"};
constexpr std::string_view misses[] = {"aimed at", "floating over the head of", "falling short of",
                                       "dropped by"};
constexpr std::string_view sackEnds[] = {"brings him down for a loss", "flattens him for a loss"};
constexpr std::string_view missSides[] = {"to the left", "to the right"};
// The touchback and fair-catch phrases start with a space because they are joined straight to the
// returner's name; the tables above leave the spacing to the sentence.
constexpr std::string_view kickoffTouchbacks[] = {
    " lets the kickoff bounce in the endzone for a touchback",
    " watches the kickoff fly through the endzone. Touchback",
    " catches the kickoff and takes a knee in the endzone for a touchback."};

constexpr std::string_view puntTouchbacks[] = {
    " lets the punt roll into the endzone for a touchback",
    " watches the kickoff just land in the endzone. Touchback"};
constexpr std::string_view fairCatches[] = {
    " calls for a fair catch", " chooses not to return the punt and calls for a fair catch"};

// The participants of the play, with a blank stand-in for each absent role: what is added to a
// stand-in is lost.
class PlayLines {
  public:
    explicit PlayLines(const Participants& participants) : participants_(participants) {}
    // Gives the participant's own line where the role is filled, so additions reach his game
    // totals. Otherwise a blank is made on first use and remembered for the role, so asking twice
    // gives the same one. Callers can therefore add to any role without a null check.
    GameStatTemp& operator[](Role role) {
        if (GameStatTemp* line = participants_[role]) return *line;
        GameStatTemp*& blank = blanks_[static_cast<std::size_t>(role)];
        if (!blank) blank = &storage_.emplace_back();
        return *blank;
    }

  private:
    const Participants& participants_;
    // One slot per role, pointing into storage_, whose elements keep their addresses as more are
    // added.
    std::array<GameStatTemp*, roleCount> blanks_{};
    std::list<GameStatTemp> storage_;  // unlike a deque, allocates nothing while empty
};

// The writer of one play's row.
struct PlayWriter {
    GameEngine& e;
    PlayLines& lines;
    GameLogNew& row;
    // Indexes of the two clubs: recordPlay passes possessionIdx and the other one. On a punt or
    // kickoff off is the kicking club, and after a turnover it is still the club that lost the
    // ball.
    Int off;
    Int def;

    Int& stat(TeamStat key, Int side) { return e.teamStat(key, side); }
    // The row is about one of two players, each with even chance.
    const GameStatTemp& eitherOf(const GameStatTemp& a, const GameStatTemp& b) {
        return randomBelow(2) == 0 ? a : b;
    }
    void about(const GameStatTemp& line) {
        row.playerIden = line.playerIden;
        rowPlayer = line.playerIden.empty() ? nullptr : &line;  // a stand-in counts as blank
    }
    // Points into the participants or into lines, so it is good only while both live. It stays
    // null when no writer calls about, as in twoPointTry, and recordPlay then uses a blank
    // summary.
    const GameStatTemp* rowPlayer = nullptr;

    void twoPointTry();
    void run();
    void kick();
    void punt();
    void kickoff();
    void pass();
};

// Fills in the row only: a try at two points adds nothing to club or player statistics and names
// no player. touchdownFlag alone decides between success and miss.
void PlayWriter::twoPointTry() {
    row.downPosition = "2PT Attempt";
    row.playType = "2PT ATTEMPT";
    row.yardChange = "";
    row.outcome = e.touchdownFlag ? "SUCCESS" : "MISSED";
    const std::string& team = e.gameTeamNames[static_cast<std::size_t>(off)];
    if (e.curPlayType == PlayType::rush)
        row.playDetail =
            e.touchdownFlag ? team + " successfully run in the 2 point attempt"
                            : team + " go for 2, but can't the run is stopped short of the endzone";
    else
        row.playDetail = e.touchdownFlag ? team + " successfully convert the 2 point attempt"
                                         : team + " go for 2, but can't get into the endzone";
}

void PlayWriter::run() {
    GameStatTemp& carrier = lines[Role::rushRun];
    GameStatTemp& tackler = lines[Role::rushTackle];
    GameStatTemp& blocker = lines[Role::rushBlock];
    stat(TeamStat::RushAtts, off) += 1;
    if (e.possessionChangeFlag) {
        // Without a fumble only the attempt is counted, and the row keeps what recordPlay put in
        // it.
        if (!e.fumbleFlag) return;
        stat(TeamStat::FumbleLost, off) += 1;
        carrier.rushAtt += 1;
        carrier.rushYd += e.playYards + e.turnoverReturnYards;
        carrier.fumbleLost += 1;
        // One defender gets the tackle, the forced fumble and the recovery, and any return is told
        // as his.
        tackler.defTackle += 1;
        tackler.defFumbleForced += 1;
        tackler.defFumbleRecovered += 1;
        about(tackler);
        row.playType = "FUMBLE";
        const std::string manner = oneOf(fumbleManners);
        if (e.touchdownFlag) {
            stat(TeamStat::DefTDs, def) += 1;
            tackler.defTD += 1;
            row.outcome = "TOUCHDOWN";
            row.playDetail = "Def Touchdown. Fumble from " + carrier.playerName +
                             " as the ball is " + manner + " by " + tackler.playerName +
                             " and returned for a touchdown";
        } else {
            row.outcome = "TURNOVER";
            row.playDetail = "Fumble from " + carrier.playerName + " as the ball is " + manner +
                             " by " + tackler.playerName + " and and returned for " +
                             std::to_string(e.turnoverReturnYards) + " yards";
        }
        return;
    }

    stat(TeamStat::RushYards, off) += e.playYards;
    carrier.rushAtt += 1;
    carrier.rushYd += e.playYards;
    row.playType = "Rush";
    // A receiver carrying the ball makes it a jet sweep, which has phrase tables of its own. They
    // hold one phrase each, so oneOf takes no draw for them.
    const bool jetSweepCarrier = carrier.playerPos == "WR";
    // The order of the tests matters: the touchdown comes before the plain gain, since a scoring
    // run has gained yards too and would otherwise be told as tackled.
    if (e.playYards < 0) {
        // For the club a safety takes the place of a tackle for loss, but the tackler and the
        // blocker get theirs in both cases.
        if (e.safetyFlag)
            stat(TeamStat::DefSafety, def) += 1;
        else
            stat(TeamStat::TFLAgainst, off) += 1;
        tackler.defTackle += 1;
        tackler.defTackleLoss += 1;
        blocker.offTFL += 1;
        about(eitherOf(carrier, tackler));
        // Drawn ahead of the safety test, as both sentences name the direction.
        const std::string direction = oneOf(runDirections);
        if (e.safetyFlag) {
            row.outcome = "SAFETY";
            row.playDetail = carrier.playerName + " is tackled by " + tackler.playerName +
                             " in his own endside after a run " + direction + ". That's a safety!";
        } else {
            row.playDetail = carrier.playerName + " runs " + direction +
                             ", but is stopped before line of scrimmage by " + tackler.playerName;
        }
    } else if (e.touchdownFlag) {
        // The tackler gets nothing here, unlike in the other three outcomes.
        stat(TeamStat::RushTDs, off) += 1;
        carrier.rushTD += 1;
        row.outcome = "TOUCHDOWN";
        about(carrier);
        row.playDetail = carrier.playerName + " " +
                         oneOf(jetSweepCarrier ? Words(jetSweepTouchdown) : Words(runTouchdowns)) +
                         " for a touchdown";
    } else if (e.playYards > 0) {
        tackler.defTackle += 1;
        row.playType = std::string(playOutcomeWord(e.curPlayType));
        about(carrier);
        row.playDetail = std::to_string(e.playYards) + " yards gained on the play as " +
                         carrier.playerName + " runs " +
                         oneOf(jetSweepCarrier ? Words(jetSweep) : Words(runDirections)) +
                         ", tackled by " + tackler.playerName;
    } else {
        tackler.defTackle += 1;
        row.playType = std::string(playOutcomeWord(e.curPlayType));
        about(eitherOf(carrier, tackler));
        row.playDetail = carrier.playerName + " runs " +
                         oneOf(jetSweepCarrier ? Words(jetSweep) : Words(runDirections)) +
                         ", but is stopped by " + tackler.playerName;
    }
}

void PlayWriter::kick() {
    GameStatTemp& kicker = lines[Role::fgKicker];
    about(kicker);
    // An extra point and a field goal are the same play type, told apart by tryPendingFlag. The
    // try returns early, so it never reaches the field goal's attempts or longest kick.
    if (e.tryPendingFlag) {
        stat(TeamStat::PATAtts, off) += 1;
        row.downPosition = "PAT";
        row.playType = "PAT";
        kicker.patAtt += 1;
        if (e.fieldGoalGoodFlag) {
            stat(TeamStat::PATMade, off) += 1;
            kicker.patComp += 1;
            row.yardChange = "KICK IS GOOD";
            row.outcome = "SUCCESS";
            row.playDetail = kicker.playerName + " adds on the extra point";
        } else {
            row.yardChange = "NO GOOD";
            row.outcome = "MISSED";
            row.playDetail = kicker.playerName + " misses the extra point";
        }
        return;
    }
    // From 30 yards to goal this gives 47, the figure used for the longest kicks and for the
    // sentences of hits and misses.
    const Int distance = e.ballYardsToGoal + 17;
    stat(TeamStat::FGAtts, off) += 1;
    row.playType = "FIELD GOAL";
    kicker.fgAtt += 1;
    if (e.fieldGoalGoodFlag) {
        stat(TeamStat::FGMade, off) += 1;
        // A reference, so the assignment writes the club's stored record. A miss never lengthens
        // it.
        Int& longest = stat(TeamStat::FGLong, off);
        longest = std::max(longest, distance);
        kicker.fgComp += 1;
        kicker.fgLong = std::max(kicker.fgLong, distance);
        row.yardChange = "KICK IS GOOD";
        row.outcome = "SUCCESS";
        row.playDetail = "The field goal is good from " + std::to_string(distance) + " yards";
    } else {
        row.yardChange = "NO GOOD";
        row.outcome = "MISSED";
        row.playDetail = "The field goal misses " + oneOf(missSides) + " from " +
                         std::to_string(distance) + " yards";
    }
}

void PlayWriter::punt() {
    GameStatTemp& punter = lines[Role::puntPunter];
    GameStatTemp& returner = lines[Role::kickReturn];
    stat(TeamStat::PuntAtts, off) += 1;
    // The club's yards use the full distance, the punter's further down the credited one. A
    // 50-yard punt into the end zone from 45 yards out adds 50 to the club and 45 to the punter.
    stat(TeamStat::PuntYardsKick, off) += e.puntDistance;
    stat(TeamStat::PuntYardsReturn, def) += e.puntReturnYards;
    row.playType = "PUNT";
    punter.puntAtt += 1;
    // Set before the early returns, so the row is about the returner however the punt ends.
    about(returner);
    // A punt into the end zone counts for the punter only as far as the goal line.
    const Int credited = e.touchbackFlag ? e.ballYardsToGoal : e.puntDistance;
    punter.puntYd += credited;
    punter.puntLong = std::max(punter.puntLong, credited);
    const std::string distance = std::to_string(e.puntDistance);
    // Four endings without a return follow, each leaving early; the first flag set wins. Only a
    // punt that passes them all counts as a return for the returner.
    if (e.touchbackFlag) {
        row.yardChange = "TOUCHBACK";
        row.outcome = "";
        row.playDetail = returner.playerName + oneOf(puntTouchbacks);
        return;
    }
    if (e.puntFairCatchFlag) {
        row.yardChange = distance + " YDS";
        row.outcome = "FAIR CATCH";
        row.playDetail = returner.playerName + oneOf(fairCatches);
        return;
    }
    if (e.puntOutOfBoundsFlag) {
        row.yardChange = distance + " YDS";
        row.outcome = "OUT OF BOUNDS";
        row.playDetail = punter.playerName + " punts it " + distance + " out of bounds";
        return;
    }
    // From 60 yards out a 48-yard punt is downed on the 12.
    if (e.puntDownedFlag) {
        row.yardChange = distance + " YDS";
        row.outcome = "DOWNED";
        // The ball rests this far from the receiving side's goal line.
        row.playDetail = punter.playerName + " punts it " + distance + " yards. " +
                         returner.playerName + " lets it bounce and it is downed on the " +
                         std::to_string(e.ballYardsToGoal - e.puntDistance) + " yard line";
        return;
    }
    returner.puntReturn += 1;
    returner.puntReturnYd += e.puntReturnYards;
    // The net gain of the punt: 45 yards with a 10-yard return show as 35 YDS.
    row.yardChange = std::to_string(e.puntDistance - e.puntReturnYards) + " YDS";
    row.playDetail = "A " + distance + " yard punt is caught by " + returner.playerName +
                     " and returned " + std::to_string(e.puntReturnYards) + " yards";
    if (e.touchdownFlag) {
        returner.puntReturnTD += 1;
        stat(TeamStat::PuntKickTD, def) += 1;
        row.outcome = "TOUCHDOWN";
        row.playDetail += " for a TD";
    } else {
        row.outcome = "";
    }
}

void PlayWriter::kickoff() {
    GameStatTemp& kicker = lines[Role::fgKicker];
    GameStatTemp& returner = lines[Role::kickReturn];
    stat(TeamStat::KickAtts, off) += 1;
    stat(TeamStat::KickYardsKick, off) += e.kickoffDistance;
    stat(TeamStat::KickYardsReturn, def) += e.kickoffReturnYards;
    // Counts from the kicking club's own goal line: 65 yards to goal reads as KICKOFF from 35.
    row.downPosition = "KICKOFF from " + std::to_string(100 - e.ballYardsToGoal);
    // Play type and yard text here are defaults: an onside kick replaces the first, a touchback
    // the second.
    row.playType = "KICKOFF";
    row.yardChange = "Ret: " + std::to_string(e.kickoffReturnYards) + " YDS";
    const std::string receiving = e.gameTeamNames[static_cast<std::size_t>(def)] + " to receive. ";
    const std::string caught = "A " + std::to_string(e.kickoffDistance) +
                               " yard kick is caught by " + returner.playerName + " and returned " +
                               std::to_string(e.kickoffReturnYards) + " yards";
    // An onside kick is tested first, so the touchback and touchdown flags are not looked at for
    // it. possessionChangeFlag says who recovered, and the returner's counters stay as they are.
    if (e.curPlayType == PlayType::onsideKick) {
        row.playType = "ONSIDE KICK";
        about(kicker);
        if (e.possessionChangeFlag) {
            row.outcome = "FAILED";
            row.playDetail = receiving + kicker.playerName +
                             " attempts an onside kick, but it's recovered by the receiving team";
        } else {
            row.outcome = "SUCCESS";
            row.playDetail =
                receiving + kicker.playerName +
                " executes a perfect onside kick as it's recovered by the kicking team";
        }
    } else if (e.touchbackFlag) {
        row.yardChange = "TOUCHBACK";
        row.outcome = "";
        // The row is about the kicker, though the sentence tells what the returner does, and no
        // return is counted.
        about(kicker);
        row.playDetail = receiving + returner.playerName + oneOf(kickoffTouchbacks);
    } else if (e.touchdownFlag) {
        returner.kickReturn += 1;
        returner.kickReturnYd += e.kickoffReturnYards;
        returner.kickReturnTD += 1;
        // Punt and kickoff touchdowns share this one club counter.
        stat(TeamStat::PuntKickTD, def) += 1;
        row.outcome = "TOUCHDOWN";
        about(returner);
        row.playDetail = "TOUCHDOWN. " + receiving + caught + " into the endzone";
    } else {
        returner.kickReturn += 1;
        returner.kickReturnYd += e.kickoffReturnYards;
        row.outcome = "";
        about(returner);
        row.playDetail = receiving + caught;
    }
}

void PlayWriter::pass() {
    GameStatTemp& passer = lines[Role::passPass];
    GameStatTemp& blocker = lines[Role::passBlock];
    // Short passes of up to 3 yards, losses included, go to a receiver role of their own: 3 or -2
    // yards pick passVSRec, 4 picks passRec. Zero is left out because it means an incompletion
    // further down, which is charged to passRec.
    const bool veryShort = e.curPlayType == PlayType::spass && e.playYards != 0 && e.playYards <= 3;
    GameStatTemp& receiver = lines[veryShort ? Role::passVSRec : Role::passRec];
    GameStatTemp& rusher = lines[Role::passSack];
    GameStatTemp& cover = lines[Role::passCover];
    GameStatTemp& interceptor = lines[Role::passInt];
    const std::string returned = std::to_string(e.turnoverReturnYards);

    // Every change of possession is handled in this block, which ends in a return, so none of the
    // ordinary sack and pass counters below are added on top. The strip sack needs both flags and
    // is tested before the plain fumble, which would otherwise take it for a fumble after a catch.
    if (e.possessionChangeFlag) {
        stat(TeamStat::PassAtts, off) += 1;
        if (e.fumbleFlag && e.sackFlag) {
            stat(TeamStat::FumbleLost, off) += 1;
            stat(TeamStat::SacksAgainst, off) += 1;
            row.playType = "STRIP SACK";
            passer.fumbleLost += 1;
            blocker.offSack += 1;
            rusher.defSack += 1;
            rusher.defTackle += 1;
            rusher.defFumbleForced += 1;
            // The length of the return decides who picked the ball up: at 20 yards or fewer the
            // rusher himself, at 21 or more the covering defender. Recovery, touchdown and the row
            // follow that choice, while the sack and the forced fumble stay with the rusher.
            const bool rusherHasIt = e.turnoverReturnYards < 21;
            GameStatTemp& recoverer = rusherHasIt ? rusher : cover;
            recoverer.defFumbleRecovered += 1;
            about(recoverer);
            row.playDetail = rusher.playerName + " gets to the QB and " + oneOf(strips) + " " +
                             passer.playerName;
            if (e.touchdownFlag) {
                stat(TeamStat::DefTDs, def) += 1;
                recoverer.defTD += 1;
                row.outcome = "TOUCHDOWN";
                row.playDetail += rusherHasIt
                                      ? " before running it in for a TD"
                                      : " and scooped up by " + cover.playerName + " for a TD";
            } else {
                row.outcome = "TURNOVER";
                row.playDetail += rusherHasIt ? " before returning it for " + returned + " yards"
                                              : " and scooped up by " + cover.playerName + " for " +
                                                    returned + " yards";
            }
        } else if (e.fumbleFlag) {
            stat(TeamStat::FumbleLost, off) += 1;
            row.playType = "FUMBLE";
            const Int gained = e.playYards + e.turnoverReturnYards;
            passer.passAtt += 1;
            passer.passComp += 1;
            passer.passYd += gained;
            receiver.recTarget += 1;
            receiver.recComp += 1;
            receiver.recYd += gained;
            receiver.fumbleLost += 1;
            // The covering defender is credited with the whole play: target, tackle, forced fumble
            // and recovery.
            cover.defTarget += 1;
            cover.defTackle += 1;
            cover.defFumbleForced += 1;
            cover.defFumbleRecovered += 1;
            about(eitherOf(cover, receiver));
            row.playDetail = receiver.playerName + " makes a " + oneOf(catches) +
                             " catch, before fumbling after a hit from " + cover.playerName +
                             " and the ball is returned " + returned;
            if (e.touchdownFlag) {
                stat(TeamStat::DefTDs, def) += 1;
                cover.defTD += 1;
                row.outcome = "TOUCHDOWN";
                row.playDetail += " yards for a TD";
            } else {
                row.outcome = "TURNOVER";
                row.playDetail += " yards";
            }
        } else if (e.interceptionFlag) {
            stat(TeamStat::IntsThrown, off) += 1;
            row.playType = "INTERCEPTION";
            passer.passAtt += 1;
            passer.passInt += 1;
            receiver.recTarget += 1;
            // The interceptor also gets the target and the deflection, and the covering defender
            // nothing.
            interceptor.defInt += 1;
            interceptor.defTarget += 1;
            interceptor.defDeflect += 1;
            about(eitherOf(interceptor, passer));
            // Built once before the branch, so that both endings use the same drawn phrase.
            const std::string told = oneOf(interceptedThrows) + " pass aimed at " +
                                     receiver.playerName + " intercepted by " +
                                     interceptor.playerName + " and returned " + returned;
            if (e.touchdownFlag) {
                stat(TeamStat::DefTDs, def) += 1;
                interceptor.defTD += 1;
                row.outcome = "TOUCHDOWN";
                row.playDetail = "Defensive TD. " + told + " yards for a Touchdown";
            } else {
                row.outcome = "TURNOVER";
                row.playDetail = told + " yards";
            }
        }
        return;
    }

    if (e.sackFlag) {
        stat(TeamStat::SacksAgainst, off) += 1;
        // The yards of a sack go into the club's PassYards but not into the passer's own passYd,
        // and no pass attempt is counted for either.
        stat(TeamStat::PassYards, off) += e.playYards;
        rusher.defSack += 1;
        rusher.defTackle += 1;
        blocker.offSack += 1;
        about(rusher);
        if (e.safetyFlag) {
            stat(TeamStat::DefSafety, def) += 1;
            row.playType = "SAFETY";
            row.outcome = "SACK";
            row.playDetail = rusher.playerName + " gets to the QB, " + passer.playerName +
                             ", in the endzone for a safety";
        } else {
            row.playType = "SACK";
            row.outcome = "";
            row.playDetail = rusher.playerName + " gets to the QB, " + passer.playerName +
                             ", and " + oneOf(sackEnds);
        }
        return;
    }

    // What is left is a pass that was neither turned over nor ended in a sack. Attempt and targets
    // are counted before the completion is known, since an incompletion counts towards them too.
    stat(TeamStat::PassAtts, off) += 1;
    stat(TeamStat::PassYards, off) += e.playYards;
    row.playType = std::string(playOutcomeWord(e.curPlayType));
    row.outcome = "";
    about(eitherOf(passer, receiver));
    passer.passAtt += 1;
    receiver.recTarget += 1;
    cover.defTarget += 1;
    // Zero yards is the mark of an incompletion, so the yard text set by recordPlay gives way to
    // INCOMPLETE, and the return keeps the completion counters below untouched.
    if (e.playYards == 0) {
        cover.defDeflect += 1;
        row.yardChange = "INCOMPLETE";
        row.playDetail = "Pass " + oneOf(misses) + " " + receiver.playerName +
                         " after great coverage by " + cover.playerName;
        return;
    }
    passer.passComp += 1;
    passer.passYd += e.playYards;
    receiver.recComp += 1;
    receiver.recYd += e.playYards;
    const std::string thrown = oneOf(completedThrows);
    // On a touchdown no tackle is credited and the place of the catch isn't tied to the clock.
    if (e.touchdownFlag) {
        stat(TeamStat::PassTDs, off) += 1;
        passer.passTD += 1;
        receiver.recTD += 1;
        row.outcome = "TOUCHDOWN";
        row.playDetail = "TOUCHDOWN! " + thrown + " pass by " + passer.playerName + " caught " +
                         oneOf(catchPlaces) + " by " + receiver.playerName;
    } else {
        cover.defTackle += 1;
        // A stopped clock means the catch ended out of bounds; catchOutOfBounds has a single
        // phrase, so no draw is taken then.
        const std::string place =
            oneOf(e.clockRunningFlag ? Words(catchPlaces) : Words(catchOutOfBounds));
        row.playDetail = thrown + " pass by " + passer.playerName + " caught " + place + " by " +
                         receiver.playerName;
    }
}

}  // namespace

// Turns the flags and yards of a resolved play into one log row and the matching counters. It has
// to run before possessionIdx is flipped and the play's flags are cleared, because the writers
// read them to tell the two clubs apart and to choose the ending.
void GameEngine::recordPlay(const Participants& participants) {
    updateClockText();
    GameLogNew& row = newLogRow("Play");
    row.timeOnClock = snapTimeText();
    row.downPosition = downAndSpotText();
    // The row starts with values that fit an ordinary play; a writer overwrites those that don't
    // fit, as kick and kickoff do with downPosition.
    row.yardChange = std::to_string(playYards) + " YDS";

    PlayLines lines(participants);
    PlayWriter writer{*this, lines, row, possessionIdx, 1 - possessionIdx};
    // The try comes first, as a two-point run or pass would otherwise be counted among the
    // ordinary ones. An extra-point kick goes to kick, which tests tryPendingFlag itself. A
    // kickoff is recognised by kickoffPendingFlag and comes last; if nothing matches, the row
    // keeps its starting values.
    if (isScrimmagePlay(curPlayType) && tryPendingFlag)
        writer.twoPointTry();
    else if (isPassPlay(curPlayType))
        writer.pass();
    else if (curPlayType == PlayType::rush)
        writer.run();
    else if (curPlayType == PlayType::fg)
        writer.kick();
    else if (curPlayType == PlayType::punt)
        writer.punt();
    else if (kickoffPendingFlag)
        writer.kickoff();

    // The row's player is a participant, whose line is his line of the game (or a blank one).
    row.playerStats = writer.rowPlayer ? writer.rowPlayer->statSummary(curPlayType)
                                       : GameStatTemp{}.statSummary(curPlayType);
    // Comes last because it replaces the player's summary; the counters the writer has added
    // remain.
    if (penaltyFlag) row.playerStats = penaltySummary(penaltySideIdx);
}

}  // namespace ostrel
