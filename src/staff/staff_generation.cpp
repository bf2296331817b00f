// Staff generation. The draws come in a fixed order, so a seeded source replays a member.
#include "staff/staff_generation.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "players/face.h"
#include "records/game_state.h"
#include "tables/names.h"
#include "tables/salaries.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

struct RatingBand {
    Int upTo;  // of a roll of 1 ... 100
    Int low;
    Int high;
};
// Bands are tried in order and the first whose upTo reaches the roll wins, so upTo must rise and
// end at 100. A roll of 72 passes 35 and 71 and draws from 70 to 75.
constexpr RatingBand ratingBands[] = {
    {35, 60, 65}, {71, 65, 70}, {78, 70, 75}, {87, 75, 80},
    {91, 80, 85}, {94, 85, 90}, {97, 90, 95}, {100, 95, 99},
};

// Years of decline from the age of 69 on: -(random(draw) + offset), the last for 78 and over.
struct DeclineStep {
    Int draw;
    Int offset;
};
// Entry 0 belongs to age 69 and entry 9 to 78 and over. The first gives 0 or -1, the last -10 to
// -20.
constexpr DeclineStep declineSteps[] = {
    {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {6, 1}, {7, 1}, {7, 2}, {7, 4}, {11, 10},
};
constexpr Int declineAge = 69;

// An ask's length by rating: random(draw) + 1 from this rating on.
struct AskLength {
    Int fromRating;
    Int draw;
};
// Highest rating first, because the search stops at the first match: 91 and up asks for 1 to 5
// years, 81 to 90 for 1 to 4, 76 to 80 for 1 or 2.
constexpr AskLength askLengths[] = {{91, 5}, {81, 4}, {76, 2}};

constexpr std::array<Int, 7> upperAgeShift{-3, -3, -3, -2, -2, -1, 0};

// A real in [0, 1] from the whole-number source.
double unitDraw() {
    constexpr Int steps = Int{1} << 53;
    return static_cast<double>(randomBelow(steps + 1)) / static_cast<double>(steps);
}

template <class List>
std::string drawFrom(const List& list) {
    return std::string(list[static_cast<std::size_t>(randomBelow(static_cast<Int>(list.size())))]);
}

// The weighted-sum level a rating stands for: (R - 89) / 2 + 89, whole numbers.
Int levelOf(Int rating) {
    // The division truncates towards zero: 75 gives 82, 60 gives 75, and 88, 89 and 90 all give
    // 89.
    return (rating - 89) / 2 + 89;
}

// Moves the role's skills towards the target, which is in hundredths of a level. With a target of
// 8200 and a present rating of 69 (level 79) the gap is 300, so up is 6 and a skill is redrawn
// between its value and 6 more; a gap of -300 draws up to 6 lower instead. A gap of 0 changes
// nothing and makes no draw.
void nudge(GeneratedStaffSkills& out, int roleIndex, std::string_view role, Int target,
           std::string_view style) {
    const StaffRatings rated = rateStaffSkills(role, out.skills, style);
    const Int gap = target - 100 * levelOf(rated[allAvgSlot]);
    const Int up = gap > 49 ? gap / 50 : 0;
    const Int down = gap > 49 ? 0 : gap / 50;
    for (std::size_t i = 0; i < staffSkillCount; ++i) {
        const StaffSkillRange range = staffSkillRange(static_cast<int>(i), roleIndex);
        if (!range.present()) continue;
        Int& v = out.skills[i];
        const Int low = std::max(v, range.low) + down;
        const Int high = std::min(v, range.high) + up;
        if (high > low) v = std::clamp(randomInRange(low, high), range.low, range.high);
    }
}

}  // namespace

Int randomStaffRating() {
    const Int a = 1 + randomBelow(100);
    for (const auto& band : ratingBands)
        if (a <= band.upTo) return randomInRange(band.low, band.high);
    return 99;
}

