// The second half of the player card's refresh: the coaching, mentor and personality stars,
// his character, what he says about a contract, the contract summary, which actions show, his
// awards and career by position, his draft and home region, and the Hall-of-Fame progress.
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "cpu/draft_picks.h"
#include "league/season_label.h"
#include "players/hall_of_fame.h"
#include "players/player_contracts.h"
#include "players/position_change.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "records/staff.h"
#include "tables/positions.h"
#include "tables/states.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/look/character_bands.h"
#include "ui/look/pick_texts.h"
#include "ui/look/rating_stars.h"
#include "ui/player/player_vc.h"
#include "ui/player/player_vc_texts.h"

namespace ostrel {
namespace {

// Endings of the star outlets' names, joined to a prefix in showStars; "coachDevStar" and "One"
// give "coachDevStarOne".
constexpr const char* starNames[] = {"One", "Two", "Three", "Four", "Five"};
// Two coaches with two ratings each make four parts of 25, so the sum divided by 100 is their
// average.
constexpr Int coachWeight = 25;
constexpr Int maxPersonality = 99;
constexpr Int personalityBonus = 25;
// The last week in which the trade button still offers a trade; week 9 is the first one past it.
constexpr Int tradeDeadlineWeek = 8;
constexpr Int draftStage = 6;
constexpr Int freeAgencyStage = 2;
constexpr double quarterbackHofTarget = 1500;
constexpr double hofTarget = 900;

// The development rating of a unit coach's role, by the player's side of the ball.
struct UnitCoach {
    const char* role;
    // A pointer to member lets addCoach read the right rating for each role without branching on
    // the role itself.
    Int StaffSkill::*development;
};
// The role text must equal StaffNew::role exactly, or addCoach finds nobody and adds nothing. A
// position in neither list, known or not, falls through to special teams.
UnitCoach unitCoachOf(std::string_view position) {
    const auto in = [&](const auto& list) {
        return std::find(list.begin(), list.end(), position) != list.end();
    };
    if (in(offPositionList)) return {"Off Co-ord", &StaffSkill::OCcoachDev};
    if (in(defPositionList)) return {"Def Co-ord", &StaffSkill::DCcoachDev};
    return {"Special Teams", &StaffSkill::STcoachDev};
}

// Fills five outlets named prefix plus "One" to "Five". The image function receives the star's
// place from 1 to 5 and the whole value, and decides itself how that star looks.
void showStars(PlayerVC& card, const std::string& prefix, Int value, Symbol (*image)(int, long)) {
    for (int k = 1; k <= 5; ++k)
        card.outlet<ImageView>(prefix + starNames[k - 1])->setSymbol(image(k, value));
}

bool oneOf(const std::string& team, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), team) != names.end();
}

}  // namespace

void PlayerVC::refreshPanels(const PlayerNew& player) {
    // The sort puts the newest season first. A player with no skill rows gets a default Skill, so
    // the panels are still filled, from its default values.
    const Skill latest =
        store()
            .first<Skill>(field(&Skill::playerIden) == player.iden, {by(&Skill::season, false)})
            .value_or(Skill{});
    refreshCoaching(player, latest);
    refreshContract(player);
    refreshButtons(player);
    refreshCareer(player);
    // The tables' callbacks read selection().selectedPlayer and not the argument, so the player
    // passed in has to be the selected one, or the rows and the summary would describe different
    // men.
    outlet<TableView>("contractTable")->reloadData();
    outlet<TableView>("injuryHistTable")->reloadData();
}

