/*
 * Builds and fills a one-page card of a player: header, star ratings, combine results, four
 * scouted skills and a draft button. Static tables drive the lower half: measures gives both the
 * rows that loadView creates and the values fillCombine writes, and positionSkills picks the
 * skills for a position. viewDidLoad stores the focused player for its tab and fills the page;
 * later appearances renew a few parts only. Methods share the player through cardPlayer(), a copy
 * that fill reads again from the store.
 */
#include "ui/draft/draft_player_vc.h"

#include "core/format.h"
#include "core/text_case.h"
#include "cpu/draft_picks.h"
#include "players/combine.h"
#include "players/prospect_marks.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "ui/draft/prospect_card_look.h"
#include "ui/draft/prospect_card_texts.h"
#include "ui/draft/prospect_card_views.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/look/list_texts.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// Four scouted skills of a position: title and scouted field; an empty title is an empty slot.
struct SkillSlot {
    const char* title;
    // Pointer to the PlayerNew field to read, so a single loop can serve each position. Null marks
    // the empty slot and must be tested before use.
    Int PlayerNew::*scouted;
};
// One table row: the positions that share a set of skills, and that set in display order.
struct PositionSkills {
    // Rows with fewer than three positions leave the rest as empty views, which skillsOf has to
    // skip.
    std::array<std::string_view, 3> positions;
    std::array<SkillSlot, 4> slots;
};
constexpr SkillSlot none{"", nullptr};
// clang-format off
constexpr PositionSkills positionSkills[] = {
    {{"QB"}, {{{"SHORT ACC", &PlayerNew::sPassAccScout}, {"MED ACC", &PlayerNew::mPassAccScout},
               {"DEEP ACC", &PlayerNew::dPassAccScout}, {"THROW RUN", &PlayerNew::throwOnRunScout}}}},
    {{"RB"}, {{{"ELUSIVENESS", &PlayerNew::elusivenessScout}, {"TRUCKING", &PlayerNew::truckingScout},
               {"CATCHING", &PlayerNew::catchingScout}, {"PASS BLK", &PlayerNew::passBlockScout}}}},
    {{"WR"}, {{{"ROUTE RUN", &PlayerNew::routeRunScout}, {"CATCHING", &PlayerNew::catchingScout},
               {"RELEASE", &PlayerNew::releaseLineScout}, {"ELUSIVENESS", &PlayerNew::elusivenessScout}}}},
    {{"TE"}, {{{"ROUTE RUN", &PlayerNew::routeRunScout}, {"CATCHING", &PlayerNew::catchingScout},
               {"PASS BLK", &PlayerNew::passBlockScout}, {"RUN BLK", &PlayerNew::rushBlockScout}}}},
    {{"OT", "OG", "C"}, {{{"PASS BLK", &PlayerNew::passBlockScout}, {"RUN BLK", &PlayerNew::rushBlockScout},
                          {"SKILL MOVE", &PlayerNew::skillMoveScout}, none}}},
    {{"DE", "DT", "OLB"}, {{{"BLK SHED", &PlayerNew::blockSheddingScout}, {"TACKLE", &PlayerNew::tackleScout},
                            {"SKILL MOVE", &PlayerNew::skillMoveScout}, {"BALL STRIP", &PlayerNew::ballStripScout}}}},
    {{"CB", "MLB", "S"}, {{{"MAN COVER", &PlayerNew::manCoverScout}, {"ZONE COVER", &PlayerNew::zoneCoverScout},
                           {"TACKLE", &PlayerNew::tackleScout}, {"BALL STRIP", &PlayerNew::ballStripScout}}}},
    {{"K", "P"}, {{{"KICK ACC", &PlayerNew::kickAccuracyScout}, none, none, none}}},
};
// clang-format on

const std::array<SkillSlot, 4>* skillsOf(const std::string& position) {
    // The first row that lists the position wins. Skipping empty names keeps a player with an
    // empty position from matching the unused places of the "QB" row.
    for (const PositionSkills& row : positionSkills)
        for (std::string_view p : row.positions)
            if (!p.empty() && p == position) return &row.slots;
    // Null means the position has no row; callers must check. Any other result points into the
    // static table and stays valid.
    return nullptr;
}

