/*
 * Keeps a player's stored records in step with his club and his seasons. The functions are
 * independent of each other and work on the caller's write. Number and depth place are found by
 * comparing him with his club mates, but the change is made to his own row alone, so mates never
 * move. Pruning and the playing-injured switch work on skill sheets, and the switch also leaves on
 * the player what it needs to undo itself.
 */
#include "players/roster_upkeep.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/random.h"
#include "players/ratings.h"
#include "store/projected_reads.h"
#include "tables/grades.h"

namespace ostrel {
namespace {

std::vector<Int> freeNumbers(const JerseyRanges& ranges, const std::set<Int>& taken) {
    std::vector<Int> numbers;
    // Ranges are a flat list of low and high ends, both included: {1, 9, 80, 89} means 1 to 9 and
    // 80 to 89. An unpaired last value is ignored.
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2)
        for (Int number = ranges[i]; number <= ranges[i + 1]; ++number)
            if (!taken.contains(number)) numbers.push_back(number);
    return numbers;
}

// The physical skills playing injured weakens.
constexpr Int Skill::*injuredSkills[] = {&Skill::burst,   &Skill::speed,   &Skill::power,
                                         &Skill::agility, &Skill::stamina, &Skill::jumping};
constexpr Int injuredSkillLoss = 10;
constexpr Int injuredProneGain = 30;

}  // namespace

void assignJerseyNumbers(WriteTx& tx, PlayerNew& player) {
    // Only the mates' numbers: the write's statements see its own changes.
    static const std::vector<const FieldInfo*> numberField = projectedFields<PlayerNew>({"teamNum"});
    std::set<Int> taken;
    // He is left out of the query himself; otherwise his own number would count as taken and he
    // could never keep it.
    selectProjected(field(&PlayerNew::team) == player.team && field(&PlayerNew::iden) != player.iden,
                    numberField, RowOrder::any,
                    [&](Statement& row) { taken.insert(row.columnInt(0)); });
    const std::vector<Int> preferred = freeNumbers(jerseyPreferredRanges[player.position], taken);
    // A number that is merely allowed does not end the search here; he draws again from the pool
    // below.
    if (std::find(preferred.begin(), preferred.end(), player.teamNum) != preferred.end()) return;
    const std::vector<Int> allowed = freeNumbers(jerseyAllowedRanges[player.position], taken);
    const std::vector<Int>& pool = preferred.empty() ? allowed : preferred;
    if (pool.empty()) return;
    const Int number = pool[static_cast<std::size_t>(randomBelow(static_cast<Int>(pool.size())))];
    tx.update(player, [&](PlayerNew& p) { p.teamNum = number; });
}

void updateDepthOrder(WriteTx& tx, PlayerNew& player, const TeamNew& club) {
    // Highest posOrder first, which is the top of the depth chart; equal places go by rating.
    const auto mates = tx.query<PlayerNew>(
        field(&PlayerNew::position) == player.position && field(&PlayerNew::iden) != player.iden &&
            field(&PlayerNew::team) == club.name,
        {by(&PlayerNew::posOrder, false), by(&PlayerNew::curRatingOVR, false)});
    double order = 50.0;
    if (!mates.empty()) {
        // The fallback when every mate is rated higher: a lowest place of 30 gives 15, below them
        // all while still above 0.
        order = mates.back()->posOrder * 0.5;
        // With mates at 50 (rated 85) and 40 (rated 78), an 80 stops at the second and gets
        // 40.0001. The step is tiny so that he stays under the mate above, and an equal rating
        // puts the newcomer on top.
        for (const PlayerNew* mate : mates)
            if (mate->curRatingOVR <= player.curRatingOVR) {
                order = mate->posOrder + 0.0001;
                break;
            }
    }
    tx.update(player, [&](PlayerNew& p) { p.posOrder = order; });
}

