// The one row of the trade screens: a player or a draft pick offered or asked for (the item
// prototype: position, name, age and rating, cap figure, trade value and a face or pick mark),
// or a whole offer (the offer prototype: its state, both clubs, and up to two assets of each
// club with a face or pick mark). Every configure step sets every outlet of its prototype, so a
// reused row keeps nothing of the row it showed before. The roster's list of the user's picks
// has a prototype of its own with only the pick's three texts.
#pragma once

#include <array>

#include "records/draft_pick.h"
#include "records/offer.h"
#include "records/players.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"
#include "ui/look/face_stack.h"

namespace ostrel {

class TradeCellVC : public TableViewCell {
  public:
    enum class Prototype { Item, Offer, RosterPick };
    explicit TradeCellVC(Prototype prototype = Prototype::Item);

    // A player of the offer on the screen (`selectedOffer`), valued for its offering club.
    void configureTradePlayer(const PlayerNew& player, int row);
    void configureTradePick(const DraftPickNew& pick, int row);
    void configureOffer(const OfferNew& offer, int row);
    // One of the user's picks on the roster: its draft's season, round and number (or where in
    // the round it is likely to fall) and the club it came from. Shaded by season, so all picks
    // of one draft share a colour.
    void configureRosterPick(const DraftPickNew& pick);

    // Item rows.
    Label* labelOne = nullptr;
    Label* labelTwoHead = nullptr;
    Label* labelTwoSub = nullptr;
    Label* labelThreeHead = nullptr;
    Label* labelThreeSub = nullptr;
    Label* labelValue = nullptr;
    FaceStack* playerFace = nullptr;

    // Offer rows: the header, then per club its name and two asset slots.
    ImageView* tradeArrow = nullptr;
    Label* tradeTime = nullptr;
    ImageView* tradeStatus = nullptr;
    Label* temRec = nullptr;
    Label* temOff = nullptr;
    struct Slot {
        Label* name = nullptr;
        Label* sub = nullptr;
        FaceStack* face = nullptr;
    };
    std::array<Slot, 2> recSlots{};
    std::array<Slot, 2> offSlots{};

  private:
    void buildItem();
    void buildOffer();
    void buildRosterPick();
};

// The expiry of an open offer made in `offerWeek`: "Expires in 2 weeks", "Expires in 1 week",
// "Expires this week" (every open offer ends when week 9 comes; an off-season one with the
// pick on the clock).
std::string offerExpiryText(Int offerWeek, Int curWeek);

}  // namespace ostrel
