// The staff stage of the new-season roll-over. The list of active staff is taken before any
// change; the queries of the poaching and refilling steps run afresh, so a hire or a new free
// agent counts for the clubs and roles that follow.
#include "staff/staff_rollover.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/random.h"
#include "news/calendar_news.h"
#include "players/growth_schedule.h"
#include "records/game_state.h"
#include "records/news.h"
#include "records/players.h"
#include "records/team.h"
#include "staff/staff_generation.h"
#include "staff/staff_hiring.h"
#include "staff/staff_ratings.h"
#include "staff/staff_season_end.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

// Retirement: before this age only weak free agents may retire, from it anyone may.
constexpr Int veteranAge = 58;
// A free agent under veteranAge with this rating or better is not considered for retirement.
constexpr Int keepsWorkingRating = 80;

// A coordinator of the user's club whom other clubs approach as head coach.
constexpr std::array<std::string_view, 2> poachableRoles{"Off Co-ord", "Def Co-ord"};
constexpr Int poachHeadCoachRating = 81;
constexpr Int poachCareerYears = 4;
constexpr Int poachLowestSalary = 200000;

// Former players: retired within this many seasons, with more Hall-of-Fame points than this.
constexpr Int formerPlayerSeasons = 10;
constexpr double formerPlayerPoints = 500;

// The best coaching skill a former player brings is the one of the position he played.
using SkillMember = Int StaffSkill::*;
// The order matters when skills tie for the best value: setCoachSkillsFromPlayer then swaps with
// the earliest one.
constexpr std::array<SkillMember, 7> positionCoachSkills{
    &StaffSkill::quarterbacks, &StaffSkill::rushing,  &StaffSkill::receivers, &StaffSkill::blocking,
    &StaffSkill::passRush,     &StaffSkill::coverage, &StaffSkill::kicking};
struct SpecialtyRow {
    std::string_view basePosition;
    SkillMember skill;
};
constexpr SpecialtyRow specialtyTable[] = {
    {"QB", &StaffSkill::quarterbacks}, {"RB", &StaffSkill::rushing},
    {"WR", &StaffSkill::receivers},    {"TE", &StaffSkill::receivers},
    {"OT", &StaffSkill::blocking},     {"OG", &StaffSkill::blocking},
    {"C", &StaffSkill::blocking},      {"DT", &StaffSkill::blocking},
    {"DE", &StaffSkill::passRush},     {"OLB", &StaffSkill::passRush},
    {"MLB", &StaffSkill::coverage},    {"CB", &StaffSkill::coverage},
    {"S", &StaffSkill::coverage},
};

// A base position missing from the table is silently treated as a kicker's, so a new position
// needs its own row.
SkillMember specialtyOf(std::string_view basePosition) {
    for (const auto& row : specialtyTable)
        if (row.basePosition == basePosition) return row.skill;
    return &StaffSkill::kicking;  // kickers, punters and anyone else
}

// Only builds the message; the caller adds it to the store and may first link it to a member.
MailSocial staffMail(std::string detail, std::string subject, std::string body) {
    MailSocial mail = calendarNews("Mail", std::move(detail));
    mail.subject = std::move(subject);
    mail.body = std::move(body);
    return mail;
}

// Length and the yearly lists are cleared together. The -1 fails every "length >= 1" test, and the
// next ageing turns it into 0.
void clearContract(StaffNew& m) {
    m.length = -1;
    m.salary.clear();
    m.guarantee.clear();
}

// Setting retireYear takes him out of the queries for active staff, which look for 0.
void retireNow(StaffNew& m, Int season) {
    m.team = "Retired";
    m.retiring = false;
    m.retireYear = season;
    clearContract(m);
}

// Points must be above the threshold, not equal to it. The hofUser mark depends on whether one of
// his season rows names the user's club.
void considerForHallOfFame(WriteTx& tx, StaffNew& h, const std::string& userClub) {
    const double points = staffHofPoints(h);
    if (points <= staffHofThreshold) return;
    const bool servedUser = tx.first<StaffSeason>(field(&StaffSeason::staffIden) == h.iden &&
                                                  field(&StaffSeason::team).contains(userClub));
    tx.update(h, [&](StaffNew& m) {
        m.hofInductYear = gameState().curSeason;
        m.hofPoints = points;
        m.hofUser = servedUser;
    });
}

