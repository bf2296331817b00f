// The rating rule: a weighted sum of skills, the scout style's shift of a scout's parts, part
// keys doubled onto the main scale, then (2S - 8900) / 90 rounded down within 44 ... 99.
#include "staff/staff_ratings.h"

#include <algorithm>
#include <vector>

#include "records/game_state.h"

namespace ostrel {
namespace {

// Keys below this index in staffRatingKeyList are already on the main scale; those from it on are
// parts that get doubled. Reordering that list changes which keys are doubled.
constexpr std::size_t mainKeyCount = 9;
constexpr Int scoutStyleShift = 200;

bool isScoutRole(int roleIndex) {
    return staffRoleGroup(staffRoleList[roleIndex]) == "Scouts";
}

// Built-in division truncates toward zero, so negative values need their own branch: -100 by 90
// gives -2 here, not -1. The divisor must be positive.
Int floorDiv(Int x, Int d) {
    return x >= 0 ? x / d : -((-x + d - 1) / d);
}

struct DevLabel {
    Int upTo;  // the label holds for growth entries up to this value
    std::string_view label;
};
// Rows must stay in ascending order, because the first one whose limit is not below the growth
// entry wins: 75 is SLOW DEV, 76 is NORMAL DEV, and above 250 no row matches.
constexpr DevLabel devLabels[] = {
    {-1, "DECLINE"}, {0, "PEAK"}, {75, "SLOW DEV"}, {150, "NORMAL DEV"}, {250, "QUICK DEV"},
};

// His sheets, latest first (the base sheet of season 0 last).
std::vector<StaffSkill> sheetsNewestFirst(const StaffNew& staff) {
    return store().fetch<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden,
                                     {by(&StaffSkill::season, false)}, 2);
}

// Reads one value from his two latest sheets and subtracts. A retired member, or one with a single
// sheet, shows no change.
template <class Read>
Int latestChange(const StaffNew& staff, Read read) {
    if (staff.retireYear > 0) return 0;
    auto sheets = sheetsNewestFirst(staff);
    if (sheets.size() < 2) return 0;
    return read(sheets[0]) - read(sheets[1]);
}

}  // namespace

// A main key whose weighted sum is 8500 rates (17000 - 8900) / 90 = 90; a part key reaches the
// same 90 from a sum of 4250.
Int staffKeyRating(int keyIndex, const StaffSkillWeights& skills, int roleIndex,
                   std::string_view scoutStyle) {
    const auto& weights = staffRatingWeights(keyIndex);
    Int s = 0;
    for (std::size_t i = 0; i < staffSkillCount; ++i) s += weights[i] * skills[i];
    if (isScoutRole(roleIndex)) {
        std::string_view key = staffRatingKeyList[keyIndex];
        Int shift = 0;
        if (key.ends_with("Eval")) shift = scoutStyleShift;
        if (key.ends_with("Diamond")) shift = -scoutStyleShift;
        // The first style adds the shift, the second is neutral, and any other text subtracts it,
        // so an unknown style is treated like the last case.
        if (scoutStyle == scoutStyleList[0])
            s += shift;
        else if (scoutStyle != scoutStyleList[1])
            s -= shift;
    }
    // Doubling comes after the style shift, so on a part key 200 becomes 400 in the sum, worth
    // about 9 rating points.
    if (static_cast<std::size_t>(keyIndex) >= mainKeyCount) s *= 2;
    // Sums below 6475 end at 44 and sums from 8905 on end at 99.
    return std::clamp<Int>(floorDiv(2 * s - 8900, 90), 44, 99);
}

// Keys outside the role stay 0, which cannot be mistaken for a rating because the lowest is 44.
StaffRatings rateStaffSkills(std::string_view role, const StaffSkillWeights& skills,
                             std::string_view scoutStyle) {
    StaffRatings out{};
    const int roleIndex = staffRoleIndex(role);
    for (auto key : staffRoleRatingKeys(role)) {
        int k = staffRatingKeyIndex(key);
        out[k] = staffKeyRating(k, skills, roleIndex, scoutStyle);
    }
    // Reads a slot the loop has just filled, so it has to come after it.
    out[allAvgSlot] = out[staffRatingKeyIndex(staffRoleOwnRatingKey(role))];
    return out;
}

