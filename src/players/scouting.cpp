/*
 * Turns a prospect's true attributes into the blurred views shown to the user, and those views
 * into draft scores. applyConsensusAdjustments draws the public offsets first; scoutWith then
 * takes those same offsets and shrinks or widens them by the skill of the user's head scout and
 * position scout. writeUserScouting puts the result on the player, and rescoutDraftProspects
 * repeats the scouting from the offsets stored there. The same scout accuracies also set the size
 * of the error kept in userScoutedPotDiff. The row chosen by settingRow scales the consensus
 * draws, the scouts' threshold and the error size.
 */
#include "players/scouting.h"

#include <algorithm>
#include <optional>

#include "core/random.h"
#include "players/combine.h"
#include "players/draft_scores.h"
#include "players/position_tables.h"
#include "players/ratings.h"
#include "players/user_club.h"
#include "records/game_state.h"
#include "records/staff.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

// The constants of each scouting setting (0 is the most accurate).
struct ScoutSettingRow {
    Int consensusSpread;      // G: the consensus offsets' range
    double spreadDivisorTop;  // k: the potential spread is 0.5 / U(1, k)
    Int potentialNoiseBase;   // c
    Int scoutThreshold;       // L: the score at which scouts stop widening the offsets
    Int errorSizeAddend;      // a
};
constexpr ScoutSettingRow scoutSettingRows[] = {
    {2, 10, 2, 75, 0},
    {3, 5, 4, 80, 3},
    {4, 2, 6, 85, 5},
};

// Any setting other than 0 and 1 acts as the least accurate.
const ScoutSettingRow& settingRow() {
    const Int setting = gameState().scoutSetting;
    return scoutSettingRows[setting == 0 ? 0 : setting == 1 ? 1 : 2];
}

// Points added to a scout's accuracy for today's skills and for potential; what a style gains on
// one side it loses on the other.
struct ScoutStyleOffset {
    std::string_view style;
    Int current, potential;
};
constexpr ScoutStyleOffset scoutStyleOffsets[] = {
    {"Current Evaluator", 5, -5},
    {"Balanced", 0, 0},
};
// Any other style ("Diamond Spotter").
constexpr ScoutStyleOffset otherScoutStyle{"", -5, 5};

const ScoutStyleOffset& styleOffset(std::string_view style) {
    for (const ScoutStyleOffset& row : scoutStyleOffsets)
        if (row.style == style) return row;
    return otherScoutStyle;
}

// Roles are picked by place in staffRoleList, so reordering that list changes whom loadScouts
// finds.
constexpr std::string_view headScoutRole = staffRoleList[4];
constexpr std::string_view offScoutRole = staffRoleList[5];
constexpr std::string_view defScoutRole = staffRoleList[6];

// Positions the offensive scout covers (kickers and punters included).
constexpr std::string_view offScoutPositions[] = {"QB", "RB", "WR", "TE", "OT",
                                                  "OG", "C",  "K",  "P"};

struct Scout {
    std::string style;
    std::optional<StaffSkill> skill;  // his sheet of the current season
};

struct UserScouts {
    std::optional<Scout> head, offence, defence;
};

// A scout without a sheet for the current season is still returned, with skill empty; accuracyOf
// then counts his rating as 0.
Scout scoutOf(const StaffNew& staff) {
    Scout scout{staff.scoutStyle, std::nullopt};
    scout.skill = store().first<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden &&
                                            field(&StaffSkill::season) == gameState().curSeason);
    return scout;
}

UserScouts loadScouts(const std::string& club) {
    UserScouts scouts;
    // The first holder of each role in fetch order wins; later ones are ignored. A role nobody
    // holds stays empty.
    for (const StaffNew& staff : store().fetch<StaffNew>(field(&StaffNew::team) == club)) {
        if (!scouts.head && staff.role == headScoutRole) scouts.head = scoutOf(staff);
        if (!scouts.offence && staff.role == offScoutRole) scouts.offence = scoutOf(staff);
        if (!scouts.defence && staff.role == defScoutRole) scouts.defence = scoutOf(staff);
    }
    return scouts;
}

// The scouts of the user's club (userTeam).
UserScouts loadUserScouts() {
    return loadScouts(gameState().userTeam.name);
}