// Age, contract year and retirement of one active member.
void ageOneSeason(WriteTx& tx, StaffNew& h, const std::string& userClub) {
    const Int season = gameState().curSeason;
    // Carries the result out of the update, so that the Hall-of-Fame check, which updates the same
    // member itself, starts after this one has ended. Only retirements on the veteran path set it.
    bool retiredNow = false;
    tx.update(h, [&](StaffNew& m) {
        // Both flags describe the previous roll-over. Clearing poachedFlag here matters because
        // the poaching step later searches for it.
        m.releaseFlag = false;
        m.poachedFlag = false;
        m.age += 1;
        const Int oldLength = m.length;
        m.length = std::max<Int>(oldLength - 1, 0);
        // The first list entry is the current year, so a used-up year is dropped from the front: a
        // length of 3 becomes 2 and the second year's salary moves to the front. Without a running
        // contract the lists are left alone.
        if (oldLength >= 1) {
            if (!m.salary.empty()) m.salary.erase(m.salary.begin());
            if (!m.guarantee.empty()) m.guarantee.erase(m.guarantee.begin());
        }
        // Age has already gone up, so a member who was 57 takes the veteran path below. Under that
        // age only a free agent rated below 80 is at risk, with one chance in four.
        if (m.age < veteranAge) {
            if (m.team == "Free Agent" && m.curRatingOVR < keepsWorkingRating &&
                randomBelow(4) == 0)
                retireNow(m, season);
            return;
        }
        // One chance in four each season, and certain once he is past staffRetireAge.
        const bool candidate = randomBelow(4) == 0 || m.age > staffRetireAge;
        if (!candidate) return;
        if (m.team == userClub) {
            // He stays to the end of the off-season's staff stage, then retires.
            clearContract(m);
            // His retireYear stays 0, so he still counts as active to queries that do not also
            // test this flag.
            m.retiring = true;
        } else {
            retireNow(m, season);
            retiredNow = true;
        }
    });
    if (retiredNow) considerForHallOfFame(tx, h, userClub);
}

// Last season's rank, and this season's season row, sheet and award row.
void carryIntoNewSeason(WriteTx& tx, StaffNew& h) {
    const Int season = gameState().curSeason;
    const Int last = season - 1;
    SeasonRecord* club = tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == h.team &&
                                                field(&SeasonRecord::season) == last);
    StaffSeason* lastRow = tx.first<StaffSeason>(field(&StaffSeason::staffIden) == h.iden &&
                                                 field(&StaffSeason::season) == last);
    // The rank is written only if both the club's record and his own row for last season exist.
    if (club && lastRow) {
        const Int rank = club->rank;
        tx.update(*lastRow, [&](StaffSeason& r) { r.rank = rank; });
    }

    StaffSeason row;
    row.staffIden = h.iden;
    row.season = season;
    // The length was already reduced by ageOneSeason, so a contract in its last year before the
    // roll-over is now 0 and the new row starts without a club.
    if (h.team != "Retired" && h.team != "Free Agent" && h.length >= 1) row.team.push_back(h.team);
    const StaffSeason& addedRow = tx.add(std::move(row));

    StaffSkill* from = tx.first<StaffSkill>(field(&StaffSkill::staffIden) == h.iden &&
                                            field(&StaffSkill::season) == last);
    // With no sheet from last season, the base sheet of season 0 serves as the source. If that is
    // missing too, he gets no new sheet.
    if (!from)
        from = tx.first<StaffSkill>(field(&StaffSkill::staffIden) == h.iden &&
                                    field(&StaffSkill::season) == 0);
    std::string sheetIden;
    if (from) {
        // The new sheet is a copy, so skills and growth list carry over; it needs its own iden to
        // stand apart from the old one.
        StaffSkill sheet = *from;
        sheet.iden = newUuid();
        sheet.season = season;
        sheet.staffExperience = season - h.startYear;
        const Int year = sheet.staffExperience;
        // The career year picks the growth entry: started in 2020, season 2024 reads entry 4. A
        // year outside the list gives no skill points.
        sheet.sznSkillPointsLeft =
            year >= 0 && year < static_cast<Int>(sheet.growthType.size())
                ? storedSkillPoints(sheet.growthType[static_cast<std::size_t>(year)],
                                    "StaffSkill.growthType")
                : 0;
        if (h.team == "Retired") sheet.staffTeam = "Retired";
        sheetIden = tx.add(std::move(sheet)).iden;
    }

    StaffAward award;
    award.staffIden = h.iden;
    award.role = h.role;
    award.season = season;
    const StaffAward& addedAward = tx.add(std::move(award));

    // Links the rows to him once they are stored. The skill link is skipped when there was no
    // sheet to copy.
    tx.update(h, [&](StaffNew& m) {
        m.seasonRecord.append(addedRow);
        if (!sheetIden.empty()) m.skill.appendIden(sheetIden);
        m.award.append(addedAward);
    });
}

