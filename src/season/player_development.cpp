#include "season/player_development.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/fatal.h"
#include "core/random.h"
#include "core/save_check.h"
#include "players/growth_schedule.h"
#include "players/position_change.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "season/skill_steps.h"
#include "store/projected_reads.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

constexpr std::string_view freeAgents = "Free Agent";

// A missing coach counts as a very poor one: each head-coach part and each coordinator.
constexpr Int absentHeadCoachPart = -38;
constexpr Int absentCoordinatorPart = -76;
// The best mentor's score plus 20, held in this range, in hundredths of a factor.
constexpr Int mentorBonus = 20;
constexpr Int mentorLow = 80;
constexpr Int mentorHigh = 120;

// Roster factors: a starter or a player in his first two seasons, a rotation player, anyone
// else, and a player used away from his base position who is not on his position's list.
constexpr double starterFactor = 1.2;
constexpr double rotationFactor = 1.0;
constexpr double benchFactor = 0.8;
constexpr double outOfPositionFactor = 0.9;
constexpr Int youngSeasons = 2;

// Growth steps a factor above 1 may make free: a further draw below this.
constexpr double freeStepChance = 0.2;

// An unavailable player idles: his allotment is a draw from -20 to 0, unless one of these
// injuries of the week just played cuts up to 300 points from his season's budget.
constexpr Int idleAllotmentLow = -20;
constexpr std::array<std::string_view, 3> budgetCuttingInjuries{"Torn ACL", "Broken Leg",
                                                                "Lisfranc"};
constexpr Int injuryBudgetCutMax = 300;

constexpr SkillDrawLists growthLists{growthPhysicalSkills, growthMentalTechSkills, 6};
constexpr SkillDrawLists declineLists{declineTechSkills, declinePhysicalSkills, 6};

constexpr Int chemistryGain = 2;
constexpr Int adaptabilityGain = 3;
constexpr Int scaleTop = 99;

// The coordinator who coaches a position, and his own rating.
struct Coordinator {
    const StaffSkill* ClubCoachSheets::*sheet;
    Int StaffSkill::*rating;
};
constexpr Coordinator offensiveCoordinator{&ClubCoachSheets::offence, &StaffSkill::OCcoach};
constexpr Coordinator defensiveCoordinator{&ClubCoachSheets::defence, &StaffSkill::DCcoach};
constexpr Coordinator specialTeamsCoach{&ClubCoachSheets::special, &StaffSkill::STcoach};

const Coordinator& coordinatorOf(std::string_view position) {
    if (std::ranges::find(offPositionList, position) != offPositionList.end())
        return offensiveCoordinator;
    if (std::ranges::find(defPositionList, position) != defPositionList.end())
        return defensiveCoordinator;
    return specialTeamsCoach;
}

// The roles whose sheets coach the players, and where a club keeps each.
struct CoachRole {
    std::string_view role;
    const StaffSkill* ClubCoachSheets::*sheet;
};
constexpr std::array<CoachRole, 4> coachRoles{{
    {"Head Coach", &ClubCoachSheets::head},
    {"Off Co-ord", &ClubCoachSheets::offence},
    {"Def Co-ord", &ClubCoachSheets::defence},
    {"Special Teams", &ClubCoachSheets::special},
}};

// What the pass reads of a coach: the first head coach of a club also sets its schemes.
const std::vector<const FieldInfo*>& coachFields() {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<StaffNew>({"iden", "team", "role", "offStyle", "defStyle"});
    return fields;
}

// Every club's coaching sheets: the current sheet of the club's first member in each role,
// none when he has no sheet this season; and the schemes of each club's first head coach.
struct ClubCoaching {
    std::deque<StaffSkill> read;
    std::unordered_map<std::string, ClubCoachSheets> sheets;
    std::unordered_map<std::string, std::pair<std::string, std::string>> schemes;
};