std::map<std::string, Int> computeStaffRoleRatings(std::string_view role,
                                                   const std::map<std::string, Int>& skills,
                                                   std::string_view scoutStyle) {
    StaffSkillWeights values{};
    for (std::size_t i = 0; i < staffSkillCount; ++i) {
        auto it = skills.find(std::string(staffSkillKeys[i]));
        // Guards the dereference below; names in the map that are not staff skills are simply
        // ignored.
        OSTREL_CHECK(it != skills.end(), "Missing staff skill - " + std::string(staffSkillKeys[i]));
        values[i] = it->second;
    }
    StaffRatings ratings = rateStaffSkills(role, values, scoutStyle);
    std::map<std::string, Int> out;
    for (std::size_t k = 0; k < staffRatingKeyCount; ++k)
        out[std::string(staffRatingKeyList[k])] = ratings[k];
    out["ALLavg"] = ratings[allAvgSlot];
    return out;
}

StaffSkillWeights staffSkillsOf(const StaffSkill& sheet) {
    StaffSkillWeights skills{};
    for (std::size_t i = 0; i < staffSkillCount; ++i)
        skills[i] = sheet.*staffSkillMember(static_cast<int>(i));
    return skills;
}

void takeStaffRatings(StaffSkill& sheet, const StaffRatings& ratings) {
    // A key outside the current role keeps whatever the sheet already held.
    for (std::size_t k = 0; k < staffRatingKeyCount; ++k)
        if (ratings[k] > 0) sheet.*staffRatingMember(static_cast<int>(k)) = ratings[k];
    sheet.ALLavg = ratings[allAvgSlot];
}

// The role comes from the sheet, not from the member, so a caller changing his role must set
// staffRole on the sheet first.
void recomputeStaffRatings(WriteTx& tx, StaffSkill& sheet) {
    StaffNew* staff = tx.find<StaffNew>(sheet.staffIden);
    // Without his record the sheet is still rated, only without the scout style.
    const std::string style = staff ? staff->scoutStyle : std::string(unrecordedScoutStyle);
    StaffRatings ratings = rateStaffSkills(sheet.staffRole, staffSkillsOf(sheet), style);
    tx.update(sheet, [&](StaffSkill& s) { takeStaffRatings(s, ratings); });
    if (staff) tx.update(*staff, [&](StaffNew& m) { m.curRatingOVR = ratings[allAvgSlot]; });
}

std::string staffDevSpeedLabel(const StaffNew& staff) {
    const Int season = gameState().curSeason;
    auto sheet = store().first<StaffSkill>(field(&StaffSkill::season) == season &&
                                           field(&StaffSkill::staffIden) == staff.iden);
    if (!sheet) return "NORMAL DEV";
    // A career year outside the growth list has no growth left: he is at his peak.
    const Int year = season - staff.startYear;
    // Growth entries are indexed by career year: a member who started in 2020 uses entry 3 in
    // 2023.
    const Int g = year >= 0 && year < static_cast<Int>(sheet->growthType.size())
                      ? sheet->growthType[year]
                      : 0;
    for (const auto& row : devLabels)
        if (g <= row.upTo) return std::string(row.label);
    return "SUPER DEV";
}

Int latestStaffSkillValue(std::string_view skill, const StaffNew& staff) {
    return latestChange(staff, [&](const StaffSkill& s) { return s.skillValue(skill); });
}

Int latestStaffRoleRating(std::string_view key, const StaffNew& staff) {
    return latestChange(staff, [&](const StaffSkill& s) { return s.roleRating(key); });
}

}  // namespace ostrel
