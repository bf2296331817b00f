/*
 * Fills three kinds of trade row: a single player or pick with its value, a whole offer with two
 * clubs side by side, and a pick in a roster list. The constructor builds the views for one
 * prototype, and the configure methods write into the outlets that prototype created; the others
 * stay null. Cells are reused, and a face stack may show a player in one row and a pick symbol in
 * the next, so the helpers that draw one also undo what the other left behind.
 */
#include "ui/cells/trade_cell_vc.h"

#include <algorithm>
#include <limits>

#include "league/contract_cap_split.h"
#include "league/season_label.h"
#include "league/trade_values.h"
#include "players/player_trade_value.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/look/cell_layout.h"
#include "ui/look/club_shirt.h"
#include "ui/look/list_texts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

constexpr const char* pickSymbol = "person.crop.circle.badge.plus";
// The number of a pick of this season's draft is final once the off-season reaches the draft.
constexpr Int draftStage = 6;

// Both pick rows ask here, so the trade list and the roster list agree on which numbers are final.
bool pickNumberFinal(const DraftPickNew& pick) {
    const GameState& s = gameState();
    return s.curPreSeasonWeek <= draftStage && s.curWeek == 0 && pick.season == s.curSeason;
}

// Two or more drafts ahead a pick's number means little: the roster says only where in its
// round it is likely to fall.
struct PickBand {
    // Inclusive upper bound; the lower one is the bound of the band before it.
    Int lastPick;
    const char* text;
};
// The bounds must rise, since the first band that fits wins: 9 is early, 10 and 22 are mid, 23 is
// late.
constexpr PickBand pickBands[] = {
    {9, " (Early Pick)"},
    {22, " (Mid Pick)"},
    {std::numeric_limits<Int>::max(), " (Late Pick)"},
};

std::string pickBandText(Int pickNum) {
    for (const PickBand& band : pickBands)
        if (pickNum <= band.lastPick) return band.text;
    // The last band accepts every number, so no pick gets here; the line completes the function.
    return "";
}

// A pick in place of a face: no face or shirt, the pick mark in the club's colour.
void showPickMark(FaceStack& face, const TeamNew& club) {
    // Clearing comes first, so that the symbol set on the glasses layer below is the last thing
    // written there.
    clearPlayerFace(face);
    for (FaceLayer* layer :
         {face.shirtBase(), face.shirtShadow(), face.neckBase(), face.neckShadow()})
        layer->hidden = true;
    // Part 7 is the glasses layer. showPlayerFace and clearSlot reset the tint it gets here.
    FaceLayer* glasses = face.parts()[7];
    glasses->setSymbol(pickSymbol);
    glasses->tintColor = uiColor(club.primaryColor());
}

// Reverses showPickMark before drawing: without this the shirt and neck would stay hidden and the
// glasses would keep a club's colour when the stack showed a pick before.
void showPlayerFace(FaceStack& face, const PlayerNew& player) {
    for (FaceLayer* layer :
         {face.shirtBase(), face.shirtShadow(), face.neckBase(), face.neckShadow()})
        layer->hidden = false;
    face.parts()[7]->tintColor.reset();
    face.showAppearance(player.appearance, 8);
    dressInClub(face, clubNamed(player.team));
}

// Leaves the slot blank, which is also its final state when a club gives fewer assets than there
// are slots.
void clearSlot(TradeCellVC::Slot& slot) {
    slot.name->text.clear();
    slot.sub->text.clear();
    clearPlayerFace(*slot.face);
    slot.face->parts()[7]->tintColor.reset();
}

// The count is unsigned, so callers subtract only after checking that something is left over; 1
// gives "+ 1 other" and 2 gives "+ 2 others".
std::string othersText(std::size_t left) {
    return "+ " + std::to_string(left) + (left == 1 ? " other" : " others");
}

