/*
 * Builds complete records in memory from a league's plain forms, for a caller to store. A player
 * is filled in a fixed order: identity and team, then the playbook and the two skill sheets that
 * read them, then the ratings from the current sheet, and last the contract, which is priced by
 * those ratings. A club is rated from players in the store, so its players have to be stored
 * before makeTeamFromSimple runs. Seasons come from the shared game state, and many values are
 * random draws, so one form can give different players.
 */
#include "setup/league_records.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "players/attributes.h"
#include "players/player_contracts.h"
#include "players/ratings.h"
#include "players/team_ratings.h"
#include "records/game_state.h"
#include "tables/league_layout.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// Traits and physical skills every sheet carries.
constexpr std::string_view commonSheetKeys[] = {
    "discipline", "greed", "loyalty", "ambition", "intelligence", "vision",  "decisions",
    "burst",      "speed", "power",   "agility",  "stamina",      "jumping", "injuryProne"};

// Skills a sheet carries only for the positions that use them.
struct PositionalSkill {
    std::string_view key;
    std::string_view positions;  // codes separated by spaces
};
// Each key must be a name attributeNamed knows and the form has a member for; copySkill and
// formMember reject anything else. A skill whose list leaves out the player's position keeps the
// default of Skill.
constexpr PositionalSkill positionalSkills[] = {
    {"sPassAcc", "QB"},
    {"mPassAcc", "QB"},
    {"dPassAcc", "QB"},
    {"throwOnRun", "QB"},
    {"skillMove", "QB RB WR TE DT DE OLB MLB CB S"},
    {"trucking", "QB RB WR TE"},
    {"elusiveness", "QB RB WR TE"},
    {"ballSecurity", "QB RB WR TE"},
    {"catching", "RB WR TE"},
    {"routeRun", "RB WR TE"},
    {"releaseLine", "RB WR TE OT OG C DT DE OLB MLB CB S"},
    {"passBlock", "RB WR TE C OT OG"},
    {"rushBlock", "QB RB WR TE C OT OG"},
    {"tackle", "DE DT OLB MLB CB S"},
    {"blockShedding", "DE DT OLB MLB CB S"},
    {"ballStrip", "DE DT OLB MLB CB S"},
    {"manCover", "MLB CB S"},
    {"zoneCover", "MLB CB S"},
    {"kickAccuracy", "K P"},
};

// Compares whole codes, because a plain text search would find C inside CB and give a C the skills
// listed for a CB.
bool listsPosition(std::string_view positions, std::string_view position) {
    std::size_t start = 0;
    while (start <= positions.size()) {
        // After the last code find returns npos, which the min turns into the end of the text;
        // start then passes the size and the loop ends.
        const std::size_t end = std::min(positions.find(' ', start), positions.size());
        if (positions.substr(start, end - start) == position) return true;
        start = end + 1;
    }
    return false;
}

Int PlayerSimple::*formMember(Attribute attribute) {
    for (const PlayerSimpleAttribute& a : playerSimpleAttributes)
        if (a.attribute == attribute) return a.member;
    OSTREL_FATAL("PlayerSimple has no skill \"" + std::string(attributeKey(attribute)) + "\"");
}

void copySkill(Skill& row, const PlayerSimple& form, std::string_view key) {
    const std::optional<Attribute> attribute = attributeNamed(key);
    OSTREL_CHECK(attribute.has_value(), "No attribute \"" + std::string(key) + "\"");
    row.*skillMemberOf(*attribute) = form.*formMember(*attribute);
}

// A whole number uniform in 0 ... n - 1, for n of at least 1.
Int random(Int n) {
    return randomBelow(n);
}

// An entry of a growth list; entries past its end count nothing.
Int growthEntry(const std::vector<Int>& growth, Int index) {
    return index >= 0 && index < static_cast<Int>(growth.size())
               ? growth[static_cast<std::size_t>(index)]
               : 0;
}

constexpr Int Playbook::*offensiveSchemes[] = {&Playbook::airRaid,  &Playbook::smashmouth,
                                               &Playbook::spread,   &Playbook::westCoast,
                                               &Playbook::proStyle, &Playbook::option};