ClubCoaching clubCoaching(Int season) {
    std::vector<std::string_view> roles;
    for (const CoachRole& role : coachRoles) roles.push_back(role.role);
    // The clubs' coaches first and then only their sheets: the league keeps every coach it
    // has had, with a sheet for each season.
    const std::deque<StaffNew> members = fetchProjectedApart<StaffNew>(
        field(&StaffNew::role).in(roles) && field(&StaffNew::team).in(teamNameList), coachFields());
    ClubCoaching coaching;
    std::vector<const StaffNew*> firsts;
    std::unordered_map<std::string, std::vector<std::string>> seen;
    for (const StaffNew& member : members) {
        std::vector<std::string>& roleSeen = seen[member.team];
        if (std::ranges::find(roleSeen, member.role) != roleSeen.end()) continue;
        roleSeen.push_back(member.role);
        firsts.push_back(&member);
        if (member.role == coachRoles[0].role)
            coaching.schemes.try_emplace(member.team, member.offStyle, member.defStyle);
    }
    std::vector<std::string> idens;
    for (const StaffNew* member : firsts) idens.push_back(member->iden);
    // Only what coaching reads of a sheet: the coaches' ratings and positional skills.
    static const auto coachingFields = projectedFields<StaffSkill>(
        {"staffIden", "quarterbacks", "rushing", "receivers", "blocking", "passRush", "coverage",
         "kicking", "HCcoach", "OCcoach", "DCcoach", "STcoach"});
    coaching.read = fetchProjectedApart<StaffSkill>(
        field(&StaffSkill::staffIden).in(idens) && field(&StaffSkill::season) == season,
        coachingFields);
    std::unordered_map<std::string, const StaffSkill*> sheetOf;
    for (const StaffSkill& sheet : coaching.read) sheetOf.try_emplace(sheet.staffIden, &sheet);
    for (const StaffNew* member : firsts) {
        auto sheet = sheetOf.find(member->iden);
        if (sheet == sheetOf.end()) continue;
        for (const CoachRole& role : coachRoles)
            if (role.role == member->role)
                coaching.sheets[member->team].*role.sheet = sheet->second;
    }
    return coaching;
}

// What the pass reads of a sheet, with its row: a write of a few fields needs no second read.
// A league's sheets are held apart from the wide record, whose fresh copies cost more than
// reading them.
struct ReadSheet {
    std::string iden;
    std::string playerIden;
    std::string playerPosition;
    std::string playerTeam;
    Int playerExperience = 0;
    Int sznSkillPointsLeft = 0;
    Int workEthic = 0;
    Int ambition = 0;
    Int personality = 0;
    Int intelligence = 0;
    Int ALLavg = 0;
    // His mentorScore as read: a club's sheets are scored before any of them moves.
    Int mentor = 0;
    Int rowid = -1;

    // The fields the pass goes on reading, from the stored sheet.
    void take(const Skill& sheet) {
        playerIden = sheet.playerIden;
        playerPosition = sheet.playerPosition;
        playerTeam = sheet.playerTeam;
        playerExperience = sheet.playerExperience;
        sznSkillPointsLeft = sheet.sznSkillPointsLeft;
        workEthic = sheet.workEthic;
        ambition = sheet.ambition;
        personality = sheet.personality;
        intelligence = sheet.intelligence;
        ALLavg = sheet.ALLavg;
    }
};

// Each position's mentor value: the club's best mentor there plus 20, held in 80 to 120; each
// sheet scored once, at his own position.
std::array<Int, positionList.size()> positionMentorValues(const std::vector<ReadSheet*>& sheets) {
    std::array<Int, positionList.size()> best{};
    for (const ReadSheet* sheet : sheets) {
        if (sheet->playerIden.empty()) continue;
        if (const auto p = positionIndex(sheet->playerPosition))
            best[*p] = std::max(best[*p], sheet->mentor);
    }
    std::array<Int, positionList.size()> mentor{};
    for (std::size_t p = 0; p < positionList.size(); ++p)
        mentor[p] = std::clamp(best[p] + mentorBonus, mentorLow, mentorHigh);
    return mentor;
}

// The club's depth order as the development reads it: the user's own depth chart, a computer
// club's ratings; equal players keep the store's order.
bool ranksBefore(const SquadPlayer& a, std::size_t aOrder, const SquadPlayer& b, std::size_t bOrder,
                 bool userClub) {
    if (userClub && a.posOrder != b.posOrder) return a.posOrder > b.posOrder;
    if (a.curRatingOVR != b.curRatingOVR) return a.curRatingOVR > b.curRatingOVR;
    return aOrder < bOrder;
}

