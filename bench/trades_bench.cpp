// ostrel-bench trades: computer-to-computer trade rounds at the trade deadline over a league
// of 32 clubs with full rosters, coaches and two drafts of picks, the blocks built as the
// season's first week builds them. Prints the mean time of one round (one attempt with its
// trade, writes and roster repairs) and how many trades the rounds made; then the median time
// the trade offer screen takes to value its offer again when the user has added a player (the
// screen shown again, as on the way back from the card), and, over the draft tests' league,
// the median time of the four clubs' offers for a pick on the clock.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench.h"
#include "core/random.h"
#include "cpu/computer_trades.h"
#include "cpu/draft_day_offers.h"
#include "cpu/draft_league.h"
#include "cpu/draft_picks.h"
#include "cpu/trade_blocks.h"
#include "cpu/trade_league.h"
#include "records/game_state.h"
#include "records/offer.h"
#include "records/selection.h"
#include "store/slots.h"
#include "ui/kit/application.h"
#include "ui/kit/navigation_controller.h"
#include "ui/trade/trade_offer_vc.h"

namespace ostrel::bench {
namespace {

// The week with the most rounds before the deadline.
constexpr std::int64_t deadlineWeek = 8;

double medianMs(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// The user asks another club for its best player and adds his own players one at a time; each
// return to the screen values the whole offer again. False, said why, without the players.
bool measureTradeScreen(int rounds) {
    const std::string user = gameState().userTeam.name;
    const std::vector<PlayerNew> others = store().fetch<PlayerNew>(
        field(&PlayerNew::team) != user && field(&PlayerNew::team) != "Free Agent" &&
        field(&PlayerNew::length) > Int{0});
    const std::vector<PlayerNew> mine = store().fetch<PlayerNew>(
        field(&PlayerNew::team) == user && field(&PlayerNew::length) > Int{0});
    if (others.empty() || mine.empty())
        return cannotGoOn(
            "the trade screen needs a player under contract at the user's club and "
            "at another");
    OfferNew offer;
    offer.season = gameState().curSeason;
    offer.week = gameState().curWeek;
    offer.offerTeam = others.front().team;
    offer.offerTeamPlayers.append(others.front());
    offer.recTeam = user;
    offer.complete = offerComposing;
    Selection& s = selection();
    s.selectedOffer = offer;
    auto screen = std::make_shared<TradeOfferVC>();
    auto nav = std::make_shared<NavigationController>(screen);
    application().setRootViewController(nav);
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        OfferNew& shown = s.selectedOfferByTab[-1];
        if (shown.recTeamPlayers.size() >= mine.size()) shown.recTeamPlayers.clear();
        shown.recTeamPlayers.append(mine[shown.recTeamPlayers.size()]);
        nav->push(std::make_shared<ViewController>());
        Stopwatch clock;
        nav->pop();
        times.push_back(clock.seconds() * 1000);
    }
    printFigure("ms_trade_screen_eval", medianMs(times));
    application().reset();
    return true;
}

// The clubs asked for offers for each of the first picks in turn, the offers removed between.
bool measureDraftDayOffers(int rounds) {
    if (!openSlot(2)) return false;
    resetGameState();
    testing::buildDraftLeague();
    std::vector<double> times;
    int made = 0;
    for (int i = 0; i < rounds; ++i) {
        Stopwatch clock;
        made += requestDraftDayOffers(i % picksPerDraft);
        times.push_back(clock.seconds() * 1000);
        store().write(
            [](WriteTx& tx) { tx.removeAll<OfferNew>(field(&OfferNew::complete) >= Int{0}); });
    }
    printFigure("ms_draft_day_offers", medianMs(times));
    printFigure("draft_day_offers_made", made);
    return true;
}

int runTrades(std::uint64_t seed, int rounds) {
    useTemporaryDataDirectory();
    if (!openSlot(1)) return 1;
    seedRandom(seed);
    resetGameState();
    testing::buildTradeLeague(deadlineWeek);
    store().write(aiSetTradeBlocks);

    Stopwatch clock;
    int made = 0;
    for (int i = 0; i < rounds; ++i) made += aiMakeTrades() ? 1 : 0;
    printFigure("ms_trade_round", clock.seconds() * 1000 / rounds);
    printFigure("rounds", rounds);
    printFigure("trades_made", made);
    return measureTradeScreen(rounds) && measureDraftDayOffers(rounds) ? 0 : 1;
}

Command tradesCommand("trades", "computer-to-computer trade rounds at the trade deadline",
                      [](CLI::App& app) {
                          auto seed = std::make_shared<std::uint64_t>(7);
                          auto rounds = std::make_shared<int>(10);
                          addSeed(app, *seed);
                          addWholeNumber(app, "--rounds", *rounds, "Trade rounds to run", 1, 100);
                          return [seed, rounds] { return runTrades(*seed, *rounds); };
                      });

}  // namespace
}  // namespace ostrel::bench
