// The user's General Manager: the GenMan record with its career counters and achievement
// flags, one GenManSeason row per season managed, and the GM's season score and reputation text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"

namespace ostrel {

struct SeasonRecord;

struct GenManSeason {
    std::string iden = newUuid();
    std::string team;
    Int season = 0;
    Int regWin = 0;
    Int regLoss = 0;
    Int regTie = 0;
    Int playoffWin = 0;
    Int playoffLoss = 0;
    Int ring = 0;
    Int rank = 0;
    Int pointsFor = 0;
    Int pointsAgainst = 0;
    Int passYardsFor = 0;
    Int passYardsAgainst = 0;
    Int rushYardsFor = 0;
    Int rushYardsAgainst = 0;
    Int totalYardsFor = 0;
    Int totalYardsAgainst = 0;
    Int timeOfPoss = 0;
    Int capUsed = 0;
};

OSTREL_RECORD(GenManSeason, OSTREL_FIELD(iden), OSTREL_FIELD(team), OSTREL_FIELD(season),
              OSTREL_FIELD(regWin), OSTREL_FIELD(regLoss), OSTREL_FIELD(regTie),
              OSTREL_FIELD(playoffWin), OSTREL_FIELD(playoffLoss), OSTREL_FIELD(ring),
              OSTREL_FIELD(rank), OSTREL_FIELD(pointsFor), OSTREL_FIELD(pointsAgainst),
              OSTREL_FIELD(passYardsFor), OSTREL_FIELD(passYardsAgainst),
              OSTREL_FIELD(rushYardsFor), OSTREL_FIELD(rushYardsAgainst),
              OSTREL_FIELD(totalYardsFor), OSTREL_FIELD(totalYardsAgainst),
              OSTREL_FIELD(timeOfPoss), OSTREL_FIELD(capUsed))

struct GenMan {
    std::string iden = newUuid();
    std::string forename;
    std::string surname;
    std::vector<std::string> appearance;
    std::string trait;
    std::string team;
    Int reputation = 0;
    bool sznTag = false;
    Int plyrsSigned = 0;
    Int tradesMade = 0;
    Int teamsManaged = 1;
    RecordList<GenManSeason> seasonRecord;
    // Achievements: false until earned, then true for good.
    bool gmMax = false;
    bool winGm = false;
    bool winGmMax = false;
    bool winBowl = false;
    bool winBowlDynasty = false;
    bool winBowlMax = false;
    bool winBowlTurn = false;
    bool winBowlCheap = false;
    bool drftStud = false;
    bool tmSznPerf = false;
    bool tmSznDefPnt = false;
    bool tmSznOffPnt = false;
    bool tmSznRushYd = false;
    bool tmSznPassYd = false;
    bool tmSznPoss = false;
    bool plyrPassYd = false;
    bool plyrRushYd = false;
    bool plyrRecYd = false;
    bool plyrHof = false;
    bool plyrHofMax = false;
    bool plyrMvp = false;
    bool plyrMvpRook = false;
    std::vector<std::string> winBowlOff;  // schemes and clubs of Champions Bowl wins, each once
    std::vector<std::string> winBowlDef;
    std::vector<std::string> winBowlTm;
    std::vector<std::string>
        achieveNew;  // flags earned since the club overview last announced them

    std::string fullName() const { return forename + " " + surname; }
};

OSTREL_RECORD(GenMan, OSTREL_FIELD(iden), OSTREL_FIELD(forename), OSTREL_FIELD(surname),
              OSTREL_FIELD(appearance), OSTREL_FIELD(trait), OSTREL_FIELD(team),
              OSTREL_FIELD(reputation), OSTREL_FIELD(sznTag), OSTREL_FIELD(plyrsSigned),
              OSTREL_FIELD(tradesMade), OSTREL_FIELD(teamsManaged), OSTREL_FIELD(seasonRecord),
              OSTREL_FIELD(gmMax), OSTREL_FIELD(winGm), OSTREL_FIELD(winGmMax),
              OSTREL_FIELD(winBowl), OSTREL_FIELD(winBowlDynasty), OSTREL_FIELD(winBowlMax),
              OSTREL_FIELD(winBowlTurn), OSTREL_FIELD(winBowlCheap), OSTREL_FIELD(drftStud),
              OSTREL_FIELD(tmSznPerf), OSTREL_FIELD(tmSznDefPnt), OSTREL_FIELD(tmSznOffPnt),
              OSTREL_FIELD(tmSznRushYd), OSTREL_FIELD(tmSznPassYd), OSTREL_FIELD(tmSznPoss),
              OSTREL_FIELD(plyrPassYd), OSTREL_FIELD(plyrRushYd), OSTREL_FIELD(plyrRecYd),
              OSTREL_FIELD(plyrHof), OSTREL_FIELD(plyrHofMax), OSTREL_FIELD(plyrMvp),
              OSTREL_FIELD(plyrMvpRook), OSTREL_FIELD(winBowlOff), OSTREL_FIELD(winBowlDef),
              OSTREL_FIELD(winBowlTm), OSTREL_FIELD(achieveNew))

// One achievement: its flag on GenMan and the text that describes it.
struct Achievement {
    std::string_view flag;
    std::string_view description;
    bool GenMan::*member;
};
extern const std::array<Achievement, 22> gmAchievements;

// A new, not yet stored GM with the given name, trait and face.
GenMan createGenMan(std::string forename, std::string surname, std::string trait,
                    const std::vector<std::string>& appearance);

// The GM's score of a finished season: the record, a bonus for a high finish and the finish
// against the owner's expectation.
Int gmSeasonScore(const SeasonRecord& record);

std::string reputationLabel(Int reputation);

}  // namespace ostrel