// Marks the user's coordinators whom other clubs approach as head coach.
std::vector<std::string> markPoachTargets(WriteTx& tx, const std::string& userClub) {
    const Int season = gameState().curSeason;
    std::vector<std::string> marked;
    for (StaffNew* m : tx.query<StaffNew>(field(&StaffNew::team) == userClub &&
                                          field(&StaffNew::role).in(poachableRoles))) {
        // Uses this season's sheet, which carryIntoNewSeason has to have created already; without
        // one he is not approached.
        StaffSkill* sheet = tx.first<StaffSkill>(field(&StaffSkill::staffIden) == m->iden &&
                                                 field(&StaffSkill::season) == season);
        // He needs a head-coach rating of at least 81 and four seasons since his start: from 2020
        // he qualifies in 2024, not in 2023. The sign of a random number then decides, roughly an
        // even chance.
        if (!sheet || sheet->HCcoach < poachHeadCoachRating ||
            season - m->startYear < poachCareerYears || randomInt64() < 0)
            continue;
        // Turns him into a head coach on the free-agent market, where markedQuery finds him. The
        // old role is saved and the contract left untouched, so that both can be restored if no
        // club hires him.
        tx.update(*m, [](StaffNew& s) {
            s.poachedFlag = true;
            s.prevRole = s.role;
            s.role = "Head Coach";
            s.team = "Free Agent";
        });
        marked.push_back(m->iden);
    }
    return marked;
}

void hirePoachedCoach(WriteTx& tx, StaffNew& coach, const std::string& club) {
    tx.update(coach, [&](StaffNew& m) {
        // The contract runs at least one year at a flat salary no lower than the floor, and both
        // lists match its length: a wish of 3 years at 150000 becomes three entries of 200000.
        const auto years = static_cast<std::size_t>(std::max<Int>(m.eLength, 1));
        m.length = static_cast<Int>(years);
        m.salary.assign(years, std::max(m.eSalary, poachLowestSalary));
        m.guarantee.assign(years, m.eGuarantee);
        m.team = club;
    });
    if (StaffSkill* sheet =
            tx.first<StaffSkill>(field(&StaffSkill::staffIden) == coach.iden &&
                                 field(&StaffSkill::season) == gameState().curSeason)) {
        // Club and role go onto the sheet before the recompute, which rates by the sheet's role;
        // in the other order he would still be rated as a coordinator.
        tx.update(*sheet, [&](StaffSkill& s) {
            s.staffTeam = club;
            s.staffRole = coach.role;
        });
        recomputeStaffRatings(tx, *sheet);
    }
    // The message names the role he left, so prevRole must still be set here.
    MailSocial mail =
        staffMail("StaffPoach", coach.fullName() + " Poached",
                  club + " have been successful in their approach for our " + coach.prevRole +
                      " to become their new Head Coach. We now have a vacancy to fill.");
    mail.staffIden = coach.iden;
    tx.add(std::move(mail));
}