constexpr Int Playbook::*defensiveSchemes[] = {&Playbook::fourThreeMan, &Playbook::fourThreeZone,
                                               &Playbook::threeFourMan, &Playbook::threeFourZone,
                                               &Playbook::fourTwoMan,   &Playbook::fourTwoZone,
                                               &Playbook::hybridMan,    &Playbook::hybridZone};

// The longer he has been in the league, the better he may know each scheme.
Playbook makePlaybook(const PlayerNew& player, Int years) {
    Playbook book;
    book.playerIden = player.iden;
    // The range widens with the years: at 0 years 50 - 19 = 31 gives 20 to 50, at 1 year 20 to 75,
    // from 2 years on 20 to 99. For a prospect two or more seasons away the lower clamp leaves a
    // spread of 1, so random still gets a valid argument.
    const Int spread = std::clamp<Int>(25 * years + 50, 20, 99) - 19;
    const bool offence = std::find(offPositionList.begin(), offPositionList.end(),
                                   player.position) != offPositionList.end();
    if (offence)
        for (Int Playbook::*scheme : offensiveSchemes) book.*scheme = 20 + random(spread);
    else
        for (Int Playbook::*scheme : defensiveSchemes) book.*scheme = 20 + random(spread);
    return book;
}

// Needs player.iden and player.team to be set already. Season, personality and work ethic are left
// to the caller, because the base and current sheets differ in the first and share the other two.
Skill makeSheet(const PlayerSimple& form, const PlayerNew& player, Int years) {
    Skill row;
    row.playerIden = player.iden;
    row.playerPosition = form.position;
    row.playerExperience = std::max<Int>(years, 0);
    row.playerTeam = player.team;
    row.potential = form.potential;
    row.growthType = form.growthType;
    for (std::string_view key : commonSheetKeys) copySkill(row, form, key);
    for (const PositionalSkill& skill : positionalSkills)
        if (listsPosition(skill.positions, form.position)) copySkill(row, form, skill.key);
    return row;
}

// Rookie terms for the years left of a four-year rookie deal, the market's after them.
void computeContract(PlayerNew& player, const PlayerSimple& form) {
    const ExpectedContract rookie =
        playerContractAsk(form.age, form.draftSeason + 1, form.draftNum, player.valRatingOVR,
                          form.greed, form.position);
    const ExpectedContract market =
        freeAgentContractAsk(form.age, form.draftSeason, player.valRatingOVR, form.greed,
                             form.length, form.position, form.teamID, true);
    setExpectedContract(player, rookie);
    // A draft three seasons back gives 5 - 3 = 2, so a three-year contract takes two rookie years
    // and one market year. From five seasons back on it is 0.
    const Int rookieYears =
        std::min<Int>(std::max<Int>(5 - (gameState().curSeason - form.draftSeason), 0), 4);
    for (Int year = 0; year < form.length; ++year) {
        const ExpectedContract& terms = year < rookieYears ? rookie : market;
        player.salary.push_back(terms.eSalary);
        player.guarantee.push_back(terms.eGuarantee);
    }
}

constexpr Int statedContractMinimum = 100'000;

}  // namespace