// Creating a class asks for the same scouts hundreds of times between two writes.
const UserScouts& currentUserScouts() {
    // The cache belongs to its thread, so it needs no lock. It is reloaded when the store's
    // generation, the selected file, the season or the user's club differs from the last load;
    // anything else the scouts come to depend on must join that test. Callers get a reference to
    // the cached object, which a later reload overwrites.
    thread_local UserScouts scouts;
    thread_local std::uint64_t generation = 0;
    thread_local std::string file;
    thread_local Int season = 0;
    thread_local std::string club;
    const GameState& state = gameState();
    if (generation != storeGeneration() || file != selectedStoreFile() ||
        season != state.curSeason || club != state.userTeam.name) {
        scouts = loadUserScouts();
        generation = storeGeneration();
        file = selectedStoreFile();
        season = state.curSeason;
        club = state.userTeam.name;
    }
    return scouts;
}

struct Accuracy {
    Int current = 0, potential = 0;
};

// The mean of his role rating and his skill with the position, shifted by his style. A role rating
// of 80 and a position skill of 71 give 75, which a "Current Evaluator" turns into 80 for current
// skills and 70 for potential. The result can pass 99 or fall below 0; combinedScore caps the top.
Accuracy accuracyOf(const Scout& scout, Int StaffSkill::*roleRating, std::string_view position) {
    const Int s = scout.skill
                      ? ((*scout.skill).*roleRating + scout.skill->positionCoachSkill(position)) / 2
                      : 0;
    const ScoutStyleOffset& offset = styleOffset(scout.style);
    return {s + offset.current, s + offset.potential};
}

// The better scout counts for three quarters: 90 and 70 give a top of 90 and a mean of 80, so 85.
// A strong scout beside an absent one counted as 0 still helps: 80 and 0 make 60.
Int combinedScore(Int head, Int position) {
    const Int top = std::min<Int>(std::max(head, position), 99);
    const Int mean = std::min<Int>((head + position) / 2, 99);
    return (top + mean) / 2;
}

// The head scout's and the position scout's accuracies; `missing` stands in for an absent one.
struct ScoutPair {
    Accuracy head, position;
};
// A position not on the offensive list goes to the defensive scout. The caller chooses `missing`:
// scoutWith passes 0, errorSizeWith passes 40.
ScoutPair scoutPair(const UserScouts& scouts, std::string_view position, Int missing) {
    const bool offensive = std::find(std::begin(offScoutPositions), std::end(offScoutPositions),
                                     position) != std::end(offScoutPositions);
    const std::optional<Scout>& positionScout = offensive ? scouts.offence : scouts.defence;
    ScoutPair pair{{missing, missing}, {missing, missing}};
    if (scouts.head) pair.head = accuracyOf(*scouts.head, &StaffSkill::Hscout, position);
    if (positionScout)
        pair.position = accuracyOf(*positionScout,
                                   offensive ? &StaffSkill::Oscout : &StaffSkill::Dscout, position);
    return pair;
}

Int bounded(Int value, Int low, Int high) {
    return std::clamp(value, low, high);
}

// A scouting draw t brings a positive offset t nearer to 0 (never past it); a negative t
// pushes it away.
Int scoutedOffset(Int offset, Int t) {
    // With t = 2 an offset of 3 becomes 1 and -3 becomes -1; with t = -2 they become 5 and -5;
    // with t = 5 both end at 0. An offset of 0 counts as positive, so t = -2 turns it into 2.
    return offset >= 0 ? std::max<Int>(offset - t, 0) : std::min<Int>(offset + t, 0);
}

enum class SkillGroup { intelligence, nonPhysical, physical };
SkillGroup groupOf(std::string_view skill) {
    // Tested before the list, so intelligence gets its own group whether or not the list holds it.
    if (skill == "intelligence") return SkillGroup::intelligence;
    return std::find(nonPhysicalSkillKeys.begin(), nonPhysicalSkillKeys.end(), skill) !=
                   nonPhysicalSkillKeys.end()
               ? SkillGroup::nonPhysical
               : SkillGroup::physical;
}

struct GroupedSkill {
    Attribute attribute;
    SkillGroup group;
};
// The 27 skills in skillKeys order, with their groups.
const std::array<GroupedSkill, skillKeys.size()>& groupedSkills() {
    // Built on the first call and shared afterwards, which spares the name lookups for each
    // prospect.
    static const auto skills = [] {
        std::array<GroupedSkill, skillKeys.size()> out{};
        for (std::size_t i = 0; i < skillKeys.size(); ++i)
            out[i] = {skillAttribute(skillKeys[i]), groupOf(skillKeys[i])};
        return out;
    }();
    return skills;
}

