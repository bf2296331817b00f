#include "players/team_ratings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/fatal.h"
#include "league/team_queries.h"
#include "players/position_change.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/staff.h"
#include "store/projected_reads.h"
#include "tables/keyed_table.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

// The schemes a club without a head coach is rated under.
constexpr std::string_view ratingDefaultOffStyle = "Pro Style";
constexpr std::string_view ratingDefaultDefStyle = "4-3 Man";
// Every defence is weighted by this scheme's play mix.
constexpr std::string_view defenceMixStyle = "West Coast";
// An empty starter slot counts as a player of this rating.
constexpr Int emptySlotRating = 40;
constexpr Int moodBase = 237;
// Stands in for the zone or man coverage archetype of the defensive scheme.
constexpr std::string_view coverArchetype = "X";

enum class Side { Offence, Defence, Special };
// Which schemes a group row serves.
enum class When { Always, Option, NotOption, ThreeFour, NotThreeFour };

using Slots = FixedList<std::string_view, 5>;
using Weights = FixedList<Int, 5>;

struct UnitGroup {
    Int TeamRating::*unit;
    Side side;
    When when;
    Slots positions;
    Slots archetypes;
    Weights weights;
};

// clang-format off
const UnitGroup unitGroups[] = {
    {&TeamRating::passOffLine,   Side::Offence, When::Always,       {"C", "OG", "OT", "TE", "RB"}, {"OLpass", "OLpass", "OLpass", "TEblock", "RBblock"}, {25, 25, 30, 10, 10}},
    {&TeamRating::rushOffLine,   Side::Offence, When::Always,       {"C", "OG", "OT", "TE"},       {"OLrush", "OLrush", "OLrush", "TEblock"},             {28, 28, 28, 16}},
    {&TeamRating::sPassOffSkill, Side::Offence, When::Always,       {"QB", "RB", "WR", "TE"},      {"QBmanager", "RBreceiving", "WRposs", "TEreceiving"}, {60, 13, 14, 13}},
    {&TeamRating::dPassOffSkill, Side::Offence, When::Always,       {"QB", "RB", "WR", "TE"},      {"QBgunslinger", "RBreceiving", "WRdeep", "TEreceiving"}, {65, 2, 31, 2}},
    {&TeamRating::rushOffSkill,  Side::Offence, When::Option,       {"QB", "RB"},                  {"QBmobile", "RBpower"},                               {40, 60}},
    {&TeamRating::rushOffSkill,  Side::Offence, When::NotOption,    {"QB", "RB"},                  {"QBmobile", "RBpower"},                               {10, 90}},
    {&TeamRating::passDefLine,   Side::Defence, When::ThreeFour,    {"DE", "DT", "OLB"},           {"Dpass", "Dpass", "Dpass"},                           {35, 30, 35}},
    {&TeamRating::rushDefLine,   Side::Defence, When::ThreeFour,    {"DE", "DT", "OLB"},           {"Drush", "Drush", "Drush"},                           {35, 40, 25}},
    {&TeamRating::passDefLine,   Side::Defence, When::NotThreeFour, {"DE", "DT", "OLB"},           {"Dpass", "Dpass", "Dpass"},                           {45, 45, 10}},
    {&TeamRating::rushDefLine,   Side::Defence, When::NotThreeFour, {"DE", "DT", "OLB"},           {"Drush", "Drush", "Drush"},                           {40, 50, 10}},
    {&TeamRating::sPassDefSkill, Side::Defence, When::Always,       {"OLB", "MLB", "CB", "S"},     {"Dcover", "Dcover", "X", "X"},                        {20, 30, 30, 20}},
    {&TeamRating::dPassDefSkill, Side::Defence, When::Always,       {"OLB", "MLB", "CB", "S"},     {"Dcover", "Dcover", "X", "X"},                        {5, 15, 40, 40}},
    {&TeamRating::rushDefSkill,  Side::Defence, When::Always,       {"OLB", "MLB", "CB", "S"},     {"Dcover", "Dcover", "X", "X"},                        {20, 35, 35, 10}},
    {&TeamRating::fieldGoal,     Side::Special, When::Always,       {"K"},                         {"ALLavg"},                                            {100}},
};
// clang-format on
static_assert(std::size(unitGroups) == 14);

