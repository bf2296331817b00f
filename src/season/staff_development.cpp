#include "season/staff_development.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/random.h"
#include "players/growth_schedule.h"
#include "records/game_state.h"
#include "records/staff.h"
#include "season/player_development.h"
#include "staff/staff_ratings.h"
#include "store/projected_reads.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

constexpr std::string_view freeAgents = "Free Agent";

struct StaffStep {
    std::size_t skill = 0;  // index in staffSkillKeys
    Int price = 0;
};

// A skill the role does not weight is drawn again.
StaffStep drawStaffStep(const StaffSkillWeights& weights) {
    for (;;) {
        const auto skill = static_cast<std::size_t>(randomBelow(staffSkillCount));
        if (weights[skill] > 0) return {skill, weights[skill]};
    }
}

}  // namespace

void developStaffWeekly(WriteTx& tx) {
    const Int divisor = developmentDivisor();
    const std::vector<StaffSkill*> sheets =
        tx.query<StaffSkill>(field(&StaffSkill::season) == gameState().curSeason &&
                             field(&StaffSkill::sznSkillPointsLeft) != 0);
    // The scout styles the ratings read and the members' overalls as stored, for all at once,
    // with their rows: a member's overall is written only when it moves. A member without a
    // record is rated without one.
    std::vector<std::string_view> idens;
    for (const StaffSkill* sheet : sheets) idens.push_back(sheet->staffIden);
    static const auto memberFields =
        projectedFields<StaffNew>({"iden", "scoutStyle", "curRatingOVR"});
    std::deque<ReadRow<StaffNew>> members =
        fetchProjectedRows(field(&StaffNew::iden).in(idens), memberFields, RowOrder::any);
    std::unordered_map<std::string_view, ReadRow<StaffNew>*> memberOf;
    for (ReadRow<StaffNew>& read : members) memberOf.try_emplace(read.record.iden, &read);
    static const auto ratingField = projectedFields<StaffNew>({"curRatingOVR"});

    for (StaffSkill* sheet : sheets) {
        const int role = staffRoleIndex(sheet->staffRole);
        const StaffSkillWeights& weights = staffRoleSkillWeights(sheet->staffRole);
        std::array<Int, staffSkillCount> tally{};
        Int budget = storedSkillPoints(sheet->sznSkillPointsLeft, "StaffSkill.sznSkillPointsLeft");
        Int allotment = budget / divisor;
        if (budget < 1) {
            while (allotment < 0) {
                const StaffStep step = drawStaffStep(weights);
                allotment += step.price;
                budget = std::min<Int>(budget + step.price, 0);
                --tally[step.skill];
            }
        } else {
            const bool gains = sheet->staffTeam != freeAgents;
            while (allotment > 0) {
                const StaffStep step = drawStaffStep(weights);
                allotment -= step.price;
                budget = std::max<Int>(budget - step.price, 0);
                if (gains) ++tally[step.skill];
            }
        }
        const auto member = memberOf.find(sheet->staffIden);
        ReadRow<StaffNew>* read = member == memberOf.end() ? nullptr : member->second;
        // The new skills and the ratings they make, written at once.
        Int overall = 0;
        tx.updateWhole(*sheet, [&](StaffSkill& s) {
            s.sznSkillPointsLeft = budget;
            for (std::size_t k = 0; k < staffSkillCount; ++k) {
                if (tally[k] == 0) continue;
                const StaffSkillRange range = staffSkillRange(static_cast<int>(k), role);
                // A weighted skill always has a range for the role; without one the value is
                // only kept within the scale.
                const Int low = range.present() ? range.low : 1;
                const Int high = range.present() ? range.high : 99;
                Int& value = s.*staffSkillMember(static_cast<int>(k));
                value = std::clamp(value + tally[k], low, high);
            }
            const StaffRatings ratings = rateStaffSkills(
                s.staffRole, staffSkillsOf(s),
                read ? std::string_view(read->record.scoutStyle) : unrecordedScoutStyle);
            takeStaffRatings(s, ratings);
            overall = ratings[allAvgSlot];
        });
        if (read && read->record.curRatingOVR != overall)
            tx.patchRead(read->rowid, read->record, ratingField,
                         [&](StaffNew& m) { m.curRatingOVR = overall; });
    }
}

}  // namespace ostrel
