/*
 * Builds and fills one-line rows for roles, contract years, staff seasons and injuries. The
 * constructor creates the labels of one prototype only and leaves the other outlets null, so a
 * cell may only be passed to the configure methods of its own prototype. Each offer method works
 * out one year's pay, adds it to what the user's club has already committed to that year, and
 * hands pay and remaining cap room to showOfferYear. They differ in whether the player's present
 * contract is left out of the commitments or kept in, which decides whether his pay is counted
 * once.
 */
#include "ui/cells/player_cell_vc.h"

#include <algorithm>
#include <array>

#include "league/season_label.h"
#include "records/game_state.h"
#include "records/team.h"
#include "store/projected_reads.h"
#include "ui/look/cell_layout.h"
#include "ui/look/list_texts.h"

namespace ostrel {
namespace {

// What the user's club has committed to year `year` of its contracts, without `without` when
// given. Players whose lists do not reach that year count nothing.
Int committedToYear(int year, const std::string& without = {}) {
    // Year 0 is the current season, so a contract counts only while its length is greater than the
    // year: one with 2 years left counts in years 0 and 1.
    auto q =
        field(&PlayerNew::length) > year && field(&PlayerNew::team) == gameState().userTeam.name;
    if (!without.empty()) q = q && field(&PlayerNew::iden) != without;
    Int total = 0;
    const auto i = static_cast<std::size_t>(year);
    // Only salary and guarantee are asked for, so the loop must not read other fields of these
    // players.
    for (const PlayerNew& p : fetchProjected(q, {"salary", "guarantee"}))
        if (p.salary.size() > i && p.guarantee.size() > i) total += p.salary[i] + p.guarantee[i];
    return total;
}

// The cap that year once `committed` is paid: the current season adds the carried-over room
// and takes the dead money off.
Int capRoom(int year, Int committed) {
    // For example, a cap of 200 with 10 carried over, 150 committed and 5 of dead money leaves 55.
    // Later years are measured against the present cap amount, with neither adjustment.
    const GameState& s = gameState();
    if (year >= 1) return s.salaryCapAmount - committed;
    const TeamNew club = teamNamed(s.userTeam.name);
    return s.salaryCapAmount + club.capCarry - committed - club.deadCap;
}

// One year of an offered contract: the years he has left come first and are kept as they are,
// the offered plan follows them.
struct YearPay {
    // kept marks a year of the running contract; the callers use it to decide how the year counts
    // against the cap.
    Int salary = 0, bonus = 0;
    bool kept = false;
    Int total() const { return salary + bonus; }
};

// With 2 years left and 3 offered, years 0 and 1 come from his own lists, and years 2 to 4 read
// entries 0 to 2 of the offered plan.
YearPay keptOrOfferedYear(const PlayerNew& player, Int offerSalary, Int offerBonus, Int years,
                          std::string_view kind, double option, int year) {
    // A negative length counts as 0, so the offset into the plan stays right.
    const int running = static_cast<int>(std::max<Int>(player.length, 0));
    if (year < running)
        return {yearEntry(player.salary, year), yearEntry(player.guarantee, year), true};
    const PaymentSchedule plan =
        playerContractSchedule(player, offerSalary, offerBonus, years, kind, option);
    return {yearEntry(plan.salary, year - running), yearEntry(plan.bonus, year - running), false};
}

// Takes the addresses of the outlets, so that one table both creates the labels and stores them in
// the cell. The labels grow alike and are right-aligned; the constructor changes the alignment
// where a column needs another.
void addLabels(View& cell, std::initializer_list<std::pair<Label**, const char*>> outlets,
               double size) {
    for (auto [outlet, name] : outlets) {
        *outlet = cellLabel(cell, name, size, false, "right");
        (*outlet)->layout().grow = 1;
    }
}

}  // namespace

PlayerCellVC::PlayerCellVC(Prototype prototype) {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().padding = Insets::symmetric(4, 10);
    layout().spacing = 6;
    switch (prototype) {
        case Prototype::ContractYear:
            setReuseIdentifier("contractCell");
            addLabels(*this,
                      {{&contractYr, "contractYr"},
                       {&salary, "salary"},
                       {&guarantee, "guarantee"},
                       {&capHit, "capHit"},
                       {&capSpace, "capSpace"}},
                      13);
            contractYr->alignment = "left";
            break;
        case Prototype::StaffSeason:
            setReuseIdentifier("gameCell");
            addLabels(*this,
                      {{&staffYear, "staffYear"},
                       {&staffTeam, "staffTeam"},
                       {&staffRecord, "staffRecord"},
                       {&staffRank, "staffRank"}},
                      13);
            staffYear->alignment = "left";
            break;
        case Prototype::Role:
            setReuseIdentifier("roleCell");
            roleLabel = cellLabel(*this, "roleLabel", 15, false);
            roleLabel->layout().grow = 1;
            break;
        case Prototype::Injury:
            setReuseIdentifier("injuryHistCell");
            addLabels(*this,
                      {{&injDate, "injDate"}, {&injType, "injType"}, {&injLength, "injLength"}},
                      13);
            injDate->alignment = "left";
            injType->alignment = "center";
            break;
    }
}

// The shade is shifted by one row against the staff season rows, which pass the row as it is.
void PlayerCellVC::configureRoleRow(const std::string& role, int row) {
    roleLabel->text = role;
    backgroundColor = rowShade(row + 1);
}

// Fills all the columns except the cap space, which only the offer rows write, through
// showOfferYear.
void PlayerCellVC::configureContractYearAmounts(Int yearSalary, Int yearGuarantee, int year) {
    contractYr->text = sznYearLabelShort(gameState().curSeason + year);
    salary->text = contractMoney(yearSalary);
    guarantee->text = contractMoney(yearGuarantee);
    capHit->text = contractMoney(yearSalary + yearGuarantee);
}

void PlayerCellVC::configurePlayerContractYear(const PlayerNew& player, int year) {
    configureContractYearAmounts(yearEntry(player.salary, year), yearEntry(player.guarantee, year),
                                 year);
}

void PlayerCellVC::configureStaffContractYear(const StaffNew& staff, int year) {
    configureContractYearAmounts(yearEntry(staff.salary, year), yearEntry(staff.guarantee, year),
                                 year);
}

void PlayerCellVC::showOfferYear(int year, Int yearSalary, Int bonus, Int space) {
    configureContractYearAmounts(yearSalary, bonus, year);
    showMoneyRoom(*capSpace, space);
}

void PlayerCellVC::configureNewContractYear(const PlayerNew& player, Int offerSalary,
                                            Int offerBonus, Int years, int year, double option) {
    const YearPay pay =
        keptOrOfferedYear(player, offerSalary, offerBonus, years, "New", option, year);
    // A new signing's salary counts this season only for the weeks still to be paid; the row
    // shows it whole. Years he keeps join the club with him.
    const Int counted =
        year == 0 && !pay.kept ? pay.bonus + pay.salary * salaryShareLeft() / 100 : pay.total();
    // The player is left out of the commitments, so one who is already with the club is not
    // counted twice.
    showOfferYear(year, pay.salary, pay.bonus,
                  capRoom(year, counted + committedToYear(year, player.iden)));
}

void PlayerCellVC::configureExtensionYear(const PlayerNew& player, Int offerSalary, Int offerBonus,
                                          Int years, int year, double option) {
    const YearPay pay =
        keptOrOfferedYear(player, offerSalary, offerBonus, years, "Extend", option, year);
    // A year of his running contract is already among the club's commitments.
    const Int committed = committedToYear(year) + (pay.kept ? 0 : pay.total());
    showOfferYear(year, pay.salary, pay.bonus, capRoom(year, committed));
}

// The plan takes the place of the running contract from the current season on, so the year indexes
// it directly and his old pay is left out of the commitments.
void PlayerCellVC::configureRestructureYear(const PlayerNew& player, int option, int year) {
    const PaymentSchedule plan =
        playerContractSchedule(player, 0, 0, 0, "Restructure", static_cast<double>(option));
    const Int s = yearEntry(plan.salary, year);
    const Int b = yearEntry(plan.bonus, year);
    showOfferYear(year, s, b, capRoom(year, committedToYear(year, player.iden) + s + b));
}

// The row shows the first entry of the tag whichever year is asked for; the year affects only the
// season label and the cap room. Both lists of the tag must hold at least one entry.
void PlayerCellVC::configureFranchiseTagYear(const PlayerNew& player, int year) {
    const PaymentSchedule tag = franchiseTagContract(player);
    const Int s = tag.salary.front();
    const Int b = tag.bonus.front();
    showOfferYear(year, s, b, capRoom(year, committedToYear(year, player.iden) + s + b));
}

void PlayerCellVC::configureStaffSeason(const StaffSeason& season, int row) {
    staffYear->text = sznYearLabelShort(season.season);
    // A club listed more than once is named once, at its first place: A, B, A becomes "A,B".
    std::vector<std::string> clubs;
    for (const std::string& club : season.team)
        if (std::find(clubs.begin(), clubs.end(), club) == clubs.end()) clubs.push_back(club);
    std::string teams;
    for (const std::string& club : clubs) teams += (teams.empty() ? "" : ",") + club;
    staffTeam->text = clubs.empty() ? "-" : teams;
    // Wins, losses and ties, in that order, each with the playoffs added to the regular season.
    staffRecord->text = std::to_string(season.regWin + season.playoffWin) + " - " +
                        std::to_string(season.regLoss + season.playoffLoss) + " - " +
                        std::to_string(season.regTie + season.playoffTie);
    // A rank below 1 means there is none to show.
    staffRank->text = season.rank < 1 ? "-" : "#" + std::to_string(season.rank);
    backgroundColor = rowShade(row);
}

void PlayerCellVC::configureInjuryRow(const Injury& injury) {
    injDate->text = sznYearLabelShort(injury.season) + ": WK" + std::to_string(injury.week);
    injType->text = injury.type;
    // Lengths of 0 and 1 both take the singular.
    injLength->text = std::to_string(injury.length) + (injury.length < 2 ? " WK" : " WKS");
}

}  // namespace ostrel
