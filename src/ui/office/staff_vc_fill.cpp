// What the profile shows, read afresh from the store on every fill: the header and role
// ratings, the skills tab, the contract tab with the action buttons, and the career figures.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/format.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/selection.h"
#include "staff/staff_contracts.h"
#include "staff/staff_ratings.h"
#include "staff/staff_season_end.h"
#include "tables/staff.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/look/character_bands.h"
#include "ui/office/staff_look.h"
#include "ui/office/staff_vc.h"

namespace ostrel {
namespace {

// A Hall-of-Fame career: the points of a full bar.
constexpr double hofFullPoints = 750;

// The key is what StaffSkill and the change lookups are asked for, and the label is what the
// player reads. Both are views into string literals, so rows copy them into strings of their own.
struct Keyed {
    std::string_view key;
    std::string_view label;
};
// The order here is the order of the rows on screen. Four entries are the limit: the largest
// rating panel has four rows, and fillRoleRatings would drop a fifth without notice.
constexpr Keyed coachRatings[] = {{"HCcoach", "Head Coach"},
                                  {"OCcoach", "Off Co-Ord"},
                                  {"DCcoach", "Def Co-Ord"},
                                  {"STcoach", "Special Teams"}};
constexpr Keyed scoutRatings[] = {
    {"Hscout", "Head Scout"}, {"Oscout", "Off Scout"}, {"Dscout", "Def Scout"}};
constexpr Keyed physioRatings[] = {{"Hphysio", "Head Physio"}, {"Aphysio", "Assistant Physio"}};
// One list serves coaches, scouts and physios. Nothing filters it by group: a skill appears when
// its value on the sheet is 1 or more.
constexpr Keyed techSkills[] = {{"playDesign", "Play Design"},
                                {"quarterbacks", "Quarterbacks"},
                                {"rushing", "Rushing"},
                                {"receivers", "Receiving"},
                                {"blocking", "Blocking"},
                                {"passRush", "Pass Rush"},
                                {"coverage", "Coverage"},
                                {"kicking", "Kicking"},
                                {"reInjuryRisk", "Re-Injury Risk"},
                                {"injPrevent", "Injury Prevent"},
                                {"rehabMuscle", "Rehab Muscle"},
                                {"rehabBone", "Rehab Bone"}};

enum class Group { Coaches, Scouts, Physios };

bool inGroup(const std::string& role, std::string_view group) {
    const auto roles = staffGroupRoles(group);
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

// Physios are the fallback, so a role found in neither of the first two groups, even an empty one,
// is shown with the physio ratings and traits.
Group groupOf(const std::string& role) {
    if (inGroup(role, "Coaches")) return Group::Coaches;
    if (inGroup(role, "Scouts")) return Group::Scouts;
    return Group::Physios;
}

// The sheet the ratings and technical skills come from: a retired member's best season, else
// this season's.
StaffSkill ratedSheet(const StaffNew& staff) {
    // The season is not part of this query, since a retired member is judged over all his sheets.
    // Sorting by ALLavg, highest first, makes the first hit his best.
    if (staff.retireYear >= 1)
        return store()
            .first<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden,
                               {by(&StaffSkill::ALLavg, false)})
            .value_or(StaffSkill{});
    // Without a sheet for the current season the result is a default StaffSkill, not last
    // season's, so callers need no check for a missing sheet.
    return store()
        .first<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden &&
                           field(&StaffSkill::season) == gameState().curSeason)
        .value_or(StaffSkill{});
}

// The core skills and personality come from his newest sheet.
StaffSkill newestSheet(const StaffNew& staff) {
    // Unlike ratedSheet this does not insist on the current season, so an older sheet still
    // supplies the values when this season has none.
    return store()
        .first<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden,
                           {by(&StaffSkill::season, false)})
        .value_or(StaffSkill{});
}

// "High"/"Low" pairs of a scout's or physio's style by its place in the style list.
template <std::size_t N>
std::pair<std::string, std::string> stylePair(const std::string& style,
                                              const std::array<std::string_view, N>& list) {
    // The first value belongs to the first of the two lines the caller shows. A scout whose style
    // is list[0] gets High for current accuracy and Low for potential; list[1] gives Medium for
    // both, and any other text, even an empty one, gives Low and High.
    if (style == list[0]) return {"High", "Low"};
    if (style == list[1]) return {"Medium", "Medium"};
    return {"Low", "High"};
}

