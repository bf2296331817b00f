#include "players/player_trade_value.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "league/contract_cap_split.h"
#include "league/trade_values.h"
#include "players/player_contracts.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "store/projected_reads.h"
#include "store/store_memo.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// The base value over the adjusted rating r: (a x r^2 + b x r + c) / 10 from `minRating` up
// to the next band; in tenths, so a whole rating gives its value exactly. The curve jumps
// from 200 to 290 at 80.
struct ValueBand {
    double minRating;
    double a, b, c;
};
constexpr ValueBand valueBands[] = {
    {80, 56, -7'800, 268'500},  // 5.6 r^2 - 780 r + 26850: a star climbs steeply
    {75, 0, 300, -22'000},      // 200 - 30 x (80 - r)
    {70, 0, 80, -5'500},        // 50 - 8 x (75 - r)
    {65, 0, 10, -600},          // r - 60
};

double baseValue(double r) {
    for (const ValueBand& band : valueBands)
        if (r >= band.minRating) return (band.a * r * r + band.b * r + band.c) / 10;
    return 0;
}

// The share of his value kept by the years left before his position's retirement age.
constexpr std::array<double, 6> ageFactors{0.1, 0.2, 0.35, 0.5, 0.7, 0.9};
constexpr double pastRetirementFactor = 0.1;

// The last years of a contract are worth less.
struct ContractYearsFactor {
    Int yearsLeft;
    double factor;
};
constexpr ContractYearsFactor contractYearsFactors[] = {{1, 0.5}, {2, 0.75}};

// How much more he is worth by the points he adds to the club's starters at his position:
// to his own club for what it would lose, to another for what it would gain.
struct NeedFactor {
    Int minPoints;
    double ownClub;
    double otherClub;
};
constexpr NeedFactor needFactors[] = {{4, 1.8, 1.4}, {2, 1.4, 1.2}, {1, 1.2, 1.1}};

constexpr double positionWeightDivisor = 7;
constexpr Int contractMoneyStep = 50'000;
constexpr Int largestBargainBonus = 2'000;
constexpr Int emptyStarterRating = 40;

struct Development {
    Int sznSkillPointsLeft = 0;
    Int playerExperience = 0;
    std::vector<Int> growthType;
};

// His sheet of this season. Looked up by player alone: the store would otherwise search
// through the whole season's sheets.
std::optional<Development> currentDevelopment(const PlayerNew& player) {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<Skill>({"season", "sznSkillPointsLeft", "playerExperience", "growthType"});
    const Int season = gameState().curSeason;
    std::optional<Development> found;
    selectProjected(field(&Skill::playerIden) == player.iden, fields, RowOrder::insertion,
                    [&](Statement& stmt) {
                        Skill sheet;
                        readProjectedRow(stmt, fields, &sheet);
                        if (found || sheet.season != season) return;
                        found = Development{sheet.sznSkillPointsLeft, sheet.playerExperience,
                                            std::move(sheet.growthType)};
                    });
    return found;
}

// The growth of his next two seasons; an entry before the first counts as the first, one past
// the last as nothing.
Int nextTwoSeasonsGrowth(const PlayerNew& player, const Development& dev) {
    const Int e = dev.playerExperience;
    if (e + 2 >= static_cast<Int>(dev.growthType.size())) return 0;
    // Without experience counted yet, the seasons since his draft stand in for it.
    const Int next = e >= 0 ? e + 1 : gameState().curSeason - player.draftSeason + 1;
    auto entry = [&](Int index) {
        const auto i = static_cast<std::size_t>(std::max<Int>(index, 0));
        return i < dev.growthType.size() ? dev.growthType[i] : 0;
    };
    return entry(next) + entry(next + 1);
}

// Whether the development outlook (his age's weight) may be used for him.
bool outlookShown(const PlayerNew& player, bool userPlayer) {
    const GameState& state = gameState();
    switch (state.plyrDevDisplaySetting) {
        case 0:
            return true;
        case 1:
            return userPlayer && !(player.draftSeason == state.curSeason && state.curWeek == 0);
        default:
            return false;
    }
}

double needFactor(const PlayerNew& player, const TeamNew& club) {
    const StarterAverages averages = starterAveragesWithPlayer(player, club);
    const Int points = averages.withPlayer - averages.withoutPlayer;
    const bool ownClub = player.team == club.name;
    for (const NeedFactor& row : needFactors)
        if (points >= row.minPoints) return ownClub ? row.ownClub : row.otherClub;
    return 1;
}

Int weightedStarterAverage(const std::vector<Int>& ratings, Int starters) {
    Int sum = 0;
    for (Int slot = 0; slot < starters; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        sum += (i < ratings.size() ? ratings[i] : emptyStarterRating) * unitDepthWeights[i];
    }
    return sum / unitDepthWeightSums[static_cast<std::size_t>(starters - 1)];
}

// A club's players at one position: iden and rating of each. Kept until the store changes,
// since a trade evaluation values player after player against the same clubs.
using PositionGroup = std::vector<std::pair<std::string, Int>>;
const PositionGroup& clubPosition(const std::string& club, const std::string& position) {
    thread_local StoreMemo<std::pair<std::string, std::string>, PositionGroup> groups;
    return groups.get({club, position}, [&] {
        PositionGroup group;
        for (const PlayerNew& mate : fetchProjected<PlayerNew>(
                 field(&PlayerNew::team) == club && field(&PlayerNew::position) == position,
                 {"iden", "curRatingOVR"}, RowOrder::any))
            group.emplace_back(mate.iden, mate.curRatingOVR);
        return group;
    });
}

// The pick the user's club took him with in this season's draft, when it is stored.
std::optional<DraftPickNew> ownDraftPick(const PlayerNew& player) {
    if (player.draftNum < 0 || player.draftNum > lastDraftPick) return std::nullopt;
    return store().first<DraftPickNew>(
        field(&DraftPickNew::season) == gameState().curSeason &&
        field(&DraftPickNew::round) == player.draftNum / picksPerRound + 1 &&
        field(&DraftPickNew::pickNum) == player.draftNum % picksPerRound + 1);
}

}  // namespace

StarterAverages starterAveragesWithPlayer(const PlayerNew& player, const TeamNew& club) {
    const PositionGroup& group = clubPosition(club.name, player.position);
    std::vector<Int> with, without;
    for (const auto& [iden, rating] : group) {
        with.push_back(rating);
        if (iden != player.iden) without.push_back(rating);
    }
    if (player.team != club.name) {
        without = with;
        with.push_back(player.curRatingOVR);
    }
    std::sort(with.begin(), with.end(), std::greater<>());
    std::sort(without.begin(), without.end(), std::greater<>());
    const Int starters = positionStarterCounts[player.position];
    return {weightedStarterAverage(with, starters), weightedStarterAverage(without, starters)};
}

Int calcPlayerTradeValue(const PlayerNew& player, const TeamNew& club) {
    const GameState& state = gameState();
    const std::string& userClub = state.userTeam.name;
    const bool userPlayer = player.team == userClub;
    // A computer club's player who will not join the user's club is priced out of every
    // computer club's valuation.
    if (!userPlayer && club.name != userClub && playerContractInterest(player, state.userTeam) == 0)
        return pricedOutTradeValue;

    double rating = static_cast<double>(player.curRatingOVR);
    const std::optional<Development> dev = currentDevelopment(player);
    if (dev) {
        rating += static_cast<double>(dev->sznSkillPointsLeft) / 50;
        const double growth = static_cast<double>(nextTwoSeasonsGrowth(player, *dev));
        rating += userPlayer ? growth / 100 : growth / 50;
    }
    double value = baseValue(rating);

    if (!player.salary.empty() && !player.guarantee.empty()) {
        const Int surplus =
            player.eSalary + player.eGuarantee - (player.salary.front() + player.guarantee.front());
        const Int bargain = surplus < contractMoneyStep
                                ? 0
                                : std::min(surplus / contractMoneyStep, largestBargainBonus);
        value += static_cast<double>(contractCapSplit(player).kept / contractMoneyStep + bargain);
    }

    double factor =
        static_cast<double>(positionTeamWeight[player.basePosition]) / positionWeightDivisor;
    if (dev && outlookShown(player, userPlayer)) {
        const Int yearsLeft = positionRetireAge[player.basePosition] - player.age;
        if (yearsLeft < 0)
            factor *= pastRetirementFactor;
        else if (yearsLeft < static_cast<Int>(ageFactors.size()))
            factor *= ageFactors[static_cast<std::size_t>(yearsLeft)];
    }
    for (const ContractYearsFactor& row : contractYearsFactors)
        if (player.length == row.yearsLeft) factor *= row.factor;
    factor *= needFactor(player, club);
    value *= factor;

    if (userPlayer && player.draftSeason == state.curSeason)
        if (const std::optional<DraftPickNew> pick = ownDraftPick(player))
            return std::min(pickTradeValue(*pick), static_cast<Int>(value));
    return static_cast<Int>(value);
}

}  // namespace ostrel