constexpr std::array<std::string_view, 2> threeFourSchemes{"3-4 Man", "3-4 Zone"};
constexpr std::array<std::string_view, 4> zoneSchemes{"4-3 Zone", "3-4 Zone", "4-2 Zone",
                                                      "Hybrid Zone"};

// Offensive schemes lean their units toward the pass or the run.
struct StyleAdjustment {
    FixedList<std::string_view, 3> styles;
    std::array<std::pair<Int TeamRating::*, Int>, 5> changes;
};
const StyleAdjustment styleAdjustments[] = {
    {{"West Coast", "Air Raid", "Spread"},
     {{{&TeamRating::passOffLine, -2},
       {&TeamRating::rushOffLine, 2},
       {&TeamRating::sPassOffSkill, -2},
       {&TeamRating::dPassOffSkill, -2},
       {&TeamRating::rushOffSkill, 2}}}},
    {{"Smashmouth"},
     {{{&TeamRating::passOffLine, 2},
       {&TeamRating::rushOffLine, -2},
       {&TeamRating::sPassOffSkill, 2},
       {&TeamRating::dPassOffSkill, 2},
       {&TeamRating::rushOffSkill, -2}}}},
};

// Composites: (a x first + b x second) / 95, so they come out about 5 % above the weighted mean.
struct Composite {
    Int TeamRating::*result;
    Int firstWeight;
    Int TeamRating::*first;
    Int secondWeight;
    Int TeamRating::*second;
};
constexpr Composite composites[] = {
    {&TeamRating::sPassOff, 40, &TeamRating::passOffLine, 60, &TeamRating::sPassOffSkill},
    {&TeamRating::dPassOff, 40, &TeamRating::passOffLine, 60, &TeamRating::dPassOffSkill},
    {&TeamRating::rushOff, 60, &TeamRating::rushOffLine, 40, &TeamRating::rushOffSkill},
    {&TeamRating::sPassDef, 50, &TeamRating::passDefLine, 50, &TeamRating::sPassDefSkill},
    {&TeamRating::dPassDef, 50, &TeamRating::passDefLine, 50, &TeamRating::dPassDefSkill},
    {&TeamRating::rushDef, 50, &TeamRating::rushDefLine, 50, &TeamRating::rushDefSkill},
};
constexpr Int compositeDivisor = 95;

