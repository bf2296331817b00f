/*
 * Reads player records by text key: a table pairs each key with a pointer to member, a linear scan
 * finds the entry, and the reader applies the pointer to its own record. What a miss does depends
 * on the reader: the sheet, counter and scouted readers stop the program, while the
 * statistics-column and scheme readers answer 0 or null. The sheet and scouted tables grow from
 * the field lists that also declare the members, so keys and fields stay in step. The passer
 * rating works on plain counters, and a game line comes from the store.
 */
#include "records/players.h"

#include <algorithm>
#include <cmath>

#include "core/fatal.h"
#include "core/initial.h"
#include "store/store.h"

namespace ostrel {

OSTREL_RECORD_TABLE(Skill)
OSTREL_RECORD_TABLE(GameStat)
OSTREL_RECORD_TABLE(Injury)
OSTREL_RECORD_TABLE(Award)
OSTREL_RECORD_TABLE(SeasonAwardsMark)
OSTREL_RECORD_TABLE(Playbook)
OSTREL_RECORD_TABLE(PlayerOffer)
OSTREL_RECORD_TABLE(PlayerNew)

namespace {

template <class R>
struct NamedField {
    std::string_view key;
    Int R::*member;
};

// Takes the array by reference so that its length is deduced. The match is exact and
// case-sensitive, and a miss gives nullptr so that each caller picks its own answer, a stop or a
// fallback.
template <class R, std::size_t N>
const NamedField<R>* findNamed(const NamedField<R> (&fields)[N], std::string_view key) {
    for (const NamedField<R>& f : fields)
        if (f.key == key) return &f;
    return nullptr;
}

// The key is the field's own name turned into text, so renaming a field also renames the key that
// callers must pass.
#define OSTREL_NAMED(R, name) \
    NamedField<R> {           \
#name, &R::name       \
    }

#define OSTREL_SHEET_KEY(name, ...) OSTREL_NAMED(Skill, name),
constexpr NamedField<Skill> skillValueFields[] = {OSTREL_NAMED(Skill, potential),
                                                  OSTREL_TRAITS_AND_SKILLS(OSTREL_SHEET_KEY)};
// "potential" plus 35 traits and skills. A change to the shared list fails here until the count is
// updated.
static_assert(std::size(skillValueFields) == 36);

constexpr NamedField<Skill> archetypeRatingFields[] = {OSTREL_SHEET_RATINGS(OSTREL_SHEET_KEY)};
static_assert(std::size(archetypeRatingFields) == 22);
#undef OSTREL_SHEET_KEY

// The scouted estimate of each attribute, and the scouted potential.
#define OSTREL_SCOUTED_KEY(name, scouted, shared) \
    OSTREL_WHEN(scouted, NamedField<PlayerNew>{#name, &PlayerNew::name##Scout}, )
// "potential" is written by hand because its field, scoutPotentialScore, does not follow the
// name-plus-Scout pattern that the macro builds.
constexpr NamedField<PlayerNew> scoutedFields[] = {{"potential", &PlayerNew::scoutPotentialScore},
                                                   OSTREL_TRAITS_AND_SKILLS(OSTREL_SCOUTED_KEY)};
// "potential" plus 28 scouted attributes. The other 7 of the 35 in the sheet table have no
// estimate, so their keys work in skillValue but stop the program in scoutedValue.
static_assert(std::size(scoutedFields) == 29);
#undef OSTREL_SCOUTED_KEY

// Listed by hand because display names hold spaces, hyphens and digits that no field name can. A
// scheme left out here would read as familiarity 0 rather than fail.
constexpr NamedField<Playbook> schemeFields[] = {
    {"Smashmouth", &Playbook::smashmouth}, {"Option", &Playbook::option},
    {"Pro Style", &Playbook::proStyle},    {"West Coast", &Playbook::westCoast},
    {"Spread", &Playbook::spread},         {"Air Raid", &Playbook::airRaid},
    {"4-3 Man", &Playbook::fourThreeMan},  {"4-3 Zone", &Playbook::fourThreeZone},
    {"3-4 Man", &Playbook::threeFourMan},  {"3-4 Zone", &Playbook::threeFourZone},
    {"4-2 Man", &Playbook::fourTwoMan},    {"4-2 Zone", &Playbook::fourTwoZone},
    {"Hybrid Man", &Playbook::hybridMan},  {"Hybrid Zone", &Playbook::hybridZone},
};
static_assert(std::size(schemeFields) == 14);

#undef OSTREL_NAMED

// Being noreturn lets the readers end on this call without a return value.
[[noreturn]] void wrongPropertyName(std::string_view key) {
    OSTREL_FATAL("Wrong property name - " + std::string(key));
}

// A divisor of 0 counts as 1, so 0 yards on 0 carries gives 0, and 12 yards on 0 carries would
// give 12 rather than infinity.
double ratio(Int value, Int divisor) {
    return static_cast<double>(value) / static_cast<double>(std::max<Int>(divisor, 1));
}

}  // namespace

Int Skill::skillValue(std::string_view key) const {
    if (const auto* f = findNamed(skillValueFields, key)) return this->*(f->member);
    // Names the position as well, which the shared helper cannot know.
    OSTREL_FATAL("Wrong property name - " + std::string(key) + " - " + playerPosition);
}

Int Skill::archetypeRating(std::string_view key) const {
    if (const auto* f = findNamed(archetypeRatingFields, key)) return this->*(f->member);
    wrongPropertyName(key);
}

Int GameStat::statValue(std::string_view key) const {
    // Counters marked noKey are passed over, so asking for one by name ends in the stop below
    // although the field exists.
    for (const BoxScoreCounter& counter : boxScoreCounters)
        if (counter.key == CounterKey::key && counter.name == key) return this->*counter.member;
    if (key == "gamesPlayed") return gamesPlayed;
    if (key == "fantasyPoints") return static_cast<Int>(fantasyPoints);
    // Takeaways by a defender: interceptions plus fumbles forced, not the ball he lost himself.
    if (key == "turnover") return defInt + defFumbleForced;
    // No attempts, no success (rather than a division by zero).
    if (key == "fgSuccess") return fgAtt > 0 ? fgComp * 100 / fgAtt : 0;
    wrongPropertyName(key);
}

double GameStat::columnValue(std::string_view key) const {
    struct Column {
        std::string_view key;
        double (*value)(const GameStat&);
    };
    // Captureless lambdas convert to plain function pointers, which lets the table be constexpr.
    // Case matters in the keys: "INT" is interceptions thrown, "Int" interceptions made.
    static constexpr Column columns[] = {
        {"FntPts", [](const GameStat& s) { return s.fantasyPoints; }},
        {"Rat", [](const GameStat& s) { return s.passerRating(); }},
        {"PaAtt", [](const GameStat& s) { return double(s.passAtt); }},
        {"PaCmp", [](const GameStat& s) { return double(s.passComp); }},
        {"PaYd", [](const GameStat& s) { return double(s.passYd); }},
        {"PaTD", [](const GameStat& s) { return double(s.passTD); }},
        {"INT", [](const GameStat& s) { return double(s.passInt); }},
        {"RuAtt", [](const GameStat& s) { return double(s.rushAtt); }},
        {"RuYd", [](const GameStat& s) { return double(s.rushYd); }},
        {"RuTD", [](const GameStat& s) { return double(s.rushTD); }},
        {"RuYPC", [](const GameStat& s) { return ratio(s.rushYd, s.rushAtt); }},
        {"Fumble", [](const GameStat& s) { return double(s.fumbleLost); }},
        {"Tar", [](const GameStat& s) { return double(s.recTarget); }},
        {"Rec", [](const GameStat& s) { return double(s.recComp); }},
        {"RecYd", [](const GameStat& s) { return double(s.recYd); }},
        {"RecTD", [](const GameStat& s) { return double(s.recTD); }},
        {"RecYPC", [](const GameStat& s) { return ratio(s.recYd, s.recComp); }},
        {"Rets", [](const GameStat& s) { return double(s.kickReturn + s.puntReturn); }},
        {"RetYd", [](const GameStat& s) { return double(s.kickReturnYd + s.puntReturnYd); }},
        {"RetTD", [](const GameStat& s) { return double(s.kickReturnTD + s.puntReturnTD); }},
        {"RetYPC",
         [](const GameStat& s) {
             // Pools both kinds of return before dividing: 2 kick returns for 50 yards and 1 punt
             // return for 10 give 60 / 3 = 20, not the mean of the two averages.
             return ratio(s.kickReturnYd + s.puntReturnYd, s.kickReturn + s.puntReturn);
         }},
        {"OSack", [](const GameStat& s) { return double(s.offSack); }},
        {"OTFL", [](const GameStat& s) { return double(s.offTFL); }},
        {"Tackle", [](const GameStat& s) { return double(s.defTackle); }},
        {"Tgt", [](const GameStat& s) { return double(s.defTarget); }},
        {"Sack", [](const GameStat& s) { return double(s.defSack); }},
        {"FF", [](const GameStat& s) { return double(s.defFumbleForced); }},
        {"Int", [](const GameStat& s) { return double(s.defInt); }},
        {"TFL", [](const GameStat& s) { return double(s.defTackleLoss); }},
        {"DefTD", [](const GameStat& s) { return double(s.defTD); }},
        // A deflection rate, not a count.
        {"Deflect", [](const GameStat& s) { return ratio(s.defDeflect, s.defTarget); }},
        {"XPAtt", [](const GameStat& s) { return double(s.patAtt); }},
        {"XPMade", [](const GameStat& s) { return double(s.patComp); }},
        {"FGAtt", [](const GameStat& s) { return double(s.fgAtt); }},
        {"FGMade", [](const GameStat& s) { return double(s.fgComp); }},
        {"FGLong", [](const GameStat& s) { return double(s.fgLong); }},
        {"PuAtt", [](const GameStat& s) { return double(s.puntAtt); }},
        {"PuLong", [](const GameStat& s) { return double(s.puntLong); }},
        {"PuAvg", [](const GameStat& s) { return ratio(s.puntYd, s.puntAtt); }},
        {"Games", [](const GameStat& s) { return double(s.gamesPlayed); }},
    };
    for (const Column& column : columns)
        if (column.key == key) return column.value(*this);
    return 0;
}

double GameStat::passerRating() const {
    return ostrel::passerRating(passAtt, passComp, passYd, passTD, passInt);
}

double passerRating(Int passAtt, Int passComp, Int passYd, Int passTD, Int passInt) {
    // Without this exit a line with no attempts would still earn the full interception term and
    // rate 39.5.
    if (passAtt == 0) return 0;
    const Int n = std::max<Int>(passAtt, 1);
    // The four rates are whole numbers, cut by integer division before weighting. For 20 of 30,
    // 250 yards, 2 touchdowns and 1 interception they are 66, 8, 6 and 3.
    const Int completion = passComp * 100 / n;
    const Int yards = passYd / n;
    const Int touchdowns = passTD * 100 / n;
    const Int interceptions = passInt * 100 / n;
    // Each term is held to 0-2.375, so one outstanding or dreadful rate cannot outweigh the
    // others; four full terms make 9.5, the 158.3 ceiling.
    auto bounded = [](double term) { return std::clamp(term, 0.0, 2.375); };
    const double sum = bounded(static_cast<double>(completion - 30) * 0.05) +
                       bounded(static_cast<double>(yards - 3) * 0.25) +
                       bounded(static_cast<double>(touchdowns) * 0.2) +
                       bounded(2.375 - static_cast<double>(interceptions) * 0.25);
    // Truncates to one decimal instead of rounding. The example's terms 1.8, 1.25, 1.2 and 1.625
    // sum to 5.875, which becomes 979.17, then 979, then 97.9.
    return std::trunc(sum * 1000 / 6) / 10;
}

Int Playbook::familiarity(std::string_view scheme) const {
    Int Playbook::*member = playbookSchemeField(scheme);
    // An unknown scheme and a true familiarity of 0 look alike here; playbookSchemeField tells
    // them apart.
    return member ? this->*member : 0;
}

Int Playbook::*playbookSchemeField(std::string_view scheme) {
    const auto* f = findNamed(schemeFields, scheme);
    return f ? f->member : nullptr;
}

std::string PlayerNew::fullName() const {
    return forename + " " + surname;
}

std::string PlayerNew::shortName() const {
    return std::string(initialOf(forename)) + ". " + surname;
}

GameStat PlayerNew::weekGameStat(Int week, Int season) const {
    // Does not test the complete flag. The blank fallback has a fresh iden but an empty
    // playerIden, so it cannot be traced back to the player.
    auto line = store().first<GameStat>(field(&GameStat::playerIden) == iden &&
                                        field(&GameStat::week) == week &&
                                        field(&GameStat::season) == season);
    return line ? *line : GameStat{};
}

Int PlayerNew::scoutedValue(std::string_view key) const {
    if (const auto* f = findNamed(scoutedFields, key)) return this->*(f->member);
    wrongPropertyName(key);
}

}  // namespace ostrel
