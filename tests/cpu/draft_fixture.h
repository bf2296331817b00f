// Hand-made clubs, players and prospects for the draft rule tests: each test stores only what
// its case needs.
#pragma once

#include <functional>
#include <string>

#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "support/temp_store.h"

namespace ostrel::testing {

class DraftTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameState().curSeason = season;
        store().write([](WriteTx& tx) {
            GameDetails details;
            details.season = season;
            tx.add(details);
        });
    }

    static constexpr Int season = 2026;

    // A club; with a head coach of these schemes unless offStyle is empty.
    static TeamNew addClub(const std::string& name, const std::string& offStyle = "",
                           const std::string& defStyle = "") {
        TeamNew team;
        team.name = name;
        store().write([&](WriteTx& tx) {
            tx.add(team);
            if (offStyle.empty()) return;
            StaffNew coach;
            coach.team = name;
            coach.role = "Head Coach";
            coach.offStyle = offStyle;
            coach.defStyle = defStyle;
            tx.add(coach);
        });
        return team;
    }

    // A player of the club under a two-year contract, rated `rating` now and in value, aged
    // 27 and drafted in 2020; `change` adjusts him before he is stored.
    static PlayerNew addPlayer(const std::string& club, const std::string& position, Int rating,
                               const std::function<void(PlayerNew&)>& change = {}) {
        PlayerNew p;
        p.team = club;
        p.position = p.basePosition = position;
        p.curRatingOVR = p.valRatingOVR = rating;
        p.length = 2;
        p.age = 27;
        p.draftSeason = 2020;
        p.draftNum = 40;
        if (change) change(p);
        store().write([&](WriteTx& tx) { tx.add(p); });
        return p;
    }

    // A prospect of this season's draft (or another's) with his sheet of this season.
    static PlayerNew addProspect(const std::string& position, Int leagueDraftScore,
                                 Int draftSeason = season) {
        PlayerNew p;
        p.team = "Rookie";
        p.position = p.basePosition = position;
        p.draftSeason = draftSeason;
        p.draftNum = -1;
        p.leagueDraftScore = leagueDraftScore;
        p.potRatingOVR = 70;
        p.userDraftPotential = 64;
        Skill sheet;
        sheet.playerIden = p.iden;
        sheet.season = season;
        sheet.playerTeam = "Rookie";
        sheet.growthType = {900, 700};
        store().write([&](WriteTx& tx) {
            p.skill.append(tx.add(sheet));
            tx.add(p);
        });
        return p;
    }

    // A pick of this season (or another) at a draft index, held by the club.
    static DraftPickNew addPickAtIndex(Int index, const TeamNew& holder, Int pickSeason = season) {
        DraftPickNew pick;
        pick.season = pickSeason;
        pick.round = index / 32 + 1;
        pick.pickNum = index % 32 + 1;
        pick.origTmIden = pick.curTmIden = holder.iden;
        store().write([&](WriteTx& tx) { tx.add(pick); });
        return pick;
    }

    static PlayerNew reread(const PlayerNew& p) { return *store().find<PlayerNew>(p.iden); }
};

}  // namespace ostrel::testing