// A trait's band on its label; greed reads the other way round.
void showPersonality(Label& label, Int value, bool reversed) {
    const auto [band, colour] = traitBand(value, reversed);
    label.text = band;
    label.backgroundColor = Color::named(colour);
}

// A rating or skill row: its name, its badge and its change, or blank past the rows there are.
// `outlet` names the row's part ("Label", "Rating", "Change").
template <class Outlet>
void showRow(View& root, Outlet outlet, const StaffProfileRow* row, Int change) {
    auto* name = root.outlet<Label>(outlet("Label"));
    auto* badge = root.outlet<Label>(outlet("Rating"));
    auto* delta = root.outlet<Label>(outlet("Change"));
    // The labels are reused from one fill to the next, so an unused row must be emptied, badge
    // colour included, or the previous member's rating would stay visible.
    if (!row) {
        name->text.clear();
        badge->text.clear();
        badge->backgroundColor = Color::clear();
        delta->text.clear();
        return;
    }
    name->text = row->label;
    // The value was made with std::to_string in roleRatingRows or techSkillRows, so it parses
    // back. A row with other text would make std::stol throw.
    showBadge(*badge, std::stol(row->value));
    showDelta(*delta, change);
}

}  // namespace

std::pair<std::string, std::string> staffInterestStatus(const StaffNew& staff) {
    // Interest is worked out for free agents only. Everyone else gets an empty text, yet still a
    // real colour name, because fillHeader looks the colour up in either case.
    if (staff.team != "Free Agent") return {"", "RatDarkGreen"};
    const Int interest = staffContractInterest(staff);
    // Exactly 100 is the plain yes, and it is not the top of a scale: 100 gives INTERESTED, 101
    // gives DUBIOUS and 99 gives NOT INTERESTED.
    if (interest == 100) return {"INTERESTED", "RatDarkGreen"};
    if (interest >= 101) return {"DUBIOUS", "RatAmber"};
    return {"NOT INTERESTED", "RatDarkRed"};
}

std::vector<StaffProfileRow> roleRatingRows(const StaffNew& staff) {
    const StaffSkill sheet = ratedSheet(staff);
    // The physio table is the starting value, matching the fallback in groupOf, and the two tests
    // below replace it for coaches and scouts. The span only points at these constant tables, so
    // nothing is copied.
    std::span<const Keyed> table = physioRatings;
    if (groupOf(staff.role) == Group::Coaches) table = coachRatings;
    if (groupOf(staff.role) == Group::Scouts) table = scoutRatings;
    std::vector<StaffProfileRow> rows;
    for (const Keyed& k : table) {
        const Int r = sheet.roleRating(k.key);
        // Roles he is not rated in leave no gap. A coach with 78 for HCcoach, 0 for OCcoach and 64
        // for DCcoach yields two rows, Head Coach and then Def Co-Ord, if STcoach is also below 1.
        if (r >= 1) rows.push_back({std::string(k.label), std::to_string(r), std::string(k.key)});
    }
    return rows;
}

std::vector<StaffProfileRow> techSkillRows(const StaffNew& staff) {
    const StaffSkill sheet = ratedSheet(staff);
    std::vector<StaffProfileRow> rows;
    for (const Keyed& k : techSkills) {
        const Int v = sheet.skillValue(k.key);
        if (v >= 1) rows.push_back({std::string(k.label), std::to_string(v), std::string(k.key)});
    }
    return rows;
}