// A combine measure: value and rank outlets, rank key, and its text.
struct Measure {
    // Outlet names, used both to create the labels and to find them again.
    const char* value;
    const char* rank;
    // Key under which combineRanksInPosition's result holds the rank of this measure.
    std::string_view key;
    Int PlayerNew::*field;
    // Turns the stored integer into the text shown, since units differ from measure to measure.
    std::string (*text)(Int);
};
// Times are stored as whole hundredths: 452 becomes 4.52 before it is formatted.
std::string decimalHundredths(Int v) {
    return shortestDecimal(static_cast<double>(v) / 100.0);
}
std::string whole(Int v) {
    return std::to_string(v);
}
std::string pounds(Int v) {
    return std::to_string(v) + "lb";
}
// Height and weight first: every prospect has them; then the six drills.
const Measure measures[] = {
    {"plyrHeight", "plyrHeightRank", "Height", &PlayerNew::height, feetAndInches},
    {"plyrWeight", "plyrWeightRank", "Weight", &PlayerNew::weight, pounds},
    {"plyr40", "plyr40Rank", "Forty", &PlayerNew::forty, decimalHundredths},
    {"plyrVert", "plyrVertRank", "Vert", &PlayerNew::vertical, feetAndInches},
    {"plyrBench", "plyrBenchRank", "Bench", &PlayerNew::benchPress, whole},
    {"plyrBroad", "plyrBroadRank", "Broad", &PlayerNew::broadJump, feetAndInches},
    {"plyrCone", "plyrConeRank", "Cone", &PlayerNew::threeCone, decimalHundredths},
    {"plyrShuttle", "plyrShuttleRank", "Shuttle", &PlayerNew::shuttle, decimalHundredths},
};
// How many leading entries of measures are body measures. fillCombine tells them from drills by
// index alone, so height and weight must stay in front.
constexpr std::size_t bodyMeasures = 2;
// Captions matched to measures by index; reordering or extending one table requires the same
// change in the other.
constexpr const char* measureCaptions[] = {"HEIGHT", "WEIGHT",     "40 YARD", "VERTICAL",
                                           "BENCH",  "BROAD JUMP", "3 CONE",  "SHUTTLE"};

}  // namespace

// Creates the page with its values blank. The draft button hangs on the root and not on the
// scrolling page, so it stays in view while the page scrolls.
void DraftPlayerVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    View* page = root->add<View>("cardPage");
    page->layout().grow = 1;
    page->layout().scroll = true;
    page->layout().spacing = 6;

    View* header = cardRow(*page, "playerHeader");
    header->layout().padding = Insets::symmetric(8, 12);
    header->layout().spacing = 10;
    header->add<FaceStack>("playerFace", "player", 72, 84, true);
    View* who = cardColumn(*header, "identity");
    who->layout().grow = 1;
    cardLabel(*who, "collegeName", 12, false);
    View* line = cardRow(*who, "posLine");
    cardLabel(*line, "playerPos", 15, true);
    cardLabel(*line, "playerAge", 12, false);
    cardLabel(*who, "projectedRound", 12, true);
    // Three thin bars without a colour of their own; applyClubLook paints them together with the
    // navigation bar.
    for (const char* accent : {"accentOne", "accentTwo", "accentThree"}) {
        View* bar = page->add<View>(accent);
        bar->layout().height = 3;
    }

    View* stars = cardRow(*page, "starsRow");
    stars->layout().padding = Insets::symmetric(4, 14);
    stars->layout().justify = "between";
    for (auto [prefix, caption] : {std::pair{"starCur", "CURRENT"}, {"starPot", "POTENTIAL"}}) {
        View* box = cardColumn(*stars, std::string(prefix) + "Box");
        cardLabel(*box, std::string(prefix) + "Caption", 10, true)->text = caption;
        View* row = cardRow(*box, std::string(prefix) + "Line");
        addStarRow(*row, prefix);
        cardLabel(*row, std::string(prefix) + "Letter", 14, true);
    }

    View* combine = cardColumn(*page, "combineBox");
    combine->layout().padding = Insets::symmetric(4, 14);
    combine->layout().align = "stretch";
    cardTitle(*combine, "combineTitle", "COMBINE");
    // Looping over measures gives each entry its row, so the outlets fillCombine looks up exist by
    // construction.
    for (std::size_t i = 0; i < std::size(measures); ++i) {
        View* row = cardRow(*combine, std::string(measures[i].value) + "Row");
        Label* caption = cardLabel(*row, std::string(measures[i].value) + "Caption", 13, false);
        caption->text = measureCaptions[i];
        caption->layout().grow = 1;
        cardLabel(*row, measures[i].value, 14, true, "right")->layout().width = 70;
        // Wider than a plain rank needs, as the column also has to hold the word "Unranked".
        cardLabel(*row, measures[i].rank, 13, true, "right")->layout().width = 80;
    }

    View* skills = cardColumn(*page, "skillsBox");
    skills->layout().padding = Insets::symmetric(4, 14);
    skills->layout().align = "stretch";
    cardTitle(*skills, "skillsTitle", "SCOUTED SKILLS");
    // The slots are numbered from 1, while fillSkills counts from 0 and adds one to form the same
    // names.
    for (int s = 1; s <= 4; ++s) {
        View* row = cardRow(*skills, "skill" + std::to_string(s) + "Row");
        cardLabel(*row, "skill" + std::to_string(s) + "Title", 13, false)->layout().grow = 1;
        cardLabel(*row, "skill" + std::to_string(s) + "Rank", 14, true, "right");
    }

    Button* draft = addActionButton(*root, "draftPlayerButtonView", "DRAFT PLAYER", "ThemeGreen");
    draft->layout().margin = Insets{6, 14, 10, 14};
    draft->onTap = [this] { draftPlayerButton(); };
    setView(std::move(root));
}