template <std::size_t N>
bool isOneOf(std::string_view value, const std::array<std::string_view, N>& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool groupServes(When when, std::string_view style) {
    switch (when) {
        case When::Always:
            return true;
        case When::Option:
            return style == "Option";
        case When::NotOption:
            return style != "Option";
        case When::ThreeFour:
            return isOneOf(style, threeFourSchemes);
        case When::NotThreeFour:
            return !isOneOf(style, threeFourSchemes);
    }
    return false;
}

// The value a filled slot counts and the star value of a first starter.
struct SlotValue {
    Int value;
    Int star;
};

SlotValue filledSlot(const RatedPlayer& rated, std::string_view position,
                     std::string_view archetype, std::string_view style) {
    const Skill& sheet = *rated.sheet;
    if (sheet.playerPosition == position) {
        const Int rating = sheet.archetypeRating(archetype);
        const Int familiarity = rated.playbook ? rated.playbook->familiarity(style) : 0;
        const Int mood =
            std::clamp<Int>((rated.morale + rated.chemistry + familiarity - moodBase) / 10, -5, 5);
        return {rating + mood, std::clamp<Int>(rating - 85, -15, 8)};
    }
    if (sheet.playerPosition == "RB" && archetype == "QBmobile")  // a running back at quarterback
        return {std::max<Int>(sheet.RBpower - 40, 40), -25};
    // Out of his sheet's position: rare enough to read his record for it, unless the caller
    // holds it; the fields a held roster holds are enough.
    if (!rated.outOfPosition) {
        static const std::vector<const FieldInfo*> fields = projectedFields<PlayerNew>(
            {"iden", "position", "basePosition", "adaptability", "curRatingOVR"});
        std::optional<PlayerNew> read;
        if (!rated.player)
            for (PlayerNew& found :
                 fetchProjected<PlayerNew>(field(&PlayerNew::iden) == rated.iden, fields))
                read = std::move(found);
        const PlayerNew* player = rated.player ? rated.player : read ? &*read : nullptr;
        rated.outOfPosition = sheet.ALLavg + (player ? ovrChangeAtPosition(*player) : 0);
    }
    const Int outOfPosition = *rated.outOfPosition;
    return {outOfPosition, std::clamp<Int>(outOfPosition - 85, -25, 8)};
}

// The columns of "season" and "playerIden" in ratedSheetFields.
constexpr int sheetSeasonColumn = 22, sheetOwnerColumn = 23;

// What a rating reads of a sheet.
const std::vector<const FieldInfo*>& ratedSheetFields() {
    static const std::vector<const FieldInfo*> fields = [] {
        std::vector<const FieldInfo*> list;
        for (Int Skill::*member :
             {&Skill::QBgunslinger, &Skill::QBmanager,   &Skill::QBmobile, &Skill::RBblock,
              &Skill::RBpower,      &Skill::RBreceiving, &Skill::WRdeep,   &Skill::WRposs,
              &Skill::TEblock,      &Skill::TEreceiving, &Skill::OLpass,   &Skill::OLrush,
              &Skill::Dpass,        &Skill::Drush,       &Skill::Dcover,   &Skill::Dzone,
              &Skill::Dman,         &Skill::Kfg,         &Skill::Kleg,     &Skill::ALLmax,
              &Skill::ALLavg,       &Skill::STret,       &Skill::season})
            list.push_back(&tableOf<Skill>().fieldOf(member));
        list.push_back(&tableOf<Skill>().fieldOf(&Skill::playerIden));
        list.push_back(&tableOf<Skill>().fieldOf(&Skill::playerPosition));
        OSTREL_CHECK(list[sheetSeasonColumn]->name == "season" &&
                         list[sheetOwnerColumn]->name == "playerIden",
                     "the season and owner columns of a sheet");
        return list;
    }();
    return fields;
}

// The column of "playerIden" in playbookFields.
constexpr int playbookOwnerColumn = 1;

// A playbook is read whole; the list is built once.
const std::vector<const FieldInfo*>& playbookFields() {
    static const std::vector<const FieldInfo*> fields = [] {
        std::vector<const FieldInfo*> list;
        for (const auto& field : tableOf<Playbook>().fields()) list.push_back(field.get());
        OSTREL_CHECK(list[playbookOwnerColumn]->name == "playerIden", "a playbook's owner column");
        return list;
    }();
    return fields;
}

// An available player as read for a rating, with what orders him in his club.
struct RosterRow {
    RatedPlayer rated;
    std::string team;
    Int curRatingOVR = 0;
    double posOrder = 0;
};

// A few rows per allocation, as for the sheets below: a block for the league is fresh memory.
using RosterRows = std::deque<RosterRow>;

// The available players of the named clubs: not injured (unless playing injured), not
// suspended, not holding out.
RosterRows availablePlayers(const std::vector<std::string>& names) {
    static const std::vector<const FieldInfo*> fields = [] {
        const auto& table = tableOf<PlayerNew>();
        return std::vector<const FieldInfo*>{
            &table.fieldOf(&PlayerNew::iden),    &table.fieldOf(&PlayerNew::position),
            &table.fieldOf(&PlayerNew::morale),  &table.fieldOf(&PlayerNew::chemistry),
            &table.fieldOf(&PlayerNew::team),    &table.fieldOf(&PlayerNew::curRatingOVR),
            &table.fieldOf(&PlayerNew::posOrder)};
    }();
    RosterRows rows;
    // A club at a time, each in the order its players were made: by equality on the club the
    // index always serves, while a list of clubs may have SQLite scan every player the league
    // has ever had.
    for (const std::string& name : names) {
        const Query<PlayerNew> available =
            field(&PlayerNew::team) == name &&
            (field(&PlayerNew::injuryFlag) == false ||
             (field(&PlayerNew::injuryFlag) == true && field(&PlayerNew::playInjFlag) == true)) &&
            field(&PlayerNew::suspFlag) == false && field(&PlayerNew::tagHoldout) == false;
        selectProjected(available, fields, RowOrder::any, [&](Statement& statement) {
            RosterRow& row = rows.emplace_back();
            row.rated.iden = statement.columnText(0);
            row.rated.position = statement.columnText(1);
            row.rated.morale = statement.columnInt(2);
            row.rated.chemistry = statement.columnInt(3);
            row.team = statement.columnText(4);
            row.curRatingOVR = statement.columnInt(5);
            row.posOrder = statement.columnDouble(6);
        });
    }
    return rows;
}

struct ClubRoster {
    std::string offStyle{ratingDefaultOffStyle};
    std::string defStyle{ratingDefaultDefStyle};
    std::vector<RatedPlayer> players;
};

TeamRating rateClub(const std::string& teamName, const std::string& teamIden,
                    const ClubRoster& roster) {
    TeamRating rating;
    rating.teamName = teamName;
    rating.teamIden = teamIden;
    const std::string_view cover = isOneOf(roster.defStyle, zoneSchemes) ? "Dzone" : "Dman";

    for (const UnitGroup& group : unitGroups) {
        const std::string_view style =
            group.side == Side::Offence   ? std::string_view(roster.offStyle)
            : group.side == Side::Defence ? std::string_view(roster.defStyle)
                                          : specialTeamsStyle;
        if (!groupServes(group.when, style)) continue;
        std::array<std::string_view, 5> archetypes{};
        for (std::size_t i = 0; i < group.archetypes.size(); ++i)
            archetypes[i] = group.archetypes[i] == coverArchetype ? cover : group.archetypes[i];
        rating.*group.unit = positionGroupRating(group.positions.list(),
                                                 {archetypes.data(), group.archetypes.size()},
                                                 group.weights.list(), style, roster.players);
    }
    for (const StyleAdjustment& adjustment : styleAdjustments)
        if (std::find(adjustment.styles.begin(), adjustment.styles.end(), roster.offStyle) !=
            adjustment.styles.end())
            for (auto [unit, change] : adjustment.changes) rating.*unit += change;

    for (const Composite& c : composites)
        rating.*c.result = (c.firstWeight * rating.*c.first + c.secondWeight * rating.*c.second) /
                           compositeDivisor;

    const auto& offMix = playbookPlayMix(roster.offStyle);
    const auto& defMix = playbookPlayMix(defenceMixStyle);
    const Int offRaw =
        (rating.sPassOff * (offMix[1] - offMix[0]) + rating.dPassOff * (offMix[2] - offMix[1]) +
         rating.rushOff * (offMix[3] - offMix[2])) /
        100;
    const Int defRaw =
        (rating.sPassDef * (defMix[1] - defMix[0]) + rating.dPassDef * (defMix[2] - defMix[1]) +
         rating.rushDef * (defMix[3] - defMix[2])) /
        100;
    rating.offense = std::min<Int>(offRaw, 99);
    rating.defense = std::min<Int>(defRaw, 99);
    rating.overall = std::min<Int>((offRaw + defRaw) / 2, 99);
    return rating;
}

// The user's club, when the save has a GM with a club.
std::string userClub() {
    static const std::vector<const FieldInfo*> fields = projectedFields<GenMan>({"team"});
    std::optional<bool> hasClub;  // the first GM's
    selectProjected(Query<GenMan>{}, fields, RowOrder::insertion, [&](Statement& statement) {
        if (!hasClub) hasClub = !statement.columnText(0).empty();
    });
    if (!hasClub.value_or(false)) return {};
    return gameState().userTeam.name;
}

// Each row's playbook: its player's first among these (none: familiarity 0).
template <class Rows, class Playbooks>
void attachPlaybooks(Rows& rows, const Playbooks& playbooks) {
    std::unordered_map<std::string_view, const Playbook*> playbookOf;
    for (const Playbook& playbook : playbooks) playbookOf.emplace(playbook.playerIden, &playbook);
    for (RosterRow& row : rows) {
        auto playbook = playbookOf.find(row.rated.iden);
        row.rated.playbook = playbook == playbookOf.end() ? nullptr : playbook->second;
    }
}

// Each club's rated players from its available rows (in the order they were made), each with
// his playbook: clubs play their best first, the user's club its depth chart, best first among
// equals; equal keys keep the store's order. A row without a sheet has nothing to rate him by.
template <class Rows>
void orderClubs(Rows& rows, const std::string& user, std::map<std::string, ClubRoster>& rosters) {
    std::map<std::string, std::vector<RosterRow*>> byClub;
    for (RosterRow& row : rows) {
        if (!row.rated.sheet) continue;
        byClub[row.team].push_back(&row);
    }
    for (auto& [club, players] : byClub) {
        const bool depthChart = club == user;
        std::stable_sort(players.begin(), players.end(),
                         [&](const RosterRow* a, const RosterRow* b) {
                             if (depthChart && a->posOrder != b->posOrder)
                                 return a->posOrder > b->posOrder;
                             return a->curRatingOVR > b->curRatingOVR;
                         });
        std::vector<RatedPlayer>& rated = rosters[club].players;
        rated.reserve(players.size());
        for (RosterRow* row : players) rated.push_back(std::move(row->rated));
    }
}

// The playbooks of these players, each one's first.
std::vector<Playbook> playbooksOf(const std::vector<std::string>& idens) {
    return fetchProjected<Playbook>(field(&Playbook::playerIden).in(idens), playbookFields(),
                                    RowOrder::any, idens.size());
}

// The rosters of the named clubs, read in one pass: head coaches, available players with
// their current sheets and playbooks.
class ClubRosters {
  public:
    static constexpr std::size_t fewClubs = 4;

    explicit ClubRosters(const std::vector<std::string>& names) {
        // Each club's first head coach sets its schemes: one read of the head coaches.
        for (auto& [team, schemes] : headCoachSchemes(names)) {
            ClubRoster& roster = rosters_[team];
            roster.offStyle = std::move(schemes.off);
            roster.defStyle = std::move(schemes.def);
        }
        RosterRows rows = availablePlayers(names);
        readSheetsAndPlaybooks(rows, names.size());
        orderClubs(rows, userClub(), rosters_);
    }

    const ClubRoster& of(const std::string& name) { return rosters_[name]; }

  private:
    // For a few clubs each player's sheet and playbook are looked up; for the league, reading
    // every sheet of the season and every playbook costs less. Each row takes its player's
    // first sheet of the season and first playbook, in the order they were stored.
    void readSheetsAndPlaybooks(RosterRows& rows, std::size_t clubs) {
        const Int season = gameState().curSeason;
        const auto& fields = ratedSheetFields();
        if (clubs <= fewClubs) {
            std::vector<std::string> idens;
            idens.reserve(rows.size());
            for (const RosterRow& row : rows) idens.push_back(row.rated.iden);
            // By the players alone, each one's sheets in the order they were made: asked for
            // the season too, SQLite reads every sheet of the season.
            selectProjected(field(&Skill::playerIden).in(idens), fields, RowOrder::any,
                            [&](Statement& statement) {
                                if (statement.columnInt(sheetSeasonColumn) != season) return;
                                readProjectedRow(statement, fields, &sheets_.emplace_back());
                            });
            std::unordered_map<std::string_view, const Skill*> sheetOf;
            for (const Skill& sheet : sheets_) sheetOf.emplace(sheet.playerIden, &sheet);
            for (RosterRow& row : rows)
                if (auto sheet = sheetOf.find(row.rated.iden); sheet != sheetOf.end())
                    row.rated.sheet = sheet->second;
            for (Playbook& playbook : playbooksOf(idens)) playbooks_.push_back(std::move(playbook));
            attachPlaybooks(rows, playbooks_);
        } else {
            // Only the rated players' rows become records: the season has the sheets of free
            // agents and prospects too, and the playbooks of every player the league has had.
            std::unordered_map<std::string_view, RatedPlayer*> rated;
            rated.reserve(rows.size());
            for (RosterRow& row : rows) rated.emplace(row.rated.iden, &row.rated);
            selectProjected(field(&Skill::season) == season, fields, RowOrder::any,
                            [&](Statement& statement) {
                                const auto player =
                                    rated.find(statement.columnText(sheetOwnerColumn));
                                if (player == rated.end() || player->second->sheet) return;
                                Skill& sheet = sheets_.emplace_back();
                                readProjectedRow(statement, fields, &sheet);
                                player->second->sheet = &sheet;
                            });
            // Of a playbook, only the schemes the clubs play: a rating reads no other.
            const std::vector<const FieldInfo*> bookFields = schemeFieldsInUse();
            selectProjected(Query<Playbook>{}, bookFields, RowOrder::any,
                            [&](Statement& statement) {
                                const auto player = rated.find(statement.columnText(0));
                                if (player == rated.end() || player->second->playbook) return;
                                Playbook& playbook = playbooks_.emplace_back();
                                readProjectedRow(statement, bookFields, &playbook);
                                player->second->playbook = &playbook;
                            });
        }
    }

    // A playbook's owner and its familiarity with each scheme a club here is rated under.
    std::vector<const FieldInfo*> schemeFieldsInUse() const {
        const auto& table = tableOf<Playbook>();
        std::vector<const FieldInfo*> fields{&table.fieldOf(&Playbook::playerIden)};
        const auto use = [&](std::string_view style) {
            Int Playbook::*member = playbookSchemeField(style);
            if (!member) return;
            const FieldInfo* field = &table.fieldOf(member);
            if (std::ranges::find(fields, field) == fields.end()) fields.push_back(field);
        };
        use(ratingDefaultOffStyle);
        use(ratingDefaultDefStyle);
        use(specialTeamsStyle);
        for (const auto& [name, roster] : rosters_) {
            use(roster.offStyle);
            use(roster.defStyle);
        }
        return fields;
    }

    // One allocation per sheet: a league's sheets in one block take a few megabytes of fresh
    // pages, each a costly fault, while single sheets reuse the memory of records freed before.
    std::deque<Skill> sheets_;
    std::deque<Playbook> playbooks_;
    std::map<std::string, ClubRoster> rosters_;
};

}  // namespace