// The order of the tests matters. Retirement, announced or past, is answered before the club is
// looked at, so a retiring member of the user's own staff speaks of retiring and not of a new
// contract.
std::string staffStatement(const StaffNew& staff) {
    const std::string& user = gameState().userTeam.name;
    if (staff.retiring) return "I'm going to retire at the end of the season";
    if (staff.retireYear >= 1) return "I'm too old for this. Let me retire in peace!";
    if (staff.team == user) {
        // A contract of seven years or more settles the answer before his interest is asked for;
        // with six years left the interest decides.
        if (staff.length >= 7) return "I'm not currently interested in extending my contract";
        const Int interest = staffContractInterest(staff);
        if (interest == 0)
            return "'I'm not interested in extending my contract. I want to win Championships and "
                   "I don't think I can do that here!'";
        if (interest >= 101)
            return "'It'll need to be a great offer for me to extend my contract!'";
        return "'I'm interested in signing a new contract. Make me an offer.'";
    }
    if (staff.team == "Free Agent") {
        const Int interest = staffContractInterest(staff);
        if (interest == 0)
            return "'I'm not interested in joining. I want to win Championships and I don't think "
                   "I "
                   "can do that here'";
        if (interest >= 101) return "'It'll need to be a great offer for me to join " + user + "'";
        return "'I'm interested in joining " + user + ". Make me an offer!'";
    }
    return "'Under contract.'";
}

void StaffVC::fillStaffProfile() {
    Selection& s = selection();
    // The record in focus is a copy: read again, a signing or a release shows at once.
    if (auto fresh = store().find<StaffNew>(s.selectedStaff.iden)) {
        // If the store no longer finds him, the copy already in focus stays and the profile is
        // filled from that.
        s.selectedStaff = *fresh;
        s.selectedStaffByTab[tabIndex()] = *fresh;
    }
    // This must be set before fillCareer, which dereferences it without a check, and before the
    // games table reloads, since its rows are counted and read from the same list.
    staffSeasonList = Results<StaffSeason>(field(&StaffSeason::staffIden) == s.selectedStaff.iden,
                                           {by(&StaffSeason::season)});
    fillHeader();
    fillRoleRatings();
    fillSkills();
    fillContractTab();
    fillCareer();
    // The tabs' highlight can be the colour of his club, so it is chosen again after the record in
    // focus has been refreshed.
    showSelectedTab();
    // The bar follows the member shown, also when another tab had put someone else in focus.
    showNavigationBar(staffClubColor(s.selectedStaff));
    contractTable_->reloadData();
    gamesTable_->reloadData();
}

void StaffVC::fillHeader() {
    const StaffNew& staff = selection().selectedStaff;
    showStaffHeader(*this, staff);
    const auto [status, colour] = staffInterestStatus(staff);
    auto* statusLabel = outlet<Label>("staffStatus");
    statusLabel->text = status;
    statusLabel->textColor = Color::named(colour);
    showDelta(*outlet<Label>("staffRatingOVRChange"), latestStaffRoleRating("ALLavg", staff));
}

void StaffVC::fillRoleRatings() {
    const StaffNew& staff = selection().selectedStaff;
    const std::vector<StaffProfileRow> rows = roleRatingRows(staff);
    // Two or three rated roles have a panel of their own; any other count the four-row panel,
    // whose rows beyond the rated ones stay blank.
    const std::size_t shown = rows.size() == 2 ? 0 : rows.size() == 3 ? 1 : 2;
    const std::array<const char*, 3> counts{"Two", "Three", "Four"};
    for (std::size_t p = 0; p < ratingPanels_.size(); ++p) ratingPanels_[p]->hidden = p != shown;
    // Outlet names are built from pieces, prefix + part + row word, so a label in the two-row
    // panel starts with "posRatingTwoLabel". Renaming an outlet in the layout breaks the lookup
    // here.
    const std::string prefix = std::string("posRating") + counts[shown];
    for (std::size_t k = 0; k < shown + 2; ++k) {
        const StaffProfileRow* row = k < rows.size() ? &rows[k] : nullptr;
        const std::string word = profileRowWords[k];
        showRow(
            view(), [&](const char* part) { return prefix + part + word; }, row,
            row ? latestStaffRoleRating(row->key, staff) : 0);
    }
}

