/*
 * Shows the result of the season's last game and, on some visits, a panel asking for a review.
 * loadView builds a tree of named views, and the later methods look those views up by name, so a
 * name changed in one place must change in the other. viewDidLoad finds the game, decides on the
 * panel and hands the champion's name to showMvp, which fills the player card. The panel's buttons
 * and the check at load share one counter in the user defaults, which outlives the screen.
 */
#include "ui/seasonend/champs_bowl_final_vc.h"

#include "core/defaults.h"
#include "core/text_case.h"
#include "league/season_label.h"
#include "records/game.h"
#include "records/game_state.h"
#include "season/players_of_week.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/look/list_texts.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/seasonend/season_end_look.h"
#include "ui/shell/home_vc.h"

namespace ostrel {
namespace {

constexpr double faceSize = 120;

// The two statistics blocks: a heading and two lines each, in makeAwardStatLine's order.
constexpr const char* statOutlets[] = {"plyrChampsHeader1", "plyrChampsSub1", "plyrChampsSubb1",
                                       "plyrChampsHeader2", "plyrChampsSub2", "plyrChampsSubb2"};

Label* addLabel(View& parent, const std::string& name, double size, bool bold,
                const std::string& text = {}) {
    Label* label = addTextLabel(parent, name, size, bold, text);
    label->alignment = "center";
    return label;
}

// Only the view is hidden here; reviewRequested_ keeps the answer worked out at load, so it still
// tells whether this visit asked.
void hidePanel(ViewController& screen) {
    screen.outlet<View>("reviewView")->hidden = true;
}

}  // namespace

void ChampsBowlFinalVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().padding = Insets::symmetric(24, 16);
    root->layout().spacing = 10;
    root->layout().scroll = true;

    auto* panel = root->add<View>("reviewView");
    panel->backgroundColor = Color::named("ThemeVeryLightGray");
    panel->layer().cornerRadius = 8;
    panel->layout().padding = Insets::all(10);
    panel->layout().spacing = 6;
    addLabel(*panel, "reviewTitle", 15, true, "Enjoying the game? A review helps it grow.");
    auto* review = addActionButton(*panel, "reviewBut", "REVIEW", "ThemeGreen");
    review->onTap = [this] { reviewButAct(); };
    auto* feedback = addActionButton(*panel, "feedbackBut", "SEND FEEDBACK", "NavDarkGray");
    feedback->onTap = [this] { feedbackButAct(); };
    auto* answers = panel->add<View>("reviewAnswers");
    answers->layout().axis = Axis::Horizontal;
    answers->layout().spacing = 6;
    auto* later = addActionButton(*answers, "laterBut", "LATER", "NavDarkGray");
    later->layout().grow = 1;
    later->onTap = [this] { laterButAct(); };
    auto* never = addActionButton(*answers, "neverBut", "NEVER", "NavDarkGray");
    never->layout().grow = 1;
    never->onTap = [this] { neverButAct(); };

    addLabel(*root, "yearChamps", 16, true);
    addLabel(*root, "champsName", 34, true);

    auto* card = root->add<View>("mvpCard");
    card->layout().align = "center";
    card->layout().spacing = 6;
    addLabel(*card, "mvpCaption", 12, true, "CHAMPIONS BOWL MVP");
    addPlayerFace(*card, faceSize, faceSize);
    addLabel(*card, "plyrChampsMVPName", 15, true);
    auto* blocks = card->add<View>("mvpStats");
    blocks->layout().axis = Axis::Horizontal;
    blocks->layout().spacing = 16;
    for (int b = 0; b < 2; ++b) {
        auto* block = blocks->add<View>("mvpBlock" + std::to_string(b + 1));
        block->layout().grow = 1;
        for (int line = 0; line < 3; ++line)
            addLabel(*block, statOutlets[b * 3 + line], line == 0 ? 12 : 14, line == 0);
    }

    auto* next = addActionButton(*root, "continueBut", "CONTINUE", "ThemeGreen");
    next->onTap = [this] { performSegue("toAwards", this); };
    // The raw pointers used above stay valid after the move, because only ownership of the root
    // passes to the controller and the views stay where they are.
    setView(std::move(root));
}

