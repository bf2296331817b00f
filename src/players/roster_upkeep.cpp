#include "players/roster_upkeep.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/random.h"
#include "players/ratings.h"
#include "store/projected_reads.h"
#include "tables/grades.h"

namespace ostrel {
namespace {

std::vector<Int> freeNumbers(const JerseyRanges& ranges, const std::set<Int>& taken) {
    std::vector<Int> numbers;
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
    std::set<Int> taken;
    for (const PlayerNew* mate : tx.query<PlayerNew>(field(&PlayerNew::team) == player.team &&
                                                     field(&PlayerNew::iden) != player.iden))
        taken.insert(mate->teamNum);
    const std::vector<Int> preferred = freeNumbers(jerseyPreferredRanges[player.position], taken);
    if (std::find(preferred.begin(), preferred.end(), player.teamNum) != preferred.end()) return;
    const std::vector<Int> allowed = freeNumbers(jerseyAllowedRanges[player.position], taken);
    const std::vector<Int>& pool = preferred.empty() ? allowed : preferred;
    if (pool.empty()) return;
    const Int number = pool[static_cast<std::size_t>(randomBelow(static_cast<Int>(pool.size())))];
    tx.update(player, [&](PlayerNew& p) { p.teamNum = number; });
}

void updateDepthOrder(WriteTx& tx, PlayerNew& player, const TeamNew& club) {
    const auto mates = tx.query<PlayerNew>(
        field(&PlayerNew::position) == player.position && field(&PlayerNew::iden) != player.iden &&
            field(&PlayerNew::team) == club.name,
        {by(&PlayerNew::posOrder, false), by(&PlayerNew::curRatingOVR, false)});
    double order = 50.0;
    if (!mates.empty()) {
        order = mates.back()->posOrder * 0.5;
        for (const PlayerNew* mate : mates)
            if (mate->curRatingOVR <= player.curRatingOVR) {
                order = mate->posOrder + 0.0001;
                break;
            }
    }
    tx.update(player, [&](PlayerNew& p) { p.posOrder = order; });
}

void pruneSkillHistory(WriteTx& tx) {
    // Every sheet and player of the league's history: only the fields the choice needs.
    std::map<std::string, std::vector<Skill>> sheetsOf;
    for (Skill& sheet : fetchProjected<Skill>({}, {"iden", "playerIden", "season", "ALLavg"}))
        sheetsOf[sheet.playerIden].push_back(std::move(sheet));

    std::vector<std::string> doomed;
    for (const PlayerNew& player : fetchProjected<PlayerNew>({}, {"iden", "retireYear"})) {
        auto found = sheetsOf.find(player.iden);
        if (found == sheetsOf.end()) continue;
        const std::vector<Skill>& sheets = found->second;
        const bool retired = player.retireYear > 0;
        if (!retired && sheets.size() < 3) continue;

        std::set<std::string> keep;
        // The first of the highest ALLavg in store order.
        keep.insert(
            std::max_element(sheets.begin(), sheets.end(), [](const Skill& a, const Skill& b) {
                return a.ALLavg < b.ALLavg;
            })->iden);
        if (!retired) {
            std::vector<const Skill*> bySeason;
            for (const Skill& sheet : sheets) bySeason.push_back(&sheet);
            std::stable_sort(bySeason.begin(), bySeason.end(),
                             [](const Skill* a, const Skill* b) { return a->season > b->season; });
            keep.insert(bySeason[0]->iden);
            keep.insert(bySeason[1]->iden);
        }
        for (const Skill& sheet : sheets)
            if (!keep.contains(sheet.iden)) doomed.push_back(sheet.iden);
    }
    if (!doomed.empty()) tx.removeAll<Skill>(field(&Skill::iden).in(doomed));
}

void setPlayInjured(WriteTx& tx, PlayerNew& player, bool on) {
    if (player.playInjFlag == on) return;
    Int proneAdded = 0;
    if (Skill* latest = tx.first<Skill>(field(&Skill::playerIden) == player.iden,
                                        {by(&Skill::season, false)})) {
        const Int remembered = player.playInjProneAdded;
        tx.update(*latest, [&](Skill& s) {
            for (Int Skill::*skill : injuredSkills)
                s.*skill += on ? -injuredSkillLoss : injuredSkillLoss;
            if (on) {
                const Int raised = std::min<Int>(s.injuryProne + injuredProneGain, 99);
                proneAdded = raised - s.injuryProne;
                s.injuryProne = raised;
            } else {
                s.injuryProne = std::clamp<Int>(s.injuryProne - remembered, 1, 99);
            }
        });
        recomputePlayerRatings(tx, *latest);
    }
    tx.update(player, [&](PlayerNew& p) {
        p.playInjFlag = on;
        p.playInjProneAdded = proneAdded;
    });
}

}  // namespace ostrel
