// A small store for the development rules: hand-made players with one current sheet (every
// developable skill at 85, inside a receiver's ranges) and a playbook, and staff with one
// current sheet (every skill at 70).
#pragma once

#include <functional>
#include <string>

#include "players/attributes.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel::testing {

class DevelopmentTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameState().curSeason = 2026;
        gameState().curWeek = 5;
        gameState().curSeasonLength = 18;
        store().write([](WriteTx& tx) { tx.add(GameDetails{}); });
    }

    static void addClub(const std::string& name) {
        store().write([&](WriteTx& tx) {
            TeamNew team;
            team.name = name;
            tx.add(team);
        });
    }

    // A player of the club with his sheet of this season; `change` adjusts both before they
    // are stored.
    static PlayerNew addPlayer(const std::string& club, const std::string& position, Int budget,
                               const std::function<void(PlayerNew&, Skill&)>& change = {}) {
        PlayerNew player;
        player.forename = "Test";
        player.surname = position + std::to_string(store().count<PlayerNew>());
        player.team = club;
        player.position = player.basePosition = position;
        player.curRatingOVR = 70;
        player.chemistry = 50;
        Skill sheet;
        sheet.playerIden = player.iden;
        sheet.playerTeam = club;
        sheet.playerPosition = position;
        sheet.season = gameState().curSeason;
        sheet.playerExperience = 4;
        sheet.sznSkillPointsLeft = budget;
        sheet.workEthic = sheet.ambition = sheet.personality = 50;
        for (std::string_view skill : skillKeys) sheet.*skillMemberOf(*attributeNamed(skill)) = 85;
        Playbook book;
        book.playerIden = player.iden;
        player.playbook.set(book);
        if (change) change(player, sheet);
        store().write([&](WriteTx& tx) {
            player.skill.append(tx.add(sheet));
            tx.add(book);
            tx.add(player);
        });
        return player;
    }

    static StaffNew addStaff(const std::string& club, const std::string& role, Int budget,
                             const std::function<void(StaffSkill&)>& change = {}) {
        StaffNew member;
        member.team = club;
        member.role = role;
        // Every coach calls a scheme; the head coach's are the club's.
        member.offStyle = defaultOffScheme;
        member.defStyle = defaultDefScheme;
        StaffSkill sheet;
        sheet.staffIden = member.iden;
        sheet.staffRole = role;
        sheet.staffTeam = club;
        sheet.season = gameState().curSeason;
        sheet.sznSkillPointsLeft = budget;
        for (int k = 0; k < 16; ++k) sheet.*staffSkillMember(k) = 70;
        if (change) change(sheet);
        store().write([&](WriteTx& tx) {
            member.skill.append(tx.add(sheet));
            tx.add(member);
        });
        return member;
    }

    static Skill sheetOf(const std::string& playerIden) {
        return *store().first<Skill>(field(&Skill::playerIden) == playerIden &&
                                     field(&Skill::season) == gameState().curSeason);
    }
    static StaffSkill staffSheetOf(const std::string& staffIden) {
        return *store().first<StaffSkill>(field(&StaffSkill::staffIden) == staffIden);
    }

    // The sum of the developable skills: it rises only by gains and falls only by declines.
    static Int skillTotal(const Skill& sheet) {
        Int total = 0;
        for (std::string_view skill : skillKeys) total += sheet.skillValue(skill);
        return total;
    }
};

}  // namespace ostrel::testing