// Expects the offsets the consensus was drawn with, not new ones, so that the scouts correct the
// public error. Two random draws are made in each call, so the same input can give different
// views.
AttributeSet scoutWith(const UserScouts& scouts, Int techAdj, Int intelAdj, Int potAdj,
                       const AttributeSet& trueValues, std::string_view position) {
    const ScoutSettingRow& setting = settingRow();
    const ScoutPair pair = scoutPair(scouts, position, 0);
    const Int currentScore = combinedScore(pair.head.current, pair.position.current);
    const Int potentialScore = combinedScore(pair.head.potential, pair.position.potential);

    const Int currentMargin = currentScore - setting.scoutThreshold;
    // One step for each 5 points over or under the threshold, held between -2 and 2. Division
    // drops the remainder, so a margin of -4 still counts as 0.
    const Int e1 = currentMargin >= 15 ? 2 : std::max<Int>(currentMargin / 5, -2);
    // The range leans with the step: 2 draws from -1 to 3, 0 from -1 to 1, and -2 from -3 to 1.
    // Good scouts mostly shrink the error but can still widen it, and poor ones can get lucky.
    const Int t1 = randomInRange(std::min<Int>(e1, 0) - 1, std::max<Int>(e1, 0) + 1);
    const Int techErr = scoutedOffset(techAdj, t1);

    const Int potentialMargin = potentialScore - setting.scoutThreshold;
    const Int e2 = potentialMargin >= 20 ? 3 : std::max<Int>(potentialMargin / 5, -3);
    // Wider than for skills, since potential is harder to judge: a step of 3 draws from -1 to 5, 0
    // from -2 to 2, and -3 from -5 to 1.
    const Int t2 = randomInRange(std::min<Int>(e2, 1) - 2, std::max<Int>(e2, -1) + 2);
    const Int potErr = scoutedOffset(potAdj, t2);

    const PositionTables& tables = positionTables(position);
    // Starts from the truth, so an attribute not set below passes through unblurred.
    AttributeSet out = trueValues;
    for (const GroupedSkill& skill : groupedSkills()) {
        const Int value = trueValues.at(skill.attribute);
        switch (skill.group) {
            case SkillGroup::intelligence:
                // Scouts do not improve on intelligence; the consensus offset is applied whole.
                out.set(skill.attribute, bounded(value + intelAdj, 40, 99));
                break;
            // The 0 lies outside the 40 to 99 band, so it cannot be mistaken for a judged value.
            case SkillGroup::nonPhysical:
                // The user's scouts do not judge a skill the position does not use.
                out.set(skill.attribute, tables.range[static_cast<std::size_t>(skill.attribute)]
                                             ? bounded(value + techErr, 40, 99)
                                             : 0);
                break;
            case SkillGroup::physical:
                // Physical skills take half the error, cut toward 0: 3 and -3 become 1 and -1, and
                // an error of 1 disappears.
                out.set(skill.attribute, bounded(value + techErr / 2, 40, 99));
                break;
        }
    }
    out.set(Attribute::potential, bounded(trueValues.at(Attribute::potential) + potErr, 0, 20));
    return out;
}

// The largest miss, in points of potential, to expect from these scouts. Under the middle setting
// a score of 80 gives 3 + 19 / 5 = 6. With both scouts absent the score is 40, and 59 / 5 = 11 is
// cut to 10.
Int errorSizeWith(const UserScouts& scouts, std::string_view position) {
    // Without a scout the user still guesses as if a modest one looked.
    const ScoutPair pair = scoutPair(scouts, position, 40);
    const Int score = combinedScore(pair.head.potential, pair.position.potential);
    return bounded(settingRow().errorSizeAddend + (99 - score) / 5, 1, 10);
}

