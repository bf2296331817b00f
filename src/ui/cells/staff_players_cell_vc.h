// The one list cell of players, staff members, draft picks, competing offers, position summaries
// and contract years. A screen's table registers the prototype its rows need and calls one
// configure method per row with the record and the row's index; each method writes the outlets
// named for its row and leaves the others as they were (cells are reused).
#pragma once

#include <string>
#include <vector>

#include "records/draft_pick.h"
#include "records/players.h"
#include "records/staff.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"
#include "ui/look/face_stack.h"

namespace ostrel {

// A club's strength at a position: its starters and its depth, on the rating scale.
struct PositionDepth {
    double starters = 0;
    double depth = 0;
};
PositionDepth positionDepthRating(const std::string& position, const std::string& teamCode);

class StaffPlayersCellVC : public TableViewCell, public PlayerFaceOutlets {
  public:
    // Which outlets a prototype holds: a person (player, staff member or draft pick), a person
    // with his potential tier (the minicamp review), a position summary, a competing offer, or a
    // contract year.
    enum class Prototype { Person, Minicamp, Position, Offer, ContractYear };
    explicit StaffPlayersCellVC(Prototype prototype = Prototype::Person);

    // Player rows: modes "General", "GeneralUnwind", "Summary", "Award", "AwardTop",
    // "Contract", "ContractOffer", "ContractOutcome", "Status".
    void configurePlayerCell(const PlayerNew& player, const std::string& mode, int row);
    // Staff rows: modes "Summary", "General", "Award".
    void configureStaffCell(const StaffNew& staff, const std::string& mode, int row);
    void configureDraftPickCell(const DraftPickNew& pick, int row);
    void configurePositionCell(const std::string& position, int row);
    void configureOfferCell(const PlayerOffer& offer);
    // The year rows of a staff contract: a new one, the current one with an extension, and the
    // current one restructured by an option of 0, 1 or 2.
    void configureStaffNewContractYear(const StaffNew& staff, Int salary, Int bonus, Int length,
                                       int year, double shape);
    void configureStaffExtendYear(const StaffNew& staff, Int salary, Int bonus, Int length,
                                  int year, double shape);
    void configureStaffRestructureYear(const StaffNew& staff, int option, int year);
    void configureMinicampRow(const PlayerNew& player, int row);

    // Person.
    View* playerWholeBg = nullptr;
    View* playerPosBg = nullptr;
    Label* playerPosLabel = nullptr;
    Label* playerNumLabel = nullptr;
    Label* playerNameLabel = nullptr;
    Label* playerMainSubLabel = nullptr;
    Label* playerSecHeadLabel = nullptr;
    Label* playerSecSubLabel = nullptr;
    Label* playerRatingLabel = nullptr;
    Label* playerRatingImprovLabel = nullptr;
    ImageView* playerRatingCircle = nullptr;
    ImageView* playerDevSpdA = nullptr;
    ImageView* playerDevSpdB = nullptr;
    ImageView* playerDevSpdC = nullptr;
    View* playerInjBg = nullptr;
    ImageView* playerInjCircle = nullptr;
    Label* playerInjLen = nullptr;
    Label* ovrPickLabel = nullptr;
    // Minicamp.
    View* potRatingStatementBg = nullptr;
    Label* potRatingStatement = nullptr;
    // Position summary (with playerPosLabel).
    ImageView* startersCircle = nullptr;
    Label* startersRat = nullptr;
    Label* startersRank = nullptr;
    ImageView* depthCircle = nullptr;
    Label* depthRat = nullptr;
    Label* depthRank = nullptr;
    Label* injNum = nullptr;
    Label* irNum = nullptr;
    Label* suspendNum = nullptr;
    // Competing offer.
    View* offerBg = nullptr;
    ImageView* tmCircleImg = nullptr;
    Label* tmCircleName = nullptr;
    Label* offSal = nullptr;
    Label* offGuar = nullptr;
    Label* offTot = nullptr;
    Label* offYrs = nullptr;
    // Contract year.
    Label* contractYr = nullptr;
    Label* salary = nullptr;
    Label* guarantee = nullptr;
    Label* capHit = nullptr;
    Label* capSpace = nullptr;

  private:
    void buildPerson(bool withPotential);
    void buildPosition();
    void buildOffer();
    void buildContractYear();
    // The year rows share the budget room: the budget less the others' cost and this cost.
    void showContractYear(int year, Int salary, Int bonus, Int thisCost, bool restructure,
                          const StaffNew& staff);
};

}  // namespace ostrel
