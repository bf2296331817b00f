// The staff JSON form: one field table serves encoding and decoding; the checks and the
// conversions to and from the stored records.
#include "staff/staff_simple.h"

#include <algorithm>
#include <numeric>
#include <variant>

#include "league/team_cap.h"
#include "players/player_simple.h"
#include "records/field_rules.h"
#include "records/game_state.h"
#include "tables/league_layout.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

using S = StaffSimple;
// Shortens the rows of the table below and is undefined right after it, so the name stays local to
// the table.
#define STAFF_KEY(name) OSTREL_JSON_KEY(S, name)
// encodeJsonForm and decodeJsonForm both walk this table, so a new StaffSimple field takes part in
// the JSON only once it has a row here. Row order carries no index meaning, unlike the two pointer
// arrays below.
constexpr JsonKey<S> simpleFields[] = {
    STAFF_KEY(iden),          STAFF_KEY(appearance),    STAFF_KEY(forename),
    STAFF_KEY(surname),       STAFF_KEY(age),           STAFF_KEY(role),
    STAFF_KEY(teamID),        STAFF_KEY(rating),        STAFF_KEY(potential),
    STAFF_KEY(growthType),    STAFF_KEY(greed),         STAFF_KEY(loyalty),
    STAFF_KEY(ambition),      STAFF_KEY(motivation),    STAFF_KEY(management),
    STAFF_KEY(discipline),    STAFF_KEY(playcalling),   STAFF_KEY(playDesign),
    STAFF_KEY(quarterbacks),  STAFF_KEY(rushing),       STAFF_KEY(receivers),
    STAFF_KEY(blocking),      STAFF_KEY(passRush),      STAFF_KEY(coverage),
    STAFF_KEY(kicking),       STAFF_KEY(reInjuryRisk),  STAFF_KEY(injPrevent),
    STAFF_KEY(rehabMuscle),   STAFF_KEY(rehabBone),     STAFF_KEY(offStyle),
    STAFF_KEY(rbStyle),       STAFF_KEY(fourthStyle),   STAFF_KEY(defStyle),
    STAFF_KEY(blitzStyle),    STAFF_KEY(scoutType),     STAFF_KEY(scoutBoost),
    STAFF_KEY(physType),      STAFF_KEY(physBoost),     STAFF_KEY(HCcoach),
    STAFF_KEY(OCcoach),       STAFF_KEY(DCcoach),       STAFF_KEY(STcoach),
    STAFF_KEY(Hscout),        STAFF_KEY(Oscout),        STAFF_KEY(Dscout),
    STAFF_KEY(Hphysio),       STAFF_KEY(Aphysio),       STAFF_KEY(HCcoachDev),
    STAFF_KEY(HCcoachMatch),  STAFF_KEY(OCcoachDev),    STAFF_KEY(OCcoachMatch),
    STAFF_KEY(DCcoachDev),    STAFF_KEY(DCcoachMatch),  STAFF_KEY(STcoachDev),
    STAFF_KEY(STcoachMatch),  STAFF_KEY(HscoutEval),    STAFF_KEY(HscoutDiamond),
    STAFF_KEY(OscoutEval),    STAFF_KEY(OscoutDiamond), STAFF_KEY(DscoutEval),
    STAFF_KEY(DscoutDiamond), STAFF_KEY(HphysioRehab),  STAFF_KEY(HphysioPrev),
    STAFF_KEY(AphysioRehab),  STAFF_KEY(AphysioPrev),   STAFF_KEY(length),
    STAFF_KEY(salary),        STAFF_KEY(guarantee),     STAFF_KEY(eSalary),
    STAFF_KEY(eGuarantee),    STAFF_KEY(eLength),       STAFF_KEY(startSeason),
};
#undef STAFF_KEY
// Counts rows only: 56 whole numbers, which numberRules covers, and 16 texts and lists. A field
// listed twice in place of another would still pass.
static_assert(std::size(simpleFields) == 72);