void PlayerVC::refreshCoaching(const PlayerNew& player, const Skill& latest) {
    const GameState& state = gameState();
    // addCoach adds to this member, so without the reset a second refresh would count the same
    // coaches twice.
    coachDevRat = 0;
    const std::vector<StaffNew> staff =
        store().fetch<StaffNew>(field(&StaffNew::team) == player.team);
    // A coach adds his development rating and his skill at the player's position; a missing
    // coach, or one without this season's sheet, adds nothing.
    auto addCoach = [&](const char* role, Int StaffSkill::*development) {
        // If two staff members share a role, the first one fetched counts.
        const auto coach = std::find_if(staff.begin(), staff.end(),
                                        [&](const StaffNew& s) { return s.role == role; });
        if (coach == staff.end()) return;
        const auto sheet = store().first<StaffSkill>(field(&StaffSkill::staffIden) == coach->iden &&
                                                     field(&StaffSkill::season) == state.curSeason);
        if (!sheet) return;
        coachDevRat += coachWeight * ((*sheet).*development) +
                       coachWeight * sheet->positionCoachSkill(player.basePosition);
    };
    addCoach("Head Coach", &StaffSkill::HCcoachDev);
    const UnitCoach unit = unitCoachOf(player.basePosition);
    addCoach(unit.role, unit.development);
    // Head coach ratings of 80 and 60 and unit coach ratings of 70 and 90 sum to 300, times 25 is
    // 7500, and the stars show 75. Without the unit coach the same card shows 35, because the
    // divisor stays 100.
    showStars(*this, "coachDevStar", coachDevRat / 100, ratingStarImage);
    showStars(*this, "teamMentorStar",
              positionPeerBestRating(player.team, player.basePosition, player.iden),
              mentorStarImage);
    // Traits of 70, 80 and 60 average 70 and show as 95; an average of 90 would reach 115 and is
    // capped at 99.
    showStars(*this, "plyrPersonalityStar",
              std::min<Int>(
                  (latest.workEthic + latest.ambition + latest.personality) / 3 + personalityBonus,
                  maxPersonality),
              ratingStarImage);

    // Other clubs keep their judgements to themselves.
    const bool otherClub = player.team != state.userTeam.name;
    // Everyone outside the user's team counts, free agents and rookies included. Nothing is
    // restored for the user's own players, so whatever sets the potential normally has to run
    // before this.
    if (otherClub) {
        outlet<Label>("potentialStatement")->text = "UNKNOWN";
        outlet<ImageView>("potentialCircle")->tintColor = Color::systemLightGray();
    }
    // The stars above are filled in for other clubs too; these labels are what marks them as
    // unknown. They are set both ways, so moving to a user's player hides them again.
    for (const char* name : {"coachingUnknown", "teamMentorUnknown", "personalityUnknown"})
        outlet<Label>(name)->hidden = !otherClub;

    const auto [arrow, tint] = moraleArrow(player.morale);
    auto* morale = outlet<ImageView>("morale");
    morale->setSymbol(arrow);
    morale->tintColor = Color::named(tint);
    // Each name is both the trait and the name of its label outlet, so the two have to change
    // together.
    const std::pair<const char*, Int> traits[] = {{"greed", latest.greed},
                                                  {"loyalty", latest.loyalty},
                                                  {"ambition", latest.ambition},
                                                  {"personality", latest.personality},
                                                  {"workEthic", latest.workEthic}};
    for (const auto& [name, value] : traits) {
        // The name is wrapped in a string_view so that the text is compared; two plain char
        // pointers would compare addresses. Greed is the one trait that passes true.
        const auto [band, colour] = traitBand(value, std::string_view(name) == "greed");
        auto* label = outlet<Label>(name);
        label->text = band;
        label->backgroundColor = Color::named(colour);
    }
    outlet<Label>("plyrStatement")->text =
        contractStatement(player, playerContractInterest(player, state.userTeam));
}

void PlayerVC::refreshContract(const PlayerNew& player) {
    auto* years = outlet<Label>("contYears");
    auto* yearsName = outlet<Label>("contYearsName");
    auto* cost = outlet<Label>("relCost");
    auto* trade = outlet<Label>("tradeStatus");
    // Both paths set all four labels, so nothing from a previously shown player remains.
    if (player.retireYear >= 1) {
        years->text = "-";
        yearsName->text = "YEARS";
        trade->text.clear();
        cost->text.clear();
        return;
    }
    years->text = std::to_string(player.length);
    yearsName->text = player.length == 1 ? "YEAR" : "YEARS";
    cost->text = releaseCostText(playerDeadCap(player, gameState().curWeek));
    trade->text = player.tradeBlock ? "ON THE BLOCK" : "NOT AVAILABLE";
}