double characterFactor(const ReadSheet& sheet) {
    return static_cast<double>((sheet.workEthic + sheet.ambition + sheet.personality) / 7 + 80) /
           100.0;
}

// What the pass reads of a sheet; a sheet that changes is read whole.
const std::vector<const FieldInfo*>& passSheetFields() {
    static const std::vector<const FieldInfo*> fields = projectedFields<Skill>(
        {"iden", "playerIden", "playerPosition", "playerExperience", "playerTeam", "season",
         "sznSkillPointsLeft", "workEthic", "ambition", "personality", "loyalty", "intelligence",
         "ALLavg", "ALLavgHistory"});
    return fields;
}

// The weekly steps of one sheet, `read` holding passSheetFields. `factor` is his development
// factor; `available` false when he cannot play this week, `injury` his injury of the week
// just played (nullptr: none). True when a skill moved, and with it the player's ratings;
// the sheet then holds the stored sheet whole. `held` is his player as the pass read him, when
// it did: his record is written only when his ratings move.
bool developSheet(WriteTx& tx, ReadSheet& sheet, double factor, bool available, const Injury* injury,
                  Int divisor, SquadPlayer* held = nullptr) {
    SkillTally tally{};
    Int budget = storedSkillPoints(sheet.sznSkillPointsLeft, "Skill.sznSkillPointsLeft");
    Int allotment = budget / divisor;
    if (!available) {
        if (!injury) {
            if (allotment >= 0) allotment = randomInRange(idleAllotmentLow, 0);
        } else if (std::ranges::find(budgetCuttingInjuries, injury->type) !=
                   budgetCuttingInjuries.end()) {
            budget -= randomInRange(0, injuryBudgetCutMax);
            allotment = budget / divisor;
        } else {
            allotment = randomInRange(idleAllotmentLow, 0);
        }
    }
    if (budget < 1) {
        while (allotment < 0) {
            const SkillStep step = drawSkillStep(sheet.playerPosition, declineLists);
            allotment += step.price;
            budget = std::min<Int>(budget + step.price, 0);
            --tally[step.skill];
        }
    } else {
        while (allotment > 0) {
            const SkillStep step = drawSkillStep(sheet.playerPosition, growthLists);
            const bool free =
                factor > randomFraction(1, 2) && randomFraction(0, 1) < freeStepChance;
            if (!free) allotment -= step.price;
            budget = std::max<Int>(budget - step.price, 0);
            if (randomFraction(0, 1) < factor) ++tally[step.skill];
        }
    }
    // A sheet without a step keeps its ratings: only its budget may have moved.
    const bool stepped = std::ranges::any_of(tally, [](Int n) { return n != 0; });
    if (!stepped && budget == sheet.sznSkillPointsLeft) return false;
    if (!stepped) {
        static const auto budgetField = projectedFields<Skill>({"sznSkillPointsLeft"});
        Skill patched;
        patched.iden = sheet.iden;
        patched.sznSkillPointsLeft = sheet.sznSkillPointsLeft;
        tx.patchRead(sheet.rowid, patched, budgetField,
                     [&](Skill& s) { s.sznSkillPointsLeft = budget; });
        sheet.sznSkillPointsLeft = patched.sznSkillPointsLeft;
        return false;
    }
    Skill* whole = tx.find<Skill>(sheet.iden);
    OSTREL_CHECK(whole, "a sheet gone from the store: " + sheet.iden);
    tx.updateWhole(*whole, [&](Skill& s) {
        s.sznSkillPointsLeft = budget;
        addSkillTally(s, tally);
        rateSkillArchetypes(s);
    });
    if (!held || whole->season != gameState().curSeason) {
        ratePlayerFromSheet(tx, *whole);
    } else if (playerRatingsFromSheet(*whole, held->draftSeason) !=
               PlayerRatings{held->curRatingOVR, held->potRatingOVR, held->valRatingOVR}) {
        static const auto ratingFields =
            projectedFields<PlayerNew>({"curRatingOVR", "potRatingOVR", "valRatingOVR"});
        PlayerNew player;
        player.iden = held->iden;
        player.draftSeason = held->draftSeason;
        player.curRatingOVR = held->curRatingOVR;
        player.potRatingOVR = held->potRatingOVR;
        player.valRatingOVR = held->valRatingOVR;
        tx.patchRead(held->rowid, player, ratingFields, [&](PlayerNew& p) {
            const PlayerRatings ratings = playerRatingsFromSheet(*whole, p.draftSeason);
            p.curRatingOVR = ratings.current;
            p.potRatingOVR = ratings.potential;
            p.valRatingOVR = ratings.value;
        });
        held->curRatingOVR = player.curRatingOVR;
        held->potRatingOVR = player.potRatingOVR;
        held->valRatingOVR = player.valRatingOVR;
    }
    sheet.take(*whole);
    return true;
}

