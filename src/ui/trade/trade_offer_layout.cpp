// The trade offer screen's views: the two clubs' panels, the meter with the offer button or
// the answer to a received offer, and the outcome and help panels over them.
#include "ui/cells/trade_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_item.h"
#include "ui/kit/progress_view.h"
#include "ui/look/cell_layout.h"
#include "ui/look/screen_parts.h"
#include "ui/trade/trade_offer_vc.h"

namespace ostrel {
namespace {

constexpr const char* tradeHelpText =
    "Add players and draft picks to either side with the + buttons; tap an item to look at it "
    "or take it out. The bar shows how keen the other club is: when it is full, MAKE TRADE "
    "carries the trade out. The other club must have the cap space for what it takes on.";

void teamPanel(View& parent, const std::string& prefix, TradeOfferVC& screen,
               void (TradeOfferVC::*add)()) {
    View* panel = cellStack(parent, prefix + "Panel", Axis::Vertical);
    panel->layout().align = "stretch";
    panel->layout().grow = 1;
    panel->layout().spacing = 2;
    View* head = cellStack(*panel, prefix + "Head", Axis::Horizontal);
    Label* name = cellLabel(*head, prefix + "Name", 15, true);
    name->layout().grow = 1;
    cellLabel(*head, prefix + "Value", 15, true, "right");
    Button* plus = head->add<Button>(prefix + "AddView");
    plus->symbol = "plus.circle.fill";
    plus->layout().width = plus->layout().height = 28;
    plus->onTap = [&screen, add] { (screen.*add)(); };
    cellLabel(*panel, prefix + "Cap", 11, false);
    Label* needs = cellLabel(*panel, prefix + "Needs", 11, false);
    needs->numberOfLines = 2;
    auto* table = panel->add<TableView>(prefix + "Table");
    table->layout().grow = 1;
    table->rowHeight = 58;
    table->registerCell<TradeCellVC>("tradeTem");
}

}  // namespace

void TradeOfferVC::loadView() {
    auto root = std::make_unique<View>();
    root->layout().axis = Axis::Overlay;
    root->backgroundColor = Color::named("CustomWhite");
    View* content = root->add<View>("tradeContent");
    content->layout().padding = Insets::symmetric(6, 8);
    content->layout().spacing = 6;
    teamPanel(*content, "tem1", *this, &TradeOfferVC::tem1Add);
    teamPanel(*content, "tem2", *this, &TradeOfferVC::tem2Add);

    auto* bar = content->add<ProgressView>("interestBar");
    bar->layout().height = 8;
    View* answer = cellStack(*content, "offerResponseView", Axis::Horizontal);
    answer->layout().spacing = 8;
    Button* decline = addActionButton(*answer, "declineOffer", "DECLINE", "ThemePrimary");
    decline->layout().grow = 1;
    decline->onTap = [this] { declineOfferAct(); };
    Button* counter = addActionButton(*answer, "counterOffer", "COUNTER", "ThemeOrange");
    counter->layout().grow = 1;
    counter->onTap = [this] { counterOfferAct(); };
    Button* offer = addActionButton(*content, "offerButton", "NOT INTERESTED", "ThemePrimary");
    offer->onTap = [this] { offerButtonAct(); };

    View* outcome = addOverlay(*root, "offerOutcomeView");
    Label* header = cellLabel(*outcome, "offerOutcomeHeader", 20, true, "center");
    header->textColor = Color::named("CustomBlack");
    Label* sub = cellLabel(*outcome, "offerOutcomeSub", 14, false, "center");
    sub->numberOfLines = 0;
    addActionButton(*outcome, "anotherOffer", "MAKE ANOTHER OFFER", "ThemeGreen")->onTap =
        [this] { makeAnotherOffer(); };

    View* help = addOverlay(*root, "tradeHelpView");
    Label* text = cellLabel(*help, "tradeHelpText", 14, false);
    text->numberOfLines = 0;
    text->text = tradeHelpText;
    addActionButton(*help, "tradeHelpClose", "CLOSE", "ThemePrimary")->onTap = [this] {
        tradeHelpClose();
    };
    setView(std::move(root));

    navigationItem().title = "TRADE OFFER";
    Button* question = navigationItem().addRightButton("tradeHelp");
    question->symbol = "questionmark.circle";
    question->onTap = [this] { tradeHelp(); };
}

}  // namespace ostrel
