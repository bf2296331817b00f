#include "records/field_rules.h"

namespace ostrel {
namespace {

// clang-format off
const FieldRule kFieldRules[] = {
    // Primary red, green and blue, the colour family, secondary red, green and blue.
    {"TeamNew", "color", 0, 255, 7, 7},

    // Players. Contracts run at most seven years (a new deal or an extension up to seven in
    // all); no year's money reaches a billion, far above any era's cap.
    {"PlayerNew", "age", 16, 60},
    {"PlayerNew", "teamNum", 0, 99},
    {"PlayerNew", "length", 0, 7},
    {"PlayerNew", "salary", 0, 1'000'000'000, 0, 7},
    {"PlayerNew", "guarantee", 0, 1'000'000'000, 0, 7},
    {"PlayerNew", "eSalary", 0, 1'000'000'000},
    {"PlayerNew", "eGuarantee", 0, 1'000'000'000},
    {"PlayerNew", "eLength", 0, 7},
    // Overall picks 0 ... 223; 224 undrafted, -1 an undrafted member of a past class.
    {"PlayerNew", "draftNum", -1, 224},
    // Rating points still to come, and a year's development in hundredths of a skill point,
    // never more than the whole scale, for each of the 31 years from his draft on.
    {"Skill", "potential", 0, 99},
    {"Skill", "growthType", -9900, 9900, 31, 31},
    {"Skill", "discipline", 0, 99},
    {"Skill", "greed", 0, 99},
    {"Skill", "loyalty", 0, 99},
    {"Skill", "ambition", 0, 99},
    {"Skill", "intelligence", 0, 99},
    {"Skill", "vision", 0, 99},
    {"Skill", "decisions", 0, 99},
    // Playing hurt takes 10 off these physical skills and gives it back when he stops, on top
    // of what he has gained or lost meanwhile.
    {"Skill", "burst", -10, 109},
    {"Skill", "speed", -10, 109},
    {"Skill", "power", -10, 109},
    {"Skill", "agility", -10, 109},
    {"Skill", "stamina", -10, 109},
    {"Skill", "jumping", -10, 109},
    {"Skill", "injuryProne", 0, 99},
    {"Skill", "ballSecurity", 0, 99},
    {"Skill", "ballStrip", 0, 99},
    {"Skill", "skillMove", 0, 99},
    {"Skill", "sPassAcc", 0, 99},
    {"Skill", "mPassAcc", 0, 99},
    {"Skill", "dPassAcc", 0, 99},
    {"Skill", "throwOnRun", 0, 99},
    {"Skill", "catching", 0, 99},
    {"Skill", "routeRun", 0, 99},
    {"Skill", "releaseLine", 0, 99},
    {"Skill", "trucking", 0, 99},
    {"Skill", "elusiveness", 0, 99},
    {"Skill", "passBlock", 0, 99},
    {"Skill", "rushBlock", 0, 99},
    {"Skill", "tackle", 0, 99},
    {"Skill", "blockShedding", 0, 99},
    {"Skill", "manCover", 0, 99},
    {"Skill", "zoneCover", 0, 99},
    {"Skill", "kickAccuracy", 0, 99},

    // Staff: generated from 34 to 72 and retired past 70, or a former player; -1 years of
    // contract once retired, at most seven before.
    {"StaffNew", "age", 20, 80},
    {"StaffNew", "length", -1, 7},
    {"StaffNew", "salary", 0, 1'000'000'000, 0, 7},
    {"StaffNew", "guarantee", 0, 1'000'000'000, 0, 7},
    {"StaffNew", "eSalary", 0, 1'000'000'000},
    {"StaffNew", "eGuarantee", 0, 1'000'000'000},
    {"StaffNew", "eLength", 0, 7},
    {"StaffNew", "curRatingOVR", 0, 99},
    // Growth in rating points, and a season's development for each of his 51 seasons.
    {"StaffSkill", "potential", 0, 99},
    {"StaffSkill", "growthType", -9900, 9900, 51, 51},
    {"StaffSkill", "greed", 0, 99},
    {"StaffSkill", "loyalty", 0, 99},
    {"StaffSkill", "ambition", 0, 99},
    {"StaffSkill", "motivation", 0, 99},
    {"StaffSkill", "management", 0, 99},
    {"StaffSkill", "discipline", 0, 99},
    {"StaffSkill", "playcalling", 0, 99},
    {"StaffSkill", "playDesign", 0, 99},
    {"StaffSkill", "quarterbacks", 0, 99},
    {"StaffSkill", "rushing", 0, 99},
    {"StaffSkill", "receivers", 0, 99},
    {"StaffSkill", "blocking", 0, 99},
    {"StaffSkill", "passRush", 0, 99},
    {"StaffSkill", "coverage", 0, 99},
    {"StaffSkill", "kicking", 0, 99},
    {"StaffSkill", "reInjuryRisk", 0, 99},
    {"StaffSkill", "injPrevent", 0, 99},
    {"StaffSkill", "rehabMuscle", 0, 99},
    {"StaffSkill", "rehabBone", 0, 99},
    {"StaffSkill", "HCcoach", 0, 99},
    {"StaffSkill", "OCcoach", 0, 99},
    {"StaffSkill", "DCcoach", 0, 99},
    {"StaffSkill", "STcoach", 0, 99},
    {"StaffSkill", "Hscout", 0, 99},
    {"StaffSkill", "Oscout", 0, 99},
    {"StaffSkill", "Dscout", 0, 99},
    {"StaffSkill", "Hphysio", 0, 99},
    {"StaffSkill", "Aphysio", 0, 99},
    {"StaffSkill", "HCcoachDev", 0, 99},
    {"StaffSkill", "HCcoachMatch", 0, 99},
    {"StaffSkill", "OCcoachDev", 0, 99},
    {"StaffSkill", "OCcoachMatch", 0, 99},
    {"StaffSkill", "DCcoachDev", 0, 99},
    {"StaffSkill", "DCcoachMatch", 0, 99},
    {"StaffSkill", "STcoachDev", 0, 99},
    {"StaffSkill", "STcoachMatch", 0, 99},
    {"StaffSkill", "HscoutEval", 0, 99},
    {"StaffSkill", "HscoutDiamond", 0, 99},
    {"StaffSkill", "OscoutEval", 0, 99},
    {"StaffSkill", "OscoutDiamond", 0, 99},
    {"StaffSkill", "DscoutEval", 0, 99},
    {"StaffSkill", "DscoutDiamond", 0, 99},
    {"StaffSkill", "HphysioRehab", 0, 99},
    {"StaffSkill", "HphysioPrev", 0, 99},
    {"StaffSkill", "AphysioRehab", 0, 99},
    {"StaffSkill", "AphysioPrev", 0, 99},
};
// clang-format on

}  // namespace

std::span<const FieldRule> fieldRules() {
    return kFieldRules;
}

const FieldRule* fieldRule(std::string_view record, std::string_view field) {
    for (const FieldRule& rule : kFieldRules)
        if (rule.record == record && rule.field == field) return &rule;
    return nullptr;
}

std::optional<std::string> ruleBreach(const FieldRule& rule, Int value) {
    if (value >= rule.low && value <= rule.high) return std::nullopt;
    return std::to_string(value) + " is outside " + std::to_string(rule.low) + " ... " +
           std::to_string(rule.high);
}

std::optional<std::string> ruleBreach(const FieldRule& rule, const std::vector<Int>& values) {
    if (values.size() < rule.fewest || values.size() > rule.most) {
        const std::string count = std::to_string(values.size()) + " entries";
        if (rule.fewest == rule.most)
            return "holds " + count + ", not " + std::to_string(rule.fewest);
        return "holds " + count + ", not " + std::to_string(rule.fewest) + " ... " +
               std::to_string(rule.most);
    }
    for (Int value : values)
        if (auto breach = ruleBreach(rule, value)) return breach;
    return std::nullopt;
}

}  // namespace ostrel
