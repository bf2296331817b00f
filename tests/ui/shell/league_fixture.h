// Screens over a small league: the 32 clubs with colours and this season's rows (power places in
// list order, staff budgets), the user's GM at "RNR" (place 30), and helpers that add players
// with two seasons of skill sheets and staff members with theirs.
#pragma once

#include <functional>

#include "records/game_state.h"
#include "records/gm.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "shell_fixture.h"
#include "tables/league_layout.h"
#include "ui/kit/application.h"
#include "ui/shell/my_team_tab_bar_vc.h"

namespace ostrel::testing {

// The catalogue name of a colour; "" for a plain or missing one.
inline std::string colourName(const std::optional<Color>& c) {
    return c ? c->name() : "";
}

class LeagueScreenTest : public ShellTest {
  protected:
    static constexpr Int season = 2028;
    static constexpr const char* userCode = "RNR";

    void SetUp() override {
        ShellTest::SetUp();
        store().write([&](WriteTx& tx) {
            GameDetails details;
            details.season = season;
            details.week = 5;
            details.seasonLength = 18;
            details.initialSeasonGame = 2026;
            tx.add(details);
            Int place = 0;
            for (std::string_view code : teamNameList) {
                TeamNew club;
                club.name = std::string(code);
                club.color = {place, 100, 200, 1, 250, 250, place};
                SeasonRecord row;
                row.teamIden = club.iden;
                row.teamName = club.name;
                row.season = season;
                row.ovrPower = place++;
                row.ownerStfBudget = 20'000'000;
                tx.add(row);
                club.seasonRecord.append(row);
                tx.add(club);
            }
            GenMan gm;
            gm.team = userCode;
            tx.add(gm);
        });
        reloadGameState();
    }

    // The club's tab bar as the window's root, as loading the save shows it.
    std::shared_ptr<MyTeamTabBarVC> showClubTabs() {
        auto tabs = std::make_shared<MyTeamTabBarVC>();
        application().setRootViewController(tabs);
        return tabs;
    }

    // A player of `team` (rated 78, potential 80, drafted 2026) with last season's sheet at
    // ALLavg 70 and this season's at 73, growing by `growth` this season; `change` adjusts
    // him before he is stored.
    PlayerNew addPlayer(const std::string& team, const std::function<void(PlayerNew&)>& change = {},
                        Int growth = 100) {
        PlayerNew p;
        p.forename = "Sam";
        p.surname = "Otter";
        p.team = team;
        p.position = p.basePosition = "QB";
        p.teamNum = 12;
        p.age = 25;
        p.curRatingOVR = 78;
        p.potRatingOVR = 80;
        p.draftSeason = 2026;
        p.draftNum = 40;
        p.length = 2;
        p.appearance = {"Head3b", "Eyes1d",  "Hair2k",    "Beard4f2", "Eyebrows6a",
                        "Nose5c", "Mouth1b", "Glasses1a", "Clothes2"};
        if (change) change(p);
        store().write([&](WriteTx& tx) {
            for (Int s : {season - 1, season}) {
                Skill sheet;
                sheet.playerIden = p.iden;
                sheet.playerPosition = p.basePosition;
                sheet.season = s;
                sheet.ambition = 50;
                sheet.loyalty = 50;
                sheet.ALLavg = s == season ? 73 : 70;
                sheet.QBgunslinger = sheet.ALLavg;
                sheet.growthType = {100, 100, growth, 100};
                tx.add(sheet);
                p.skill.append(sheet);
            }
            tx.add(p);
        });
        return p;
    }

    // A staff member of `team` in `role`, rated 81 (79 last season), in his third year.
    StaffNew addStaff(const std::string& team, const std::string& role,
                      const std::function<void(StaffNew&)>& change = {}) {
        StaffNew s;
        s.forename = "Alex";
        s.surname = "Brook";
        s.team = team;
        s.role = role;
        s.age = 50;
        s.startYear = season - 2;
        s.curRatingOVR = 81;
        s.length = 2;
        s.salary = {2'500'000, 2'500'000};
        s.guarantee = {0, 0};
        s.appearance = {"Head1a", "Eyes1a",  "Hair1a",    "Beard1a", "Eyebrows1a",
                        "Nose1a", "Mouth1a", "Glasses1a", "Clothes3"};
        if (change) change(s);
        store().write([&](WriteTx& tx) {
            for (Int y : {season - 1, season}) {
                StaffSkill sheet;
                sheet.staffIden = s.iden;
                sheet.staffRole = role;
                sheet.season = y;
                sheet.ALLavg = y == season ? 81 : 79;
                sheet.growthType = {100, 100, 100, 100};
                tx.add(sheet);
                s.skill.append(sheet);
            }
            tx.add(s);
        });
        return s;
    }
};

}  // namespace ostrel::testing