// What the pass reads of a club's players: their places, playbook and ratings. The rest of each
// wide record stays unread.
const std::vector<const FieldInfo*>& squadFields() {
    static const std::vector<const FieldInfo*> fields = projectedFields<PlayerNew>(
        {"iden", "position", "basePosition", "injuryFlag", "suspFlag", "irFlag", "tagHoldout",
         "curRatingOVR", "posOrder", "playbook", "draftSeason", "potRatingOVR", "valRatingOVR"});
    return fields;
}

// The sheets matching q in store order, each read through one wide record and kept apart.
std::deque<ReadSheet> readSheets(const Query<Skill>& q) {
    const std::vector<const FieldInfo*>& fields = passSheetFields();
    std::deque<ReadSheet> out;
    Skill row;
    selectProjected(
        q, fields, RowOrder::insertion,
        [&](Statement& stmt) {
            readProjectedRow(stmt, fields, &row);
            ReadSheet& sheet = out.emplace_back();
            sheet.iden = row.iden;
            sheet.take(row);
            sheet.mentor = mentorScore(row);
            sheet.rowid = stmt.columnInt(static_cast<int>(fields.size()));
        },
        true);
    return out;
}

// A club's players in store order, the same way.
std::deque<SquadPlayer> readSquad(const std::string& club) {
    const std::vector<const FieldInfo*>& fields = squadFields();
    std::deque<SquadPlayer> out;
    PlayerNew row;
    selectProjected(
        field(&PlayerNew::team) == club, fields, RowOrder::insertion,
        [&](Statement& stmt) {
            readProjectedRow(stmt, fields, &row);
            out.push_back({row.iden, row.position, row.basePosition, row.injuryFlag, row.suspFlag,
                           row.irFlag, row.tagHoldout, row.curRatingOVR, row.posOrder,
                           row.playbook.iden, row.draftSeason, row.potRatingOVR, row.valRatingOVR,
                           stmt.columnInt(static_cast<int>(fields.size()))});
        },
        true);
    return out;
}

// What the players learn of their head coaches' schemes this week: per scheme, the sum of
// what each player using a playbook learns. Capped steps added at once end where they do one
// by one, as none is negative. The playbooks are named by the squads read, which outlive it.
using Books = std::unordered_map<std::string_view, Int>;
using Learning = std::map<std::string, Books, std::less<>>;

// What a club's players learn of their head coach's schemes; each scheme is looked up once.
void learnOfClub(const std::vector<SquadPlayer*>& players,
                 const std::unordered_map<std::string_view, ReadSheet*>& sheetOf,
                 const std::string& offStyle, const std::string& defStyle, Learning& learning) {
    auto bookOf = [&](const std::string& scheme) {
        return playbookSchemeField(scheme) ? &learning[scheme] : nullptr;
    };
    Books* const offence = bookOf(offStyle);
    Books* const defence = bookOf(defStyle);
    for (const SquadPlayer* player : players) {
        Books* books = nullptr;
        if (std::ranges::find(offPositionList, player->position) != offPositionList.end())
            books = offence;
        else if (std::ranges::find(defPositionList, player->position) != defPositionList.end())
            books = defence;
        if (!books || player->playbook.empty()) continue;
        auto sheet = sheetOf.find(player->iden);
        const Int learned = sheet == sheetOf.end() ? 0 : sheet->second->intelligence / 25 + 1;
        (*books)[player->playbook] += learned;
    }
}