NewPlayer makePlayerFromSimple(const PlayerSimple& form) {
    const GameState& state = gameState();
    NewPlayer out;
    PlayerNew& p = out.player;
    const PlayerBodySize size = makePlayerBodySize(form.position, form.speed);
    const Int years = state.initialSeason - form.draftSeason;  // negative for a prospect
    const bool prospect = form.draftSeason > state.initialSeason;

    p.forename = form.forename;
    p.surname = form.surname;
    p.age = form.age;
    p.teamNum = form.teamNum;
    p.position = p.basePosition = form.position;
    p.adaptability = 1 + random(99);
    // A prospect is put under Rookie whatever club the form names. This has to precede makeSheet,
    // which copies the team.
    p.team = prospect ? "Rookie" : form.teamID;
    p.appearance = form.appearance;
    p.height = size.height;
    p.weight = size.weight;
    // No years give a bound of 1 and so a chemistry of exactly 1; two years allow up to 66, three
    // or more up to 99.
    p.chemistry = 1 + random(std::clamp<Int>(33 * years, 1, 99));

    out.playbook = makePlaybook(p, years);
    p.playbook.set(out.playbook);

    Skill base = makeSheet(form, p, years);
    base.season = 0;
    base.personality = 1 + random(99);
    base.workEthic = 1 + random(99);
    Skill current = makeSheet(form, p, years);
    // A prospect's sheet is dated to his draft, which is also the season makePlayerSimple asks for
    // until that draft has passed.
    current.season = prospect ? form.draftSeason : state.curSeason;
    current.sznSkillPointsLeft = growthEntry(form.growthType, std::max<Int>(years, 0));
    current.personality = base.personality;
    current.workEthic = base.workEthic;
    // Both sheets need all their skills in place before this, and it has to run before they are
    // appended and ALLavg is read.
    rateSkillArchetypes(base);
    rateSkillArchetypes(current);
    p.skill.append(base);
    p.skill.append(current);

    const Int overall = current.ALLavg;
    p.curRatingOVR = overall;
    // The gain still ahead of him is added to today's overall and capped at 99. Years are capped
    // at 30 for the lookup; a prospect's negative years go in as they are.
    p.potRatingOVR =
        std::min<Int>(remainingPotentialGain(current, std::min<Int>(years, 30)) + overall, 99);
    // Halfway between current and potential, rounded down: 70 and 85 give 77. computeContract
    // prices him by this figure, so it must be set first.
    p.valRatingOVR = std::min<Int>((overall + p.potRatingOVR) / 2, 99);
    out.skills = {std::move(base), std::move(current)};
    p.condition = 99;
    p.morale = 80;
    p.injuryFlag = p.shortlist = p.tradeBlock = false;
    p.offered = 0;

    p.length = form.length;
    // One amount reaching the threshold is enough. The form's sums then repeat for each year and
    // its expected terms are used too; otherwise only the contract length is kept and the sums are
    // worked out.
    if (form.salary >= statedContractMinimum || form.guarantee >= statedContractMinimum) {
        for (Int year = 0; year < form.length; ++year) {
            p.salary.push_back(form.salary);
            p.guarantee.push_back(form.guarantee);
        }
        setExpectedContract(p, {form.eLength, form.eSalary, form.eGuarantee});
    } else {
        computeContract(p, form);
    }

    p.draftSeason = form.draftSeason;
    p.draftNum = form.draftNum;
    // The form does not say who drafted him. A pick beyond the last one means undrafted, a free
    // agent gets a club drawn at random, and anyone else is credited to the club he is with.
    if (form.draftNum > lastDraftPick)
        p.draftTeam = "UDFA";
    else if (form.teamID == "Free Agent")
        p.draftTeam = std::string(randomElement(teamNameList));
    else
        p.draftTeam = form.teamID;

    out.award.playerIden = p.iden;
    out.award.playerPosition = form.position;
    out.award.season = std::max(state.initialSeason, form.draftSeason);
    p.award.append(out.award);
    return out;
}

