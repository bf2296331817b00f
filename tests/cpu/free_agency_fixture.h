// Hand-made clubs, free agents and offers for the free-agency tests, in the off-season of a
// season whose salary cap is the 2026 era's.
#pragma once

#include <string>
#include <vector>

#include "league/era_salaries.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "tables/league_layout.h"

namespace ostrel::testing {

// A free agent's expected contract, and his sheet's leanings.
struct Ask {
    Int eSalary = 6'000'000;
    Int eGuarantee = 4'000'000;
    Int eLength = 3;
};
struct Leanings {
    Int greed = 50, ambition = 50, loyalty = 50;
};

class FreeAgencyTest : public StoreTest {
  protected:
    static constexpr Int season = 2026;

    void SetUp() override {
        StoreTest::SetUp();
        applySalaryCapEra(season);
        GameState& state = gameState();
        state.curSeason = season;
        state.curWeek = 0;
        state.curPreSeasonWeek = 4;
        state.curSeasonLength = 18;
    }

    // A club of the league with a head coach of these schemes and an overall rating.
    static TeamNew addClub(std::string_view code, Int overall = 80,
                           const std::string& offStyle = "West Coast",
                           const std::string& defStyle = "4-3 Man") {
        TeamNew club;
        club.name = std::string(code);
        TeamRating rating;
        rating.teamName = club.name;
        rating.teamIden = club.iden;
        rating.overall = overall;
        club.rating.set(rating);
        StaffNew coach;
        coach.team = club.name;
        coach.role = "Head Coach";
        coach.offStyle = offStyle;
        coach.defStyle = defStyle;
        store().write([&](WriteTx& tx) {
            tx.add(rating);
            tx.add(coach);
            tx.add(club);
        });
        return club;
    }

    // Every club of the league, the user's managing the first.
    static std::vector<TeamNew> addLeague() {
        std::vector<TeamNew> clubs;
        for (std::string_view code : teamNameList) clubs.push_back(addClub(code));
        gameState().userTeam = clubs.front();
        return clubs;
    }

    // A player asking these terms, with his sheet of the season.
    static PlayerNew addPlayer(const std::string& team, const std::string& position, Ask ask = {},
                               Leanings leanings = {}, Int value = 70) {
        PlayerNew p;
        p.team = team;
        p.position = p.basePosition = position;
        p.age = 27;
        p.draftSeason = season - 5;
        p.curRatingOVR = p.valRatingOVR = value;
        p.potRatingOVR = value;
        p.eSalary = ask.eSalary;
        p.eGuarantee = ask.eGuarantee;
        p.eLength = ask.eLength;
        Skill sheet;
        sheet.playerIden = p.iden;
        sheet.season = season;
        sheet.playerTeam = team;
        sheet.greed = leanings.greed;
        sheet.ambition = leanings.ambition;
        sheet.loyalty = leanings.loyalty;
        store().write([&](WriteTx& tx) {
            tx.add(sheet);
            tx.add(p);
        });
        return p;
    }
    static PlayerNew addFreeAgent(const std::string& position, Ask ask = {},
                                  Leanings leanings = {}) {
        return addPlayer("Free Agent", position, ask, leanings);
    }

    // An open offer of the club rated `rating`, made this season unless told otherwise.
    static PlayerOffer addOffer(const PlayerNew& player, const std::string& club, Int salary,
                                Int guarantee, Int length, Int rating = 90,
                                Int offerSeason = season) {
        PlayerOffer offer;
        offer.playerIden = player.iden;
        offer.offerTeam = club;
        offer.offerTeamRat = rating;
        offer.salary = salary;
        offer.guarantee = guarantee;
        offer.length = length;
        offer.weight = 0.5;
        offer.season = offerSeason;
        store().write([&](WriteTx& tx) { tx.add(offer); });
        return offer;
    }

    static PlayerNew reread(const PlayerNew& p) { return *store().find<PlayerNew>(p.iden); }
    static PlayerOffer reread(const PlayerOffer& o) { return *store().find<PlayerOffer>(o.iden); }
    static std::vector<PlayerOffer> offersTo(const PlayerNew& p) {
        return store().fetch<PlayerOffer>(field(&PlayerOffer::playerIden) == p.iden);
    }
};

}  // namespace ostrel::testing