// Position is meaning here: index i must name the same skill as staffSkillKeys[i] and
// staffSkillMember(i). A swapped pair still compiles, but would check and store one skill under
// the other's name.
constexpr Int S::*simpleSkills[] = {
    &S::motivation,   &S::management,   &S::discipline,  &S::playcalling,
    &S::playDesign,   &S::quarterbacks, &S::rushing,     &S::receivers,
    &S::blocking,     &S::passRush,     &S::coverage,    &S::kicking,
    &S::reInjuryRisk, &S::injPrevent,   &S::rehabMuscle, &S::rehabBone};
static_assert(std::size(simpleSkills) == staffSkillCount);

// In staffRatingKeyList order.
constexpr Int S::*simpleRatings[] = {
    &S::HCcoach,       &S::OCcoach,      &S::DCcoach,       &S::STcoach,       &S::Hscout,
    &S::Oscout,        &S::Dscout,       &S::Hphysio,       &S::Aphysio,       &S::HCcoachDev,
    &S::HCcoachMatch,  &S::OCcoachDev,   &S::OCcoachMatch,  &S::DCcoachDev,    &S::DCcoachMatch,
    &S::STcoachDev,    &S::STcoachMatch, &S::HscoutEval,    &S::HscoutDiamond, &S::OscoutEval,
    &S::OscoutDiamond, &S::DscoutEval,   &S::DscoutDiamond, &S::HphysioPrev,   &S::HphysioRehab,
    &S::AphysioPrev,   &S::AphysioRehab};
// The physio pairs stand Prev before Rehab here, the reverse of simpleFields and of the struct.
// This assert sees only the count, so putting them in the struct's order would cross the two
// values without a build error.
static_assert(std::size(simpleRatings) == staffRatingKeyCount);

// ---- checks ----

template <class List>
void requireIn(const List& list, const std::string& value, const std::string& path,
               std::string_view key, std::string_view what) {
    // The match is exact, letter case and spaces included. The message joins the quoted value with
    // `what`, so callers pass a phrase that reads on from "is not", such as "a staff role".
    if (std::find(std::begin(list), std::end(list), value) == std::end(list))
        rejectFormValue(path, key, quotedValue(value) + " is not " + std::string(what));
}

// Values teamID may hold besides a club's name; checkStaffSimple tries them before teamNameList.
constexpr std::string_view placeholderTeams[] = {"Unallocated", "Free Agent", "Retired"};

// Each whole number of the form with the rule of the stored field it fills.
const std::vector<FormNumber<S>>& numberRules() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and the field rules are looked up once.
    static const std::vector<FormNumber<S>> rules = [] {
        // These 13 are written by hand because their form names and stored fields do not always
        // match: rating fills curRatingOVR, for instance. The loops below add the 16 skills and 27
        // ratings.
        std::vector<FormNumber<S>> out{
            {"age", &S::age, fieldRuleOf(&StaffNew::age)},
            {"rating", &S::rating, fieldRuleOf(&StaffNew::curRatingOVR)},
            {"potential", &S::potential, fieldRuleOf(&StaffSkill::potential)},
            {"greed", &S::greed, fieldRuleOf(&StaffSkill::greed)},
            {"loyalty", &S::loyalty, fieldRuleOf(&StaffSkill::loyalty)},
            {"ambition", &S::ambition, fieldRuleOf(&StaffSkill::ambition)},
            // Each year of his contract is paid the form's salary and guarantee.
            {"length", &S::length, fieldRuleOf(&StaffNew::length)},
            {"salary", &S::salary, fieldRuleOf(&StaffNew::salary)},
            {"guarantee", &S::guarantee, fieldRuleOf(&StaffNew::guarantee)},
            {"eSalary", &S::eSalary, fieldRuleOf(&StaffNew::eSalary)},
            {"eGuarantee", &S::eGuarantee, fieldRuleOf(&StaffNew::eGuarantee)},
            {"eLength", &S::eLength, fieldRuleOf(&StaffNew::eLength)},
            {"startSeason", &S::startSeason, &formSeasonRule},
        };
        // Skills and ratings find their rule by key text in the StaffSkill table, so each key must
        // also be the name of a field there.
        const std::string_view sheet = tableOf<StaffSkill>().name();
        for (std::size_t i = 0; i < staffSkillCount; ++i)
            out.push_back(
                {staffSkillKeys[i], simpleSkills[i], fieldRule(sheet, staffSkillKeys[i])});
        for (std::size_t k = 0; k < staffRatingKeyCount; ++k)
            out.push_back(
                {staffRatingKeyList[k], simpleRatings[k], fieldRule(sheet, staffRatingKeyList[k])});
        return formNumbers(std::move(out));
    }();
    return rules;
}

}  // namespace