// The club list is taken by value because it is shuffled, which leaves the caller's order alone.
void poachUserCoordinators(WriteTx& tx, std::vector<TeamNew*> clubs, const std::string& userClub) {
    const std::vector<std::string> marked = markPoachTargets(tx, userClub);
    randomShuffle(clubs);
    // Retiring members are excluded, so a retiring coordinator who was marked is not hired and
    // gets his old role back below.
    const auto markedQuery =
        field(&StaffNew::poachedFlag) == true && field(&StaffNew::retireYear) == 0 &&
        field(&StaffNew::team) == "Free Agent" && field(&StaffNew::retiring) == false;
    for (TeamNew* club : clubs) {
        // Searched again for each club: a hired coach no longer has the team "Free Agent" and
        // drops out, while one passed over stays available to the next club.
        StaffNew* next = tx.first<StaffNew>(markedQuery);
        if (!next) break;
        // A club whose head coach is under contract does not hire; an expired contract counts as a
        // vacancy.
        if (tx.first<StaffNew>(field(&StaffNew::team) == club->name &&
                               field(&StaffNew::role) == "Head Coach" &&
                               field(&StaffNew::length) > 0))
            continue;
        hirePoachedCoach(tx, *next, club->name);
    }
    // Whoever no club hired stays with the user's club in his old role and contract.
    for (const std::string& iden : marked) {
        StaffNew* m = tx.first<StaffNew>(field(&StaffNew::iden) == iden);
        // Any other team means a club hired him, so there is nothing to undo.
        if (!m || m->team != "Free Agent") continue;
        tx.update(*m, [&](StaffNew& s) {
            s.poachedFlag = false;
            s.role = s.prevRole;
            s.prevRole.clear();
            s.team = userClub;
        });
    }
}

// Former players who may become staff of the role: none for physios; coordinators and scouts
// of one side only from that side of the ball.
std::vector<PlayerNew*> formerPlayerCandidates(WriteTx& tx, std::string_view group,
                                               std::string_view role) {
    if (group == "Physios") return {};
    // In season 2030 this admits players who retired in 2021 or later. The flag leaves out those
    // who have already been turned into staff.
    auto q = field(&PlayerNew::retireYear) > gameState().curSeason - formerPlayerSeasons &&
             field(&PlayerNew::coachFlag) == false;
    if (role == "Off Co-ord" || role == "Off Scout")
        q = q && field(&PlayerNew::basePosition).in(offPositionList);
    else if (role == "Def Co-ord" || role == "Def Scout")
        q = q && field(&PlayerNew::basePosition).in(defPositionList);
    return tx.query<PlayerNew>(q && field(&PlayerNew::hofPoints) > formerPlayerPoints);
}

void refillStaffPools(WriteTx& tx) {
    const Int season = gameState().curSeason;
    for (auto group : staffGroupNames) {
        for (auto role : staffGroupRoles(group)) {
            // Queried afresh for each role, so a player used for an earlier role is left out by
            // his coachFlag.
            std::vector<PlayerNew*> candidates = formerPlayerCandidates(tx, group, role);
            // Counts members at clubs as well as free agents, but not the retiring ones, so their
            // replacements are created now.
            const Int active = tx.store().count<StaffNew>(field(&StaffNew::role) == role &&
                                                          field(&StaffNew::retireYear) == 0 &&
                                                          field(&StaffNew::retiring) == false);
            for (Int n = active; n < staffPoolSize; ++n) {
                NewStaffMember made = createFreeAgentStaff(role);
                // While candidates remain, about three in four new members take over a former
                // player's identity; the others stay as generated.
                if (group != "Physios" && randomBelow(4) >= 1 && !candidates.empty()) {
                    const auto pick =
                        static_cast<std::size_t>(randomBelow(static_cast<Int>(candidates.size())));
                    PlayerNew& former = *candidates[pick];
                    // Only the identity is replaced here. The playerIden and the start year are
                    // what runNewSeasonStaffStep later uses to find him and adjust his skills.
                    StaffNew& m = made.staff;
                    m.playerIden = former.iden;
                    m.forename = former.forename;
                    m.surname = former.surname;
                    m.age = former.age;
                    m.appearance = former.appearance;
                    m.startYear = season;
                    tx.update(former, [](PlayerNew& p) { p.coachFlag = true; });
                    // The list was fetched before the flag was set, so he must also be removed
                    // here or he could be picked twice for the same role.
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
                }
                addNewStaffMember(tx, made);
            }
        }
    }
}

}  // namespace

