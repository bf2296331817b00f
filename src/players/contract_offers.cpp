#include "players/contract_offers.h"

#include <vector>

#include "core/random.h"
#include "core/save_check.h"
#include "league/season_length.h"
#include "players/contract_schedule.h"
#include "players/player_contracts.h"
#include "players/roster_upkeep.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/staff.h"

namespace ostrel {
namespace {

// A guarantee share below his expectation weighs heavier than one above it.
constexpr double shortGuaranteeWeight = 0.75;
constexpr double extraGuaranteeWeight = 0.25;
constexpr double shortYearPenalty = 0.1;
constexpr double closeAnswerShare = 0.9;
constexpr double lowestWhim = 0.95;
constexpr Int signedMorale = 80;
constexpr Int newChemistryRange = 30;

// The share of a total that is guaranteed; none of nothing.
double guaranteeShare(double guarantee, double total) {
    return total > 0 ? guarantee / total : 0;
}

enum class Signing {
    extension,  // under contract: new years after the present ones
    newClub,    // out of contract, from elsewhere
    renewal,    // out of contract, on the same club
};

Signing signingOf(const PlayerNew& player, const TeamNew& club) {
    if (player.length > 0) return Signing::extension;
    return player.team == club.name ? Signing::renewal : Signing::newClub;
}

// Writes the contract years: `salary` and `bonus` hold at least `years` entries.
void writeContractYears(WriteTx& tx, PlayerNew& player, const TeamNew& club, Signing signing,
                        const std::vector<Int>& salary, const std::vector<Int>& bonus, Int years) {
    // An offer's length, as stored.
    OSTREL_SAVE_CHECK(years >= 1, "a contract of fewer than 1 year");
    const auto count = static_cast<std::size_t>(years);
    OSTREL_CHECK(salary.size() >= count && bonus.size() >= count,
                 "a payment plan shorter than its contract");
    tx.update(player, [&](PlayerNew& p) {
        if (signing == Signing::extension) {
            p.salary.insert(p.salary.end(), salary.begin(), salary.begin() + years);
            p.guarantee.insert(p.guarantee.end(), bonus.begin(), bonus.begin() + years);
            p.length += years;
        } else {
            p.salary.assign(salary.begin(), salary.begin() + years);
            p.guarantee.assign(bonus.begin(), bonus.begin() + years);
            p.length = years;
        }
        // A newcomer is paid this year only for the weeks still to play.
        if (signing == Signing::newClub) p.salary[0] = p.salary[0] * seasonPercentLeft() / 100;
        p.team = club.name;
    });
    if (signing == Signing::newClub) {
        assignJerseyNumbers(tx, player);
        const Int chemistry = 1 + randomBelow(newChemistryRange);
        tx.update(player, [&](PlayerNew& p) { p.chemistry = chemistry; });
    }
}

// What every signing does besides the contract: his sheet follows him, the user's club places
// him in its depth order (and counts the signing when asked to), and he is happy. An offer
// still open to him can never be answered now, and would hold its club's room.
void joinClub(WriteTx& tx, PlayerNew& player, const TeamNew& club, bool countForGM) {
    closeOpenPlayerOffers(tx, player.iden);
    if (Skill* sheet = tx.first<Skill>(field(&Skill::playerIden) == player.iden &&
                                       field(&Skill::season) == gameState().curSeason))
        tx.update(*sheet, [&](Skill& s) { s.playerTeam = club.name; });
    if (club.name == gameState().userTeam.name) {
        updateDepthOrder(tx, player, club);
        if (countForGM)
            if (GenMan* gm = tx.first<GenMan>())
                tx.update(*gm, [](GenMan& g) { g.plyrsSigned += 1; });
    }
    tx.update(player, [](PlayerNew& p) { p.morale = signedMorale; });
}

void clearMarketFlags(PlayerNew& p) {
    p.tagHoldout = false;
    p.tradeBlock = false;
    p.tradeBlockReq = false;
}

}  // namespace

double contractOfferRequirement(const PlayerNew& player, Int interest, Int salary, Int guarantee,
                                Int years) {
    const GameState& state = gameState();
    const double expected = static_cast<double>(player.eSalary + player.eGuarantee);
    const double expectedShare = guaranteeShare(static_cast<double>(player.eGuarantee), expected);
    const double offeredShare =
        guaranteeShare(static_cast<double>(guarantee), static_cast<double>(salary + guarantee));
    const double weight =
        expectedShare > offeredShare ? shortGuaranteeWeight : extraGuaranteeWeight;
    double requirement = static_cast<double>(interest) * expected / 100 *
                         (1 + (expectedShare - offeredShare) * weight);

    const bool paysForShortYears =
        player.team == state.userTeam.name || (player.team == "Free Agent" && state.curWeek <= 0 &&
                                               player.draftSeason != state.curSeason);
    if (player.eLength > years && paysForShortYears)
        requirement *= 1 + shortYearPenalty * static_cast<double>(player.eLength - years);
    return requirement;
}

std::string_view contractOfferAnswer(double offered, double requirement) {
    if (offered >= requirement) return "Yes";
    // Only a positive requirement can be missed, so the share is finite.
    if (offered / requirement > closeAnswerShare) return "Close";
    return "No";
}

bool evaluateContractOffer(const PlayerNew& player, Int salary, Int guarantee, Int years) {
    GameState& state = gameState();
    const Int interest = playerContractInterest(player, state.userTeam);
    // He will not sign for the club at any price.
    if (interest == 0) {
        state.offerResponse = "No";
        return false;
    }
    const double requirement =
        contractOfferRequirement(player, interest, salary, guarantee, years) *
        randomFraction(lowestWhim, 1.0);
    state.offerResponse =
        std::string(contractOfferAnswer(static_cast<double>(salary + guarantee), requirement));
    return state.offerResponse == "Yes";
}

void signPlayerContract(WriteTx& tx, PlayerNew& player, const TeamNew& club, Int salary,
                        Int guarantee, Int years, bool keepFlags, double split) {
    const GameState& state = gameState();
    const bool wasOnClub = player.team == club.name;
    const PaymentSchedule plan =
        playerContractSchedule(player, salary, guarantee, years, "New", split);
    writeContractYears(tx, player, club, signingOf(player, club), plan.salary, plan.bonus, years);
    joinClub(tx, player, club, wasOnClub);

    Int greed = 50;
    if (auto sheet = tx.first<Skill>(field(&Skill::playerIden) == player.iden &&
                                     field(&Skill::season) == state.curSeason))
        greed = sheet->greed;
    const ExpectedContract terms =
        freeAgentContractAsk(player.age, player.draftSeason, player.valRatingOVR, greed,
                             player.length, player.basePosition, player.team, false);
    tx.update(player, [&](PlayerNew& p) {
        setExpectedContract(p, terms);
        if (p.retiring) p.deferRetire = state.curSeason;
        if (!keepFlags) {
            clearMarketFlags(p);
            p.tagFlag = false;
        }
    });
}

void signPlayerFlatContract(WriteTx& tx, PlayerNew& player, const TeamNew& club, Int salary,
                            Int guarantee, Int years) {
    const Signing signing = signingOf(player, club);
    const auto count =
        static_cast<std::size_t>(storedContractYears(std::max<Int>(years, 0), "PlayerNew.eLength"));
    writeContractYears(tx, player, club, signing, std::vector<Int>(count, salary),
                       std::vector<Int>(count, guarantee), years);
    if (signing != Signing::renewal) tx.update(player, clearMarketFlags);
    joinClub(tx, player, club, true);
}

void setContractLists(WriteTx& tx, PlayerNew& player, Int years, const PaymentSchedule& plan) {
    const auto count = static_cast<std::size_t>(std::max<Int>(years, 0));
    // A restructure keeps the stored lists, which a damaged save may hold shorter.
    OSTREL_SAVE_CHECK(plan.salary.size() >= count && plan.bonus.size() >= count,
                      "a payment plan shorter than its contract");
    tx.update(player, [&](PlayerNew& p) {
        p.salary.assign(plan.salary.begin(), plan.salary.begin() + years);
        p.guarantee.assign(plan.bonus.begin(), plan.bonus.begin() + years);
    });
}

namespace {

// Most weeks nobody holds an offer: the counts are answered from the index, where the reset's
// reads walk every player ever made.
bool anyOffered() {
    return store().count<PlayerNew>(field(&PlayerNew::offered) > 0) > 0 ||
           store().count<StaffNew>(field(&StaffNew::offered) > 0) > 0;
}

}  // namespace

void resetOfferedCounts() {
    // No write where nothing is reset: even an empty one counts as the action's kept work.
    if (anyOffered()) store().write([](WriteTx& tx) { resetOfferedCounts(tx); });
}

void resetOfferedCounts(WriteTx& tx) {
    if (!anyOffered()) return;
    for (PlayerNew* player : tx.query<PlayerNew>(field(&PlayerNew::offered) > 0))
        tx.update(*player, [](PlayerNew& p) { p.offered = 0; });
    for (StaffNew* member : tx.query<StaffNew>(field(&StaffNew::offered) > 0))
        tx.update(*member, [](StaffNew& s) { s.offered = 0; });
}

void closeOpenPlayerOffers(WriteTx& tx, const std::string& playerIden) {
    for (PlayerOffer* offer : tx.query<PlayerOffer>(field(&PlayerOffer::playerIden) == playerIden &&
                                                    field(&PlayerOffer::responseFlag) == false))
        tx.update(*offer, [](PlayerOffer& o) {
            o.responseFlag = true;
            o.acceptFlag = false;
        });
}

}  // namespace ostrel