// The index is not checked: it must lie from 0 to staffSkillCount - 1.
Int StaffSimple::*staffSimpleSkill(int skillIndex) {
    return simpleSkills[skillIndex];
}
// The index is not checked: it must lie from 0 to staffRatingKeyCount - 1.
Int StaffSimple::*staffSimpleRating(int keyIndex) {
    return simpleRatings[keyIndex];
}

Json staffSimpleToJson(const StaffSimple& form) {
    return encodeJsonForm<Json>(form, simpleFields);
}

// Elements keep the order of the vector, so an error about "staff member 3" on reading the text
// back means staff[2]. An empty vector gives an empty array.
std::string encodeStaffDocument(const std::vector<StaffSimple>& staff) {
    Json doc = Json::array();
    for (const auto& s : staff) doc.push_back(staffSimpleToJson(s));
    return doc.dump();
}

// Both held checks come before the decoding, so a number too large for Int is refused under its
// own key before it is converted. growthType is checked apart because it is a list and has no row
// in numberRules. Ranges and names are left to checkStaffSimple, which the caller runs next.
StaffSimple staffSimpleFromJson(const JsonObjectReader& in) {
    static const FieldRule* const growthRule = fieldRuleOf(&StaffSkill::growthType);
    requireHeld(in, "growthType", growthRule);
    requireHeldNumbers(in, numberRules());
    return decodeJsonForm<StaffSimple>(in, simpleFields);
}

// The first failing check ends the run, so the order here decides which key is reported when
// several are bad.
void checkStaffSimple(const StaffSimple& form, const std::string& path) {
    requireIden(form.iden, path);
    requireFace(form.appearance, path);
    requireName(form.forename, path, "forename");
    requireName(form.surname, path, "surname");
    requireIn(staffRoleList, form.role, path, "role", "a staff role");
    // requireIn rejects on a miss, so it can only be the last of two alternatives. The
    // placeholders are therefore searched by hand first, and an unknown team is reported as not
    // being a club.
    if (std::find(placeholderTeams, std::end(placeholderTeams), form.teamID) ==
        std::end(placeholderTeams))
        requireIn(teamNameList, form.teamID, path, "teamID", "a club");
    requireIn(offSchemeList, form.offStyle, path, "offStyle", "an offensive scheme");
    requireIn(rbApproachList, form.rbStyle, path, "rbStyle", "a running-back approach");
    requireIn(playcallingStyleList, form.fourthStyle, path, "fourthStyle", "a playcalling style");
    requireIn(defSchemeList, form.defStyle, path, "defStyle", "a defensive scheme");
    requireIn(blitzApproachList, form.blitzStyle, path, "blitzStyle", "a blitz approach");
    requireIn(scoutStyleList, form.scoutType, path, "scoutType", "a scouting style");
    // Same pattern as teamID: an offensive position passes at once, and anything else must be a
    // defensive one.
    if (std::find(staffOffPositions.begin(), staffOffPositions.end(), form.scoutBoost) ==
        staffOffPositions.end())
        requireIn(staffDefPositions, form.scoutBoost, path, "scoutBoost", "a position");
    requireIn(physioStyleList, form.physType, path, "physType", "a physio style");
    requireIn(injuryTypeList, form.physBoost, path, "physBoost", "an injury");

    requireRule(fieldRuleOf(&StaffSkill::growthType), form.growthType, path, "growthType");
    // A length of 0 gets past the test that follows: it is a contract that has run out, and
    // makeStaffFromSimple gives it empty pay lists.
    requireNumbers(form, numberRules(), path);
    // A member's contract of -1 years marks him retired; the forms carry active members.
    if (form.length < 0)
        rejectFormValue(path, "length",
                        std::to_string(form.length) + " years is no running contract");
}

