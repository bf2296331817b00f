#include "players/player_contracts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "core/random.h"
#include "core/save_check.h"
#include "league/era_salaries.h"
#include "league/season_length.h"
#include "records/game_state.h"
#include "store/projected_reads.h"
#include "store/store_memo.h"
#include "tables/positions.h"
#include "tables/salaries.h"

namespace ostrel {
namespace {

constexpr Int anyValue = std::numeric_limits<Int>::min();
constexpr Int noLimit = std::numeric_limits<Int>::max();
constexpr Int askStep = 100'000;
// The guarantee share grows with the position's worth, up to this weight.
constexpr Int guaranteeWeightCap = 19;

Int roundDownToStep(Int dollars) {
    return dollars - dollars % askStep;
}

// A uniform whole number base ... base + span - 1, without a draw when there is one choice.
Int drawFrom(Int base, Int span) {
    return span > 1 ? base + randomBelow(span) : base;
}

// Greed moves a player's standing by a few per cent: the greedy ask more.
struct GreedAdjustment {
    Int minGreed;
    Int span;
    Int offset;
};
constexpr GreedAdjustment greedAdjustments[] = {
    {81, 6, 0},        // 0 ... 5
    {61, 7, -2},       // -2 ... 4
    {41, 6, -3},       // -3 ... 2
    {anyValue, 6, -5}  // -5 ... 0
};

Int drawGreedAdjustment(Int greed) {
    for (const GreedAdjustment& row : greedAdjustments)
        if (greed >= row.minGreed) return drawFrom(row.offset, row.span);
    return 0;
}

struct AskMoney {
    Int eSalary = 0;
    Int eGuarantee = 0;
};

// The money of an ask: his per-mille standing at his position, moved by greed, times the
// position's maximum salary and the market factor, split between salary and guarantee. No
// money at all (nullopt) for a rating above 100.
std::optional<AskMoney> askMoney(Int rating, std::string_view position, Int greed, double market) {
    const std::optional<double> perMille =
        ratingPerMille(positionRatingDistribution[position], rating);
    if (!perMille) return std::nullopt;
    const Int adjustment = drawGreedAdjustment(greed);
    const double share = *perMille * (1 + static_cast<double>(adjustment) / 100);

    const Int guaranteePercent = std::min(positionValueWeight[position], guaranteeWeightCap) *
                                     (std::max<Int>(rating - 74, 0) / 5) +
                                 (greed - 49) / 5;

    double total = market * std::trunc(share) * static_cast<double>(eraMaxSalary(position));
    if (total <= static_cast<double>(minimumContractSalary))
        total = static_cast<double>(minimumContractSalary);

    // Multiplied before dividing, so a split that lands on whole dollars stays whole.
    const Int salaryPercent =
        guaranteePercent > 100 ? 0 : 100 - std::clamp<Int>(guaranteePercent, 0, 100);
    const double salaryPart = static_cast<double>(salaryPercent) * total / 100;
    const double guaranteePart = std::max(total - salaryPart, 0.0);
    return AskMoney{roundDownToStep(static_cast<Int>(salaryPart)),
                    roundDownToStep(static_cast<Int>(guaranteePart))};
}

ExpectedContract askOf(Int length, Int rating, std::string_view position, Int greed,
                       double market) {
    const std::optional<AskMoney> money = askMoney(rating, position, greed, market);
    if (!money) return {};
    return {length, money->eSalary, money->eGuarantee};
}

// ---- Veterans ----

struct VeteranLength {
    Int maxAge;
    Int minRating;
    Int base;
    Int span;
};
constexpr VeteranLength veteranLengths[] = {
    {28, 91, 1, 5},
    {29, 81, 1, 4},
    {noLimit, 76, 1, 2},
    {noLimit, anyValue, 1, 1},
};

Int drawVeteranLength(Int age, Int rating) {
    for (const VeteranLength& row : veteranLengths)
        if (age <= row.maxAge && rating >= row.minRating) return drawFrom(row.base, row.span);
    return 1;
}

// ---- Rookie scale ----

// The amount a of a pick (thousands) is the band's high end less a step per pick after the
// band's first; an undrafted rookie gets the band's low end. Salary and guarantee are a x
// their shares (per mille of a thousand dollars), not rounded.
struct RookieScaleRow {
    Int firstPick;
    Int lastPick;
    std::string_view round;
    Int picksPerStep;  // 0: the band's low end
    Int salaryShare;
    Int guaranteeShare;
};
constexpr RookieScaleRow rookieScale[] = {
    {undraftedPick, undraftedPick, "4+", 0, 950, 50},
    {0, 31, "1", 31, 330, 670},
    {32, 63, "2", 31, 670, 330},
    {64, 95, "3", 31, 780, 220},
    {96, lastDraftPick, "4+", 127, 950, 50},
};

ExpectedContract rookieAsk(Int draftSeason, Int draftNum) {
    const Int season = gameState().curSeason;
    // A negative pick of any kind is an undrafted rookie.
    const Int pick = std::max(draftNum, undraftedPick);
    for (const RookieScaleRow& row : rookieScale) {
        if (pick < row.firstPick || pick > row.lastPick) continue;
        const SalaryRange& band = rookieSalaryByRound[row.round];
        const Int amount =
            row.picksPerStep == 0
                ? band[0]
                : band[1] - (band[1] - band[0]) / row.picksPerStep * (pick - row.firstPick);
        const Int length =
            pick == undraftedPick ? draftSeason - season + 3 : 4 - (season - draftSeason);
        return {length, amount * row.salaryShare, amount * row.guaranteeShare};
    }
    return {};
}

// ---- Free agents ----

// The length he asks for by the years left before his decline age (y) and his rating.
struct FreeAgentLength {
    Int minYears, maxYears;
    Int minRating;
    Int base, span;
};
constexpr FreeAgentLength freeAgentLengths[] = {
    {5, noLimit, 91, 4, 2},        {4, noLimit, 86, 3, 2},
    {2, 2, anyValue, 1, 2},        {anyValue, 1, anyValue, 1, 1},
    {anyValue, noLimit, 81, 2, 2}, {anyValue, noLimit, anyValue, 1, 3},
};

Int drawFreeAgentLength(Int years, Int rating) {
    for (const FreeAgentLength& row : freeAgentLengths)
        if (years >= row.minYears && years <= row.maxYears && rating >= row.minRating)
            return drawFrom(row.base, row.span);
    return 1;
}

// A free agent's market: once the season is under way he takes less money for one year;
// late in the off-season a little less. m = (100 - greed) / 100 lowers the factor further.
struct FreeAgentMarket {
    Int minWeek, maxWeek;
    Int minStage, maxStage;  // off-season stage, read in week 0
    double base;
    double greedCoefficient;
    bool oneYear;
};
constexpr FreeAgentMarket freeAgentMarkets[] = {
    {18, noLimit, anyValue, noLimit, 1, 0, false}, {5, 17, anyValue, noLimit, 0.8, 0.1, true},
    {1, 4, anyValue, noLimit, 0.85, 0.1, true},    {anyValue, 0, 5, noLimit, 0.9, 0.05, false},
    {anyValue, 0, 4, 4, 0.95, 0.05, false},        {anyValue, 0, anyValue, 3, 1, 0, false},
};

const FreeAgentMarket* freeAgentMarket() {
    const GameState& state = gameState();
    for (const FreeAgentMarket& row : freeAgentMarkets)
        if (state.curWeek >= row.minWeek && state.curWeek <= row.maxWeek &&
            state.curPreSeasonWeek >= row.minStage && state.curPreSeasonWeek <= row.maxStage)
            return &row;
    return nullptr;
}

// ---- Re-signing ----

struct FirstSeasonOdds {
    Int minRating;
    Int oneIn;  // leaves on one draw in this many
};
constexpr FirstSeasonOdds firstSeasonOdds[] = {{86, 200}, {81, 100}, {anyValue, 2}};

// He re-signs when random(200) + 1 reaches base + max(h / divisor, floor).
struct ResignThreshold {
    Int minRating;
    Int base;
    Int moodDivisor;
    Int moodFloor;
};
constexpr ResignThreshold resignThresholds[] = {
    {85, 1, 8, 0},
    {80, 3, 8, -2},
    {75, 60, 8, anyValue},
    {70, 160, 4, anyValue},
};
constexpr Int lowestResignedRating = 70;

Int resignMood(Int ambition, Int loyalty, Int rank) {
    const Int drive = std::clamp((std::min<Int>((135 - ambition) / 3, 32) - rank) * (ambition / 20),
                                 Int{-20}, Int{20});
    return drive + std::clamp<Int>((loyalty - 50) / 2, -20, 20);
}

// Interest: players of this potential or less take any club.
constexpr Int interestMinPotential = 75;
// Beyond this much unhappiness he will not talk at all.
constexpr Int interestFloor = -20;

// The clubs' 0-based places in a season's power order, equal places in the order the rows
// were made: club iden -> place. Kept until the store changes, since every trade valuation
// asks for them.
const std::unordered_map<std::string, Int>& powerPlaces(Int season) {
    thread_local StoreMemo<Int, std::unordered_map<std::string, Int>> seasons;
    return seasons.get(season, [&] {
        auto rows = fetchProjected<SeasonRecord>(field(&SeasonRecord::season) == season,
                                                 {"teamIden", "ovrPower"});
        std::stable_sort(
            rows.begin(), rows.end(),
            [](const SeasonRecord& a, const SeasonRecord& b) { return a.ovrPower < b.ovrPower; });
        std::unordered_map<std::string, Int> places;
        for (std::size_t i = 0; i < rows.size(); ++i)
            places.try_emplace(rows[i].teamIden, static_cast<Int>(i));
        return places;
    });
}

}  // namespace

ExpectedContract playerContractAsk(Int age, Int draftSeason, Int draftNum, Int rating, Int greed,
                                   std::string_view position) {
    const bool veteran = draftSeason <= gameState().curSeason - 4 || draftNum > lastDraftPick;
    if (!veteran) return rookieAsk(draftSeason, draftNum);
    const Int length = drawVeteranLength(age, rating);
    return askOf(length, rating, position, greed, 1);
}

ExpectedContract freeAgentContractAsk(Int age, Int draftSeason, Int rating, Int greed, Int length,
                                      std::string_view position, std::string_view team,
                                      bool setupFlag) {
    const GameState& state = gameState();
    const bool freeAgent = team == "Free Agent";
    const Int years = positionRetireAge[position] - age;

    Int cap = 7 - length;
    if (state.curWeek >= 1 && freeAgent) cap = !setupFlag && draftSeason == state.curSeason ? 3 : 1;
    Int eLength = std::min(cap, drawFreeAgentLength(years, rating));

    double market = 1;
    if (freeAgent) {
        if (const FreeAgentMarket* row = freeAgentMarket()) {
            const double m = static_cast<double>(100 - greed) / 100;
            market = row->base - row->greedCoefficient * m;
            if (row->oneYear) eLength = 1;
        }
    }
    return askOf(eLength, rating, position, greed, market);
}

void setExpectedContract(PlayerNew& player, const ExpectedContract& terms) {
    player.eLength = terms.eLength;
    player.eSalary = terms.eSalary;
    player.eGuarantee = terms.eGuarantee;
}

void applyExpectedContract(WriteTx& tx, PlayerNew& player) {
    if (player.eLength < 1) return;
    storedContractYears(player.eLength, "PlayerNew.eLength");
    tx.update(player, [](PlayerNew& p) {
        p.length = p.eLength;
        p.salary.assign(static_cast<std::size_t>(p.eLength), p.eSalary);
        p.guarantee.assign(static_cast<std::size_t>(p.eLength), p.eGuarantee);
    });
}

bool playerWillResign(const PlayerNew& player, Int money, Int rank) {
    const GameState& state = gameState();
    Int loyalty = 50, ambition = 50;
    if (auto sheet = store().first<Skill>(field(&Skill::playerIden) == player.iden &&
                                          field(&Skill::season) == state.curSeason)) {
        loyalty = sheet->loyalty;
        ambition = sheet->ambition;
    }
    const Int mood = resignMood(ambition, loyalty, rank);
    const Int rating = player.curRatingOVR;

    if (state.curSeason == state.initialSeason) {
        if (rating >= 86 && player.position == "QB") return true;
        for (const FirstSeasonOdds& row : firstSeasonOdds)
            if (rating >= row.minRating) return randomBelow(row.oneIn) != 0;
        return false;
    }
    if (player.eSalary + player.eGuarantee > money) {
        // Only a good quarterback is kept over the budget; a happier one more surely.
        return player.position == "QB" && rating >= 83 && randomBelow(mood / 2 + 200) != 0;
    }
    if (rating < lowestResignedRating) return false;
    for (const ResignThreshold& row : resignThresholds) {
        if (rating < row.minRating) continue;
        const Int threshold = row.base + std::max(mood / row.moodDivisor, row.moodFloor);
        return randomBelow(200) + 1 >= threshold;
    }
    return false;
}

Int playerContractInterest(const PlayerNew& player, const TeamNew& team) {
    const GameState& state = gameState();
    if (player.potRatingOVR < interestMinPotential) return 100;
    // Trade valuations ask this of every player, so only the few fields it needs are read.
    static const std::vector<const FieldInfo*> sheetFields =
        projectedFields<Skill>({"season", "ambition", "loyalty"});
    std::optional<Skill> sheet;
    // By player alone: the store would otherwise search through the whole season's sheets.
    selectProjected(field(&Skill::playerIden) == player.iden, sheetFields, RowOrder::insertion,
                    [&](Statement& stmt) {
                        Skill row;
                        readProjectedRow(stmt, sheetFields, &row);
                        if (!sheet && row.season == state.curSeason) sheet = row;
                    });
    if (!sheet) return 100;

    // Before the first game the last season's standings are what he knows.
    const Int season = state.curWeek <= 0 && state.initialSeason < state.curSeason
                           ? state.curSeason - 1
                           : state.curSeason;
    const auto& places = powerPlaces(season);
    const auto place = places.find(team.iden);
    if (place == places.end()) return 100;

    const Int drive = std::min<Int>((125 - sheet->ambition) / 3, 32) - place->second;
    const Int mood = player.team == state.userTeam.name
                         ? 2 * drive + (sheet->loyalty - 50) / 5 + (player.morale - 50) / 5
                         : 2 * drive - (player.morale - 50) / 10 - (sheet->loyalty - 50) / 5;
    if (mood < interestFloor) return 0;
    return mood < 0 ? 100 - mood : 100;
}

void makePlayerOffer(WriteTx& tx, const PlayerNew& player, const std::string& teamName, Int salary,
                     Int guarantee, Int length, double weight) {
    const GameState& state = gameState();
    tx.removeAll<PlayerOffer>(field(&PlayerOffer::responseFlag) == false &&
                              field(&PlayerOffer::playerIden) == player.iden &&
                              field(&PlayerOffer::offerTeam) == teamName);
    Int clubRating = 0;
    if (const TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == teamName))
        if (const TeamRating* rating = tx.find<TeamRating>(club->rating.iden))
            clubRating = rating->overall;
    PlayerOffer offer;
    offer.playerIden = player.iden;
    offer.preSeasonWeek = state.curPreSeasonWeek;
    offer.week = state.curWeek;
    offer.season = state.curSeason;
    offer.offerTeam = teamName;
    offer.offerTeamRat = clubRating;
    offer.length = length;
    offer.salary = salary;
    offer.guarantee = guarantee;
    offer.weight = weight;
    tx.add(std::move(offer));
}

