/*
 * Writes the new season's row for each club and settles its cap in the same pass. The club's
 * rating gives the expected rank, which sets the staff budget and, for the user's club, the text
 * of the mail. Dead cap counts against the carried room before it is cleared, so a second pass
 * over the same season would work out a different carry.
 */
#include "season/new_season_records.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/news.h"
#include "records/team.h"
#include "season/gm_season_update.h"
#include "season/new_season_rollover.h"
#include "season/owner_expectation.h"

namespace ostrel {
namespace {

void sendExpectationsMail(WriteTx& tx, const GenMan& gm, Int expectedRank) {
    const GameState& state = gameState();
    const std::string text = ownerExpectText(expectedRank);
    MailSocial mail;
    mail.type = "Mail";
    mail.detail = "Expectations";
    mail.season = state.curSeason;
    mail.week = state.curWeek;
    mail.preSeasonWeek = state.curPreSeasonWeek;
    mail.subject = "Season Expectations: " + text;
    mail.body = "Hi " + gm.forename + " " + gm.surname +
                ". It's great to have you on board for another season. The board and I expect " +
                text +
                " this year. We'll review your position, if you fall short, at the end of the "
                "season.";
    tx.add(std::move(mail));
}

}  // namespace

void createNewSeasonRecords(WriteTx& tx, const GenMan& gm, Int& stage, GameDetails& details) {
    GameState& state = gameState();
    const Int season = state.curSeason;
    // Rows already stored for this season go first, so the loop does not add a second one beside
    // them.
    tx.removeAll<SeasonRecord>(field(&SeasonRecord::season) == season);
    for (TeamNew* club : tx.query<TeamNew>()) {
        SeasonRecord row;
        row.season = season;
        row.teamIden = club->iden;
        row.teamName = club->name;
        row.division = club->division;
        // A club without a stored rating is judged on a default one that is given just its name.
        TeamRating rating;
        if (const TeamRating* stored =
                tx.first<TeamRating>(field(&TeamRating::teamIden) == club->iden))
            rating = *stored;
        rating.teamName = club->name;
        const Int expected = computeOwnerExpectRank(rating);
        row.ownerExpectRank = row.ownerExpectRankMin = expected;
        row.ownerStfBudget = ownerStaffBudget(expected);
        const SeasonRecord& added = tx.add(std::move(row));

        if (club->name == state.userTeam.name) sendExpectationsMail(tx, gm, expected);
        // With a cap of 200 million, 5 carried in and 190 committed, 15 million carries over. With
        // 170 committed the 35 left is cut to 20, and a negative room carries 0.
        const Int room = state.salaryCapAmount + club->capCarry - clubCapCommitments(tx, *club);
        tx.update(*club, [&](TeamNew& t) {
            t.seasonRecord.append(added);
            t.deadCap = 0;
            t.capCarry = std::clamp<Int>(room, 0, maxCapCarry);
        });
    }
    state.teamRankCache.clear();
    recordRolloverStage(tx, stage, details, rolloverStageRecords);
}

}  // namespace ostrel