// One club's two slots: players before picks, a "+ n others" in place of the line under the
// name when the slot stands for more than itself.
void fillSide(std::array<TradeCellVC::Slot, 2>& slots, const RecordList<PlayerNew>& players,
              const RecordList<DraftPickNew>& picks, const TeamNew& club) {
    // Identifiers without a record in the store are dropped here, so the slots and the "others"
    // counts cover only the records found.
    std::vector<PlayerNew> people;
    for (const std::string& iden : players.idens())
        if (auto p = store().find<PlayerNew>(iden)) people.push_back(*p);
    std::vector<DraftPickNew> marks;
    for (const std::string& iden : picks.idens())
        if (auto p = store().find<DraftPickNew>(iden)) marks.push_back(*p);

    auto showPlayer = [](TradeCellVC::Slot& slot, const PlayerNew& p) {
        slot.name->text = p.basePosition + ". " + p.forename + " " + p.surname;
        slot.sub->text =
            "AGE: " + std::to_string(p.age) + ", OVR: " + std::to_string(p.curRatingOVR);
        showPlayerFace(*slot.face, p);
    };
    // Colours the mark with the club whose side is being filled, not with the club the pick first
    // belonged to.
    auto showPick = [&club](TradeCellVC::Slot& slot, const DraftPickNew& p) {
        slot.name->text = "Round " + std::to_string(p.round) + " - " + std::to_string(p.season);
        slot.sub->text = "PICK " + std::to_string(p.pickNum);
        showPickMark(*slot.face, club);
    };
    // Both slots are emptied first because the branches below may fill only one or none of them.
    for (auto& slot : slots) clearSlot(slot);
    const std::size_t np = people.size(), nk = marks.size();
    // Picks alone use both slots. With 3 picks the second slot shows the second pick and "+ 1
    // other" in place of its number.
    if (np == 0) {
        if (nk >= 1) showPick(slots[0], marks[0]);
        if (nk >= 2) showPick(slots[1], marks[1]);
        if (nk >= 3) slots[1].sub->text = othersText(nk - 2);
        return;
    }
    showPlayer(slots[0], people[0]);
    // Players alone work the same way: 4 players show the first two, the second with "+ 2 others".
    if (nk == 0) {
        if (np >= 2) showPlayer(slots[1], people[1]);
        if (np >= 3) slots[1].sub->text = othersText(np - 2);
        return;
    }
    // With both kinds present each gets one slot and counts its own remainder. Three players and
    // two picks give the first player with "+ 2 others" and the first pick with "+ 1 other". The
    // texts are replaced after showPlayer and showPick, which would overwrite them.
    if (np >= 2) slots[0].sub->text = othersText(np - 1);
    showPick(slots[1], marks[0]);
    if (nk >= 2) slots[1].sub->text = othersText(nk - 1);
}

}  // namespace

std::string offerExpiryText(Int offerWeek, Int curWeek) {
    // An off-season offer (one for the pick on the clock) ends with the next pick.
    if (curWeek <= 0) return "Expires this week";
    // An offer of week 3 has 2 weeks left in week 3, 1 in week 4 and none in week 5.
    Int left = offerWeek + 2 - curWeek;
    // Every open offer ends when week 9 comes.
    if (curWeek == 7) left = std::min<Int>(left, 1);
    if (curWeek >= 8) left = std::min<Int>(left, 0);
    if (left <= 0) return "Expires this week";
    return "Expires in " + std::to_string(left) + (left == 1 ? " week" : " weeks");
}

TradeCellVC::TradeCellVC(Prototype prototype) {
    layout().axis = Axis::Horizontal;
    switch (prototype) {
        case Prototype::Item:
            buildItem();
            break;
        case Prototype::Offer:
            buildOffer();
            break;
        case Prototype::RosterPick:
            buildRosterPick();
            break;
    }
}

// Serves both configureTradePlayer and configureTradePick, which write the same outlets. The names
// column grows into what the fixed columns of 34, 70 and 52 and the face leave.
void TradeCellVC::buildItem() {
    View* row = cellStack(*this, "tradeItemRow", Axis::Horizontal);
    row->layout().grow = 1;
    row->layout().padding = Insets::symmetric(4, 8);
    row->layout().spacing = 6;
    labelOne = cellLabel(*row, "labelOne", 13, true, "center");
    // Wide enough for the widest position, "MLB".
    labelOne->layout().width = 34;
    playerFace = row->add<FaceStack>("playerFace", "player", 40, 48, true);
    View* names = cellStack(*row, "tradeItemNames", Axis::Vertical);
    names->layout().align = "stretch";
    names->layout().grow = 1;
    labelTwoHead = cellLabel(*names, "labelTwoHead", 14, true);
    labelTwoHead->textColor = Color::named("CustomBlack");
    labelTwoHead->numberOfLines = 2;
    labelTwoHead->minimumScaleFactor = kNameMinimumScale;
    labelTwoSub = cellLabel(*names, "labelTwoSub", 11, false);
    View* money = cellStack(*row, "tradeItemMoney", Axis::Vertical);
    money->layout().width = 70;
    money->layout().align = "stretch";
    labelThreeHead = cellLabel(*money, "labelThreeHead", 12, true, "right");
    labelThreeHead->numberOfLines = 2;
    labelThreeSub = cellLabel(*money, "labelThreeSub", 10, false, "right");
    labelValue = cellLabel(*row, "labelValue", 14, true, "right");
    labelValue->layout().width = 52;
}