std::vector<StaffSimple> decodeStaffDocument(std::string_view text) {
    return decodeArray<StaffSimple>(parseJson(text), "staff member",
                                    [](const JsonObjectReader& in) {
                                        // Keys and types come first, then values; the checks need
                                        // a complete form.
                                        StaffSimple form = staffSimpleFromJson(in);
                                        checkStaffSimple(form, in.path());
                                        return form;
                                    });
}

// The argument stays an unstored copy. Later changes must go through the returned reference, not
// through member.staff.
StaffNew& addNewStaffMember(WriteTx& tx, const NewStaffMember& member) {
    for (const auto& sheet : member.sheets) tx.add(sheet);
    tx.add(member.season);
    tx.add(member.award);
    return tx.add(member.staff);
}

// Only builds the rows and stores nothing; addNewStaffMember does that. The form must already have
// passed checkStaffSimple, and the game state must hold both initialSeason and curSeason, since
// the rows are dated from them.
NewStaffMember makeStaffFromSimple(const StaffSimple& form) {
    const GameState& state = gameState();
    NewStaffMember out;
    StaffNew& m = out.staff;
    m.iden = form.iden;
    m.appearance = form.appearance;
    m.forename = form.forename;
    m.surname = form.surname;
    m.age = form.age;
    m.role = form.role;
    m.team = form.teamID;
    m.startYear = form.startSeason;
    m.curRatingOVR = form.rating;
    // The form gives growth, the record an absolute rating. A rating of 70 with a potential of 9
    // stores 79 here and 70 + 4 = 74 below, as the halving drops the fraction.
    m.potRatingOVR = form.rating + form.potential;
    m.valRatingOVR = form.rating + form.potential / 2;
    m.length = form.length;
    // Three years at a salary of 5 become {5, 5, 5}. The guard also keeps a negative length from
    // turning into a huge size in the cast.
    if (form.length > 0) {
        m.salary.assign(static_cast<std::size_t>(form.length), form.salary);
        m.guarantee.assign(static_cast<std::size_t>(form.length), form.guarantee);
    }
    m.eSalary = form.eSalary;
    m.eGuarantee = form.eGuarantee;
    m.eLength = form.eLength;
    m.offStyle = form.offStyle;
    m.rbStyle = form.rbStyle;
    m.fourthStyle = form.fourthStyle;
    m.defStyle = form.defStyle;
    m.blitzStyle = form.blitzStyle;
    m.scoutStyle = form.scoutType;
    m.scoutBoost = form.scoutBoost;
    m.physioStyle = form.physType;
    m.physioBoost = form.physBoost;

    StaffSkill base;
    base.staffIden = m.iden;
    base.staffRole = form.role;
    base.staffTeam = form.teamID;
    // Counted to the league's first season, not the current one: a start in 2015 and a first
    // season of 2024 give 9. A later start gives a negative number, which the growth lookup below
    // allows for.
    base.staffExperience = state.initialSeason - form.startSeason;
    base.potential = form.potential;
    base.growthType = form.growthType;
    base.greed = form.greed;
    base.loyalty = form.loyalty;
    base.ambition = form.ambition;
    for (std::size_t i = 0; i < staffSkillCount; ++i)
        base.*staffSkillMember(static_cast<int>(i)) = form.*simpleSkills[i];
    for (std::size_t k = 0; k < staffRatingKeyCount; ++k)
        base.*staffRatingMember(static_cast<int>(k)) = form.*simpleRatings[k];
    // Takes the form's overall rating as it stands; it is not worked out from the ratings copied
    // above.
    base.ALLavg = form.rating;

    // Copied only once the base sheet is complete, so both sheets begin with equal skills. A field
    // set on base after this line would be missing from the current sheet.
    StaffSkill current = base;
    current.iden = newUuid();
    current.season = state.curSeason;
    const Int year = base.staffExperience;
    // Experience is the index into the growth list: 9 years takes the tenth entry. With 51
    // entries, an experience of -1 or 51 lies outside and gives 0 points instead of reading past
    // the list.
    current.sznSkillPointsLeft =
        year >= 0 && year < static_cast<Int>(base.growthType.size()) ? base.growthType[year] : 0;

    out.season.staffIden = m.iden;
    out.season.season = state.curSeason;
    out.award.staffIden = m.iden;
    out.award.season = state.initialSeason;
    out.award.role = form.role;

    // The lists must be filled before the sheets are moved into out.sheets below, and after the
    // season and award rows have their keys.
    m.skill.append(base);
    m.skill.append(current);
    m.seasonRecord.append(out.season);
    m.award.append(out.award);
    out.sheets = {std::move(base), std::move(current)};
    return out;
}