// The focus is recorded under this tab first, so it can be restored in viewDidAppear; fill comes
// last because it writes to the star button added just before.
void DraftPlayerVC::viewDidLoad() {
    applyDarkModeSetting();
    selection().selectedPlayerByTab[cardTabIndex(*this)] = cardPlayer();
    Button* star = navigationItem().addRightButton("shortlistBut");
    star->onTap = [this] { shortlistAct(); };
    fill();
}

void DraftPlayerVC::viewWillAppear() {
    applyDarkModeSetting();
}

void DraftPlayerVC::viewDidAppear() {
    const auto& kept = selection().selectedPlayerByTab;
    // Puts this tab's own player back in focus before the calls below read him.
    if (auto entry = kept.find(cardTabIndex(*this)); entry != kept.end())
        cardPlayer() = entry->second;
    // Only the club look, the draft button and the star are renewed.
    applyClubLook();
    showDraftButton();
    updateShortlistStar(*this, cardPlayer().shortlist);
}

// Reads the player afresh and writes every section of the page. If the store no longer has him,
// the card falls back on the copy in focus.
void DraftPlayerVC::fill() {
    if (auto player = store().find<PlayerNew>(cardPlayer().iden)) cardPlayer() = *player;
    const PlayerNew p = cardPlayer();
    const GameState& s = gameState();
    navigationItem().title = upperCase(p.forename) + " " + upperCase(p.surname);
    outlet<Label>("playerPos")->text = p.position;
    // The stored age is counted for his draft season and is shifted to the present one: 22 with a
    // draft season of 2030 shows as 20 in 2028.
    outlet<Label>("playerAge")->text = std::to_string(p.age - p.draftSeason + s.curSeason);
    updateShortlistStar(*this, cardPlayer().shortlist);
    outlet<Label>("collegeName")->text = collegeLineText(p);
    drawCardFace(*this, p);
    outlet<Label>("projectedRound")->text = cardProjectionText(p);
    // Scouted ratings come in two sets, and the draft set applies only in the season of his own
    // draft; before or after it the college set is shown. Stars and letters use the same pair, so
    // they agree.
    const bool thisClass = p.draftSeason == s.curSeason;
    const Int current = thisClass ? p.userDraftCurrent : p.userCollegeCurrent;
    const Int potential = thisClass ? p.userDraftPotential : p.userCollegePotential;
    showCardStars(*this, "starCur", current);
    showCardStars(*this, "starPot", potential);
    outlet<Label>("starCurLetter")->text = scoutedRatingLetter(current);
    outlet<Label>("starPotLetter")->text = scoutedRatingLetter(potential);
    fillCombine(p);
    fillSkills(p);
    showDraftButton();
    applyClubLook();
}

