// What a club's people make of it: the head coach's schemes, the squad's morale and
// chemistry, and how well it knows its playbook.
#include <algorithm>

#include "league/team_queries.h"
#include "records/players.h"
#include "records/team.h"
#include "store/store.h"
#include "tables/positions.h"

namespace ostrel {

namespace {

std::vector<PlayerNew> players(const std::string& club) {
    return store().fetch<PlayerNew>(field(&PlayerNew::team) == club);
}

Int weightOf(const PlayerNew& p) {
    return p.curRatingOVR * positionTeamWeight[p.position];
}

// Sum of weight x value over sum of weight, the weights being each player's rating times his
// position's weight; a club whose weights add up to less than 2 is divided by 1.
template <class Value>
Int weightedMean(const std::vector<PlayerNew>& squad, Value&& value) {
    Int weighted = 0, weights = 0;
    for (const PlayerNew& p : squad) {
        const Int w = weightOf(p);
        weighted += w * value(p);
        weights += w;
    }
    return weighted / (weights < 2 ? 1 : weights);
}

template <std::size_t N>
std::vector<PlayerNew> atPositions(const std::vector<PlayerNew>& squad,
                                   const std::array<std::string_view, N>& group) {
    std::vector<PlayerNew> out;
    for (const PlayerNew& p : squad)
        if (std::find(group.begin(), group.end(), p.position) != group.end()) out.push_back(p);
    return out;
}

}  // namespace

std::string TeamNew::hcOffStyle() const { return headCoachSchemes(name).off; }

std::string TeamNew::hcDefStyle() const { return headCoachSchemes(name).def; }

Int TeamNew::teamMorale() const {
    return weightedMean(players(name), [](const PlayerNew& p) { return p.morale; });
}

Int TeamNew::teamChemistry() const {
    return weightedMean(players(name), [](const PlayerNew& p) { return p.chemistry; });
}

std::map<std::string, Int> TeamNew::playbookFamiliarity() const {
    const auto squad = players(name);
    std::vector<std::string> links;
    for (const PlayerNew& p : squad) links.push_back(p.playbook.iden);
    std::map<std::string, Playbook> books;
    for (Playbook& book : store().fetch<Playbook>(field(&Playbook::iden).in(links)))
        books.emplace(book.iden, std::move(book));
    // A player without a playbook row knows no scheme.
    auto familiarity = [&](const std::string& scheme) {
        return [&, scheme](const PlayerNew& p) {
            auto it = books.find(p.playbook.iden);
            return it == books.end() ? Int{0} : it->second.familiarity(scheme);
        };
    };
    const Int off = weightedMean(atPositions(squad, offPositionList), familiarity(hcOffStyle()));
    const Int def = weightedMean(atPositions(squad, defPositionList), familiarity(hcDefStyle()));
    return {{"OFF", off}, {"DEF", def}, {"OVR", (off + def) / 2}};
}

}  // namespace ostrel
