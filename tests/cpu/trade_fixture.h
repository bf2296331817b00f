// A league in its regular season for the trade and roster rule tests, with small helpers to
// read and change its clubs and players.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/game_state.h"
#include "records/players.h"
#include "records/team.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "tables/positions.h"
#include "tables/schemes.h"
#include "trade_league.h"

namespace ostrel::testing {

class TradeLeagueTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        buildTradeLeague(week);
    }

    // A fresh league in place of the present one, for a table of cases that each need one.
    void rebuild() {
        store().deleteAll();
        resetGameState();
        buildTradeLeague(week);
    }

    // The week the league stands at; tests that need another set it before SetUp.
    Int week = 5;

    static TeamNew club(const std::string& name) { return teamNamed(name); }
    static const std::string& userClub() { return gameState().userTeam.name; }
    // A computer club by its place among the 31 (0 the first after the user's).
    static TeamNew computerClub(std::size_t place) {
        return store().fetch<TeamNew>(field(&TeamNew::name) != userClub())[place];
    }

    static std::vector<PlayerNew> playersOf(const std::string& club,
                                            const std::string& position = "") {
        Query<PlayerNew> q = field(&PlayerNew::team) == club;
        if (!position.empty()) q = q && field(&PlayerNew::position) == position;
        return store().fetch<PlayerNew>(q, {by(&PlayerNew::valRatingOVR, false)});
    }
    static Int activeCount(const std::string& club) {
        return store().count<PlayerNew>(field(&PlayerNew::team) == club &&
                                        field(&PlayerNew::irFlag) == false);
    }
    // 53 active players and, at every position, as many fit players as the head coach's schemes
    // start.
    static bool rosterIsLegal(const TeamNew& team) {
        if (activeCount(team.name) != 53) return false;
        const std::string off = team.hcOffStyle(), def = team.hcDefStyle();
        for (std::string_view position : positionList) {
            const Int fit = store().count<PlayerNew>(
                field(&PlayerNew::team) == team.name &&
                field(&PlayerNew::position) == std::string(position) &&
                field(&PlayerNew::injuryFlag) == false && field(&PlayerNew::irFlag) == false &&
                field(&PlayerNew::suspFlag) == false && field(&PlayerNew::tagHoldout) == false);
            if (fit < starterCountsByStyle(positionCountStyle(position, off, def), position))
                return false;
        }
        return true;
    }

    static PlayerNew reread(const PlayerNew& p) { return *store().find<PlayerNew>(p.iden); }
    static void change(const PlayerNew& p, const std::function<void(PlayerNew&)>& edit) {
        store().write([&](WriteTx& tx) { tx.update(*tx.find<PlayerNew>(p.iden), edit); });
    }
    static void changeClub(const std::string& name, const std::function<void(TeamNew&)>& edit) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.first<TeamNew>(field(&TeamNew::name) == name), edit);
        });
    }
    // Nobody on any club's trade block.
    static void clearTradeBlocks() {
        store().write([](WriteTx& tx) {
            for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::tradeBlock) == true))
                tx.update(*p, [](PlayerNew& q) { q.tradeBlock = false; });
        });
    }
    static void removePlayer(const PlayerNew& p) {
        store().write([&](WriteTx& tx) { tx.remove(*tx.find<PlayerNew>(p.iden)); });
    }
};

}  // namespace ostrel::testing