Int playerDeadCap(const PlayerNew& player, Int week) {
    if (player.retiring && week == 0) return 0;
    Int earned = 0;
    if (!player.salary.empty()) {
        const Int length = seasonLengthDivisor();
        earned = player.salary[0] * std::min(length, week) / length;
    }
    return earned + std::accumulate(player.guarantee.begin(), player.guarantee.end(), Int{0});
}

Int fifthYearOptionSalary(const PlayerNew& player) {
    const Int share = player.draftNum < 10 ? 800 : 650;
    return eraMaxSalary(player.basePosition) * share;
}

namespace {
// The tag's multiplier of the position's top salary (kept in thousands) by the tags he has had.
constexpr std::array<Int, 4> kTagMultipliers = {850, 1'100, 1'300, 1'500};
constexpr Int kTagSalary = 700'000;
}  // namespace

PaymentSchedule franchiseTagContract(const PlayerNew& player) {
    const auto range = gameState().positionSalaryRange.find(player.basePosition);
    OSTREL_SAVE_CHECK(range != gameState().positionSalaryRange.end() && range->second.size() > 1,
                      "no salary range for " + player.basePosition);
    const Int tags = std::clamp<Int>(player.tagCount, 0, kTagMultipliers.size() - 1);
    const Int amount =
        std::max(kTagSalary, kTagMultipliers[static_cast<std::size_t>(tags)] * range->second[1]);
    return {{kTagSalary}, {amount - kTagSalary}};
}

}  // namespace ostrel
