// Builders for the staff market tests.
#include "market_fixtures.h"

#include <utility>

#include "records/game_state.h"

namespace ostrel::testing {

// Fills the store with clubs and staff for the market tests and reads them back. Rows are tied
// together by the owner's iden, which exists before anything is stored, so the dependent rows are
// added first and the owner last. member only builds a value, which addMember then stores with its
// sheets and rows. Anything dated to the current season uses gameState().curSeason, so that has to
// be set before a builder or reader is called.
TeamNew& addClub(WriteTx& tx, std::string_view name, Int budget, Int season, Int rank) {
    TeamNew club;
    club.name = std::string(name);
    SeasonRecord record;
    record.teamIden = club.iden;
    record.teamName = club.name;
    record.season = season == 0 ? gameState().curSeason : season;
    record.ownerStfBudget = budget;
    record.rank = rank;
    club.seasonRecord.append(tx.add(record));
    return tx.add(club);
}

StaffNew member(std::string_view role, std::string_view team, Int rating, Int length, Int pay) {
    StaffNew m;
    m.forename = "Sam";
    m.surname = std::string(role);
    m.role = std::string(role);
    m.team = std::string(team);
    m.age = 45;
    m.startYear = gameState().curSeason - 5;
    m.curRatingOVR = rating;
    m.length = length;
    // A length of 0 leaves both lists empty, as for someone without a contract. A negative one is
    // raised to 0, since the cast would otherwise turn it into a huge size.
    m.salary.assign(static_cast<std::size_t>(std::max<Int>(length, 0)), pay);
    m.guarantee.assign(static_cast<std::size_t>(std::max<Int>(length, 0)), 0);
    m.eLength = 1;
    m.eSalary = pay;
    m.offStyle = "Pro Style";
    m.defStyle = "4-3 Man";
    m.scoutStyle = "Balanced";
    return m;
}

StaffNew& addMember(WriteTx& tx, StaffNew staff) {
    StaffSkill base;
    base.staffIden = staff.iden;
    base.staffRole = staff.role;
    base.staffTeam = staff.team;
    base.HCcoach = base.OCcoach = base.DCcoach = base.ALLavg = staff.curRatingOVR;
    base.growthType.assign(51, 0);
    StaffSkill current = base;
    // The copy took over the base sheet's iden and needs its own to be a separate row.
    current.iden = newUuid();
    current.season = gameState().curSeason;
    staff.skill.append(tx.add(base));
    staff.skill.append(tx.add(current));
    StaffSeason row;
    row.staffIden = staff.iden;
    row.season = gameState().curSeason;
    // Someone without a contract gets a season row that lists no team.
    if (staff.length > 0) row.team.push_back(staff.team);
    staff.seasonRecord.append(tx.add(row));
    StaffAward award;
    award.staffIden = staff.iden;
    award.role = staff.role;
    award.season = gameState().curSeason;
    staff.award.append(tx.add(award));
    // Moved last because the rows above still read his iden, role and team.
    return tx.add(std::move(staff));
}

void addHonours(WriteTx& tx, const StaffNew& staff, Int rings, Int coty, Int regWins,
                Int playoffWins, std::vector<std::string> clubs) {
    // Titles and coach awards share rows. Two rings and one award make two rows: 2000 with both,
    // 2001 with a ring.
    for (Int i = 0; i < std::max(rings, coty); ++i) {
        StaffAward award;
        award.staffIden = staff.iden;
        award.season = 2000 + i;
        award.ring = i < rings ? 1 + i : 0;  // any value above 0 counts once
        award.coachOfYear = i < coty ? 1 : 0;
        tx.add(award);
    }
    // The second half takes the remainder, so 9 wins become 4 and 5 and none is lost.
    for (Int half : {regWins / 2, regWins - regWins / 2}) {
        StaffSeason row;
        row.staffIden = staff.iden;
        row.season = 1990 + half;
        row.regWin = half;
        row.playoffWin = playoffWins / 2;
        // Hands the clubs to the first row and leaves an empty list for the second.
        row.team = std::exchange(clubs, {});
        tx.add(row);
    }
}

// Looks the sheet up by iden in the store, so it shows changes made since the passed copy was
// taken.
StaffSkill currentSheet(const StaffNew& staff) {
    return store()
        .first<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden &&
                           field(&StaffSkill::season) == gameState().curSeason)
        .value_or(StaffSkill{});
}

StaffSeason currentSeasonRow(const StaffNew& staff) {
    return store()
        .first<StaffSeason>(field(&StaffSeason::staffIden) == staff.iden &&
                            field(&StaffSeason::season) == gameState().curSeason)
        .value_or(StaffSeason{});
}

StaffNew reread(const StaffNew& staff) {
    // Dereferenced without a check, so he must already be stored.
    return *store().find<StaffNew>(staff.iden);
}

}  // namespace ostrel::testing
