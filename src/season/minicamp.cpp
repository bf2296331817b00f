/*
 * Gives a random few of the current season's skill sheets a swing of points and carries it through
 * to skills, ratings and contract terms. The swing is split into a part used now and a part kept
 * in the budget. The used part first decides the coach's mail, then is worked off in priced skill
 * steps, which are tallied and stored together with the new budget before the ratings are
 * recomputed.
 */
#include "season/minicamp.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/random.h"
#include "players/growth_schedule.h"
#include "players/player_contracts.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "season/coach_mail.h"
#include "season/skill_steps.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

// One sheet in twenty takes part: a draw from 0 to 99 below this.
constexpr Int eventfulCampChance = 5;
// A negative budget only swings down, by up to 300; otherwise up to 500 either way, a player
// swinging down by at most 100 points for each season he has played.
constexpr Int negativeBudgetSwing = 300;
constexpr Int swingLimit = 500;
constexpr Int downSwingPerSeason = 100;
// A spent part beyond this either way is worth a mail.
constexpr Int remarkThreshold = 150;

constexpr SkillDrawLists minicampGrowthLists{growthPhysicalSkills, growthMentalTechSkills, 4};
constexpr SkillDrawLists minicampDeclineLists{declineTechSkills, declinePhysicalSkills, 4};

struct RemarkRow {
    std::array<std::string_view, 3> remarks;
    std::string_view closing;
};
constexpr RemarkRow stepBack{{"taken a step back", "looked sluggish", "not impressed me"},
                             " during minicamp. Worth monitoring him over the next few weeks."};
constexpr RemarkRow stepForward{{"taken a step forward", "shown some improvement", "looked better"},
                                " during minicamp. Keep an eye on his progress."};

}  // namespace

MinicampRemark minicampRemark(const PlayerNew& player, Int spent) {
    if (spent >= -remarkThreshold && spent <= remarkThreshold) return {};
    const RemarkRow& row = spent < 0 ? stepBack : stepForward;
    const std::string name = player.shortName();
    return {name + " Development", player.basePosition + " " + name + " has " +
                                       std::string(randomElement(row.remarks)) +
                                       std::string(row.closing)};
}

void runMinicampDevelopment(WriteTx& tx) {
    const GameState& state = gameState();
    for (Skill* sheet : tx.query<Skill>(field(&Skill::season) == state.curSeason &&
                                        field(&Skill::playerTeam).in(teamNameList))) {
        if (randomInRange(0, 99) >= eventfulCampChance) continue;
        PlayerNew* player = tx.find<PlayerNew>(sheet->playerIden);
        // With a negative budget the draw gives -300 to 0. Otherwise a player with 0 seasons gets
        // 0 to 500, one with 2 seasons -200 to 500, and from 5 seasons on the lower end stays at
        // -500.
        const Int swing =
            sheet->sznSkillPointsLeft < 0
                ? randomInRange(0, negativeBudgetSwing) - negativeBudgetSwing
                : randomInRange(
                      -std::min<Int>(downSwingPerSeason * sheet->playerExperience, swingLimit),
                      swingLimit);
        // The part used lies between 0 and the swing, on the same side of zero; the bounds swap so
        // the lower comes first.
        Int spent = swing >= 1 ? randomInRange(0, swing) : randomInRange(swing, 0);
        // With 200 points left, a swing of 300 and 120 spent, the budget becomes 380 and the 120
        // go into skill steps below.
        const Int budget =
            storedSkillPoints(sheet->sznSkillPointsLeft, "Skill.sznSkillPointsLeft") + swing -
            spent;

        // The mail is settled before the skill steps because their loops use spent up.
        if (player && sheet->playerTeam == state.userTeam.name) {
            MinicampRemark remark = minicampRemark(*player, spent);
            if (!remark.subject.empty()) {
                MailSocial mail = headCoachMail(tx, "Development");
                mail.playerIden = sheet->playerIden;
                mail.subject = std::move(remark.subject);
                mail.body = std::move(remark.body);
                tx.add(std::move(mail));
            }
        }

        SkillTally tally{};
        if (budget < 1) {
            // Steps are drawn until their prices cover spent, so the last may go past zero: at a
            // price of 50 each, -120 takes three steps and ends at 30. The budget is already fixed
            // and does not change for it.
            while (spent < 0) {
                const SkillStep step = drawSkillStep(sheet->playerPosition, minicampDeclineLists);
                spent += step.price;
                --tally[step.skill];
            }
        } else {
            while (spent > 0) {
                const SkillStep step = drawSkillStep(sheet->playerPosition, minicampGrowthLists);
                spent -= step.price;
                ++tally[step.skill];
            }
        }
        tx.update(*sheet, [&](Skill& s) {
            s.sznSkillPointsLeft = budget;
            addSkillTally(s, tally);
        });
        recomputePlayerRatings(tx, *sheet);

        // A sheet whose player is not found still gets its points and skills, but no mail and no
        // contract terms.
        if (!player) continue;
        const ExpectedContract terms = freeAgentContractAsk(
            player->age, player->draftSeason, player->valRatingOVR, sheet->greed, player->length,
            player->basePosition, player->team, false);
        tx.update(*player, [&](PlayerNew& p) { setExpectedContract(p, terms); });
    }
}

}  // namespace ostrel
