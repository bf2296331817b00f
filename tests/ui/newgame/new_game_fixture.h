// A small league for the new-game screens: 32 clubs "T00" ... "T31" whose overall rating rises
// with the number (T31 first in the rating order, T00 last), a GM of a chosen reputation and a
// new save's details, and a squad and staff for the clubs a test looks at.
#pragma once

#include <fmt/format.h>

#include "league/team_choice.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "tables/positions.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {

class NewGameTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        teamChoice() = TeamNew{};
        gameState().salaryCapAmount = 200'000'000;
        store().write([&](WriteTx& tx) {
            tx.add(GameDetails{});
            GenMan gm;
            gm.forename = "Ada";
            gm.surname = "Quill";
            gm.appearance = {"Head1a", "Eyes1a",  "Hair1a",    "Beard1a", "Eyebrows1a",
                             "Nose1a", "Mouth1a", "Glasses1a", "Clothes1"};
            tx.add(gm);
            for (int i = 0; i < 32; ++i) {
                TeamRating rating;
                rating.teamName = club(i);
                rating.overall = 60 + i;
                rating.offense = 70 + i / 2;
                rating.defense = 50 + i;
                TeamNew team;
                team.name = club(i);
                team.color = {10, 20 + i, 30, 1, 200, 200, 200};
                team.rating.set(tx.add(rating));
                tx.add(team);
            }
        });
    }
    static std::string club(int i) { return fmt::format("T{:02}", i); }
    static TeamNew team(int i) { return teamNamed(club(i)); }
    void setReputation(Int reputation) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.first<GenMan>(), [&](GenMan& g) { g.reputation = reputation; });
        });
    }
    // A full squad of 53 with falling ratings by position, `injured` of them on injured
    // reserve, the first under a contract costing `capHit`.
    void addSquad(int i, int injured, Int capHit) {
        store().write([&](WriteTx& tx) {
            int n = 0;
            for (std::string_view position : positionList)
                for (Int k = 0; k < rosterPositionCounts[position]; ++k, ++n) {
                    PlayerNew p;
                    p.team = club(i);
                    p.forename = "P";
                    p.surname = std::to_string(n);
                    p.position = p.basePosition = std::string(position);
                    p.curRatingOVR = 40 + (n * 37) % 59;
                    p.irFlag = n < injured;
                    if (n == 0) p.length = 1, p.salary = {capHit}, p.guarantee = {0};
                    tx.add(p);
                }
        });
    }
    void addCoach(int i, const std::string& role, const std::string& off, const std::string& def) {
        store().write([&](WriteTx& tx) {
            StaffNew s;
            s.team = club(i);
            s.role = role;
            s.forename = role;
            s.surname = club(i);
            s.offStyle = off;
            s.defStyle = def;
            tx.add(s);
        });
    }
};

}  // namespace ostrel::testing