void PlayerVC::refreshButtons(const PlayerNew& player) {
    const GameState& state = gameState();
    const std::string& user = state.userTeam.name;
    // Set before the button rules because they read it, and kept as a member of the card.
    plyrOnUserTeam = player.team == user;
    outlet<View>("ReleaseButtonView")->hidden = !plyrOnUserTeam;

    auto* offer = outlet<Button>("MakeOfferButtonView");
    const bool freeAgent = player.team == "Free Agent";
    // The order matters: other clubs' players drop out first, then free agents in pre-season weeks
    // 1 and 2, then the user's own. Only a free agent outside those two weeks can reach the final
    // branch and its "OFFER" title.
    if (!freeAgent && !plyrOnUserTeam) {
        offer->hidden = true;
    } else if (freeAgent && (state.curPreSeasonWeek == 1 || state.curPreSeasonWeek == 2)) {
        offer->hidden = true;
    } else if (plyrOnUserTeam) {
        // All three conditions must hold: he is retiring, it is week 0, and he has not already
        // deferred in this season. Otherwise the button keeps its contract title.
        const bool retirementTalk =
            player.retiring && state.curWeek == 0 && player.deferRetire != state.curSeason;
        offer->title = retirementTalk ? "DON'T RETIRE!" : "EXTEND / MANAGE";
        offer->hidden = false;
    } else {
        offer->title = "OFFER";
        offer->hidden = false;
    }
    // Applies to the user's own first-round pick in the last year of his deal, three seasons after
    // his draft. A player drafted in 2022 with one year left qualifies in 2025, during pre-season
    // week 2. draftNum counts from 0, so the lower bound shuts out the -1 of an undrafted player.
    const bool optionDue = plyrOnUserTeam && state.curPreSeasonWeek == freeAgencyStage &&
                           state.curSeason - player.draftSeason == 3 && player.draftNum >= 0 &&
                           player.draftNum < picksPerRound && player.length == 1;
    outlet<View>("fifthYearView")->hidden = !optionDue;
    // Has to follow the chain above, which has just shown the offer button for this same player.
    if (optionDue) offer->hidden = true;

    auto* draft = outlet<View>("draftPlayerButtonView");
    // Hidden by default, so a failed condition or a missing pick leaves it hidden; it appears only
    // when the current pick belongs to the user's club. The index is checked against picksPerDraft
    // before the pick is looked up.
    draft->hidden = true;
    if (state.curDraftPickIndex < picksPerDraft && state.curPreSeasonWeek == draftStage &&
        player.team == "Rookie")
        if (const auto pick = draftPickAtIndex(state.curDraftPickIndex))
            draft->hidden = pick->curTmIden != state.userTeam.iden;

    auto* trade = outlet<Button>("tradePlayerView");
    // Trades are offered only for players of another club, so the user's team and the three team
    // names that are not clubs are ruled out.
    trade->hidden = oneOf(player.team, {user, "Rookie", "Free Agent", "Retired"});
    if (!trade->hidden) {
        // Past the deadline the button stays visible but turns gray and changes its title: week 8
        // still reads "MAKE TRADE OFFER", week 9 does not.
        const bool pastDeadline = state.curWeek > tradeDeadlineWeek;
        trade->title = pastDeadline ? "TRADE (PRE WK 9)" : "MAKE TRADE OFFER";
        trade->backgroundColor =
            pastDeadline ? Color::rgb255(200, 200, 200) : Color::named("ThemeGreen");
    }
}