// Has two modes. For a player of this season's class it shows results and ranks within his
// position; for anyone else it shows height and weight only.
void DraftPlayerVC::fillCombine(const PlayerNew& p) {
    // Returns before any ranks are worked out. Body measures read "Unranked", while drills show a
    // dash and "TBC".
    if (p.draftSeason != gameState().curSeason) {
        for (std::size_t i = 0; i < std::size(measures); ++i) {
            const Measure& m = measures[i];
            auto* rank = outlet<Label>(m.rank);
            rank->textColor = Color::systemLightGray();
            const bool body = i < bodyMeasures;
            outlet<Label>(m.value)->text = body ? m.text(p.*m.field) : "-";
            rank->text = body ? "Unranked" : "TBC";
        }
        return;
    }
    const CombineRanks ranks = combineRanksInPosition(p);
    for (std::size_t i = 0; i < std::size(measures); ++i) {
        const Measure& m = measures[i];
        auto* value = outlet<Label>(m.value);
        auto* rank = outlet<Label>(m.rank);
        // A value below 1 stands for a drill not run. Height and weight skip this test, so they
        // are printed whatever they hold.
        if (i >= bodyMeasures && p.*m.field < 1) {
            // A drill he did not run.
            value->text = "-";
            // Rank text and colour are both reset here, because this branch skips the lines that
            // would set them.
            rank->text.clear();
            rank->textColor = Color::black();
            continue;
        }
        value->text = m.text(p.*m.field);
        // Text and colour come from the same rank entry, so they cannot tell different stories.
        rank->text = combineRankText(ranks[m.key]);
        rank->textColor = Color::named(combineRankColorName(ranks[m.key]));
    }
}

// Writes all four slots each time, so no title or letter remains from an earlier fill. An "OT"
// fills three slots and leaves the fourth blank; a "K" fills one.
void DraftPlayerVC::fillSkills(const PlayerNew& p) {
    const auto* slots = skillsOf(p.position);
    for (std::size_t s = 0; s < 4; ++s) {
        const std::string n = std::to_string(s + 1);
        auto* title = outlet<Label>("skill" + n + "Title");
        auto* rank = outlet<Label>("skill" + n + "Rank");
        // A position without a row gives four empty slots instead of a null dereference.
        const SkillSlot slot = slots ? (*slots)[s] : none;
        title->text = slot.title;
        // This test must come before the member pointer is used below, as reading through a null
        // one is undefined.
        if (!slot.scouted) {
            rank->text.clear();
            title->textColor = rank->textColor = Color::black();
            continue;
        }
        // The rating itself is not displayed; it is turned into a letter and a matching colour.
        const Int value = p.*slot.scouted;
        rank->text = scoutedRatingLetter(value);
        rank->textColor = Color::named(scoutedRatingColorName(value));
    }
}

// Asked anew on load, on each appearance and after a refused pick, since the answer can change
// while the card is open.
void DraftPlayerVC::showDraftButton() {
    outlet<Button>("draftPlayerButtonView")->hidden = !userMayDraft(cardPlayer(), true);
}

// Colours the navigation bar and the three accent bars alike, from the team name in the focused
// copy.
void DraftPlayerVC::applyClubLook() {
    const std::string& team = cardPlayer().team;
    // The two names that are not clubs skip the lookup. Another name that clubNamed cannot match
    // also gives an empty result and takes the same grey.
    const auto club = team == "Rookie" || team == "Free Agent" ? std::nullopt : clubNamed(team);
    // A player of no club (a prospect, a free agent, a retired player) in dark grey.
    const Color colour = club ? uiColor(club->primaryColor()) : Color::systemDarkGray();
    NavigationBarAppearance look;
    look.backgroundColor = colour;
    look.titleColor = Color::white();
    look.tintColor = Color::white();
    navigationItem().standardAppearance = look;
    for (const char* accent : {"accentOne", "accentTwo", "accentThree"})
        outlet<View>(accent)->backgroundColor = colour;
}

void DraftPlayerVC::shortlistAct() {
    // The copy takes the new mark only when the toggle reports one, and the star then follows the
    // copy.
    if (auto mark = toggleShortlist(cardPlayer().iden)) cardPlayer().shortlist = *mark;
    updateShortlistStar(*this, cardPlayer().shortlist);
}

// The flag is set inside the write and read after it, so the screen changes only once the
// transaction has returned.
void DraftPlayerVC::draftPlayerButton() {
    bool drafted = false;
    // Checked again inside the write: a second tap, or a pick that moved on, drafts nothing.
    store().write(
        [&](WriteTx& tx) { drafted = makeDraftPick(tx, cardPlayer(), gameState().userTeam); });
    // A refusal leaves the page open and checks just the button again; nothing else on it is
    // redrawn.
    if (!drafted) return showDraftButton();
    performSegue("unwindDraftPick", this);
}

}  // namespace ostrel