void StaffVC::fillSkills() {
    const StaffNew& staff = selection().selectedStaff;
    const Group group = groupOf(staff.role);
    // All three groups share the same five trait lines. Coaches fill all five, while scouts and
    // physios end with an empty pair that wipes the fifth line of a coach shown before.
    std::array<std::pair<std::string, std::string>, 5> lines;
    if (group == Group::Coaches) {
        lines = {{{"Offensive Style", staff.offStyle},
                  {"RB Approach", staff.rbStyle},
                  {"Playcalling", staff.fourthStyle},
                  {"Defensive Style", staff.defStyle},
                  {"Blitz Frequency", staff.blitzStyle}}};
    } else if (group == Group::Scouts) {
        const auto [current, potential] = stylePair(staff.scoutStyle, scoutStyleList);
        lines = {{{"Scouting Strength", staff.scoutStyle},
                  {"Current Accuracy", current},
                  {"Potential Accuracy", potential},
                  {"Position Expert", staff.scoutBoost},
                  {"", ""}}};
    } else {
        const auto [prevention, recovery] = stylePair(staff.physioStyle, physioStyleList);
        lines = {{{"Expertise", staff.physioStyle},
                  {"Prevention", prevention},
                  {"Recovery", recovery},
                  {"Injury Expertise", staff.physioBoost},
                  {"", ""}}};
    }
    const std::array<const char*, 5> traitWords{"One", "Two", "Three", "Four", "Five"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        outlet<Label>(std::string("trait") + traitWords[i] + "Head")->text = lines[i].first;
        outlet<Label>(std::string("trait") + traitWords[i] + "Desc")->text = lines[i].second;
    }

    const StaffSkill newest = newestSheet(staff);
    // Each word is used three ways: as the badge's outlet name, as the key of the skill on the
    // sheet and, with "Change" added, as the outlet of the change label. The three have to stay
    // spelled alike.
    for (const char* skill : {"motivation", "management", "discipline"}) {
        showBadge(*outlet<Label>(skill), newest.skillValue(skill));
        showDelta(*outlet<Label>(std::string(skill) + "Change"),
                  latestStaffSkillValue(skill, staff));
    }
    // Only coaches call plays.
    const bool coach = group == Group::Coaches;
    for (const char* name : {"playcallRow", "playcallLabel", "playcall", "playcallChange"})
        outlet<View>(name)->hidden = !coach;
    // The two labels are hidden for scouts and physios, so their old contents need no clearing.
    if (coach) {
        showBadge(*outlet<Label>("playcall"), newest.playcalling);
        showDelta(*outlet<Label>("playcallChange"), latestStaffSkillValue("playcalling", staff));
    }

    const std::vector<StaffProfileRow> rows = techSkillRows(staff);
    // The loop runs over the slots, not the rows, so slots without a skill are blanked and skills
    // beyond the last slot are left out.
    for (std::size_t k = 0; k < profileSlotWords.size(); ++k) {
        const StaffProfileRow* row = k < rows.size() ? &rows[k] : nullptr;
        const std::string slot = std::string("tech") + profileSlotWords[k];
        showRow(
            view(), [&](const char* part) { return slot + part; }, row,
            row ? latestStaffSkillValue(row->key, staff) : 0);
    }
}

