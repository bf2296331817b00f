// A whole league's backroom through several off-seasons: roll-over, computer hiring, the
// user's season end and the fill before games keep every role of every club held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "records/game_state.h"
#include "records/news.h"
#include "records/team.h"
#include "staff/staff_allocation.h"
#include "staff/staff_generation.h"
#include "staff/staff_hiring.h"
#include "staff/staff_rollover.h"
#include "staff/staff_season_end.h"
#include "staff/staff_vacancies.h"
#include "support/temp_store.h"
#include "tables/league_layout.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

using StaffMarketLeagueTest = testing::StoreTest;

// Season rows of `season` for every club, with the finished season's ranks shuffled.
void addSeasonRows(WriteTx& tx, Int season) {
    // The list has one rank per name in teamNameList and is read below by a running index, so the
    // store must hold no more clubs than there are names.
    std::vector<Int> ranks;
    for (Int r = 1; r <= static_cast<Int>(teamNameList.size()); ++r) ranks.push_back(r);
    randomShuffle(ranks);
    std::size_t i = 0;
    for (TeamNew* club : tx.query<TeamNew>()) {
        // On the first call no row of the season before exists, so the lookup finds nothing and
        // only new rows are added. The index still moves on for each club, so later calls give
        // every club a different rank.
        if (SeasonRecord* last =
                tx.first<SeasonRecord>(field(&SeasonRecord::teamIden) == club->iden &&
                                       field(&SeasonRecord::season) == season - 1))
            tx.update(*last, [&](SeasonRecord& r) { r.rank = ranks[i]; });
        ++i;
        SeasonRecord row;
        row.teamIden = club->iden;
        row.teamName = club->name;
        row.season = season;
        row.ownerStfBudget = 25000000 + randomBelow(10) * 1000000;
        tx.add(row);
    }
}

// One store lives through all four years without a reset, so a role left empty or a contract list
// left uneven in one year is carried into the next and shows up there.
TEST_F(StaffMarketLeagueTest, EveryRoleStaysFilledThroughRepeatedRollovers) {
    GameState& state = gameState();
    state.curSeasonLength = 18;
    store().write([&](WriteTx& tx) {
        for (auto name : teamNameList) {
            TeamNew club;
            club.name = std::string(name);
            tx.add(club);
        }
        // The clubs must be added first, because the season rows are made from a query over the
        // clubs in this same write.
        addSeasonRows(tx, state.curSeason);
        // Each role gets a full pool before the setup allocation runs, so that there are members
        // of every role to share out.
        for (auto role : staffRoleList)
            for (Int i = 0; i < staffPoolSize; ++i)
                addNewStaffMember(tx, makeStaffFromSimple(generateStaffMember(role, true)));
        allocateSetupStaff(tx);
    });
    state.userTeam = *store().first<TeamNew>(field(&TeamNew::name) == teamNameList[0]);

    for (int year = 0; year < 4; ++year) {
        // Roll-over into the next season.
        store().write([&](WriteTx& tx) {
            // The calendar moves before the rows are added: the new rows then belong to the coming
            // season, and the finished one, season - 1, gets its ranks.
            state.curSeason += 1;
            state.curWeek = 0;
            state.curPreSeasonWeek = 1;
            addSeasonRows(tx, state.curSeason);
        });
        runNewSeasonStaffStep();
        // Mails pile up over the years, so the count proves one Black Monday mail for each
        // roll-over: 1 after year 0, 4 after year 3.
        EXPECT_EQ(store().count<MailSocial>(field(&MailSocial::detail) == "BlackMonday"), year + 1);
        for (auto role : staffRoleList)
            EXPECT_GE(store().count<StaffNew>(field(&StaffNew::role) == role &&
                                              field(&StaffNew::retireYear) == 0 &&
                                              field(&StaffNew::retiring) == false),
                      staffPoolSize)
                << role;
        // Stage 2: the computer clubs hire, in random order, in one write.
        state.curPreSeasonWeek = 2;
        store().write([&](WriteTx& tx) {
            std::vector<TeamNew*> clubs =
                tx.query<TeamNew>(field(&TeamNew::name) != state.userTeam.name);
            randomShuffle(clubs);
            for (TeamNew* club : clubs) aiHireStaff(tx, *club);
        });
        // Exactly one member under contract is wanted, so a role hired twice fails as well as an
        // empty one. The user's club is left out because the loop above did not hire for it.
        for (const TeamNew& club :
             store().fetch<TeamNew>(field(&TeamNew::name) != state.userTeam.name))
            for (auto role : staffRoleList)
                EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == club.name &&
                                                  field(&StaffNew::role) == role &&
                                                  field(&StaffNew::length) > 0),
                          1)
                    << club.name << " " << role << " after hiring in year " << year;
        // Stage 3: the user's retirements and expired contracts.
        state.curPreSeasonWeek = 3;
        store().write(endStaffContracts);
        // Week 1: every club fills what is empty before its game.
        state.curWeek = 1;
        state.curPreSeasonWeek = 0;
        // The user's club is included here. It made no hires of its own in this loop, so whatever
        // its roles lost during the off-season has to be filled by this call.
        for (auto name : teamNameList) fillVacantStaffRoles(std::string(name));
        for (auto name : teamNameList)
            for (auto role : staffRoleList)
                EXPECT_GE(store().count<StaffNew>(field(&StaffNew::team) == name &&
                                                  field(&StaffNew::role) == role),
                          1)
                    << name << " " << role << " in year " << year;
        // Nobody on a club is retired, and every active member has this season's rows.
        EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == "Retired" &&
                                          field(&StaffNew::retireYear) == 0),
                  0);
        for (const StaffNew& m : store().fetch<StaffNew>(field(&StaffNew::retireYear) == 0)) {
            // A count of exactly one catches a missing award row and also a second one written by
            // a repeated step.
            EXPECT_EQ(store().count<StaffAward>(field(&StaffAward::staffIden) == m.iden &&
                                                field(&StaffAward::season) == state.curSeason),
                      1);
            // The salary list holds one entry for each contract year left. A length of -1 must go
            // with an empty list, and it is raised to 0 before the cast because a negative number
            // would turn into a huge unsigned one.
            EXPECT_EQ(m.salary.size(), static_cast<std::size_t>(std::max<Int>(m.length, 0)))
                << m.team << " " << m.role;
        }
    }
}

}  // namespace
}  // namespace ostrel
