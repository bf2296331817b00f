// Everything the office shows outside its tables: the three staff summaries (stars, vacancies,
// cost), the roles filled and the staff budget left, the boardroom's verdicts, the head coach's
// schemes and the owner's goal panel. Reads only.
#include <algorithm>
#include <array>

#include "core/format.h"
#include "core/text_case.h"
#include "records/game_state.h"
#include "season/office_grades.h"
#include "season/owner_expectation.h"
#include "tables/schemes.h"
#include "tables/staff.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/look/rating_stars.h"
#include "ui/look/staff_role_shares.h"
#include "ui/office/my_team_office_vc.h"

namespace ostrel {
namespace {

// The words complete outlet names, indexed by star number less one: star 1 of the coach group's
// first row is coachDevStarOne. Renaming one here breaks the lookup of every star outlet that ends
// in it.
constexpr std::array<const char*, 5> officeStarWords{"One", "Two", "Three", "Four", "Five"};

// Each group's outlet prefix and the names of its two star rows.
struct GroupOutlets {
    // The prefix starts the name of each outlet of the group, so "coach" leads to coachVacancies
    // and coachCosts as well as to the stars.
    const char* prefix;
    // This row shows the sum built from firstWeight, and the next field's row the one built from
    // secondWeight.
    const char* first;
    const char* second;
};
// The order is fixed by the numeric value of a share's group: refreshStaffSummaries fills its
// arrays at that index and reads this table at the same one. Moving an entry would put one group's
// figures into another group's labels.
constexpr GroupOutlets groupOutlets[] = {
    {"coach", "Dev", "Match"}, {"scout", "Eval", "Diamond"}, {"physio", "Rehab", "Prev"}};

// Gives the bare number; the callers put the dollar sign and the M around it.
std::string money(Int dollars) {
    return millionsTruncated(dollars);
}

// Each entry is both the suffix of a scheme label (QB gives schemeOffQB) and the position passed
// to starterCountsByStyle, so it has to suit both.
const std::array<const char*, 5> offCountPositions{"QB", "RB", "WR", "TE", "OL"};
const std::array<const char*, 6> defCountPositions{"DT", "DE", "OLB", "MLB", "CB", "S"};

// The length is a template parameter so that the offence and defence lists can differ in size. The
// match is exact, including upper and lower case.
template <std::size_t N>
bool knownStyle(const std::array<std::string_view, N>& styles, const std::string& style) {
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

}  // namespace

// Works out all figures in local arrays first, then copies them to the members and draws them.
// refreshOfficeDisplay and refreshGoalPanel take their vacancies and costs from those members, so
// this has to run before them whenever the staff may have changed.
void MyTeamOfficeVC::refreshStaffSummaries() {
    const Int season = gameState().curSeason;
    // The braces start every counter at zero, so a refresh never adds to the figures of the one
    // before.
    std::array<Int, 3> first{}, second{}, vacancies{}, cost{};
    for (const StaffRoleShare& share : staffRoleShares) {
        // The group's numeric value is used as an index without a check: it must stay within 0 to
        // 2.
        const auto g = static_cast<std::size_t>(share.group);
        const std::vector<StaffNew> held = holders(share.role);
        // An empty role counts as one vacancy and adds neither rating nor cost, which pulls the
        // group's stars down.
        if (held.empty()) {
            ++vacancies[g];
            continue;
        }
        // Only the first holder is rated and paid for here, even if the role has several; the
        // others matter only to the vacancy test below.
        const StaffNew& h = held.front();
        // This season's sheet for every role: an earlier season's ratings are no longer his.
        if (const auto sheet = store().first<StaffSkill>(field(&StaffSkill::staffIden) == h.iden &&
                                                         field(&StaffSkill::season) == season)) {
            // The sums stay in weighted points and are divided by 100 only when drawn. With a
            // weight of 50 each, ratings of 4 and 3 add 200 and 150, making 350. The share names
            // the rating to read through a member pointer, so each role can feed different ratings
            // without a branch here.
            first[g] += share.firstWeight * (*sheet).*share.first;
            second[g] += share.secondWeight * (*sheet).*share.second;
        }
        // Only the first entry of the salary list and of the guarantee list is charged; a list
        // without entries adds nothing, and the check keeps front() off an empty vector.
        if (!h.salary.empty()) cost[g] += h.salary.front();
        if (!h.guarantee.empty()) cost[g] += h.guarantee.front();
        // A holder retiring or out of contract leaves the role to fill, though he still counts.
        const bool active = std::any_of(held.begin(), held.end(), [](const StaffNew& s) {
            return !s.retiring && s.length > 0;
        });
        // One holder who stays and has contract length left is enough to fill the role. A sole
        // holder who is retiring therefore adds his rating, his cost and a vacancy at once.
        if (!active) ++vacancies[g];
    }
    // Index 0 is the coach group, 1 the scouts and 2 the physios, as in groupOutlets.
    coachDevRat = first[0], coachMatchRat = second[0], coachVac = vacancies[0], coachCost = cost[0];
    scoutEvalRat = first[1], scoutDiamondRat = second[1], scoutVac = vacancies[1],
    scoutCost = cost[1];
    physioRehabRat = first[2], physioPreventRat = second[2], physioVac = vacancies[2];
    physioCost = cost[2];

    for (std::size_t g = 0; g < std::size(groupOutlets); ++g) {
        const GroupOutlets& names = groupOutlets[g];
        // Pairs each row name with its own sum, so one loop body draws both rows.
        for (const auto& [row, counter] :
             {std::pair{names.first, first[g]}, std::pair{names.second, second[g]}}) {
            for (int k = 1; k <= 5; ++k) {
                // The integer division drops the fraction: 350 points reach the star image as 3,
                // and so do 399.
                const Symbol star = ratingStarImage(k, counter / 100);
                const std::string name = std::string(names.prefix) + row + "Star" +
                                         officeStarWords[static_cast<std::size_t>(k - 1)];
                outlet<ImageView>(name)->setSymbol(star);
                // Each star has a twin outlet whose name starts with b, such as bcoachDevStarOne;
                // both must exist and show the same symbol.
                outlet<ImageView>("b" + name)->setSymbol(star);
            }
        }
        auto* vac = outlet<Label>(std::string(names.prefix) + "Vacancies");
        vac->text = "VACANCIES: " + std::to_string(vacancies[g]);
        vac->textColor = Color::named(vacancies[g] < 1 ? "RatDarkGreen" : "RatDarkRed");
        outlet<Label>(std::string(names.prefix) + "Costs")->text = "COST: $" + money(cost[g]) + "m";
    }
}

// Recomputes everything from the stored records, in an order that matters: the staff sums come
// first, then the season record, then the panels that use both. It also sets eRank back to the
// recorded goal, so a goal that was stepped up or down but not yet set is dropped by any call of
// this.
void MyTeamOfficeVC::refreshOfficeDisplay() {
    const GameState& gs = gameState();
    refreshStaffSummaries();

    numRoles = static_cast<Int>(staffRoleList.size());
    // A role counts as filled unless the summaries found it vacant, so 9 roles with 2 vacancies
    // would read 7 / 9. This relies on staffRoleShares and staffRoleList covering the same roles.
    numRolesFilled = numRoles - (coachVac + scoutVac + physioVac);
    outlet<Label>("rolesFilled")->text =
        std::to_string(numRolesFilled) + " / " + std::to_string(numRoles);
    outlet<ImageView>("rolesFilledImage")->tintColor =
        Color::named(numRolesFilled < numRoles ? "RatDarkRed" : "RatDarkGreen");

    const std::optional<SeasonRecord> record = tmSznRec->first();
    auto* budgetImage = outlet<ImageView>("stfBudgetRemImage");
    // Without a record for this season the budget shows placeholders and refreshBoardroom is
    // skipped. The goal panel is still drawn, from whatever eRank and minRank held before.
    if (!record) {
        budgetImage->tintColor = Color::named("RatAmber");
        outlet<Label>("stfBudgetRem")->text = "-";
        outlet<Label>("stfBudgetTm")->text = "?? BUDGET";
        outlet<Label>("staffCapLabel")->text = "??";
    } else {
        eRank = record->ownerExpectRank;
        minRank = record->ownerExpectRankMin;
        stfCostBudget = record->ownerStfBudget;
        // The remainder may be negative; exactly zero still counts as within budget and is green.
        const Int remaining = stfCostBudget - (coachCost + scoutCost + physioCost);
        budgetImage->tintColor = Color::named(remaining < 0 ? "RatDarkRed" : "RatDarkGreen");
        outlet<Label>("stfBudgetRem")->text =
            gs.staffCapOn ? "$" + money(remaining) + "M LEFT" : "∞";
        outlet<Label>("stfBudgetTm")->text =
            gs.staffCapOn ? "($" + money(stfCostBudget) + "M BUDGET)" : "(∞ BUDGET)";
        refreshBoardroom(*record);
    }
    refreshSchemes();
    refreshGoalPanel();
}

// Expects stfCostBudget to be set from the same record already, as refreshOfficeDisplay does just
// before the call.
void MyTeamOfficeVC::refreshBoardroom(const SeasonRecord& r) {
    const GameState& gs = gameState();
    outlet<Label>("staffCapLabel")->text = gs.staffCapOn ? "$" + money(stfCostBudget) + "M" : "∞";
    outlet<Label>("sznGoal")->text = upperCase(ownerExpectText(r.ownerExpectRank));
    // The projection passes the current seeding through the same wording as the goal, so the two
    // labels can be compared directly.
    outlet<Label>("sznProj")->text = upperCase(ownerExpectText(r.seeding));

    const OfficeScores scores = officeGradeScores();
    const bool light = lightStyle();
    // In light style the grade's strong colour is the text on its light colour; in any other style
    // the text is white and the background stays the same named colour.
    const auto paintGrade = [&](const char* label, const char* bg, const OfficeGrade& grade) {
        auto* text = outlet<Label>(label);
        text->text = grade.text;
        text->textColor = light ? Color::named(grade.colour) : Color::white();
        outlet<View>(bg)->backgroundColor = Color::named(grade.lightColour);
    };
    paintGrade("sznGrade", "sznGradeBg", officeGrade(scores.season, GradeKind::Season));
    // In the first season there is no past to grade, so the history box takes a dash and neutral
    // colours. The history score still goes into the job security sum below.
    if (gs.initialSeason < gs.curSeason) {
        paintGrade("histGrade", "histGradeBg", officeGrade(scores.history, GradeKind::History));
    } else {
        auto* hist = outlet<Label>("histGrade");
        hist->text = "-";
        hist->textColor = Color::named("CustomBlack");
        outlet<View>("histGradeBg")->backgroundColor = Color::named("CustomThemeLightGray");
    }
    // The job's colours run the other way round: the strong one behind, the light one in front.
    const OfficeGrade job = officeGrade(scores.season + scores.history, GradeKind::JobSecurity);
    const Color front = light ? Color::named(job.lightColour) : Color::white();
    auto* jobLine = outlet<Label>("jobSecurity");
    jobLine->text = "JOB SECURITY: " + job.text;
    jobLine->backgroundColor = Color::named(job.colour);
    jobLine->textColor = front;
    auto* status = outlet<Label>("jobSecurityStatus");
    status->text = job.text;
    status->textColor = front;
    outlet<View>("jobSecurityBg")->backgroundColor = Color::named(job.colour);

    // One verdict drives both the tint and the wording, so they cannot disagree.
    const bool onTrack =
        ownerGoalOnTrack(r.ownerExpectRank, r.ovrPower, r.playoffStatus, r.seeding);
    outlet<ImageView>("playoffStatImage")->tintColor =
        Color::named(onTrack ? "RatDarkGreen" : "RatDarkRed");
    outlet<Label>("playoffStat")->text = onTrack ? "ON TRACK" : "MISSING";
    outlet<Label>("playoffStatGoal")->text =
        "(" + upperCase(ownerExpectText(r.ownerExpectRank)) + ")";
}

// Leaves by one of three ways: no head coach gives dashes and a notice, a head coach without any
// skill sheet gives dashes alone, and otherwise the labels are filled from his styles.
void MyTeamOfficeVC::refreshSchemes() {
    static const std::array<const char*, 20> schemeLabels{
        "schemeRB",       "schemePlaycall", "schemeBlitz",   "schemeOff",      "schemeOffDesc",
        "schemeOffAlign", "schemeOffQB",    "schemeOffRB",   "schemeOffWR",    "schemeOffTE",
        "schemeOffOL",    "schemeDef",      "schemeDefDesc", "schemeDefAlign", "schemeDefDT",
        "schemeDefDE",    "schemeDefOLB",   "schemeDefMLB",  "schemeDefCB",    "schemeDefS"};
    const auto blank = [&](bool awaiting) {
        // The dashes are written first because the two description labels are in this list too;
        // the notice then replaces theirs.
        for (const char* name : schemeLabels) outlet<Label>(name)->text = "-";
        if (!awaiting) return;
        outlet<Label>("schemeOffDesc")->text = "Awaiting Appointment of Head Coach";
        outlet<Label>("schemeDefDesc")->text = "Awaiting Appointment of Head Coach";
    };
    const std::vector<StaffNew> coaches = holders("Head Coach");
    if (coaches.empty()) return blank(true);
    const StaffNew& hc = coaches.front();
    // A sheet from any season is enough here, unlike the star summaries, which accept only this
    // season's.
    if (store().count<StaffSkill>(field(&StaffSkill::staffIden) == hc.iden) == 0)
        return blank(false);

    outlet<Label>("schemeRB")->text = hc.rbStyle;
    outlet<Label>("schemePlaycall")->text = hc.fourthStyle;
    outlet<Label>("schemeBlitz")->text = hc.blitzStyle;
    outlet<Label>("schemeOff")->text = hc.offStyle;
    // A style the tables do not know (a hand-edited coach) shows "-" for its description and
    // counts.
    const bool offKnown = knownStyle(offSchemeList, hc.offStyle);
    // Offence and defence are tested apart, so one unknown style does not blank the other side's
    // counts.
    const bool defKnown = knownStyle(defSchemeList, hc.defStyle);
    outlet<Label>("schemeOffDesc")->text = std::string(offSchemeDesc(hc.offStyle));
    // The offensive line is always given as 5, even for an unknown style. For the other positions
    // the table is asked only once the style is known.
    for (const char* p : offCountPositions)
        outlet<Label>(std::string("schemeOff") + p)->text =
            std::string(p) == "OL" ? "5"
            : offKnown             ? std::to_string(starterCountsByStyle(hc.offStyle, p))
                                   : "-";
    outlet<Label>("schemeDef")->text = hc.defStyle;
    outlet<Label>("schemeDefDesc")->text = std::string(defSchemeDesc(hc.defStyle));
    for (const char* p : defCountPositions)
        outlet<Label>(std::string("schemeDef") + p)->text =
            defKnown ? std::to_string(starterCountsByStyle(hc.defStyle, p)) : "-";

    // The member pointer picks which style to compare, so one lambda serves both coordinators.
    // Only the first holder of the role is compared, and a vacancy is reported instead of a
    // mismatch.
    const auto align = [&](const char* label, const char* role, const char* vacancy,
                           std::string StaffNew::*style) {
        auto* text = outlet<Label>(label);
        const std::vector<StaffNew> coord = holders(role);
        if (coord.empty()) {
            text->text = vacancy;
            text->textColor = Color::named("RatDarkRed");
            return;
        }
        const bool aligned = coord.front().*style == hc.*style;
        text->text = aligned ? "COACHES ALIGNED" : "COACHES MISALIGNED";
        text->textColor = Color::named(aligned ? "RatDarkGreen" : "RatDarkRed");
    };
    align("schemeOffAlign", "Off Co-ord", "OC VACANCY", &StaffNew::offStyle);
    align("schemeDefAlign", "Def Co-ord", "DC VACANCY", &StaffNew::defStyle);
}

// Shows the goal being tried out, not the recorded one: goalsUp and goalsDown change eRank and
// call only this, because a full refresh would read the old goal back.
void MyTeamOfficeVC::refreshGoalPanel() {
    const GameState& gs = gameState();
    outlet<Label>("curGoal")->text = upperCase(ownerExpectText(eRank));
    // The budget is derived from the tried goal, so it moves with each step, while the budget
    // labels outside the panel keep the recorded amount until the goal is set.
    const Int budget = ownerStaffBudget(eRank);
    // Uses the costs of the last refreshStaffSummaries; stepping the goal does not count them
    // again.
    const Int cost = coachCost + scoutCost + physioCost;
    if (gs.staffCapOn) {
        outlet<Label>("curGoalBudget")->text = " STAFF BUDGET: $" + money(budget) + "M";
        outlet<Label>("goalRemCost")->text = "$" + money(budget - cost) + "M";
    } else {
        outlet<Label>("curGoalBudget")->text = " STAFF BUDGET: ∞";
        outlet<Label>("goalRemCost")->text = "∞";
    }
    outlet<Label>("goalCurCost")->text = "$" + money(cost) + "M";
    outlet<Label>("minGoal")->text = "OWNER MINIMUM: " + upperCase(ownerExpectText(minRank));
    // Counts people with contract length left rather than roles, so retiring staff are included as
    // long as their contract runs.
    const Int contracted = store().count<StaffNew>(field(&StaffNew::team) == gs.userTeam.name &&
                                                   field(&StaffNew::length) > 0);
    outlet<Label>("goalRoles")->text = std::to_string(contracted) + " / 9";
}

}  // namespace ostrel