void StaffVC::fillContractTab() {
    const StaffNew& staff = selection().selectedStaff;
    const GameState& state = gameState();
    auto* morale = outlet<ImageView>("morale");
    const auto [arrow, tint] = moraleArrow(staff.morale);
    morale->setSymbol(arrow);
    morale->tintColor = Color::named(tint);

    // Personality is read from the newest sheet for retired members too, although their ratings
    // come from their best season.
    const StaffSkill newest = newestSheet(staff);
    showPersonality(*outlet<Label>("greed"), newest.greed, true);
    showPersonality(*outlet<Label>("loyalty"), newest.loyalty, false);
    showPersonality(*outlet<Label>("ambition"), newest.ambition, false);
    outlet<Label>("plyrStatement")->text = staffStatement(staff);

    auto* years = outlet<Label>("contYears");
    auto* yearsName = outlet<Label>("contYearsName");
    // The status line was already written by fillHeader, which leaves it empty unless he counts as
    // a free agent. RETIRED replaces that text, so this method has to run after fillHeader.
    if (staff.retireYear >= 1) {
        years->text = "-";
        yearsName->text = "YEARS";
        auto* status = outlet<Label>("staffStatus");
        status->text = "RETIRED";
        status->textColor = Color::systemDarkGray();
    } else {
        years->text = std::to_string(staff.length);
        yearsName->text = staff.length == 1 ? "YEAR" : "YEARS";
    }

    const bool own = staff.team == state.userTeam.name;
    staffOnUserTm = own;
    // Set on every fill, because releaseNow hides the button and the next member shown may be one
    // of the user's own.
    release_->hidden = !own;
    if (own) {
        // Only the wording depends on the role. What a tap does is decided by staffOfferGate in
        // makeOfferButton, so a change to these roles has to be matched against that gate.
        const bool promotable = staff.role == "Off Co-ord" || staff.role == "Def Co-ord" ||
                                staff.role == "Special Teams";
        makeOffer_->title = promotable ? "MANAGE / PROMOTE" : "EXTEND / MANAGE";
        makeOffer_->hidden = false;
    } else if (staff.team == "Free Agent") {
        makeOffer_->title = "OFFER";
        makeOffer_->hidden = false;
    } else {
        // Only a coordinator of another club, in the stage after the season's roll-over, can
        // be poached; the retired and the unallocated work for no club.
        const bool club = staff.team != "Retired" && staff.team != "Unallocated";
        // In preseason week 1 a Def Co-ord of another club shows the button; a Special Teams coach
        // or a Head Coach does not, nor does any coordinator in another week.
        const bool poachable = club && state.curPreSeasonWeek == 1 &&
                               (staff.role == "Off Co-ord" || staff.role == "Def Co-ord");
        makeOffer_->title = "POACH FOR HC";
        makeOffer_->hidden = !poachable;
    }
}

