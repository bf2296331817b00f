/*
 * Orders a club's players at a position by a fractional value between 0 and 100, so a move
 * normally rewrites one player's value and leaves his neighbours alone. The move reads the chart
 * without him, asks for a value between his new neighbours, and renumbers the whole position only
 * when no room is left there. Position, order and club ratings change in one write.
 */
#include "players/depth_order.h"

#include <algorithm>

#include "players/team_ratings.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

constexpr double depthTop = 100;
constexpr double aloneValue = 50;
// Closer than this to a neighbour, halving has run out of room worth keeping: a value might
// equal its neighbour's after a few more moves, and ties fall back to the ratings.
constexpr double minDepthGap = 1e-6;

}  // namespace

std::optional<double> depthValueAt(std::span<const double> others, std::size_t index) {
    if (others.empty()) return aloneValue;
    index = std::min(index, others.size());
    const double above = index == 0 ? depthTop : others[index - 1];
    const double below = index == others.size() ? 0 : others[index];
    // Others at 60 and 40: index 0 gives 80, index 1 gives 50, index 2 gives 20.
    const double value = index == others.size() ? others.back() / 2 : (above + below) / 2;
    // Equal neighbours, or a last player already at 0, leave no gap and also end here.
    if (above - value < minDepthGap || value - below < minDepthGap) return std::nullopt;
    return value;
}

std::vector<PlayerNew*> depthChart(WriteTx& tx, const std::string& club,
                                   const std::string& position) {
    return tx.query<PlayerNew>(
        field(&PlayerNew::team) == club && field(&PlayerNew::position) == position,
        {by(&PlayerNew::posOrder, false), by(&PlayerNew::curRatingOVR, false)});
}

bool moveInDepthChart(const TeamNew& club, const std::string& playerIden,
                      const std::string& position, std::size_t index) {
    if (!positionIndex(position)) return false;
    bool moved = false;
    store().write([&](WriteTx& tx) {
        PlayerNew* player = tx.first<PlayerNew>(field(&PlayerNew::iden) == playerIden &&
                                                field(&PlayerNew::team) == club.name);
        if (!player) return;
        if (player->position != position)
            tx.update(*player, [&](PlayerNew& p) { p.position = position; });
        std::vector<PlayerNew*> others = depthChart(tx, club.name, position);
        // He may already stand at this position; `index` counts only the others, so he must be out
        // of the list first.
        std::erase(others, player);
        index = std::min(index, others.size());
        std::vector<double> values;
        for (const PlayerNew* p : others) values.push_back(p->posOrder);
        if (const auto value = depthValueAt(values, index)) {
            tx.update(*player, [&](PlayerNew& p) { p.posOrder = *value; });
        } else {
            // Evenly spread between 0 and 100, first highest, in the order the move makes.
            others.insert(others.begin() + static_cast<std::ptrdiff_t>(index), player);
            // One more step than players keeps both ends open: three players get 75, 50 and 25.
            const double step = depthTop / static_cast<double>(others.size() + 1);
            for (std::size_t i = 0; i < others.size(); ++i)
                tx.update(*others[i], [&](PlayerNew& p) {
                    p.posOrder = depthTop - step * static_cast<double>(i + 1);
                });
        }
        // Runs after the order is written, since the ratings follow it; a club without a rating
        // row still counts as moved.
        if (TeamRating* rating = tx.first<TeamRating>(field(&TeamRating::teamName) == club.name))
            updateTeamRatings(tx, {rating});
        moved = true;
    });
    return moved;
}

}  // namespace ostrel