// The week's learning, in a statement per scheme and amount.
void learnSchemes(WriteTx& tx, const Learning& learning) {
    std::map<std::pair<std::string_view, Int>, std::vector<std::string_view>> books;
    for (const auto& [scheme, amounts] : learning)
        for (const auto& [playbook, amount] : amounts) books[{scheme, amount}].push_back(playbook);
    for (auto& [key, idens] : books) {
        std::ranges::sort(idens);
        tx.addToEvery(field(&Playbook::iden).in(idens), playbookSchemeField(key.first), key.second,
                      scaleTop);
    }
}

}  // namespace

Int developmentDivisor() {
    const GameState& state = gameState();
    return std::max<Int>(state.curSeasonLength + 3 - state.curWeek, 1);
}

Int coachingReach(Int rating) {
    return std::clamp<Int>(rating - 82, -14, 14) / 2;
}

std::array<Int, positionList.size()> positionCoachValues(const ClubCoachSheets& coaches) {
    const StaffSkill* head = coaches.head;
    const Int base = head ? coachingReach(head->HCcoach) : absentHeadCoachPart;
    std::array<Int, positionList.size()> values{};
    for (std::size_t p = 0; p < positionList.size(); ++p) {
        const std::string_view position = positionList[p];
        const Int headPart =
            head ? coachingReach(head->positionCoachSkill(position)) : absentHeadCoachPart;
        const Coordinator& role = coordinatorOf(position);
        const StaffSkill* coordinator = coaches.*role.sheet;
        const Int coordinatorPart = coordinator
                                        ? coachingReach(coordinator->positionCoachSkill(position)) +
                                              coachingReach(coordinator->*role.rating)
                                        : absentCoordinatorPart;
        values[p] = base + headPart + coordinatorPart;
    }
    return values;
}

RosterPlace rosterPlace(std::string_view playerIden, std::string_view position, Int experience,
                        const std::vector<SquadPlayer*>& depth, bool userClub,
                        std::string_view offStyle, std::string_view defStyle) {
    auto onList = [&](const SquadPlayer& p) {
        return p.position == position && !p.injuryFlag && !p.suspFlag && !p.tagHoldout;
    };
    auto me = std::ranges::find_if(depth, [&](const SquadPlayer* p) { return p->iden == playerIden; });
    if (me == depth.end()) return {};
    const SquadPlayer& player = **me;
    if (!onList(player)) {
        if (player.injuryFlag || player.suspFlag || player.irFlag) return {};
        if (player.position != player.basePosition) return {outOfPositionFactor, true};
        return {};
    }
    const auto myOrder = static_cast<std::size_t>(me - depth.begin());
    Int place = 0;
    for (std::size_t i = 0; i < depth.size(); ++i)
        if (i != myOrder && onList(*depth[i]) &&
            ranksBefore(*depth[i], i, player, myOrder, userClub))
            ++place;
    const std::string_view style = positionCountStyle(position, offStyle, defStyle);
    if (place < starterCountsByStyle(style, position) || experience < youngSeasons)
        return {starterFactor, true};
    if (place < rotationCountsByStyle(style, position)) return {rotationFactor, true};
    return {benchFactor, true};
}

