// What the contract talks of a player and of a staff member share: the screen both are built on,
// with its modes and their tabs, the offer's terms and their held steppers, the distribution, the
// year table and the answer panel; and the texts of the terms, of a declined offer and of a
// rating's change.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "store/record.h"
#include "ui/kit/hold_repeat.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

class SegmentedControl;
enum class DeclineKind;

// A rating's change: "" for none, "↑3", "↓2"; in dark grey, dark green or dark red.
std::string signedChangeText(Int change);
Color ratingChangeColor(Int change);

// "1 Year", "0 Year", "3 Years".
std::string talksYears(Int years);
// A year's money before its years: "$3.5m / " + years.
std::string talksTotal(Int money, const std::string& years);
// An ask scaled by the premium (percent) a person wants of the user's club, cut to a multiple of
// 100,000.
Int talksAsk(Int money, Int interest);
// A horizontal row of a panel, its children centred.
View* talksRow(View& parent, const std::string& name);

// What a declined offer says, and whether the talks go on.
struct TalksDecline {
    const char* feedback;
    bool more;
};
TalksDecline talksDecline(DeclineKind kind);

// The talks' screen: the mode in `navSelected` (0 a new contract, shown on its own tab; 1 an
// extension and 2 a restructure, whose tabs show together; a screen may add more), the offer and
// restructure panels, the terms (`salAmt`, `bonAmt` a year, `lengthAmt` years, `contWeight` the
// distribution) with their press-and-hold steppers, the year table and the answer panel with its
// button. Each screen adds its header and its own modes, and says how far its terms may go.
class ContractTalksVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void newContAct();
    void extContAct();
    // Contracts are reshaped before the season or in its first week, and only one with years left.
    void restructAct();
    void restructSegAct();
    void reduceCapSegAct();
    // The theme, then the tabs, whose highlight follows it.
    void applyDarkModeSetting();

    // The steppers' steps, each given the tick of the press and kept within the screen's bounds.
    void salaryDown(int tick);
    void salaryUp(int tick);
    void bonusDown(int tick);
    void bonusUp(int tick);
    void lengthDown(int tick);
    void lengthUp(int tick);

    virtual void submitOfferButton() = 0;
    // While the talks go on, hides the answer; after their end, leaves the screen.
    void responseButLAct();

    int navSelected = 0;
    bool segueAnotherOffer = true;
    Int salAmt = 0;
    Int bonAmt = 0;
    Int lengthAmt = 0;
    double contWeight = 0.5;
    HoldRepeat hold;

  protected:
    // What each screen supplies.
    virtual void showModes() = 0;            // the tabs and panels of `navSelected`
    virtual Int contractLength() const = 0;  // the years left on the person's contract
    // The bounds of the steps, worked out on every step.
    virtual Int salaryFloor() const = 0;
    virtual Int lengthFloor() const = 0;
    virtual Int lengthCeiling() const = 0;
    virtual const char* unwindSegue() const = 0;

    // The screen's root: white, the answer and any other panel laid over the talks; returns the
    // column of the talks, "offerContent".
    static View& addContent(View& root);
    // The screen's parts, each added in its place: the mode tabs from (outlet prefix, title)
    // pairs, of which the first three are the new contract, the extension and the restructure;
    // the offer panel with the restructure panel under it; the submit button; the year table
    // under its five heads, its cells "contractCell"; and the answer panel over the screen.
    void addModeTabs(View& content, const std::vector<std::pair<std::string, std::string>>& tabs);
    void addTermsPanels(View& content);
    void addSubmitRow(View& content);
    void addYearTable(View& content, const std::array<const char*, 5>& heads,
                      std::function<std::unique_ptr<TableViewCell>()> makeCell);
    void addAnswerPanel(View& root, const std::string& buttonTitle);

    // Each button's press and hold repeats its step.
    void attachSteppers();
    // Tab 0 alone in mode 0, the others otherwise, the chosen one in the club's colour (white in
    // the dark style); the offer panel in modes 0 and 1, the restructure panel in mode 2.
    void showModeTabs(const Color& clubColour);
    // Grey segments, the chosen one in the user's club's colour.
    void styleSegments(std::initializer_list<SegmentedControl*> segments) const;
    // The offer's labels from the terms.
    void showTerms();
    // The offer's labels and the year rows, after the terms changed.
    void showTermsAndYears();
    // The ask's labels from the terms, with the total as given, and the equal distribution chosen.
    void showAsk(const std::string& total);
    // The whole offer's money: a year's salary and bonus times the years.
    std::string offerValue() const;
    // The answer: two symbols and the headline in the colour, then its texts.
    void showAnswer(Symbol symbol, const char* colour, const std::string& headline,
                    const std::string& valueTitle, const std::string& value,
                    const std::string& length, const std::string& feedback);
    // An alert whose one button only closes it.
    void alert(const std::string& title, const std::string& message);

    // The tab bar's chosen tab, -1 outside one.
    int tabIndex() const;
    // `person` in focus, and kept under this tab so that the tab comes back to him.
    template <class Person>
    void keepInFocus(Person& focus, std::map<Int, Person>& byTab, const Person& person) const {
        focus = person;
        byTab[tabIndex()] = person;
    }
    // Back on this tab: the person it keeps in focus again.
    template <class Person>
    void refocus(Person& focus, const std::map<Int, Person>& byTab) const {
        const auto kept = byTab.find(tabIndex());
        if (kept != byTab.end()) focus = kept->second;
    }

    std::vector<PanelTab> tabs_;
    std::vector<View*> tabViews_;
    View* contractOfferView_ = nullptr;
    View* restructureView_ = nullptr;
    SegmentedControl* reduceCapSeg_ = nullptr;
    SegmentedControl* restructSeg_ = nullptr;
    TableView* contractTable_ = nullptr;
    View* responseView_ = nullptr;
    Button* responseButL_ = nullptr;
};

}  // namespace ostrel
