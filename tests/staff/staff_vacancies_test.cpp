// Filling a club's empty staff roles before a game.
#include "staff/staff_vacancies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "market_fixtures.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

using namespace testing;
using StaffVacanciesTest = StoreTest;

// Checks that a club's vacant staff roles are filled by one call that takes the club's name. A
// role counts as filled once the club has anyone in it; otherwise a free agent of that role is
// signed, or a new member is made when none is free. The tests build a club with chosen gaps, make
// the call and then look up who holds the role.
TEST_F(StaffVacanciesTest, AFullClubIsLeftUnchanged) {
    store().write([&](WriteTx& tx) {
        addClub(tx, "AAA");
        // A length of 0 still counts as filled, so expired contracts open no vacancy here.
        for (auto role : staffRoleList) addMember(tx, member(role, "AAA", 70, 0));
        // Filled twice is filled.
        addMember(tx, member("Head Coach", "AAA", 70, 1));
        addMember(tx, member("Head Physio", "Free Agent"));
    });
    // An unchanged generation stands for an unchanged store, even with a free physio at hand.
    const auto generation = storeGeneration();
    fillVacantStaffRoles("AAA");
    EXPECT_EQ(storeGeneration(), generation);
}

TEST_F(StaffVacanciesTest, EmptyRolesTakeAFreeAgentOrANewOne) {
    gameState().curWeek = 3;
    gameState().curSeasonLength = 18;
    std::vector<std::string> physios;
    store().write([&](WriteTx& tx) {
        addClub(tx, "AAA");
        for (auto role : staffRoleList)
            if (role != "Head Physio" && role != "Special Teams")
                addMember(tx, member(role, "AAA", 70, 1));
        for (int i = 0; i < 3; ++i) {
            StaffNew p = member("Head Physio", "Free Agent", 70 + i, 0, 600000);
            p.eGuarantee = 100000;
            physios.push_back(addMember(tx, p).iden);
        }
        addMember(tx, member("Special Teams", "BBB", 70, 1));  // on another club
    });
    const Int before = store().count<StaffNew>();
    fillVacantStaffRoles("AAA");

    auto physio = store().first<StaffNew>(field(&StaffNew::team) == "AAA" &&
                                          field(&StaffNew::role) == "Head Physio");
    ASSERT_TRUE(physio);
    // Which of the three is signed is left to chance, so only membership is checked.
    EXPECT_NE(std::find(physios.begin(), physios.end(), physio->iden), physios.end());
    EXPECT_EQ(physio->length, 1);
    // The guarantee is not reduced, but the salary is: (18 + 1 - 3) * 100 / 18 = 88 after integer
    // division, and 600000 * 88 / 100 = 528000.
    EXPECT_EQ(physio->guarantee, std::vector<Int>{100000});
    // An outside signing in week 3 is paid for the weeks still to play.
    EXPECT_EQ(physio->salary, std::vector<Int>{600000 * ((18 + 1 - 3) * 100 / 18) / 100});
    EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == "Free Agent"), 2);

    // No special-teams coach was free: a new one is made, stored and signed.
    EXPECT_EQ(store().count<StaffNew>(), before + 1);
    auto coach = store().first<StaffNew>(field(&StaffNew::team) == "AAA" &&
                                         field(&StaffNew::role) == "Special Teams");
    ASSERT_TRUE(coach);
    EXPECT_EQ(coach->length, 1);
    EXPECT_EQ(currentSheet(*coach).staffTeam, "AAA");
}

TEST_F(StaffVacanciesTest, EachFreeAgentOfTheRoleCanBeChosen) {
    std::set<std::string> chosen;
    // If the choice is even, 30 rounds miss one of the three about once in 64000 runs.
    for (int round = 0; round < 30; ++round) {
        store().deleteAll();
        store().write([&](WriteTx& tx) {
            addClub(tx, "AAA");
            for (auto role : staffRoleList)
                if (role != "Head Physio") addMember(tx, member(role, "AAA", 70, 1));
            // The surnames tell the candidates apart across rounds.
            for (const char* name : {"one", "two", "three"}) {
                StaffNew p = member("Head Physio", "Free Agent");
                p.surname = name;
                addMember(tx, p);
            }
        });
        fillVacantStaffRoles("AAA");
        chosen.insert(store()
                          .first<StaffNew>(field(&StaffNew::team) == "AAA" &&
                                           field(&StaffNew::role) == "Head Physio")
                          ->surname);
    }
    EXPECT_EQ(chosen.size(), 3u);
}

}  // namespace
}  // namespace ostrel