void ChampsBowlFinalVC::viewDidLoad() {
    applyDarkModeSetting();
    const GameState& gs = gameState();
    // The final is stored four weeks after the regular length, so a curSeasonLength of 18 looks
    // for week 22. Without such a game the champion's text falls back to "Tie" and the screen
    // still opens.
    const auto final = store().first<GameNew>(field(&GameNew::week) == gs.curSeasonLength + 4 &&
                                              field(&GameNew::season) == gs.curSeason);
    const std::string champion = final ? final->winnerName() : "Tie";
    outlet<Label>("yearChamps")->text = sznYearLabel(gs.curSeason) + " WORLD CHAMPIONS";
    outlet<Label>("champsName")->text = champion;

    // The request is skipped once the player has put it off three times or declined it.
    const std::int64_t asked = userDefaults().integer(kReviewCountKey).value_or(0);
    // All three conditions must hold. With a count of 2 the panel still appears, with 3 it does
    // not, and the save's first season never asks.
    reviewRequested_ =
        champion == gs.userTeam.name && gs.initialSeason < gs.curSeason && asked < kReviewAskLimit;
    outlet<View>("reviewView")->hidden = !reviewRequested_;
    showMvp(champion);
}

void ChampsBowlFinalVC::showMvp(const std::string& champion) {
    const GameState& gs = gameState();
    // The picks come from curWeek while the champion came from week curSeasonLength + 4, so the
    // card and the title describe the same game only while the current week is still the final's.
    const PlayersOfWeek best = pickPlayersOfWeek(gs.curWeek, gs.curSeason);
    // An age below 1 marks a place with no player. Returning here leaves the card's texts as
    // loadView made them.
    if (best[overallA].age < 1) return;
    // The overallA pick is shown if he plays for the champion; otherwise the card takes the
    // overallN pick, which may be empty too and is checked in the same way.
    const PlayerNew& mvp = best[overallA].team == champion ? best[overallA] : best[overallN];
    if (mvp.age < 1) return;
    const auto lines = makeAwardStatLine(mvp, gs.curWeek, gs.curSeason);
    // Lines and outlets are paired by index, so makeAwardStatLine must not return more lines than
    // the six names in statOutlets.
    for (std::size_t i = 0; i < lines.size(); ++i) outlet<Label>(statOutlets[i])->text = lines[i];
    outlet<Label>("plyrChampsMVPName")->text = mvp.position + " - " + upperCase(mvp.forename) +
                                               " " + upperCase(mvp.surname) + " (" + mvp.team + ")";
    playerFace->showAppearance(mvp.appearance, 8);
    const auto club = clubNamed(mvp.team);
    playerShirtBase->setImage("shirtBase");
    playerNeckBase->setImage("neckBase");
    // A club that can't be found by name still gets a shirt, in light gray with a white neck.
    playerShirtBase->tintColor = club ? uiColor(club->primaryColor()) : Color::systemLightGray();
    playerNeckBase->tintColor = club ? uiColor(club->secondaryColor()) : Color::white();
}

void ChampsBowlFinalVC::viewWillAppear() {
    applyDarkModeSetting();
    if (auto* nav = navigationController()) nav->navigationBarHidden = true;
}

void ChampsBowlFinalVC::viewWillDisappear() {
    // The bar belongs to the shared navigation controller, so hiding it in viewWillAppear has to
    // be undone here or the next screen would lose it too.
    if (auto* nav = navigationController()) nav->navigationBarHidden = false;
}

void ChampsBowlFinalVC::feedbackButAct() {
    application().openURL(HomeVC::kCommunityAddress);
}

void ChampsBowlFinalVC::laterButAct() {
    const std::int64_t asked = userDefaults().integer(kReviewCountKey).value_or(0);
    // A missing count reads as 0, so the third tap on LATER moves it from 2 to 3 and ends the
    // requests.
    userDefaults().set(kReviewCountKey, asked + 1);
    hidePanel(*this);
}

void ChampsBowlFinalVC::neverButAct() {
    // Declining writes the limit itself, so the single comparison at load covers both a refusal
    // and three postponements.
    userDefaults().set(kReviewCountKey, kReviewAskLimit);
    hidePanel(*this);
}

}  // namespace ostrel
