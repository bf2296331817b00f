// The player rows of the shared list cell: the steps every mode shares, then the mode's own
// lines (general, summary, award, contract, offer, outcome and status).
#include <algorithm>

#include "league/season_label.h"
#include "league/team_cap.h"
#include "players/player_contracts.h"
#include "players/player_status.h"
#include "players/position_change.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "store/store_memo.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "ui/cells/cell_steps.h"
#include "ui/look/club_shirt.h"

namespace ostrel {
namespace {

// A first-round pick three seasons after his draft with one year left.
bool dueFifthYearOption(const PlayerNew& p) {
    // The pick number counts from 0, so 0 to 31 are the 32 picks of the round, and a negative
    // number does not qualify. A player drafted in 2027 is due in 2030.
    return gameState().curSeason - p.draftSeason == 3 && p.draftNum >= 0 && p.draftNum <= 31 &&
           p.length == 1;
}

bool isUserPlayer(const PlayerNew& p) {
    return p.team == gameState().userTeam.name;
}

// His sheets, newest season first: a row's archetype, its change and the development arrows
// all read them, and a list is drawn again and again between two writes.
const std::vector<Skill>& rowSheets(const PlayerNew& p) {
    // One memo for each thread, keyed by the player's iden. The sort matters to the callers:
    // rowArchetype takes the first sheet as the newest.
    thread_local StoreMemo<std::string, std::vector<Skill>> sheets;
    return sheets.get(p.iden, [&] {
        return store().fetch<Skill>(field(&Skill::playerIden) == p.iden,
                                    {by(&Skill::season, false)});
    });
}

std::string rowArchetype(const PlayerNew& p) {
    const std::vector<Skill>& sheets = rowSheets(p);
    // A player without sheets passes a null pointer, so archetypeLabelOf has to accept one.
    return archetypeLabelOf(sheets.empty() ? nullptr : &sheets.front());
}

// What he asks of the user's club for a year, in dollars: interest per cent of `dollars`.
Int askingDollars(const PlayerNew& p, Int dollars) {
    // An interest of 110 turns 2,000,000 into 2,200,000. Multiplying before dividing keeps the
    // percentage from being lost in whole numbers, and an interest of 0 gives 0, which askingText
    // shows as "-".
    return playerContractInterest(p, gameState().userTeam) * dollars / 100;
}
// "$2.4M", or "-" when he will not talk to the user's club.
std::string askingText(Int dollars) {
    return dollars > 0 ? dollarsRounded(dollars) : "-";
}

// The right-hand column of a player without a contract, or false when none of its cases holds.
bool showContractState(StaffPlayersCellVC& cell, const PlayerNew& p) {
    // A retiring player who has not deferred can still be talked to; one whose deferral names
    // another season counts as retired. If it names the current season he is treated like any
    // other player: the result is false, nothing has been written, and the caller must fill the
    // column.
    const Int season = gameState().curSeason;
    if (p.retiring && p.deferRetire == 0) {
        cell.playerSecHeadLabel->text = "RETIRING";
        cell.playerSecSubLabel->text = "Discuss";
    } else if (p.retiring && p.deferRetire != season) {
        cell.playerSecHeadLabel->text = "RETIRED";
        cell.playerSecSubLabel->text.clear();
    } else {
        return false;
    }
    return true;
}

void showRookieOrAsk(StaffPlayersCellVC& cell, const PlayerNew& p, Int asking) {
    // A prospect has no price yet, so he shows the season of his draft and the asking figure is
    // ignored.
    if (p.team == "Rookie") {
        cell.playerSecHeadLabel->text = sznYearLabelShort(p.draftSeason);
        cell.playerSecSubLabel->text = "Eligible";
        return;
    }
    cell.playerSecHeadLabel->text = "OFFER";
    cell.playerSecSubLabel->text = askingText(asking);
}

// The colour behind the status symbol and the symbol itself.
struct BadgeRow {
    const char* background;
    Symbol symbol;
};

void showStatusBadge(StaffPlayersCellVC& cell, const PlayerNew& p, const std::string& mode) {
    // Award rows give the badge's place to the cup, or leave it empty, so a player's injury or ban
    // does not show there.
    if (mode == "Award" || mode == "AwardTop") {
        cell.playerInjBg->backgroundColor = Color::clear();
        if (mode == "AwardTop")
            cell.playerInjCircle->setImage("031-cup");
        else
            cell.playerInjCircle->clear();
        return;
    }
    cell.playerInjBg->hidden = false;  // a pick's row, drawn before in this cell, hid it
    std::optional<BadgeRow> badge;
    std::string weeks;
    // One badge at most, and the first case that holds wins: a player who is both on irFlag and
    // injured shows the irLen weeks. A holdout has no number of weeks, so its figure stays empty.
    if (p.tagHoldout) {
        badge = BadgeRow{"RatRed", "slash.circle.fill"};
    } else if (p.irFlag) {
        badge = BadgeRow{"RatRed", "plus.circle.fill"};
        weeks = std::to_string(p.irLen);
    } else if (p.injuryFlag) {
        // Amber marks an injured player whose playInjFlag is set, red one without it.
        badge = BadgeRow{p.playInjFlag ? "RatAmber" : "RatRed", "plus.circle"};
        weeks = std::to_string(p.injuryLen);
    } else if (p.suspFlag) {
        badge = BadgeRow{"RatRed", "exclamationmark.triangle.fill"};
        weeks = std::to_string(p.suspLen);
    }
    cell.playerInjLen->text = weeks;
    if (!badge) {
        cell.playerInjBg->backgroundColor = Color::clear();
        cell.playerInjCircle->clear();
        return;
    }
    cell.playerInjBg->backgroundColor = Color::named(badge->background);
    cell.playerInjCircle->setSymbol(badge->symbol);
}

void showRowBackground(StaffPlayersCellVC& cell, const PlayerNew& p, const std::string& mode,
                       int row) {
    // In award lists the user's own players stand out in green, and the rest take the usual
    // shading.
    const bool award = mode == "Award" || mode == "AwardTop";
    cell.playerWholeBg->backgroundColor =
        award && isUserPlayer(p) ? Color::named("ThemeLightGreen") : rowShade(row);
    cell.playerPosBg->backgroundColor = Color::clear();
    // The players' re-signing stage marks who needs a decision.
    const GameState& s = gameState();
    // Marks appear only in week 0 at preseason week 2, and not in the two modes named here.
    if (mode == "Summary" || mode == "GeneralUnwind" || s.curWeek != 0 || s.curPreSeasonWeek != 2)
        return;
    // The first reason that holds gives the colour: retiring, then an expired contract, then the
    // fifth-year option. The option is marked for the user's own players only, and not in the
    // game's first season. A mark replaces the shade set above, the award green included.
    const char* mark = nullptr;
    if (p.retiring)
        mark = "RatRed";
    else if (p.length == 0)
        mark = "RatAmber";
    else if (isUserPlayer(p) && dueFifthYearOption(p) && s.initialSeason < s.curSeason)
        mark = "ThemeOrange";
    if (mark) cell.playerWholeBg->backgroundColor = Color::named(mark).withAlpha(0.1);
}

// Runs before the lines of each mode and draws what they share: identity, face, rating, arrows,
// badge and background. The mode functions then write only the line under the name and the
// right-hand column.
void showCommonSteps(StaffPlayersCellVC& cell, const PlayerNew& p, const std::string& mode,
                     int row) {
    const GameState& s = gameState();
    const std::optional<TeamNew> club = clubNamed(p.team);
    cell.playerPosLabel->text = p.basePosition;
    cell.playerNumLabel->text = "#" + std::to_string(p.teamNum);
    cell.playerNameLabel->text = p.forename + " " + p.surname;
    cell.playerFace->showAppearance(p.appearance, 8);
    dressInClub(*cell.playerFace, club);

    const bool prospect = p.team == "Rookie";
    // Ratings stay secret for prospects, and in week 0 also for this season's draftees until
    // draftRatDisplayOn is set.
    const bool hidden =
        prospect || (s.curWeek == 0 && p.draftSeason == s.curSeason && !s.draftRatDisplayOn);
    // Stays 0 for a hidden rating, so that showRatingChange empties its label and the change does
    // not give the rating away.
    Int change = 0;
    ImageView* arrows[] = {cell.playerDevSpdA, cell.playerDevSpdB, cell.playerDevSpdC};
    if (hidden) {
        cell.playerRatingLabel->text = "??";
        cell.playerRatingCircle->setSymbol("circle.fill");
        cell.playerRatingCircle->tintColor = Color::systemLightGray();
        for (ImageView* a : arrows) a->hidden = true;
    } else {
        Int rating = p.curRatingOVR;
        if (p.basePosition != p.position) rating += ovrChangeAtPosition(p);
        showRating(cell, rating);
        change = archetypeChangeOf("ALLavg", p, rowSheets(p));
        // The cell may last have shown a hidden rating, so the arrows have to be brought back.
        for (ImageView* a : arrows) a->hidden = false;
    }
    // A prospect's arrows lose image and tint as well, so nothing of his development is shown.
    if (prospect) {
        for (ImageView* a : arrows) {
            a->clear();
            a->tintColor = Color::clear();
        }
    } else {
        showDevArrows(cell, devSpeedLabelOf(p, rowSheets(p)), false);
    }
    showRatingChange(*cell.playerRatingImprovLabel, change);
    showStatusBadge(cell, p, mode);
    showRowBackground(cell, p, mode, row);

    // This must come after showRowBackground, which clears the position's background; done
    // earlier, the red would be lost. The texts turn white to stay readable on it.
    const bool outOfPosition = p.basePosition != p.position;
    cell.playerPosBg->backgroundColor = outOfPosition ? Color::named("RatRed") : Color::clear();
    const Color text = outOfPosition ? Color::white() : Color::named("CustomDarkGray");
    cell.playerPosLabel->textColor = text;
    cell.playerNumLabel->textColor = text;
}

void showContractMode(StaffPlayersCellVC& cell, const PlayerNew& p) {
    const GameState& s = gameState();
    // In this stage the line tells of a decision that is due: an expired contract for any player,
    // the option only for the user's own. Otherwise it gives the dead cap.
    if (s.curWeek == 0 && s.curPreSeasonWeek == 2 && p.length == 0)
        cell.playerMainSubLabel->text = "Contract Expired";
    else if (isUserPlayer(p) && s.curPreSeasonWeek == 2 && dueFifthYearOption(p))
        cell.playerMainSubLabel->text = "Fifth Year Option";
    else
        cell.playerMainSubLabel->text = "Dead Cap: " + dollarsCut(playerDeadCap(p, s.curWeek));

    // Retirement comes before the contract here, so a retiring player with years left shows
    // "RETIRING" and not his cost. The summary mode checks the two the other way round.
    if (showContractState(cell, p)) return;
    if (p.length >= 1) {
        cell.playerSecHeadLabel->text = dollarsRounded(contractCapCost(p.salary, p.guarantee));
        cell.playerSecSubLabel->text = yearsText(p.length);
        return;
    }
    showRookieOrAsk(cell, p, askingDollars(p, p.eSalary + p.eGuarantee));
}

// Returns a default offer when the user's club has made none, so the callers can read its fields
// without a check.
PlayerOffer userOfferTo(const PlayerNew& p) {
    return store()
        .first<PlayerOffer>(field(&PlayerOffer::playerIden) == p.iden &&
                            field(&PlayerOffer::offerTeam) == gameState().userTeam.name)
        .value_or(PlayerOffer{});
}

void showOfferMode(StaffPlayersCellVC& cell, const PlayerNew& p) {
    const PlayerOffer offer = userOfferTo(p);
    // The asking price is his expected salary and guarantee together, scaled by his interest in
    // the user's club; the years asked for are not scaled.
    cell.playerMainSubLabel->text =
        "Ask: " + dollarsCut(askingDollars(p, p.eSalary + p.eGuarantee)) + " / " +
        std::to_string(p.eLength) + "YR";
    cell.playerSecHeadLabel->text = dollarsRounded(offer.salary + offer.guarantee);
    cell.playerSecSubLabel->text = yearsText(offer.length);
}

void showOutcomeMode(StaffPlayersCellVC& cell, const PlayerNew& p) {
    const PlayerOffer offer = userOfferTo(p);
    // Written first for all outcomes; a player who declined or retired has both lines cleared
    // again at the end.
    cell.playerSecHeadLabel->text = dollarsRounded(offer.salary + offer.guarantee);
    cell.playerSecSubLabel->text = yearsText(p.length);
    std::string answer;
    const char* colour = "RatDarkRed";
    bool emptyColumn = false;
    // The order matters: without a response the accept flag is not looked at, and a player who
    // turned the offer down counts as having joined a club only if his team is one of the league's
    // names. Those left over have declined, or have retired when retireYear is 1 or more. Dark
    // red, the starting colour, covers all refusals.
    if (!offer.responseFlag) {
        answer = "Awaiting Response", colour = "RatAmber";
    } else if (offer.acceptFlag) {
        answer = "Offer Accepted", colour = "RatDarkGreen";
    } else if (std::find(teamNameList.begin(), teamNameList.end(), p.team) != teamNameList.end()) {
        answer = "Joined " + p.team;
    } else {
        answer = p.retireYear < 1 ? "Declined Offer" : "Retired";
        emptyColumn = true;
    }
    cell.playerMainSubLabel->text = answer;
    cell.playerMainSubLabel->textColor = Color::named(colour);
    if (emptyColumn) {
        cell.playerSecHeadLabel->text.clear();
        cell.playerSecSubLabel->text.clear();
    }
}

// The lowest morale that earns a mood, with its text and colour.
struct MoodRow {
    Int from;
    const char* text;
    const char* colour;
};
// Must stay sorted from the highest limit down, because the first match wins: a morale of 70 fails
// 81 and stops at 61, "Content". The last limit is the smallest Int, so a mood is always found.
constexpr MoodRow kMoods[] = {
    {81, "Happy", "RatDarkGreen"},
    {61, "Content", "RatGreen"},
    {41, "OK", "RatAmber"},
    {std::numeric_limits<Int>::min(), "Unhappy", "RatDarkRed"},
};

void showStatusMode(StaffPlayersCellVC& cell, const PlayerNew& p) {
    for (const MoodRow& mood : kMoods) {
        if (p.morale >= mood.from) {
            cell.playerMainSubLabel->text = mood.text;
            cell.playerMainSubLabel->textColor = Color::named(mood.colour);
            break;
        }
    }
    // Tests the position he plays now, not his base position, so a player who changed sides is
    // measured against the scheme of his new side.
    auto in = [&](const auto& list) {
        return std::find(list.begin(), list.end(), p.position) != list.end();
    };
    const std::optional<TeamNew> club = clubNamed(p.team);
    std::string scheme;
    if (club && in(offPositionList)) scheme = club->hcOffStyle();
    if (club && in(defPositionList)) scheme = club->hcDefStyle();
    // Kickers and punters learn no scheme of the head coach's: they show no fit, as free agents do.
    if (scheme.empty()) {
        cell.playerSecHeadLabel->text = "-";
    } else {
        // A playbook that is not found counts as familiarity 0. One is added for display, so that
        // reads as 1%; the chemistry below is shown in the same way.
        auto playbook = store().find<Playbook>(p.playbook.iden);
        const Int familiarity = playbook ? playbook->familiarity(scheme) : 0;
        cell.playerSecHeadLabel->text = "Plybk: " + std::to_string(familiarity + 1) + "%";
    }
    cell.playerSecSubLabel->text = "Chem: " + std::to_string(p.chemistry + 1) + "%";
}

void showSummaryMode(StaffPlayersCellVC& cell, const PlayerNew& p) {
    cell.playerMainSubLabel->text = rowArchetype(p) + " (" + std::to_string(p.age) + ")";
    // This year's cost: the contract's, else what he would ask of the user's club.
    auto yearly = [&](const std::vector<Int>& list, Int expected) {
        return list.empty() ? askingDollars(p, expected) : list[0];
    };
    const Int s = yearly(p.salary, p.eSalary);
    const Int g = yearly(p.guarantee, p.eGuarantee);
    // A player under contract shows club, years and cost even when he is retiring; the retirement
    // texts are for those without a year left.
    if (p.length >= 1) {
        cell.playerSecHeadLabel->text = p.team;
        cell.playerSecSubLabel->text = std::to_string(p.length) + "yr / " + dollarsWhole(s + g);
        return;
    }
    if (showContractState(cell, p)) return;
    // Without contract lists the interest counts twice: once in s and g, once here.
    showRookieOrAsk(cell, p, askingDollars(p, s + g));
}

}  // namespace

// The shared steps come first, and then the mode writes its own lines. The mode is compared by its
// exact text, and a string that matches none leaves the line under the name and the right-hand
// column as the cell's last row had them.
void StaffPlayersCellVC::configurePlayerCell(const PlayerNew& p, const std::string& mode, int row) {
    showCommonSteps(*this, p, mode, row);
    const Int season = gameState().curSeason;
    if (mode == "General" || mode == "GeneralUnwind") {
        playerMainSubLabel->text = rowArchetype(p);
        playerSecHeadLabel->text = "AGE: " + std::to_string(p.age);
        // Experience is the number of seasons since the draft: drafted in 2027, he shows "EXP: 3"
        // in 2030.
        playerSecSubLabel->text =
            p.draftSeason == season ? "ROOKIE" : "EXP: " + std::to_string(season - p.draftSeason);
    }
    if (mode == "Contract") showContractMode(*this, p);
    if (mode == "ContractOffer") showOfferMode(*this, p);
    if (mode == "ContractOutcome") showOutcomeMode(*this, p);
    if (mode == "Status") showStatusMode(*this, p);
    // The two modes left out colour this line themselves. The others have to set it back, because
    // a reused cell may still hold a mood's or an answer's colour.
    if (mode != "Status" && mode != "ContractOutcome")
        playerMainSubLabel->textColor = Color::named("CustomDarkGray");
    if (mode == "Summary") showSummaryMode(*this, p);
    if (mode == "Award" || mode == "AwardTop") {
        playerMainSubLabel->text = p.team + " - " + rowArchetype(p);
        playerSecHeadLabel->text = "Age: " + std::to_string(p.age);
        // A player in his draft season shows "Exp: 0" here, where the general mode says "ROOKIE".
        playerSecSubLabel->text = "Exp: " + std::to_string(season - p.draftSeason);
    }
}

}  // namespace ostrel