GeneratedStaffSkills generateStaffSkills(std::string_view role, Int targetRating, Int delta,
                                         std::string_view scoutStyle) {
    const int roleIndex = staffRoleIndex(role);
    GeneratedStaffSkills out;
    out.greed = randomInRange(1, 99);
    out.loyalty = randomInRange(1, 99);
    out.ambition = randomInRange(1, 99);
    const Int f = (targetRating - 89) / 2;
    const Int target = 100 * (f + 89);
    for (std::size_t i = 0; i < staffSkillCount; ++i) {
        const StaffSkillRange range = staffSkillRange(static_cast<int>(i), roleIndex);
        out.skills[i] = range.present() ? randomInRange(range.low, range.high) : 0;
    }
    // The second pass rates the skills again, so it works on what the first random pass left over.
    for (int pass = 0; pass < 2; ++pass) nudge(out, roleIndex, role, target, scoutStyle);

    // What still separates the skills from the target, in levels, is added to each skill of the
    // role alike; clamping can leave part of it unmet.
    const Int shift = f - (rateStaffSkills(role, out.skills, scoutStyle)[allAvgSlot] - 89) / 2;
    for (std::size_t i = 0; i < staffSkillCount; ++i) {
        const StaffSkillRange range = staffSkillRange(static_cast<int>(i), roleIndex);
        if (range.present())
            out.skills[i] = std::clamp(out.skills[i] + shift, range.low, range.high);
    }

    // Lower the skills by the delta, spending weighted points on the role's own skills.
    if (delta != 0) {
        // Both signs aim at the target less the size of delta. For a target of 75 and a delta of 6
        // or -6, f is -7, the lower rating of 69 gives -10, and the budget is 300.
        const Int budgetRating = delta > 0 ? targetRating - delta : targetRating + delta;
        const Int floor = delta > 0 ? 30 : 10;
        Int budget = 100 * (f - (budgetRating - 89) / 2);
        const StaffSkillWeights& weights = staffRoleSkillWeights(role);
        while (budget > 0) {
            const auto i = static_cast<std::size_t>(randomBelow(static_cast<Int>(staffSkillCount)));
            if (weights[i] <= 0) continue;
            // The weight is charged even when the skill already sits at the floor, so the loop
            // ends as long as the role has a positive weight.
            budget -= weights[i];
            out.skills[i] = std::max(out.skills[i] - 1, floor);
        }
    }
    out.ratings = rateStaffSkills(role, out.skills, scoutStyle);
    return out;
}

StaffAsk staffContractAsk(Int rating, std::string_view role, Int greed) {
    Int eLength = 1;
    for (const auto& row : askLengths) {
        if (rating >= row.fromRating) {
            eLength = 1 + randomBelow(row.draw);
            break;
        }
    }
    return staffAskFromStanding(eLength, ratingPerMille(staffRatingDistribution(role), rating),
                                role, greed, 1.0);
}