// The offsets every skill of a view gets: intelligence, the other non-physical skills and the
// physical ones (a second offset, usually half the first).
void shiftSkills(AttributeSet& set, Int intelligence, Int nonPhysical, Int physical) {
    for (const GroupedSkill& skill : groupedSkills()) {
        const Int offset = skill.group == SkillGroup::intelligence  ? intelligence
                           : skill.group == SkillGroup::nonPhysical ? nonPhysical
                                                                    : physical;
        // Clamping can swallow part of an offset: 97 with +4 ends at 99, so subtracting the offset
        // does not always bring back the true value.
        set.set(skill.attribute, bounded(set.at(skill.attribute) + offset, 40, 99));
    }
}

}  // namespace

// Draws the public view and keeps the offsets beside it, because scouting the same prospect later
// needs them and not just the shifted values.
ConsensusView applyConsensusAdjustments(const AttributeSet& trueValues) {
    const ScoutSettingRow& setting = settingRow();
    const Int g = setting.consensusSpread;
    ConsensusView view{trueValues};
    view.techAdj = randomInRange(-g, g);
    view.intelAdj = randomInRange(-2 * g, 2 * g);
    // Sets how far the factor m may stray from 1: a draw of 2 gives a spread of 0.25, so m lies
    // between 0.75 and 1.25.
    const double spread = 0.5 / randomFraction(1, setting.spreadDivisorTop);
    const Int n = setting.potentialNoiseBase + randomInRange(0, 3);
    const double m = randomFraction(1 - spread, 1 + spread);
    const Int k = randomInRange(-n, n);

    shiftSkills(view.attributes, view.intelAdj, view.techAdj, view.techAdj / 2);
    const Int potential = trueValues.at(Attribute::potential);
    // Scaled first, then shifted: a true 10 with m = 1.2 and k = -3 becomes 12 - 3 = 9.
    const Int consensusPotential =
        bounded(static_cast<Int>(m * static_cast<double>(potential)) + k, 0, 20);
    view.attributes.set(Attribute::potential, consensusPotential);
    // Taken after the clamp, so the true potential plus potAdj is exactly the consensus value.
    // techAdj and intelAdj are the raw draws instead.
    view.potAdj = consensusPotential - potential;
    return view;
}

AttributeSet scoutProspectAttributes(Int techAdj, Int intelAdj, Int potAdj,
                                     const AttributeSet& trueValues, std::string_view position,
                                     bool exactScouting) {
    // Exact scouting returns the truth before any random draw or scout lookup.
    if (exactScouting) return trueValues;
    return scoutWith(currentUserScouts(), techAdj, intelAdj, potAdj, trueValues, position);
}

// Adds a second, smaller blur on top of the consensus, leaving intelligence unshifted. Potential
// may pass the 20 that caps the consensus: 20 * 1.1 + 2 gives 24.
AttributeSet perturbProspectAttributes(const AttributeSet& consensus) {
    const Int e = randomInRange(-2, 2);
    const double m = randomFraction(0.8, 1.2);
    const Int f = randomInRange(-3, 3);
    AttributeSet out = consensus;
    shiftSkills(out, 0, e, e / 2);
    out.set(
        Attribute::potential,
        bounded(static_cast<Int>(m * static_cast<double>(consensus.at(Attribute::potential))) + f,
                0, 30));
    return out;
}

Int interviewScore(Int workEthic, Int ambition, Int personality) {
    return (workEthic + ambition + personality) / 3;
}