void TradeCellVC::buildOffer() {
    View* whole = cellStack(*this, "tradeOfferRow", Axis::Vertical);
    whole->layout().grow = 1;
    whole->layout().align = "stretch";
    whole->layout().padding = Insets::symmetric(4, 8);
    whole->layout().spacing = 2;
    View* header = cellStack(*whole, "tradeHeader", Axis::Horizontal);
    header->layout().spacing = 4;
    tradeStatus = squareImage(*header, "tradeStatus", 10);
    // The dot is set once; configureOffer changes only its tint, while the arrow is set or cleared
    // for each row.
    tradeStatus->setSymbol("circle.fill");
    tradeTime = cellLabel(*header, "tradeTime", 11, true);
    tradeTime->layout().grow = 1;
    tradeArrow = squareImage(*header, "tradeArrow", 16);
    View* sides = cellStack(*whole, "tradeSides", Axis::Horizontal);
    sides->layout().align = "start";
    sides->layout().spacing = 6;
    // Builds one club's column. The club label and the slots come in by reference, so the same
    // code fills the members of either side, and the prefix keeps the view names of the two sides
    // apart.
    auto side = [&](const std::string& prefix, Label*& club, std::array<Slot, 2>& slots) {
        View* column = cellStack(*sides, prefix + "Side", Axis::Vertical);
        column->layout().grow = 1;
        column->layout().align = "stretch";
        club = cellLabel(*column, prefix, 12, true);
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i + 1);
            View* asset = cellStack(*column, prefix + "Asset" + n, Axis::Horizontal);
            asset->layout().spacing = 4;
            // The loop fills face, name and sub of both slots; fillSide uses all three without a
            // null check.
            slots[i].face = asset->add<FaceStack>(prefix + "Face" + n, prefix + n, 30, 36, true);
            View* texts = cellStack(*asset, prefix + "Texts" + n, Axis::Vertical);
            texts->layout().grow = 1;
            texts->layout().align = "stretch";
            slots[i].name = cellLabel(*texts, prefix + "Name" + n, 11, true);
            slots[i].name->numberOfLines = 2;
            slots[i].name->minimumScaleFactor = kNameMinimumScale;
            slots[i].sub = cellLabel(*texts, prefix + "Sub" + n, 10, false);
        }
    };
    side("temRec", temRec, recSlots);
    side("temOff", temOff, offSlots);
}

// The season, the round with its number, and the club it came from, in one line each at a
// phone's width; a narrow screen wraps the middle text rather than cutting it.
void TradeCellVC::buildRosterPick() {
    View* row = cellStack(*this, "rosterPickRow", Axis::Horizontal);
    row->layout().grow = 1;
    row->layout().padding = Insets::symmetric(4, 12);
    row->layout().spacing = 8;
    labelOne = cellLabel(*row, "labelOne", 13, true, "center");
    labelOne->layout().width = 44;
    labelTwoHead = cellLabel(*row, "labelTwoHead", 14, true);
    labelTwoHead->textColor = Color::named("CustomBlack");
    labelTwoHead->layout().grow = 1;
    labelTwoHead->numberOfLines = 2;
    labelThreeHead = cellLabel(*row, "labelThreeHead", 12, true, "right");
    labelThreeHead->numberOfLines = 2;
}

