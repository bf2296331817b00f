// The small one-line rows about a player or a staff member: a staff role, a year of a contract
// (running, offered, extended, restructured, tagged or being edited, the offers with the user
// club's cap space of that season), a season of a staff member's career and an injury. Beside
// it, the pay of a franchise tag, which the contract talks quote as well.
#pragma once

#include "players/player_contracts.h"
#include "records/players.h"
#include "records/staff.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class PlayerCellVC : public TableViewCell {
  public:
    // "contractCell" (contract and offer years), "gameCell" (staff seasons), "roleCell" and
    // "injuryHistCell".
    enum class Prototype { ContractYear, StaffSeason, Role, Injury };
    explicit PlayerCellVC(Prototype prototype = Prototype::ContractYear);

    void configureRoleRow(const std::string& role, int row);
    // A year of the running contract: year 0 is the current season.
    void configurePlayerContractYear(const PlayerNew& player, int year);
    void configureStaffContractYear(const StaffNew& staff, int year);
    // A year of an offer, with the user club's cap space that season once it is signed: the
    // years he has left come first as they are, the offered years after them.
    void configureNewContractYear(const PlayerNew& player, Int salary, Int bonus, Int years,
                                  int year, double option);
    void configureExtensionYear(const PlayerNew& player, Int salary, Int bonus, Int years, int year,
                                double option);
    void configureRestructureYear(const PlayerNew& player, int option, int year);
    void configureFranchiseTagYear(const PlayerNew& player, int year);
    void configureStaffSeason(const StaffSeason& season, int row);
    void configureContractYearAmounts(Int salary, Int guarantee, int year);
    void configureInjuryRow(const Injury& injury);

    // Contract years.
    Label* contractYr = nullptr;
    Label* salary = nullptr;
    Label* guarantee = nullptr;
    Label* capHit = nullptr;
    Label* capSpace = nullptr;
    // Role row.
    Label* roleLabel = nullptr;
    // Staff season.
    Label* staffYear = nullptr;
    Label* staffTeam = nullptr;
    Label* staffRecord = nullptr;
    Label* staffRank = nullptr;
    // Injury.
    Label* injDate = nullptr;
    Label* injType = nullptr;
    Label* injLength = nullptr;

  private:
    void showOfferYear(int year, Int yearSalary, Int bonus, Int space);
};

}  // namespace ostrel
