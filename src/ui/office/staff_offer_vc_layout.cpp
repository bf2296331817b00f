// The contract talks' views: the header, the mode tabs, the offer and restructure panels with
// their steppers and choices, the year table, and the answer panel laid over all of it.
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/office/staff_look.h"
#include "ui/office/staff_offer_vc.h"

namespace ostrel {
namespace {

constexpr double talksFaceSide = 72;

}  // namespace

void StaffOfferVC::loadView() {
    auto root = std::make_unique<View>();
    View& content = addContent(*root);
    addStaffHeader(content, talksFaceSide, false);

    addModeTabs(content,
                {{"newCont", "NEW CONTRACT"}, {"extCont", "EXTEND"}, {"restruct", "RESTRUCTURE"}});
    addTermsPanels(content);
    addSubmitRow(content);
    addYearTable(content, {"SEASON", "SALARY", "BONUS", "TOTAL", "BUDGET"}, [] {
        return std::make_unique<StaffPlayersCellVC>(StaffPlayersCellVC::Prototype::ContractYear);
    });

    // The answer, over the offer.
    addAnswerPanel(*root, "");

    setView(std::move(root));
}

}  // namespace ostrel