void runNewSeasonStaffPass(WriteTx& tx, const std::vector<StaffNew*>& active, Int& released) {
    const std::string userClub = gameState().userTeam.name;
    // Must run before the loop, which adds this season's award rows; those are then not among the
    // rows tested here.
    tx.removeAll<StaffAward>(field(&StaffAward::ring) == 0 && field(&StaffAward::coachOfYear) == 0);
    for (StaffNew* h : active) {
        // Ageing comes first, because the new season's rows depend on the reduced contract length
        // and on whether he has just retired.
        ageOneSeason(tx, *h, userClub);
        carryIntoNewSeason(tx, *h);
    }

    // Black Monday: the computer clubs review their staff.
    const std::vector<TeamNew*> clubs = tx.query<TeamNew>(field(&TeamNew::name) != userClub);
    // The staff review comes before the poaching, so a head coach's job vacated here can be filled
    // by one of the user's coordinators.
    for (TeamNew* club : clubs) released += reviewAiStaffContracts(tx, *club);
    tx.add(staffMail("BlackMonday", "Black Monday - Staff Released",
                     "A total of " + std::to_string(released) +
                         " staff have been released across the league. Click this message to "
                         "see the full list."));

    poachUserCoordinators(tx, clubs, userClub);
    // Comes last so that the counts include retirements and role changes: a poached coordinator
    // now counts as a head coach and leaves a gap in his old role's pool.
    refillStaffPools(tx);
}

void setCoachSkillsFromPlayer(WriteTx& tx, const std::vector<StaffNew*>& coaches) {
    for (StaffNew* coach : coaches) {
        PlayerNew* player = tx.first<PlayerNew>(field(&PlayerNew::iden) == coach->playerIden);
        std::vector<StaffSkill*> sheets =
            tx.query<StaffSkill>(field(&StaffSkill::staffIden) == coach->iden);
        // Members without a matching player or without a sheet are left unchanged.
        if (!player || sheets.empty()) continue;
        std::array<Int, positionCoachSkills.size()> values{};
        // One sheet supplies the seven values, and the result is written to all of his sheets.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = sheets.front()->*positionCoachSkills[i];
        const Int best = *std::max_element(values.begin(), values.end());
        // The search always succeeds, since each skill specialtyOf can return is in
        // positionCoachSkills. A new skill in the table must be added there too, or the index
        // would run past the end.
        const auto specialty = static_cast<std::size_t>(
            std::find(positionCoachSkills.begin(), positionCoachSkills.end(),
                      specialtyOf(player->basePosition)) -
            positionCoachSkills.begin());
        // A former quarterback with 60 for quarterbacks and a best of 80 for blocking ends with 80
        // and 60, so the total stays the same. If his specialty already ties for the best, nothing
        // moves.
        if (values[specialty] < best) {
            // Trade places with the first skill that holds the best value.
            const auto top = static_cast<std::size_t>(
                std::find(values.begin(), values.end(), best) - values.begin());
            std::swap(values[specialty], values[top]);
        }
        for (StaffSkill* sheet : sheets)
            tx.update(*sheet, [&](StaffSkill& s) {
                for (std::size_t i = 0; i < values.size(); ++i)
                    s.*positionCoachSkills[i] = values[i];
            });
    }
}

void runNewSeasonStaffStep(WriteTx& tx) {
    Int released = 0;
    // The query is evaluated before the pass starts, so members created by the refill are not aged
    // in the same roll-over.
    runNewSeasonStaffPass(tx, tx.query<StaffNew>(field(&StaffNew::retireYear) == 0), released);
    const auto formerPlayers =
        field(&StaffNew::playerIden) != "" && field(&StaffNew::startYear) == gameState().curSeason;
    // Has to follow the pass, because this season's former players are only created by its refill.
    setCoachSkillsFromPlayer(tx, tx.query<StaffNew>(formerPlayers));
}

void runNewSeasonStaffStep() {
    // Runs the whole stage inside a single write.
    store().write([](WriteTx& tx) { runNewSeasonStaffStep(tx); });
}

}  // namespace ostrel