void developPlayersWeekly(WriteTx& tx) {
    const GameState& state = gameState();
    const Int divisor = developmentDivisor();
    const std::string& userClub = state.userTeam.name;

    // Every current sheet once, a few of its fields: by club in store order, and each
    // player's first.
    std::deque<ReadSheet> current = readSheets(field(&Skill::season) == state.curSeason);
    std::unordered_map<std::string, std::vector<ReadSheet*>> sheetsOf;
    std::unordered_map<std::string_view, ReadSheet*> sheetOf;
    for (ReadSheet& sheet : current) {
        sheetsOf[sheet.playerTeam].push_back(&sheet);
        sheetOf.try_emplace(sheet.playerIden, &sheet);
    }
    std::unordered_map<std::string_view, const Injury*> injuryOf;
    for (const Injury* injury : tx.query<Injury>(field(&Injury::season) == state.curSeason &&
                                                 field(&Injury::week) == state.curWeek - 1))
        injuryOf.try_emplace(injury->playerIden, injury);
    const ClubCoaching coaching = clubCoaching(state.curSeason);
    std::unordered_set<std::string> storedClubs;
    for (const TeamNew& team : fetchProjected<TeamNew>({}, {"name"})) storedClubs.insert(team.name);
    // Every club's squad stays until the learning is written: it names their playbooks.
    std::deque<std::deque<SquadPlayer>> squads;
    Learning learning;

    std::vector<std::string_view> clubs(teamNameList.begin(), teamNameList.end());
    clubs.push_back(freeAgents);
    for (std::string_view clubName : clubs) {
        const std::string club(clubName);
        const std::vector<ReadSheet*>& sheets = sheetsOf[club];
        if (club == freeAgents) {
            for (ReadSheet* read : sheets) developSheet(tx, *read, 0, true, nullptr, divisor);
            continue;
        }
        // A club without a head coach plays the default schemes.
        std::string offStyle(defaultOffScheme), defStyle(defaultDefScheme);
        if (auto schemes = coaching.schemes.find(club);
            storedClubs.contains(club) && schemes != coaching.schemes.end())
            std::tie(offStyle, defStyle) = schemes->second;
        const auto clubCoaches = coaching.sheets.find(club);
        const auto coachValues = positionCoachValues(
            clubCoaches == coaching.sheets.end() ? ClubCoachSheets{} : clubCoaches->second);
        const auto mentorValues = positionMentorValues(sheets);
        std::deque<SquadPlayer>& squad = squads.emplace_back(readSquad(club));
        std::vector<SquadPlayer*> depth;
        std::unordered_map<std::string_view, SquadPlayer*> inSquad;
        for (SquadPlayer& player : squad) {
            depth.push_back(&player);
            inSquad.emplace(player.iden, &player);
        }
        const bool userOwn = club == userClub;

        for (ReadSheet* sheet : sheets) {
            double factor = 0;
            bool available = true;
            if (sheet->sznSkillPointsLeft >= 1) {
                const RosterPlace place =
                    rosterPlace(sheet->playerIden, sheet->playerPosition, sheet->playerExperience,
                                depth, userOwn, offStyle, defStyle);
                available = place.available;
                const auto p = positionIndex(sheet->playerPosition);
                OSTREL_SAVE_CHECK(p.has_value(),
                                  "a sheet of no position: " + sheet->playerPosition);
                const double coach = 1 + 2 * static_cast<double>(coachValues[*p]) / 100;
                const double mentor = static_cast<double>(mentorValues[*p]) / 100;
                factor = characterFactor(*sheet) * mentor * place.factor * (coach + 1) * 0.5;
            }
            const Injury* injury = nullptr;
            if (!available)
                if (auto it = injuryOf.find(sheet->playerIden); it != injuryOf.end())
                    injury = it->second;
            const auto mine = inSquad.find(sheet->playerIden);
            SquadPlayer* held = mine == inSquad.end() ? nullptr : mine->second;
            if (!developSheet(tx, *sheet, factor, available, injury, divisor, held)) continue;
            // The later sheets' places follow his new rating, his sheet's overall.
            if (held) held->curRatingOVR = sheet->ALLavg;
        }
        learnOfClub(depth, sheetOf, offStyle, defStyle, learning);
    }
    learnSchemes(tx, learning);
    // Every club's players grow closer, in one statement.
    tx.addToEvery(
        field(&PlayerNew::team).in(teamNameList) && field(&PlayerNew::chemistry) < scaleTop,
        &PlayerNew::chemistry, chemistryGain, scaleTop);

    tx.addToEvery(field(&PlayerNew::position) != field(&PlayerNew::basePosition),
                  &PlayerNew::adaptability, adaptabilityGain, scaleTop);
}

}  // namespace ostrel