void StaffVC::fillCareer() {
    const StaffNew& staff = selection().selectedStaff;
    // This counts award records with a ring, whereas the playing career further down adds up the
    // ring values themselves.
    outlet<Label>("numRings")->text = std::to_string(store().count<StaffAward>(
        field(&StaffAward::staffIden) == staff.iden && field(&StaffAward::ring) > 0));
    outlet<Label>("numPOTY")->text = std::to_string(store().count<StaffAward>(
        field(&StaffAward::staffIden) == staff.iden && field(&StaffAward::coachOfYear) > 0));

    // His playing days, when he once played in the league.
    const auto player = staff.playerIden.empty()
                            ? std::nullopt
                            : store().first<PlayerNew>(field(&PlayerNew::iden) == staff.playerIden);
    auto* stat1Name = outlet<Label>("careerStat1Name");
    auto* stat1 = outlet<Label>("careerStat1");
    auto* stat2Name = outlet<Label>("careerStat2Name");
    auto* stat2 = outlet<Label>("careerStat2");
    auto* stat3Name = outlet<Label>("careerStat3Name");
    auto* stat3 = outlet<Label>("careerStat3");
    // Someone without a linked player, or whose linked player is not found, gets dashes in all six
    // labels, which also clears the figures of the member shown before.
    if (!player) {
        for (Label* l : {stat1Name, stat1, stat2Name, stat2, stat3Name, stat3}) l->text = "-";
    } else {
        // Only lines stored under season 0 are fetched. Every total below adds up just these, and
        // with none of them the sum is 0.
        const auto career = store().fetch<GameStat>(field(&GameStat::playerIden) == player->iden &&
                                                    field(&GameStat::season) == 0);
        const std::string& pos = player->basePosition;
        auto sum = [&](auto value) {
            Int total = 0;
            for (const GameStat& line : career) total += value(line);
            return total;
        };
        auto is = [&](std::initializer_list<std::string_view> list) {
            return std::find(list.begin(), list.end(), pos) != list.end();
        };
        Int first = 0;
        // YARDS is the default heading and stays for quarterbacks, runners, receivers and the last
        // branch; the other branches replace it along with the figure.
        std::string name = "YARDS";
        if (pos == "QB") {
            first = sum([](const GameStat& g) { return g.passYd + g.rushYd; });
        } else if (is({"RB", "WR", "TE"})) {
            first = sum([](const GameStat& g) { return g.recYd + g.rushYd; });
        } else if (is({"C", "OT", "OG", "DE", "DT", "OLB"})) {
            name = "SACKS";
            // One formula covers both sides of the line by adding the two sack fields together.
            first = sum([](const GameStat& g) { return g.offSack + g.defSack; });
        } else if (is({"CB", "MLB", "S"})) {
            name = "INT";
            first = sum([](const GameStat& g) { return g.defInt; });
        } else if (pos == "K") {
            name = "POINTS";
            // A field goal counts three points and a patComp one: 40 patComp and 25 fgComp make 40
            // + 75 = 115.
            first = sum([](const GameStat& g) { return g.patComp + 3 * g.fgComp; });
        } else {
            // Any position not named above ends here and is measured in punting yards.
            first = sum([](const GameStat& g) { return g.puntYd; });
        }
        stat1Name->text = name;
        stat1->text = formatWithCommas(first);
        Int rings = 0;
        Int allPro = 0;
        for (const Award& a : store().fetch<Award>(field(&Award::playerIden) == player->iden)) {
            rings += a.ring;
            allPro += a.allPro;
        }
        stat2Name->text = "RINGS";
        stat2->text = std::to_string(rings);
        stat3Name->text = "ALL PRO";
        stat3->text = std::to_string(allPro);
        if (!career.empty())
            outlet<Label>("numGames")->text = std::to_string(career.front().gamesPlayed);
    }

    // His record as staff over every season.
    Int reg[3] = {0, 0, 0};
    Int post[3] = {0, 0, 0};
    Int fullSeasons = 0;
    Int playoffSeasons = 0;
    // A season counts as full when wins, losses and ties add up to one less than curSeasonLength.
    // With a length of 18 that is 17, so 11-5-1 counts and 9-4-0 does not.
    const Int fullGames = gameState().curSeasonLength - 1;
    for (const StaffSeason& row : *staffSeasonList) {
        reg[0] += row.regWin, reg[1] += row.regLoss, reg[2] += row.regTie;
        post[0] += row.playoffWin, post[1] += row.playoffLoss, post[2] += row.playoffTie;
        if (row.regWin + row.regLoss + row.regTie == fullGames) ++fullSeasons;
        // One playoff game is enough, even a lost one, and a season adds at most one however many
        // games it had.
        if (row.playoffWin + row.playoffLoss + row.playoffTie > 0) ++playoffSeasons;
    }
    // The parameter is a reference to an array of exactly three, so a list of another size will
    // not compile. A record of 11, 5 and 1 becomes "11-5-1".
    auto record = [](const Int(&r)[3]) {
        return std::to_string(r[0]) + "-" + std::to_string(r[1]) + "-" + std::to_string(r[2]);
    };
    outlet<Label>("stfGames")->text =
        std::to_string(reg[0] + reg[1] + reg[2] + post[0] + post[1] + post[2]);
    outlet<Label>("stfRegSznRec")->text = record(reg);
    outlet<Label>("stfPostSznRec")->text = record(post);
    // The division is on whole numbers and drops the fraction: 3 playoff seasons over 7 full ones
    // give 300 / 7 = 42%. Before his first full season the divisor is held at 1, which avoids
    // dividing by zero.
    outlet<Label>("stfPlayoffPct")->text =
        std::to_string(playoffSeasons * 100 / std::max<Int>(fullSeasons, 1)) + "%";

    // A head coach's way to the Hall of Fame.
    auto* hof = outlet<View>("hofView");
    hof->hidden = staff.role != "Head Coach";
    // Everything after this return is for head coaches only, so figures meant for all staff have
    // to be filled in above it.
    if (hof->hidden) return;
    const double points = staffHofPoints(staff);
    // The share is capped so that the bar stops at full: 900 points give 1.0, while the points
    // label still shows 900.
    const double share = std::min(points / hofFullPoints, 1.0);
    outlet<ProgressView>("hofProgress")->progress = share;
    // The cast cuts the fraction off, so 500 of 750 points read 66% and 749 read 99%; 100% appears
    // only once the full points are reached.
    outlet<Label>("hofPercent")->text = std::to_string(static_cast<Int>(share * 100)) + "%";
    outlet<Label>("hofPoints")->text = formatWithCommas(static_cast<Int>(points));
}

}  // namespace ostrel