// A member whose start year lies ahead, say 2026 while the league plays 2025, is looked up under
// 2026.
StaffSimple makeStaffSimple(const StaffNew& m) {
    const Int season = std::max(gameState().curSeason, m.startYear);
    auto sheet = store().first<StaffSkill>(field(&StaffSkill::staffIden) == m.iden &&
                                           field(&StaffSkill::season) == season);
    // A member without that season's sheet exports his latest one.
    if (!sheet)
        sheet = store().first<StaffSkill>(field(&StaffSkill::staffIden) == m.iden,
                                          {by(&StaffSkill::season, false)});
    // With no sheet at all, the export goes on with a default one rather than failing.
    const StaffSkill s = sheet.value_or(StaffSkill{});

    StaffSimple form;
    form.iden = m.iden;
    form.appearance = m.appearance;
    form.forename = m.forename;
    form.surname = m.surname;
    form.age = m.age;
    form.role = m.role;
    form.teamID = m.team;
    // The stored potential and value ratings are not exported, because the import works both out
    // again from rating and potential.
    form.rating = m.curRatingOVR;
    // The growth, as the import reads it, so his potential survives a round trip.
    form.potential = s.potential;
    form.growthType = s.growthType;
    form.greed = s.greed;
    form.loyalty = s.loyalty;
    form.ambition = s.ambition;
    for (std::size_t i = 0; i < staffSkillCount; ++i)
        form.*simpleSkills[i] = s.*staffSkillMember(static_cast<int>(i));
    for (std::size_t k = 0; k < staffRatingKeyCount; ++k)
        form.*simpleRatings[k] = s.*staffRatingMember(static_cast<int>(k));
    form.offStyle = m.offStyle;
    form.rbStyle = m.rbStyle;
    form.fourthStyle = m.fourthStyle;
    form.defStyle = m.defStyle;
    form.blitzStyle = m.blitzStyle;
    // The form and the record use different names here: scoutType is scoutStyle, physType is
    // physioStyle and physBoost is physioBoost.
    form.scoutType = m.scoutStyle;
    form.scoutBoost = m.scoutBoost;
    form.physType = m.physioStyle;
    form.physBoost = m.physioBoost;
    // A retired member's -1 is exported unchanged, and checkStaffSimple refuses it on reading
    // back.
    form.length = m.length;
    // The form has one salary and one guarantee for the whole contract, so years that differ come
    // back level after an export and import.
    form.salary = contractYearMean(m.salary, m.length);
    form.guarantee = contractYearMean(m.guarantee, m.length);
    form.eSalary = m.eSalary;
    form.eGuarantee = m.eGuarantee;
    form.eLength = m.eLength;
    // Experience is not exported; the import derives it again from this year.
    form.startSeason = m.startYear;
    return form;
}

}  // namespace ostrel
