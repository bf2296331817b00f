// The first half of the player card's refresh: the header, the injury strip with the pop-up's
// content, and the rating panels (overall, archetypes, measurements, skills, technique and
// potential).
#include "core/text_case.h"
#include "league/week_names.h"
#include "players/player_status.h"
#include "players/position_change.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "records/team.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/look/face_stack.h"
#include "ui/look/list_texts.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"
#include "ui/player/player_vc.h"
#include "ui/player/player_vc_texts.h"

namespace ostrel {
namespace {

// Endings of outlet names: refreshRatings joins all ten to "tech" for the technique slots
// ("techOneLabel") and uses the first three for the three-row archetype layout, so the spelling
// must match the view's names.
constexpr const char* slotNames[] = {"One", "Two",   "Three", "Four", "Five",
                                     "Six", "Seven", "Eight", "Nine", "Ten"};
// Each key serves twice: it is passed to Skill::skillValue, and it names the tile's outlet, with
// "Change" appended for the label that goes with it ("speed" and "speedChange").
constexpr const char* slotSkillKeys[] = {"speed",     "burst",       "power",        "jumping",
                                     "agility",   "injuryProne", "intelligence", "vision",
                                     "decisions", "discipline"};
// Shortest injury for which the strip offers Injured Reserve to a player of the user's club: 4
// weeks gets the offer, 3 weeks falls through to the "AVAILABLE" or "OUT" state.
constexpr Int reserveInjuryWeeks = 4;

Color ratingColor(Int rating) {
    return Color::named(ratingColorName(rating));
}

void showChange(Label& label, Int change) {
    label.text = ratingDeltaText(change);
    label.textColor = ratingDeltaColor(change);
}

// The colour is passed in rather than worked out from the value, because the injuryProne tile
// shows one number in the colour of another.
void showTile(Label& tile, Int value, Color colour) {
    tile.text = std::to_string(value);
    tile.backgroundColor = colour;
}

// What the injury pop-up offers, by the state of the strip.
enum class PopupKind { none, reserveText, reserveOffer, restOffer, playOffer };

}  // namespace

// The order of these steps matters. The header writes the club and status labels first; the injury
// strip may then hide the club label, and refreshRatings may replace the status with "RETIRED".
// The player is copied once after the reload, so all four steps work from the same record.
void PlayerVC::refreshPlayerCard() {
    reloadSelectedPlayer();
    const PlayerNew player = selection().selectedPlayer;
    refreshHeader(player);
    refreshInjuryStatus(player);
    refreshRatings(player);
    refreshPanels(player);
}

void PlayerVC::refreshHeader(const PlayerNew& player) {
    navigationItem().title = upperCase(player.forename) + " " + upperCase(player.surname);
    auto* face = outlet<FaceStack>("playerFace");
    face->showAppearance(player.appearance, 8);
    auto* team = outlet<Label>("playerTeam");
    // An induction year of 0 or less means the club shirt. From 1 on, the Hall of Fame jersey and
    // the text "HOF" replace the club, whatever team is stored.
    if (player.hofInductYear < 1) {
        // When no club is found under the stored name, the shirt falls back to light gray and the
        // neck to white, while the label still shows that name.
        const std::optional<TeamNew> club = clubNamed(player.team);
        face->shirtBase()->setImage("shirtBase");
        face->neckBase()->setImage("neckBase");
        face->shirtBase()->tintColor =
            club ? uiColor(club->primaryColor()) : Color::systemLightGray();
        face->neckBase()->tintColor = club ? uiColor(club->secondaryColor()) : Color::white();
        team->text = player.team;
    } else {
        face->shirtBase()->setImage("HOF-Jersey");
        // The face is drawn in the Hall of Fame's colour.
        face->shirtBase()->tintColor = uiColor(playerTeamColor(player));
        // Overwrites the club colour that an earlier refresh for another player may have left on
        // the neck.
        face->neckBase()->tintColor = Color::clear();
        team->text = "HOF";
    }
    outlet<Label>("playerPosition")->text =
        player.basePosition + " #" + std::to_string(player.teamNum);
    outlet<Label>("playerAge")->text = std::to_string(player.age) + " YEAR OLD";
    outlet<Label>("playerPrototype")->text = playerArchetypeLabel(player);
    const auto [status, colour] = playerStatusText(player);
    auto* statusLabel = outlet<Label>("playerStatus");
    statusLabel->text = status;
    statusLabel->textColor = Color::named(colour);
}

// Picks one state for the strip by the first condition that holds, then fills the pop-up if that
// state has one. The order settles overlapping flags: a holdout comes before the reserve, the
// reserve before an injury, and an injury before a suspension.
void PlayerVC::refreshInjuryStatus(const PlayerNew& player) {
    auto* length = outlet<Label>("playerInjLen");
    auto* icon = outlet<ImageView>("playerInjImg");
    auto* button = outlet<Button>("injUpdateBut");
    auto* team = outlet<Label>("playerTeam");
    // Every refresh closes the pop-up. Its texts are prepared further down, but nothing in this
    // method shows it again.
    outlet<View>("injuryPopup")->hidden = true;
    // Decides whether an injury gets a button. The reserve branch does not ask for it, since its
    // pop-up only informs and has no change to offer.
    const bool userPlayer = player.team == gameState().userTeam.name;
    // Shared by the states with a button. The length is irLen while he is on reserve and injuryLen
    // otherwise; each caller sets the button's background itself.
    auto offer = [&](const char* title, Symbol symbol, const char* tint) {
        length->text = injuryLengthText(player.irFlag ? player.irLen : player.injuryLen);
        icon->setSymbol(symbol);
        icon->tintColor = Color::named(tint);
        button->hidden = false;
        button->title = title;
        button->symbol = "gear";
    };
    PopupKind popup = PopupKind::none;
    // The club's name gives way to the reserve button; otherwise it shows.
    team->hidden = false;
    if (player.tagHoldout) {
        length->text = "SZN";
        icon->setSymbol("slash.circle.fill");
        button->hidden = true;
    } else if (player.irFlag) {
        offer("ON IR   ", "cross.circle.fill", "RatRed");
        button->backgroundColor = Color::named("RatRed");
        team->hidden = true;
        popup = PopupKind::reserveText;
    } else if (player.injuryFlag && userPlayer && player.injuryLen >= reserveInjuryWeeks) {
        // Tested before playInjFlag, so a long injury offers the reserve even if he is marked to
        // play hurt: injuryLen 5 with the flag set shows "ADD TO IR", not "AVAILABLE".
        offer("ADD TO IR   ", "cross.circle", "RatRed");
        button->backgroundColor = Color::named("RatRed");
        team->hidden = true;
        popup = PopupKind::reserveOffer;
    } else if (player.injuryFlag && userPlayer && player.playInjFlag) {
        offer("AVAILABLE   ", "cross.circle", "RatAmber");
        button->backgroundColor = Color::named("RatAmber");
        // The button names his present state and the pop-up offers the opposite: "AVAILABLE" leads
        // to "REST PLAYER", and "OUT" below leads to "PLAY INJURED".
        popup = PopupKind::restOffer;
    } else if (player.injuryFlag && userPlayer) {
        offer("OUT   ", "cross.circle", "RatRed");
        button->backgroundColor = Color::named("RatRed");
        popup = PopupKind::playOffer;
    } else if (player.injuryFlag) {
        // An injured player of another club: the length and the icon are shown, but there is no
        // button and no pop-up.
        length->text = injuryLengthText(player.injuryLen);
        icon->setSymbol("cross.circle");
        icon->tintColor = Color::named("RatRed");
        button->hidden = true;
    } else if (player.suspFlag) {
        length->text = std::to_string(player.suspLen);
        icon->setSymbol("exclamationmark.triangle");
        button->hidden = true;
    } else {
        length->text.clear();
        icon->clear();
        button->hidden = true;
    }
    // Holdouts, suspensions, injuries at other clubs and healthy players stop here. The pop-up's
    // outlets keep their old contents, and the button is hidden in all these states.
    if (popup == PopupKind::none) return;

    auto* type = outlet<Label>("injuryPopupType");
    auto* lengthLabel = outlet<Label>("injuryPopupLength");
    auto* remaining = outlet<Label>("injuryPopupRem");
    auto* update = outlet<Label>("injuryPopupUpdate");
    auto* change = outlet<Button>("injuryPopupChangeBut");
    auto* small = outlet<Button>("injuryPopupSmallDismissBut");
    auto* dismiss = outlet<Button>("injuryPopupDismissBut");
    // The newest injury of the current season, by week. Records of earlier seasons do not count,
    // so a player can carry an injury flag and still have no record here.
    const auto injury = store().first<Injury>(field(&Injury::playerIden) == player.iden &&
                                                  field(&Injury::season) == gameState().curSeason,
                                              {by(&Injury::week, false)});
    // Together with onlyDismiss this keeps one dismiss button visible at a time: the small one
    // when there is a change to offer, the other when there is not.
    auto offerChange = [&](const char* title) {
        change->hidden = false;
        change->title = title;
        small->hidden = false;
        dismiss->hidden = true;
    };
    auto onlyDismiss = [&] {
        change->hidden = true;
        small->hidden = true;
        dismiss->hidden = false;
    };
    if (!injury) {
        type->text.clear();
        lengthLabel->text.clear();
        remaining->text.clear();
        update->text = "No information";
        // Without a record no change is offered, whatever state the strip is in.
        return onlyDismiss();
    }
    type->text = injury->type;
    lengthLabel->text = weeksText(injury->length);
    remaining->text = weeksText(player.injuryLen);
    const std::string name = player.fullName();
    const std::string back = makeWeekName(player.injuryLen);
    // Shared by the rest and play offers, which describe the same condition and differ only in the
    // change they offer.
    const std::string struggling =
        name +
        " is still struggling with his injury, but could play if needed, albeit with a chance "
        "of making the injury worse. He won't be 100% until " +
        back;
    switch (popup) {
        case PopupKind::reserveText:
            update->text =
                name + " is on Injured Reserve and will not be available to return until " + back;
            return onlyDismiss();
        case PopupKind::reserveOffer:
            update->text = name + " is unlikely to return until " + back +
                           ". Placing him on Injured Reserve will free up a roster spot in the "
                           "interim.";
            return offerChange("ADD TO IR");
        case PopupKind::restOffer:
            update->text = struggling;
            return offerChange("REST PLAYER");
        default:
            // Only playOffer reaches this default: none has returned above and the other kinds
            // have their own cases. A concussion withholds "PLAY INJURED" and leaves only the
            // dismissal; the test is an exact match on the stored type.
            if (injury->type == "Concussion") {
                update->text = name +
                               " is unable to play until clearing concussion protocol. I'd "
                               "expect he'll be available " +
                               back;
                return onlyDismiss();
            }
            update->text = struggling;
            return offerChange("PLAY INJURED");
    }
}

// Draws on several sources. The overall figure comes from the player's record or, once he is
// retired, from his best sheet; archetypes and technique come through the row helpers, which use
// ratingSheet; the ten skills come from his latest sheet.
void PlayerVC::refreshRatings(const PlayerNew& player) {
    const bool retired = player.retireYear >= 1;
    // Retirement overrides the draft rule, so a retired player's ratings are not masked.
    const bool hidden = !retired && draftRatingsHidden(player);
    auto* ovr = outlet<Label>("playerRatingOVR");
    auto* ring = outlet<ImageView>("playerRatingCircle");
    auto* dev = outlet<Label>("playerDevSpd");
    auto* ovrChange = outlet<Label>("playerRatingOVRChange");
    if (!retired) {
        if (hidden) {
            ovr->text = "??";
            ring->tintColor = Color::systemLightGray();
            dev->text = "UNKNOWN";
        } else {
            ovr->text = std::to_string(player.curRatingOVR);
            ring->tintColor = ratingColor(player.curRatingOVR);
            dev->text = playerDevSpeedLabel(player).front();
        }
        showChange(*ovrChange, playerArchetypeChange("ALLavg", player));
    } else {
        auto* status = outlet<Label>("playerStatus");
        status->text = "RETIRED";
        status->textColor = Color::systemDarkGray();
        // The peak is the sheet with the highest ALLavg over all his seasons. Without a sheet the
        // figure stays blank and the ring gray.
        const auto best = store().first<Skill>(field(&Skill::playerIden) == player.iden,
                                               {by(&Skill::ALLavg, false)});
        if (best) {
            ovr->text = std::to_string(best->ALLavg);
            ring->tintColor = ratingColor(best->ALLavg);
        } else {
            ovr->text.clear();
            ring->tintColor = Color::systemLightGray();
        }
        // A retired player has no change to show, so this label and the development label become
        // captions that mark the figure as his peak overall.
        ovrChange->text = "OVR";
        ovrChange->textColor = Color::systemLightGray();
        dev->text = "PEAK";
    }

    // The archetypes of his position: two fill the two-row layout, one the middle slot of the
    // three-row layout, three the three-row layout.
    const std::vector<RatingRow> archetypes = positionRatingRows(player);
    const bool twoRows = archetypes.size() == 2;
    outlet<View>("posRatingTwoView")->hidden = !twoRows;
    outlet<View>("posRatingThreeView")->hidden = twoRows;
    // Outlet names are built as layout, part and slot: "posRatingTwo" with "One" gives
    // "posRatingTwoLabelOne", "posRatingTwoRatingOne" and "posRatingTwoChangeOne".
    auto fillSlot = [&](const std::string& layout, const char* slot, const RatingRow& row) {
        outlet<Label>(layout + "Label" + slot)->text = row.label;
        auto* tile = outlet<Label>(layout + "Rating" + slot);
        if (hidden) {
            tile->text = "??";
            tile->backgroundColor = Color::systemLightGray();
        } else {
            // The text was written by std::to_string in rowsOf, so it parses back to the same
            // number.
            const Int value = std::stoll(row.value);
            showTile(*tile, value, ratingColor(value));
        }
        showChange(*outlet<Label>(layout + "Change" + slot),
                   playerArchetypeChange(row.key, player));
    };
    if (twoRows) {
        fillSlot("posRatingTwo", "One", archetypes[0]);
        fillSlot("posRatingTwo", "Two", archetypes[1]);
    } else if (archetypes.size() == 1) {
        fillSlot("posRatingThree", "Two", archetypes[0]);
    } else {
        for (std::size_t i = 0; i < archetypes.size() && i < 3; ++i)
            fillSlot("posRatingThree", slotNames[i], archetypes[i]);
    }

    // The height is stored in inches: 74 gives 74 / 12 = 6 and 74 % 12 = 2, shown as 6' 2".
    outlet<Label>("height")->text =
        std::to_string(player.height / 12) + "' " + std::to_string(player.height % 12) + "\"";
    outlet<Label>("weight")->text = std::to_string(player.weight) + "lb";

    // Sorted by season, unlike ratingSheet, which would give a retired player's best sheet. With
    // no sheet at all a default Skill takes its place, so the code below still has values to read.
    const Skill latest =
        store()
            .first<Skill>(field(&Skill::playerIden) == player.iden, {by(&Skill::season, false)})
            .value_or(Skill{});
    // The tile shows the stored number even for injuryProne, where only the colour is turned
    // round: a value of 20 is written as 20 but coloured like a rating of 80.
    for (const char* key : slotSkillKeys) {
        const Int value = latest.skillValue(key);
        const std::string name = key;
        // Proneness to injury reads the other way: a low one is good.
        showTile(*outlet<Label>(name), value,
                 ratingColor(name == "injuryProne" ? 100 - value : value));
        showChange(*outlet<Label>(name + "Change"), playerSkillChange(key, player));
    }

    const std::vector<RatingRow> technique = techniqueRatingRows(player);
    // Walks the ten slots rather than the rows, so that slots without a row are visited too.
    for (std::size_t k = 0; k < std::size(slotNames); ++k) {
        const std::string prefix = std::string("tech") + slotNames[k];
        auto* label = outlet<Label>(prefix + "Label");
        auto* tile = outlet<Label>(prefix + "Rating");
        auto* change = outlet<Label>(prefix + "Change");
        if (k < technique.size()) {
            const RatingRow& row = technique[k];
            label->text = row.label;
            const Int value = std::stoll(row.value);
            showTile(*tile, value, ratingColor(value));
            showChange(*change, playerSkillChange(row.key, player));
        } else {
            // Blanks the unused slot, which may still show a row of a player viewed earlier.
            label->text.clear();
            tile->text.clear();
            tile->backgroundColor = Color::clear();
            change->text.clear();
        }
    }

    // Replaced on each refresh and sorted newest first, by season and then by week within a
    // season.
    plyrInjuryList = store().fetch<Injury>(field(&Injury::playerIden) == player.iden,
                                           {by(&Injury::season, false), by(&Injury::week, false)});

    // The scouted potential is raised to at least his current overall, then capped at 99. With
    // potential 84, difference -6 and current 80, 78 becomes 80; with 95 and +7, 102 becomes 99.
    const Int potential = std::min<Int>(
        std::max(player.potRatingOVR + latest.userScoutedPotDiff, player.curRatingOVR), 99);
    outlet<Label>("potentialStatement")->text = ratingTierLabel(potential);
    outlet<ImageView>("potentialCircle")->tintColor = ratingColor(potential);
}

}  // namespace ostrel