// Changes the object in place, so a stored player has to be passed from within a tx.update, as
// rescoutDraftProspects does. `ratings` must be the aggregate of the same `scouted` set, or the
// scores and the single skills would disagree.
void writeUserScouting(PlayerNew& player, const AttributeSet& scouted, const AttributeSet& ratings,
                       Int interview) {
    struct ScoutedField {
        Attribute attribute;
        Int PlayerNew::*field;
    };
// Turns each row of the shared traits table whose scouted flag is set into a pair of an attribute
// and the PlayerNew field of the same name ending in Scout; other rows expand to nothing.
#define OSTREL_SCOUTED_ROW(name, scouted, shared) \
    OSTREL_WHEN(scouted, ScoutedField{Attribute::name, &PlayerNew::name##Scout}, )
    static constexpr ScoutedField scoutedFields[] = {OSTREL_TRAITS_AND_SKILLS(OSTREL_SCOUTED_ROW)};
#undef OSTREL_SCOUTED_ROW
    // Stops the build when a change to the table alters how many fields are scouted.
    static_assert(std::size(scoutedFields) == 28);
    for (const ScoutedField& f : scoutedFields) player.*(f.field) = scouted.at(f.attribute);

    player.relCombineScore = combineScore(player);
    player.scoutTechScore = ratings.at(Attribute::Techavg);
    player.scoutMentalScore = ratings.at(Attribute::Mentavg);
    player.scoutInterviewScore = interview;
    const Int overall = ratings.at(Attribute::ALLavg);
    const Int potential = scouted.at(Attribute::potential);
    // Capped for display: 85 with 18 to come shows 99, while the draft scores below get the
    // uncapped potential.
    player.scoutPotentialScore = std::min<Int>(overall + potential, 99);
    player.userDraftCurrent = overall;
    player.userDraftPotential = player.scoutPotentialScore;
    // The two scores differ only in the factor: this one weighs the position, userBPAScore uses 1
    // for everyone.
    player.userDraftScore = viewDraftScore(overall, potential, draftScoreFactor(player.position));
    player.userBPAScore = viewDraftScore(overall, potential, 1);
}

void rescoutDraftProspects(WriteTx& tx) {
    const std::string& club = gameState().userTeam.name;
    // Without a head scout the views already on the prospects stay as they are, even if a position
    // scout is there.
    if (!tx.first<StaffNew>(field(&StaffNew::role) == headScoutRole &&
                            field(&StaffNew::team) == club))
        return;
    const UserScouts scouts = loadUserScouts();
    for (PlayerNew* prospect : tx.query<PlayerNew>(field(&PlayerNew::team) == "Rookie")) {
        // Without this flag there are no consensus offsets to scout from.
        if (!prospect->consensusFlag) continue;
        // The true values of a prospect are on his sheet for season 0; one without it is skipped.
        const Skill* truth = tx.first<Skill>(field(&Skill::playerIden) == prospect->iden &&
                                             field(&Skill::season) == 0);
        if (!truth) continue;
        const AttributeSet trueValues = attributesOf(*truth);
        const AttributeSet scouted =
            scoutWith(scouts, prospect->consensusCurTechAdj, prospect->consensusCurIntelAdj,
                      prospect->consensusPotAdj, trueValues, prospect->position);
        const AttributeSet ratings = aggregateRatings(prospect->position, scouted);
        // Taken from the true sheet, so the interview score carries no scouting error.
        const Int interview = interviewScore(truth->workEthic, truth->ambition, truth->personality);
        tx.update(*prospect,
                  [&](PlayerNew& p) { writeUserScouting(p, scouted, ratings, interview); });
    }
}

// The error size goes by the club the GM manages.
Int scoutPotentialErrorSize(std::string_view position) {
    // Loads the scouts from the store on each call; a loop over positions should load them once
    // and use errorSizeWith, as updateUserScoutedPotDiff does.
    return errorSizeWith(loadScouts(userClubName()), position);
}

// Redraws the user's error about potential for this season's sheets. With `averaging` the new draw
// is blended with the old error instead of replacing it.
void updateUserScoutedPotDiff(WriteTx& tx, bool averaging) {
    const UserScouts scouts = loadScouts(userClubName());
    const Int season = gameState().curSeason;
    for (std::string_view position : positionList) {
        const Int size = errorSizeWith(scouts, position);
        for (Skill* row : tx.query<Skill>(field(&Skill::season) == season &&
                                          field(&Skill::playerPosition) == position)) {
            // Stays 0 from the sixth season of experience on, which clears an old error: by then
            // the player is known.
            Int error = 0;
            if (row->playerExperience <= 5) {
                // The error shrinks with experience: a size of 6 allows 6 for a newcomer, then 3,
                // 2 and 1. A size of 4 reaches 0 in the fourth season of experience plus one, and
                // no draw is made.
                const Int spread = size / (std::max<Int>(row->playerExperience, 0) + 1);
                if (spread >= 1) error = randomInRange(-spread, spread);
                const Int old = row->userScoutedPotDiff;
                // The user's error keeps its direction from season to season.
                if (old != 0 && error != 0 && (old < 0) != (error < 0)) error = -error;
                // The old error fades instead of jumping: a draw of 3 on an old 6 gives 4, and a
                // draw of 0 on an old 5 still leaves 2.
                if (averaging && old != 0) error = (error + old) / 2;
            }
            tx.update(*row, [&](Skill& r) { r.userScoutedPotDiff = error; });
        }
    }
}

}  // namespace ostrel