StaffSimple generateStaffMember(std::string_view role, bool leagueBuild) {
    const GameState& state = gameState();
    StaffSimple s;
    s.iden = newUuid();
    s.role = std::string(role);
    s.teamID = "Unallocated";

    const Int startAge = 33 + randomBelow(8);
    // Members made after the initial season are at most 45. As startAge is at most 40, the range
    // drawn from below is not empty.
    const Int upperAge =
        state.curSeason > state.initialSeason ? 45 : 72 + upperAgeShift[randomBelow(7)];
    s.age = randomInRange(startAge + 1, upperAge);
    const Int careerYears = std::max<Int>(s.age - startAge, 1);
    s.startSeason = state.initialSeason - careerYears;

    s.appearance = makeRandomFace(role, s.age);
    s.forename = drawForename(s.appearance);
    s.surname = drawSurname();

    Int target = 0;
    Int growth = 0;
    if (leagueBuild || randomBelow(101) <= 49) {
        target = randomStaffRating();
        // Separate initialisers run left to right, which fixes the order of the three draws;
        // inside the one formula it would be left open. Growth lands between 0 and 30: draws of
        // 0.25, 0.5 and 0.5 give 5.
        const double u1 = unitDraw(), u2 = unitDraw(), u3 = unitDraw();
        growth =
            static_cast<Int>(std::round(5 * std::sqrt(u1) + 10 * u2 * u2 + 15 * std::pow(u3, 10)));
    } else {
        target = 60 + randomBelow(6);
    }
    const Int total = 100 * levelOf(target) - 100 * levelOf(target - growth);

    // Shares of the growth over the first four career years, in percent.
    std::array<Int, 4> share{};
    std::array<Int, 4> left{};  // what was left before each share was drawn
    left[0] = 100;
    share[0] = randomBelow(101);
    for (std::size_t k = 1; k < 4; ++k) {
        left[k] = left[k - 1] - share[k - 1];
        share[k] = randomBelow(left[k] + 1);
    }
    // After shares of 40 and 25, left[2] is 35, so a career of two years with a growth of 6 has 2
    // points to come (210 / 100, cut down). Past three years nothing is counted.
    const Int stillToCome =
        careerYears <= 3 ? left[static_cast<std::size_t>(careerYears)] * growth / 100 : 0;

    std::array<Int, std::size(declineSteps)> decline{};
    // All ten steps are drawn whatever his age, so the number of draws here does not depend on it.
    for (std::size_t k = 0; k < decline.size(); ++k)
        decline[k] = -(randomBelow(declineSteps[k].draw) + declineSteps[k].offset);
    Int suffered = 0;
    if (s.age >= declineAge) {
        const Int years = std::min<Int>(s.age - (declineAge - 1), static_cast<Int>(decline.size()));
        for (Int k = 0; k < years; ++k) suffered += decline[static_cast<std::size_t>(k)];
    }

    s.growthType.assign(staffGrowthYears, 0);
    const Int declineStart = declineAge - startAge;
    // Entry i covers the year he is startAge + i. A first share of 40 percent of a total of 300
    // gives 120; from 69 on the decline steps apply, the last one repeating, and the years between
    // stay 0.
    for (Int i = 0; i < staffGrowthYears; ++i) {
        if (i <= 3)
            s.growthType[i] = share[static_cast<std::size_t>(i)] * total / 100;
        else if (i >= declineStart)
            s.growthType[i] = 100 * decline[std::min<std::size_t>(i - declineStart, 9)];
    }

    s.offStyle = drawFrom(offSchemeList);
    s.rbStyle = drawFrom(rbApproachList);
    s.fourthStyle = drawFrom(playcallingStyleList);
    s.defStyle = drawFrom(defSchemeList);
    s.blitzStyle = drawFrom(blitzApproachList);
    s.scoutType = drawFrom(scoutStyleList);

    // At most one of the two terms is non-zero: growth is still to come only in a career of three
    // years or less, which puts him at 43 or younger, well short of the decline. The scout style
    // has to be drawn before this call, which rates the skills with it.
    const GeneratedStaffSkills w =
        generateStaffSkills(role, target, stillToCome + suffered, s.scoutType);
    const Int rating = w.ratings[allAvgSlot];
    const StaffAsk ask = staffContractAsk(rating, role, w.greed);
    const Int oscout = w.ratings[staffRatingKeyIndex("Oscout")];
    const Int dscout = w.ratings[staffRatingKeyIndex("Dscout")];
    s.scoutBoost = dscout < oscout ? drawFrom(staffOffPositions) : drawFrom(staffDefPositions);
    s.physType = drawFrom(physioStyleList);
    s.physBoost = drawFrom(injuryTypeList);

    s.rating = rating;
    s.potential = growth;
    s.greed = w.greed;
    s.loyalty = w.loyalty;
    s.ambition = w.ambition;
    for (std::size_t i = 0; i < staffSkillCount; ++i)
        s.*staffSimpleSkill(static_cast<int>(i)) = w.skills[i];
    for (std::size_t k = 0; k < staffRatingKeyCount; ++k)
        s.*staffSimpleRating(static_cast<int>(k)) = w.ratings[k];
    s.length = ask.eLength;
    s.salary = ask.eSalary;
    s.guarantee = ask.eGuarantee;
    s.eLength = ask.eLength;
    s.eSalary = ask.eSalary;
    s.eGuarantee = ask.eGuarantee;
    return s;
}

NewStaffMember createFreeAgentStaff(std::string_view role) {
    const Int season = gameState().curSeason;
    NewStaffMember made = makeStaffFromSimple(generateStaffMember(role, false));
    StaffNew& m = made.staff;
    m.team = "Free Agent";
    m.startYear = season;
    // Only the running contract is emptied. The expected terms stay, because a club hiring from
    // the free agents looks for an eLength above 0 and pays by them.
    m.length = 0;
    m.salary.clear();
    m.guarantee.clear();
    for (StaffSkill& sheet : made.sheets) sheet.staffExperience = 0;
    made.sheets[1].sznSkillPointsLeft =
        made.sheets[1].growthType.empty() ? 0 : made.sheets[1].growthType[0];
    made.award.season = season;
    return made;
}

}  // namespace ostrel