void pruneSkillHistory(WriteTx& tx) {
    // Only a player with two sheets or more can lose one, so only theirs are read, and only
    // the fields the choice needs: the league's history grows by a class of sheets a season.
    struct Sheet {
        std::string iden;
        Int season = 0;
        Int allAvg = 0;
    };
    const std::string sheets = quoteName(tableOf<Skill>().name());
    const std::string owner = quoteName("playerIden");
    const Query<Skill> several{owner + " IN (SELECT " + owner + " FROM " + sheets + " GROUP BY " +
                                   owner + " HAVING count(*) > 1)",
                               {}};
    // The order of these names fixes the column numbers read below: 0 iden, 1 playerIden, 2
    // season, 3 ALLavg.
    static const std::vector<const FieldInfo*> sheetFields =
        projectedFields<Skill>({"iden", "playerIden", "season", "ALLavg"});
    std::unordered_map<std::string, std::vector<Sheet>> sheetsOf;
    selectProjected(several, sheetFields, RowOrder::insertion, [&](Statement& row) {
        sheetsOf[std::string(row.columnText(1))].push_back(
            {std::string(row.columnText(0)), row.columnInt(2), row.columnInt(3)});
    });

    static const std::vector<const FieldInfo*> playerFields =
        projectedFields<PlayerNew>({"iden", "retireYear"});
    std::vector<std::string> doomed;
    selectProjected(Query<PlayerNew>{}, playerFields, RowOrder::insertion, [&](Statement& row) {
        auto found = sheetsOf.find(std::string(row.columnText(0)));
        if (found == sheetsOf.end()) return;
        const std::vector<Sheet>& sheets = found->second;
        const bool retired = row.columnInt(1) > 0;
        // An active player's two sheets are both among his latest two, so nothing could go.
        if (!retired && sheets.size() < 3) return;

        // These views point into the strings held by sheetsOf, which must not change while keep is
        // in use.
        std::set<std::string_view> keep;
        // The first of the highest ALLavg in store order.
        keep.insert(std::max_element(sheets.begin(), sheets.end(), [](const Sheet& a, const Sheet& b) {
                        return a.allAvg < b.allAvg;
                    })->iden);
        if (!retired) {
            std::vector<const Sheet*> bySeason;
            for (const Sheet& sheet : sheets) bySeason.push_back(&sheet);
            std::stable_sort(bySeason.begin(), bySeason.end(),
                             [](const Sheet* a, const Sheet* b) { return a->season > b->season; });
            // The size check above guarantees two entries here. Ratings of 70, 82, 75 and 74 from
            // oldest to newest keep the 82, 75 and 74 and drop the 70; if the best is also one of
            // the latest, the set simply holds two.
            keep.insert(bySeason[0]->iden);
            keep.insert(bySeason[1]->iden);
        }
        for (const Sheet& sheet : sheets)
            if (!keep.contains(sheet.iden)) doomed.push_back(sheet.iden);
    });
    // Deleted in one go after the scan, so no sheet disappears while rows are still being read.
    if (!doomed.empty()) tx.removeAll<Skill>(field(&Skill::iden).in(doomed));
}

void setPlayInjured(WriteTx& tx, PlayerNew& player, bool on) {
    if (player.playInjFlag == on) return;
    Int proneAdded = 0;
    if (Skill* latest = tx.first<Skill>(field(&Skill::playerIden) == player.iden,
                                        {by(&Skill::season, false)})) {
        const Int remembered = player.playInjProneAdded;
        tx.update(*latest, [&](Skill& s) {
            // These six are not clamped, so that adding the 10 back restores the exact value.
            for (Int Skill::*skill : injuredSkills)
                s.*skill += on ? -injuredSkillLoss : injuredSkillLoss;
            if (on) {
                // Near the cap less than 30 is added, and the real amount is remembered: 85
                // becomes 99 and stores 14, so switching off returns to 85, not to 69.
                const Int raised = std::min<Int>(s.injuryProne + injuredProneGain, 99);
                proneAdded = raised - s.injuryProne;
                s.injuryProne = raised;
            } else {
                s.injuryProne = std::clamp<Int>(s.injuryProne - remembered, 1, 99);
            }
        });
        recomputePlayerRatings(tx, *latest);
    }
    // Comes after the sheet update, which fills proneAdded. The amount stays 0 when switching off
    // or when he has no sheet.
    tx.update(player, [&](PlayerNew& p) {
        p.playInjFlag = on;
        p.playInjProneAdded = proneAdded;
    });
}

}  // namespace ostrel