// Needs the Item layout, and the selection must already hold the offer being shown: the value is
// worked out with that offer's club.
void TradeCellVC::configureTradePlayer(const PlayerNew& player, int row) {
    const GameState& s = gameState();
    const TeamNew offering = teamNamed(selection().selectedOffer.offerTeam);
    labelOne->text = player.basePosition;
    labelTwoHead->text = player.forename + " " + player.surname;
    const bool unscouted = s.curWeek == 0 && player.draftSeason == s.curSeason;
    labelTwoSub->text = std::to_string(player.age) + " YRS / OVR " +
                        (unscouted ? std::string("??") : std::to_string(player.curRatingOVR));
    const CapSplit split = contractCapSplit(player);
    // The two sides show different parts of the split: the user's own player the later part,
    // another club's player the part due.
    labelThreeHead->text = dollarsRounded(player.team == s.userTeam.name ? split.later : split.due);
    labelThreeSub->text = "CAP HIT";
    labelValue->text = tradeValueText(calcPlayerTradeValue(player, offering));
    showPlayerFace(*playerFace, player);
    backgroundColor = rowShade(row);
}

void TradeCellVC::configureTradePick(const DraftPickNew& pick, int row) {
    labelOne->text = "PK";
    labelTwoHead->text =
        "Round " + std::to_string(pick.round) + " - " + std::to_string(pick.season);
    labelTwoSub->text =
        "PICK " + std::to_string(pick.pickNum) + (pickNumberFinal(pick) ? "" : " (PROJ)");
    // Names the original club even when it still holds the pick; configureRosterPick leaves it
    // blank in that case.
    labelThreeHead->text = pick.origTeamNew().name;
    labelThreeSub->text = "FROM";
    labelValue->text = tradeValueText(pickTradeValue(pick));
    // Tinted for the current holder, while the text above names the original club.
    showPickMark(*playerFace, pick.curTeamNew());
    backgroundColor = rowShade(row);
}

// Writes only the three labels that buildRosterPick creates; the face, the line under the name and
// the value do not exist in this layout.
void TradeCellVC::configureRosterPick(const DraftPickNew& pick) {
    wiredOutlet(labelOne, "labelOne").text = sznYearLabelShort(pick.season);
    const std::string round = "Round " + std::to_string(pick.round);
    const std::string number = " - Pick " + std::to_string(pick.pickNum);
    std::string head;
    // In season 2026, pick 14 of round 2 for 2027 reads "Round 2 - Pick 14 (Proj)", and the same
    // pick for 2028 reads "Round 2 (Mid Pick)".
    if (pickNumberFinal(pick))
        head = round + number;
    else if (pick.season == gameState().curSeason + 1)
        head = round + number + " (Proj)";
    else
        head = round + pickBandText(pick.pickNum);
    wiredOutlet(labelTwoHead, "labelTwoHead").text = head;
    wiredOutlet(labelThreeHead, "labelThreeHead").text =
        pick.origTmIden == pick.curTmIden ? "" : "(From " + pick.origTeamNew().name + ")";
    // Shaded by season instead of by row, so picks of one year share a shade and the next year
    // takes the other index.
    backgroundColor = rowShade(static_cast<int>(pick.season % 2));
}

// Each branch sets the arrow, the dot's tint and the time text, so nothing of a reused cell's
// former offer stays in the header.
void TradeCellVC::configureOffer(const OfferNew& offer, int row) {
    if (offer.complete == offerOpen) {
        tradeArrow->setSymbol("arrow.right.circle.fill");
        tradeStatus->tintColor = Color::systemLightGray();
        tradeTime->text = offerExpiryText(offer.week, gameState().curWeek);
    } else {
        tradeArrow->clear();
        tradeStatus->tintColor = Color::named("ThemeGreen");
        // An offer that is no longer open shows its week and season instead of a countdown.
        tradeTime->text =
            "Week " + std::to_string(offer.week) + " - " + std::to_string(offer.season);
    }
    temRec->text = offer.recTeam;
    temOff->text = offer.offerTeam;
    // Each side gets its own club with its own assets, since fillSide colours the pick marks by
    // the club passed in.
    fillSide(recSlots, offer.recTeamPlayers, offer.recTeamPicks, offer.recTeamNew());
    fillSide(offSlots, offer.offerTeamPlayers, offer.offerTeamPicks, offer.offerTeamNew());
    backgroundColor = rowShade(row);
}

}  // namespace ostrel