namespace {

// The base value a speed stands for, drawn in a band: the slower, the higher.
struct SpeedBand {
    Int minSpeed;
    Int low, high;
};
// Ordered from fastest to slowest, as speedBase takes the first band whose minimum the speed
// reaches. Neighbouring ranges may overlap: speed 85 draws from 450 to 467 and speed 80 from 460
// to 483, so the slower player can draw the lower base.
constexpr SpeedBand speedBands[] = {
    {98, 422, 430}, {95, 429, 435}, {90, 436, 449}, {85, 450, 467}, {80, 460, 483},
    {75, 473, 496}, {70, 492, 508}, {65, 503, 519}, {60, 519, 530}, {1, 530, 580},
};

// Height and weight ranges of a position, and the ranges of the factors that turn the base
// value into a weight and the weight into a height. Quarterbacks are drawn within their
// ranges; kickers and punters have their own.
struct BodyRow {
    std::string_view key;
    Int heightLow, heightHigh, weightLow, weightHigh;
    double weightFactor[2];
    double heightDivisor[2];
};
// clang-format off
constexpr BodyRow bodyRows[] = {
    {"QB",  72, 77, 220, 240, {0, 0},        {0, 0}},
    {"RB",  69, 73, 200, 230, {0.42, 0.5},  {2.65, 2.8}},
    {"WR",  69, 77, 180, 220, {0.42, 0.5},  {2.65, 2.8}},
    {"CB",  70, 75, 180, 210, {0.42, 0.5},  {2.65, 2.8}},
    {"S",   70, 74, 180, 210, {0.42, 0.5},  {2.65, 2.8}},
    {"TE",  75, 78, 240, 270, {0.5, 0.55},  {3.3, 3.5}},
    {"DE",  75, 78, 260, 280, {0.5, 0.55},  {3.3, 3.5}},
    {"OLB", 73, 77, 245, 275, {0.5, 0.55},  {3.3, 3.5}},
    {"MLB", 72, 77, 230, 265, {0.5, 0.55},  {3.3, 3.5}},
    {"DT",  74, 78, 305, 325, {0.53, 0.63}, {3.8, 4.1}},
    {"C",   75, 79, 305, 325, {0.53, 0.63}, {3.8, 4.1}},
    {"OG",  75, 79, 305, 325, {0.53, 0.63}, {3.8, 4.1}},
    {"OT",  75, 79, 305, 325, {0.53, 0.63}, {3.8, 4.1}},
};
// clang-format on

Int speedBase(Int speed) {
    for (const SpeedBand& band : speedBands)
        if (speed >= band.minSpeed) return randomInRange(band.low, band.high);
    return 0;
}

}  // namespace

// Speed sets a base, the base a weight and the weight a height, each clamped to the position's
// row. A WR of speed 90 with base 440 and factor 0.45 weighs 198, and a divisor of 2.7 makes him
// 73 inches tall. Quarterbacks and positions without a row ignore speed.
PlayerBodySize makePlayerBodySize(std::string_view position, Int speed) {
    const Int base = speedBase(speed);
    const BodyRow* row = findKeyed<BodyRow>(bodyRows, position);
    PlayerBodySize size;
    if (!row) {
        size.weight = randomInRange(180, 220);
        size.height = randomInRange(70, 76);
    } else if (row->key == "QB") {
        size.weight = randomInRange(row->weightLow, row->weightHigh);
        size.height = randomInRange(row->heightLow, row->heightHigh);
    } else {
        const double m = randomFraction(row->weightFactor[0], row->weightFactor[1]);
        size.weight = std::clamp(static_cast<Int>(m * static_cast<double>(base)), row->weightLow,
                                 row->weightHigh);
        const double d = randomFraction(row->heightDivisor[0], row->heightDivisor[1]);
        size.height = std::clamp(static_cast<Int>(static_cast<double>(size.weight) / d),
                                 row->heightLow, row->heightHigh);
    }
    return size;
}

NewTeam makeTeamFromSimple(const TeamSimple& form) {
    NewTeam out;
    TeamNew& t = out.team;
    // Unlike a player, a club keeps the iden of its form, and its season row refers to it by that
    // iden.
    t.iden = form.iden;
    t.name = form.name;
    t.division = form.division;
    t.color = form.color;
    out.rating = computeTeamRating(t.name, t.iden);
    t.rating.set(out.rating);
    SeasonRecord& row = out.season;
    row.season = gameState().initialSeason;
    row.teamIden = t.iden;
    row.teamName = t.name;
    row.division = t.division;
    t.seasonRecord.append(row);
    return out;
}

TeamNew& addNewTeam(WriteTx& tx, NewTeam team) {
    tx.add(std::move(team.rating));
    tx.add(std::move(team.season));
    return tx.add(std::move(team.team));
}

}  // namespace ostrel