void takeRatings(TeamRating& row, const TeamRating& fresh) {
    const std::string iden = row.iden, teamName = row.teamName, teamIden = row.teamIden;
    row = fresh;
    row.iden = iden;
    row.teamName = teamName;
    row.teamIden = teamIden;
}

Int positionGroupRating(std::span<const std::string_view> positions,
                        std::span<const std::string_view> archetypes, std::span<const Int> weights,
                        std::string_view style, std::span<const RatedPlayer> players) {
    OSTREL_CHECK(positions.size() == archetypes.size() && positions.size() == weights.size(),
                 "a unit's positions, archetypes and weights go together");
    double total = 0;
    double bonus = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::string_view position = positions[i];
        const Int weight = weights[i];
        const Int starters = starterCountsByStyle(style, position);
        OSTREL_CHECK(starters >= 1 && starters <= static_cast<Int>(unitDepthWeights.size()),
                     "a position starts 1 to 5 players");
        // Only the starters count: the first few at the position, in the club's order.
        std::array<const RatedPlayer*, unitDepthWeights.size()> atPosition{};
        std::size_t found = 0;
        for (const RatedPlayer& rated : players) {
            if (rated.position != position) continue;
            atPosition[found++] = &rated;
            if (found == static_cast<std::size_t>(starters)) break;
        }

        Int depth = 0;
        for (Int slot = 0; slot < starters; ++slot) {
            const auto k = static_cast<std::size_t>(slot);
            const bool filled = k < found;
            const SlotValue value = filled
                                        ? filledSlot(*atPosition[k], position, archetypes[i], style)
                                        : SlotValue{emptySlotRating, -8};
            depth += value.value * unitDepthWeights[k];
            if (slot == 0 && style != specialTeamsStyle) {
                const Int quarterbackFactor = position == "QB" ? (filled ? 3 : 2) : 1;
                bonus += static_cast<double>(value.star * weight * quarterbackFactor);
            }
        }
        total += static_cast<double>(
            depth / unitDepthWeightSums[static_cast<std::size_t>(starters - 1)] * weight);
    }
    const auto result = static_cast<Int>(std::trunc(total / 100 + bonus / 100));
    return std::clamp<Int>(result, 20, 99);
}