void PlayerVC::refreshCareer(const PlayerNew& player) {
    Int rings = 0, playerOfYear = 0, allPro = 0, bowls = 0;
    for (const Award& award : store().fetch<Award>(field(&Award::playerIden) == player.iden)) {
        // Rings, all-pro and bowl values are added as they stand, while the four player and rookie
        // awards count only when exactly 1. One record with defPoty and defRook both 1 therefore
        // adds 2 to the player-of-the-year figure.
        rings += award.ring;
        for (Int won : {award.defPoty, award.offPoty, award.defRook, award.offRook})
            playerOfYear += won == 1 ? 1 : 0;
        allPro += award.allPro;
        bowls += award.confBowl;
    }
    outlet<Label>("numRings")->text = std::to_string(rings);
    outlet<Label>("numPOTY")->text = std::to_string(playerOfYear);
    outlet<Label>("numAll")->text = std::to_string(allPro);
    outlet<Label>("numBowl")->text = std::to_string(bowls);

    // Rows with season 0 are taken as his career figures. Games come from the last such row, or 0
    // when he has none.
    const std::vector<GameStat> career = store().fetch<GameStat>(
        field(&GameStat::playerIden) == player.iden && field(&GameStat::season) == Int{0});
    outlet<Label>("numGames")->text =
        formatWithCommas(career.empty() ? 0 : career.back().gamesPlayed);
    const auto stats = careerSummary(player.basePosition, career);
    for (std::size_t i = 0; i < stats.size(); ++i) {
        // Outlet names count from 1, so entry 0 goes to careerStat1 and careerStat1Name. A longer
        // summary needs matching outlets, and a shorter one leaves the remaining labels untouched.
        const std::string name = "careerStat" + std::to_string(i + 1);
        outlet<Label>(name + "Name")->text = stats[i].name;
        outlet<Label>(name)->text = stats[i].value;
    }

    // Two values mean undrafted: -1, and picksPerDraft, which is one past the last zero-based
    // pick.
    const bool undrafted = player.draftNum == -1 || player.draftNum == picksPerDraft;
    outlet<Label>("draftTeam")->text = undrafted ? "UDFA" : player.draftTeam;
    // The text helpers are given a pick number counted from 1, so draftNum 0 goes in as pick 1.
    outlet<Label>("draftRound")->text =
        undrafted ? "-"
                  : pickRoundText(player.draftNum + 1) + "." + pickInRoundText(player.draftNum + 1);
    // The outlets are named after what they held once: the class, then the home region.
    outlet<Label>("draftPick")->text = sznYearLabelShort(player.draftSeason);
    std::string home = player.draftCollege;
    if (home.empty()) {
        // A player without a home region gets one the first time he is shown, kept from then on.
        const std::string drawn = drawHomeState();
        store().write([&](WriteTx& tx) {
            if (PlayerNew* stored = tx.find<PlayerNew>(player.iden)) {
                // The stored record is checked again because the card's copy may be behind it. A
                // region already stored wins over the drawn one, and home is read back after the
                // update so that the label shows what was kept. If the player is not in the store,
                // the draw is dropped and home stays empty.
                if (stored->draftCollege.empty())
                    tx.update(*stored, [&](PlayerNew& p) { p.draftCollege = drawn; });
                home = stored->draftCollege;
            }
        });
        // The selected player is a separate value from the stored one; without this line the next
        // refresh would find it empty and go through the write again.
        selection().selectedPlayer.draftCollege = home;
    }
    outlet<Label>("draftSeason")->text = std::string(stateAbbr(home));

    const double points = calcHofPoints(player);
    const double target = player.basePosition == "QB" ? quarterbackHofTarget : hofTarget;
    // The cap keeps the bar within its range, while the points label shows the full figure. A
    // quarterback with 1200 points is at 1200 / 1500, or 80%; at another position 1200 / 900 is
    // capped to 100%.
    const double progress = std::min(points / target, 1.0);
    outlet<ProgressView>("hofProgress")->progress = progress;
    // Rounding down holds back 100% until the target is reached: 899 of 900 points shows 99%.
    outlet<Label>("hofPercent")->text =
        std::to_string(static_cast<Int>(std::floor(progress * 100))) + "%";
    outlet<Label>("hofPoints")->text = formatWithCommas(static_cast<Int>(std::trunc(points)));
}

}  // namespace ostrel
