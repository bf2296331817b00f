// ostrel-bench free-agency: the computer clubs' offer passes and the free agents' answer
// passes of one off-season, over the draft tests' league of 32 full rosters from which 450
// players have gone to free agency. Prints the mean time of each kind of pass, and the median
// time of one offer of the user's made on the contract talks (checked and written).
#include <cstdint>
#include <memory>
#include <vector>

#include "bench.h"
#include "core/random.h"
#include "cpu/draft_league.h"
#include "cpu/free_agent_decisions.h"
#include "cpu/free_agent_offers.h"
#include "players/player_contracts.h"
#include "players/user_contract_talks.h"
#include "records/game_state.h"
#include "records/team.h"
#include "store/slots.h"

namespace ostrel::bench {
namespace {

constexpr Int freeAgents = 450;

// Club ratings for the offers, a sheet for every player, and 450 players let go with their
// free-agent asks.
void openFreeAgency() {
    gameState().curPreSeasonWeek = 3;
    store().write([](WriteTx& tx) {
        std::vector<TeamNew*> clubs = tx.query<TeamNew>();
        for (TeamNew* club : clubs) {
            TeamRating& rating = tx.add([&] {
                TeamRating r;
                r.teamName = club->name;
                r.teamIden = club->iden;
                r.overall = randomInRange(65, 90);
                return r;
            }());
            tx.update(*club, [&](TeamNew& t) { t.rating.set(rating); });
        }
        gameState().userTeam = *clubs.front();
        for (Int i = 0; i < freeAgents; ++i) {
            const TeamNew& club = *clubs[static_cast<std::size_t>(i) % clubs.size()];
            std::vector<PlayerNew*> roster =
                tx.query<PlayerNew>(field(&PlayerNew::team) == club.name);
            PlayerNew& player = *randomElement(roster);
            Skill sheet;
            sheet.playerIden = player.iden;
            sheet.season = gameState().curSeason;
            sheet.playerTeam = "Free Agent";
            sheet.greed = randomInRange(1, 99);
            sheet.ambition = randomInRange(1, 99);
            sheet.loyalty = randomInRange(1, 99);
            tx.add(sheet);
            const ExpectedContract ask =
                freeAgentContractAsk(player.age, player.draftSeason, player.valRatingOVR,
                                     sheet.greed, 0, player.basePosition, "Free Agent", false);
            tx.update(player, [&](PlayerNew& p) {
                p.team = "Free Agent";
                p.length = 0;
                p.salary.clear();
                p.guarantee.clear();
                setExpectedContract(p, ask);
            });
        }
    });
}

constexpr int userOffers = 50;

// The user's offers to the free agents left, each checked for refusals and cap warnings and
// then filed in its write, as the contract talks submit it. Median milliseconds of one.
double userOfferMilliseconds() {
    std::vector<double> samples;
    for (const PlayerNew& agent : store().fetch<PlayerNew>(
             field(&PlayerNew::team) == "Free Agent" && field(&PlayerNew::eLength) > 0)) {
        if (samples.size() == userOffers) break;
        ContractTerms terms;
        terms.salary = agent.eSalary, terms.bonus = agent.eGuarantee, terms.years = agent.eLength;
        Stopwatch clock;
        if (contractOfferRefusal(agent, terms)) continue;
        (void)contractCapWarning(agent, terms);
        if (submitContractOffer(agent, terms).kind == ContractOutcome::Kind::NotWritten) continue;
        samples.push_back(clock.seconds() * 1000);
    }
    return median(samples);
}

int runFreeAgency(std::uint64_t seed) {
    useTemporaryDataDirectory();
    if (!openSlot(1)) return 1;
    seedRandom(seed);
    resetGameState();
    testing::buildDraftLeague();
    openFreeAgency();

    // As the off-season runs them: offers at stage 3, then answers and new offers at stages
    // 4 and 5, and the last answers at stage 6.
    double offerSeconds = 0, answerSeconds = 0;
    int offerPasses = 0, answerPasses = 0;
    for (Int stage = 3; stage <= 6; ++stage) {
        gameState().curPreSeasonWeek = stage;
        if (stage >= 4) {
            Stopwatch clock;
            store().write(resolveFreeAgentOffers);
            answerSeconds += clock.seconds();
            ++answerPasses;
        }
        if (stage <= 5) {
            Stopwatch clock;
            store().write(aiMakeFreeAgentOffers);
            offerSeconds += clock.seconds();
            ++offerPasses;
        }
    }
    printFigure("free_agents", freeAgents);
    printFigure("offers_made", static_cast<double>(store().count<PlayerOffer>()));
    printFigure(
        "players_signed",
        static_cast<double>(store().count<PlayerOffer>(field(&PlayerOffer::acceptFlag) == true)));
    printFigure("ms_offer_pass", offerSeconds * 1000 / offerPasses);
    printFigure("ms_answer_pass", answerSeconds * 1000 / answerPasses);
    // After the passes, so the figures above are those of the computer clubs alone.
    printFigure("ms_offer_submit", userOfferMilliseconds());
    return 0;
}

Command freeAgencyCommand("free-agency",
                          "the computer clubs' offer passes and the free agents' answers",
                          [](CLI::App& app) {
                              auto seed = std::make_shared<std::uint64_t>(7);
                              addSeed(app, *seed);
                              return [seed] { return runFreeAgency(*seed); };
                          });

}  // namespace
}  // namespace ostrel::bench