TeamRating computeTeamRating(const std::string& teamName, const std::string& teamIden) {
    ClubRosters rosters({teamName});
    return rateClub(teamName, teamIden, rosters.of(teamName));
}

void updateTeamRatings(WriteTx& tx, const std::vector<TeamRating*>& rows) {
    std::vector<std::string> names;
    for (const TeamRating* row : rows) names.push_back(row->teamName);
    ClubRosters rosters(names);
    for (TeamRating* row : rows) {
        const TeamRating fresh = rateClub(row->teamName, row->iden, rosters.of(row->teamName));
        tx.update(*row, [&](TeamRating& r) { takeRatings(r, fresh); });
    }
}

std::vector<Playbook> heldPlaybooks(std::span<const PlayerNew> players) {
    std::vector<std::string> idens;
    idens.reserve(players.size());
    for (const PlayerNew& player : players) idens.push_back(player.iden);
    return playbooksOf(idens);
}

bool ratedByDepthChart(const std::string& teamName) {
    return !teamName.empty() && userClub() == teamName;
}

TeamRating rateHeldRoster(const std::string& teamName, const std::string& teamIden,
                          const HeldRoster& held) {
    OSTREL_CHECK(held.players.size() == held.sheets.size(), "one sheet entry per held player");
    std::vector<RosterRow> rows;
    rows.reserve(held.players.size());
    for (std::size_t i = 0; i < held.players.size(); ++i) {
        const PlayerNew& player = held.players[i];
        if ((player.injuryFlag && !player.playInjFlag) || player.suspFlag || player.tagHoldout)
            continue;
        RosterRow& row = rows.emplace_back();
        row.rated = {player.iden,    player.position, player.morale, player.chemistry,
                     held.sheets[i], nullptr,         &player};
        row.team = teamName;
        row.curRatingOVR = player.curRatingOVR;
        row.posOrder = player.posOrder;
    }
    std::map<std::string, ClubRoster> rosters;
    ClubRoster& roster = rosters[teamName];
    if (held.headCoach) {
        roster.offStyle = held.headCoach->offStyle;
        roster.defStyle = held.headCoach->defStyle;
    }
    attachPlaybooks(rows, held.playbooks);
    orderClubs(rows, held.depthChart ? teamName : std::string(), rosters);
    return rateClub(teamName, teamIden, roster);
}

void storeTeamRating(WriteTx& tx, const std::string& teamName, const TeamRating& rating) {
    if (TeamRating* row = tx.first<TeamRating>(field(&TeamRating::teamName) == teamName))
        tx.update(*row, [&](TeamRating& r) { takeRatings(r, rating); });
}

void updateTeamRatingByName(const std::string& teamName) {
    if (!store().first<TeamRating>(field(&TeamRating::teamName) == teamName)) return;
    store().write([&](WriteTx& tx) {
        if (TeamRating* row = tx.first<TeamRating>(field(&TeamRating::teamName) == teamName))
            updateTeamRatings(tx, {row});
    });
}

}  // namespace ostrel
