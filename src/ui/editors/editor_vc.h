// What the player and staff editors share: three tabs over working copies of one person, the
// opening on the person in focus and the loading of the copies, the unsaved-changes mark with
// its question on leaving, the save and the reset, the face buttons, and the contract tab: the
// edit switch, the press-and-hold salary, bonus and length steppers, the three salary
// distributions and the table of the contract's years.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/name_rule.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "ui/editors/editor_face.h"
#include "ui/editors/editor_rules.h"
#include "ui/kit/hold_repeat.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class FaceStack;
class ImageView;
class Label;
class SegmentedControl;
class TextField;

// A contract as the tab shows it: the club and the years' amounts.
struct EditedContract {
    std::string team;
    Int length = 0;
    std::vector<Int> salary;
    std::vector<Int> guarantee;
};

class EditorVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // Tabs: 0 personal, 1 skills, any other value the contract.
    int navSelected = 0;
    void personalAct();
    void skillsAct();
    void contractAct();
    void showSelectedTab();

    // Set by every edit, face step and contract control; cleared by the opening and the reset.
    bool changeMadeFlag = false;
    bool hasUnsavedChanges() const { return changeMadeFlag || contOverride; }
    void backButAct();
    void resetChanges();
    // Writes the copies when anything was edited; without an edit the records stay as they
    // are, as the save's recomputations and draws would otherwise move them.
    void saveChanges();

    // The end of editing of a name field, and of any other field. An end of editing that
    // leaves every value as it was changes nothing (no new curve, no new expected contract,
    // nothing unsaved); the fields show the values held again.
    void basicFieldDidChange();
    void textFieldDidChange();

    // Face buttons: the head steps its shape and carries into the skin, the eyes their brows
    // and carry into the eyes; every other feature steps alone.
    EditorFace face;
    void headDown() { stepFacePair(&EditorFace::shapeVar, &EditorFace::skinVar, false); }
    void headUp() { stepFacePair(&EditorFace::shapeVar, &EditorFace::skinVar, true); }
    void eyesDown() { stepFacePair(&EditorFace::eyebrowsVar, &EditorFace::eyesVar, false); }
    void eyesUp() { stepFacePair(&EditorFace::eyebrowsVar, &EditorFace::eyesVar, true); }
    void hairDown() { stepFace(&EditorFace::hairStyleVar, false); }
    void hairUp() { stepFace(&EditorFace::hairStyleVar, true); }
    void colorDown() { stepFace(&EditorFace::hairColorVar, false); }
    void colorUp() { stepFace(&EditorFace::hairColorVar, true); }
    void beardDown() { stepFace(&EditorFace::beardVar, false); }
    void beardUp() { stepFace(&EditorFace::beardVar, true); }
    void noseDown() { stepFace(&EditorFace::noseVar, false); }
    void noseUp() { stepFace(&EditorFace::noseVar, true); }
    void mouthDown() { stepFace(&EditorFace::mouthVar, false); }
    void mouthUp() { stepFace(&EditorFace::mouthVar, true); }

    // The contract tab. While the switch is on, every field pass rebuilds the contract from
    // the three amounts and the distribution weight (0, 0.5 or 1).
    bool contOverride = false;
    Int salAmt = 0;
    Int bonAmt = 0;
    Int lengthAmt = 0;
    double contWeight = 0.5;
    // The steppers' press and hold: its tick count and whether no press is held.
    HoldRepeat stepTimer;
    void editContractSegAct();
    void reduceCapSegAct();
    // One step of a held stepper at tick t of its press.
    void salaryDown(int tick);
    void salaryUp(int tick);
    void bonusDown(int tick);
    void bonusUp(int tick);
    void lengthDown(int tick);
    void lengthUp(int tick);
    void refreshContractSummary();
    void updateStepperLocks();

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;

  protected:
    // What each editor supplies.
    virtual void applyFieldChanges() = 0;  // the field pass
    // The field pass's first half: what was typed into the working copies, within the fields'
    // bounds; a field still showing the value held keeps it as it is, bounds or not. A trial
    // draws nothing: a jersey of 0, which asks for a drawn number, is left 0.
    virtual void takeFieldValues(bool trial) = 0;
    // Whether a trial take of the fields gives the working copies other values; the copies are
    // left as they were.
    virtual bool takesOtherValues() = 0;
    virtual void fillFields() = 0;  // the display pass, ending with the summary
    virtual void applyNameFields() = 0;
    virtual void drawFace() = 0;
    virtual void readFaceOptions() = 0;
    virtual void loadCopies() = 0;
    virtual void writeChanges() = 0;  // the save's one write
    virtual void restoreSelection() = 0;
    // The accent of the open tab in the light style: the colour of the person's club.
    virtual Color tabAccent() const = 0;
    virtual EditedContract workingContract() const = 0;
    // A club for which the tab keeps no contract ("Free Agent", for players "Rookie" too).
    virtual bool placeholderTeam(const std::string& team) const = 0;
    // The lowest yearly salary of the tab, with the bonus it holds: below it the schedule would
    // make up the difference with a negative bonus.
    virtual Int salaryFloor() const = 0;

    void viewWillAppear() override;
    void viewWillDisappear() override;
    void viewDidAppear() override;

    // The root: the face and rating header, the three tabs and their panels. Returns the
    // header's face holder.
    View& buildEditorRoot(View& root, const std::string& title);
    View& personalPanel() const { return *panels_[0]; }
    View& skillsPanel() const { return *panels_[1]; }
    // The face buttons of the features listed (outlet prefixes: "head", "eyes", ...).
    struct FaceButtonRow {
        const char* part;
        const char* title;
        std::function<void()> down, up;
    };
    // Head, eyes, hair, colour, beard, nose and mouth, which both editors step.
    std::vector<FaceButtonRow> sharedFaceRows();
    void buildFaceButtons(View& parent, const std::vector<FaceButtonRow>& rows);
    void buildContractTab();
    // The opening's common steps: the theme, the keyboard's tap and the text fields' wiring
    // (names and every other field).
    void wireFields(const std::vector<TextField*>& nameFields,
                    const std::vector<TextField*>& otherFields);
    // Amounts, labels and the distribution from the contract as opened.
    struct OpenedContract {
        std::vector<Int> salary, guarantee;
        Int length = 0, eSalary = 0, eGuarantee = 0, eLength = 0;
    };
    void prepareContractTab(const OpenedContract& opened);
    void writeExpectedLabels(Int eSalary, Int eGuarantee, Int eLength);
    // The name fields' texts (and the player's home state) into the working copy; whether one
    // changed. An unchanged one stays as stored, even one the rule would refuse today; a refused
    // one (an emptied name among them) is not taken, and an alert says why.
    struct NameField {
        const TextField* field;
        std::string* held;
        const TextRule* rule = &personName;
        const char* what = nullptr;  // how the alert names a text other than a name
    };
    bool takeNameFields(std::initializer_list<NameField> names);
    void showRating(Int rating);
    // The tab's selected index, the key of the per-tab selections.
    Int tabIndex() const;

    // The contract lists of the working copy at the end of a field pass: none for a
    // placeholder club; with the switch on, the amounts spread by the schedule; otherwise the
    // contract as opened, or the expected terms for one opened without a contract. Decided
    // from the record as opened and the switch alone, so every pass gives the same result.
    template <class Record, class Schedule>
    void rebuildEditedContract(Record& working, const Record& opened, Schedule schedule);

    FaceStack* faceStack_ = nullptr;
    Label* playerRatingOVR_ = nullptr;
    ImageView* playerRatingCircle_ = nullptr;
    Label* playerRatingPos_ = nullptr;
    SegmentedControl* editContractSeg_ = nullptr;
    SegmentedControl* reduceCapSeg_ = nullptr;
    Label* contractWeight_ = nullptr;
    TableView* contractTable_ = nullptr;
    Label *salaryLabel_ = nullptr, *bonusLabel_ = nullptr, *lengthLabel_ = nullptr,
          *totalLabel_ = nullptr;
    Label *eSalaryLabel_ = nullptr, *eBonusLabel_ = nullptr, *eLengthLabel_ = nullptr,
          *eTotalLabel_ = nullptr;
    // lessSalaryImg, moreSalaryImg, lessBonusImg, moreBonusImg, lessLengthImg, moreLengthImg.
    std::array<Button*, 6> steppers_{};

  private:
    // Whether the fields take other values than those the working copies hold.
    bool typedChangesValues();
    void stepFace(Int EditorFace::*feature, bool up);
    void stepFacePair(Int EditorFace::*inner, Int EditorFace::*outer, bool up);
    void afterContractControl();
    void writeSummary(Int salary, Int bonus, Int length);
    std::array<View*, 3> panels_{};
    std::array<Button*, 3> tabButtons_{};
    std::array<View*, 3> tabBars_{};
    std::vector<TextField*> valueFields_;
};

// The opening and loading steps both editors take on the person they edit, alike but for his
// records. `Records` names them and the rules that differ:
//   Person, Sheet               his record and his skill sheet's
//   chosen, chosenByTab         the selection's record in focus and its keeping per tab
//   sheetOwner                  the sheet's field naming its person
//   editingSeason(person)       the season whose sheet is edited
//   firstSeason(person)         the season his development curve starts from
//   blankSheet(sheet, person)   fills the sheet made for one who has none of that season
//   growthRating(points)        the points still ahead as the future growth shown
template <class Records>
class PersonEditorVC : public EditorVC {
  public:
    using Person = typename Records::Person;
    using Sheet = typename Records::Sheet;

  protected:
    // The opening's first steps: the theme and the open tab, the person in focus kept for this
    // tab, and his face read.
    void openOnSelection();
    // The person as the editor knows him: re-read from the store, the selection's copy when he
    // is gone.
    Person storedPerson() const;
    // Another tab may have chosen someone else meanwhile: the person kept for this one again.
    void restoreSelection() override;
    // The person as stored and his sheet of the editing season, each as opened and as the
    // working copy, the sheet's future growth worked out from its curve.
    void loadPersonCopies(Person& opened, Person& working, Sheet& openedSheet, Sheet& workingSheet);
    // The working copies that the field pass writes.
    virtual Person& workingPerson() = 0;
    virtual Sheet& workingSheet() = 0;
    bool takesOtherValues() override;
    // The working sheet as the save writes it. The future growth shown is worked out from the
    // development curve and does not read back as the number the sheet keeps: the shown one is
    // written only when it was changed.
    Sheet sheetToSave(const Sheet& working, const Sheet& opened) const {
        Sheet sheet = working;
        if (working.potential == opened.potential) sheet.potential = keptPotential_;
        return sheet;
    }

  private:
    Int keptPotential_ = 0;
};

// Whether two records hold the same stored values, field by field.
template <class Record>
bool sameStoredFields(const Record& a, const Record& b) {
    const auto& fields = tableOf<Record>().fields();
    return std::all_of(fields.begin(), fields.end(),
                       [&](const auto& f) { return f->same(&a, &b); });
}

template <class Records>
bool PersonEditorVC<Records>::takesOtherValues() {
    Person& person = workingPerson();
    Sheet& sheet = workingSheet();
    const Person heldPerson = person;
    const Sheet heldSheet = sheet;
    takeFieldValues(true);
    const bool other = !sameStoredFields(person, heldPerson) || !sameStoredFields(sheet, heldSheet);
    person = heldPerson;
    sheet = heldSheet;
    return other;
}

template <class Records>
void PersonEditorVC<Records>::openOnSelection() {
    applyDarkModeSetting();
    showSelectedTab();
    Selection& chosen = selection();
    (chosen.*Records::chosenByTab)[tabIndex()] = chosen.*Records::chosen;
    readFaceOptions();
}

template <class Records>
typename Records::Person PersonEditorVC<Records>::storedPerson() const {
    const Person& chosen = selection().*Records::chosen;
    return store().find<Person>(chosen.iden).value_or(chosen);
}

template <class Records>
void PersonEditorVC<Records>::restoreSelection() {
    Selection& chosen = selection();
    const auto& byTab = chosen.*Records::chosenByTab;
    const auto kept = byTab.find(tabIndex());
    if (kept != byTab.end()) chosen.*Records::chosen = kept->second;
}

template <class Records>
void PersonEditorVC<Records>::loadPersonCopies(Person& opened, Person& working, Sheet& openedSheet,
                                               Sheet& workingSheet) {
    const Person stored = storedPerson();
    const Int season = Records::editingSeason(stored);
    const std::optional<Sheet> found = store().first<Sheet>(
        field(Records::sheetOwner) == stored.iden && field(&Sheet::season) == season);
    // Without a sheet of that season there is nothing to show; the save then writes only his
    // own fields.
    Sheet sheet;
    if (found) {
        sheet = *found;
    } else {
        sheet.season = season;
        Records::blankSheet(sheet, stored);
    }
    // His future growth: the points of this season and the next three.
    const Int years = std::max<Int>(0, gameState().curSeason - Records::firstSeason(stored));
    keptPotential_ = sheet.potential;
    sheet.potential =
        Records::growthRating(growthAhead(sheet.sznSkillPointsLeft, sheet.growthType, years));
    openedSheet = sheet;
    workingSheet = sheet;
    opened = stored;
    working = stored;
}

template <class Record, class Schedule>
void EditorVC::rebuildEditedContract(Record& working, const Record& opened, Schedule schedule) {
    auto setLists = [&working](std::vector<Int> salary, std::vector<Int> guarantee, Int length) {
        working.salary = std::move(salary);
        working.guarantee = std::move(guarantee);
        working.length = length;
    };
    if (placeholderTeam(working.team)) {
        setLists({}, {}, 0);
        salAmt = bonAmt = lengthAmt = 0;
        return;
    }
    if (contOverride) {
        // A tab emptied by a placeholder club starts again from his expected terms.
        if (lengthAmt < 1) {
            salAmt = working.eSalary;
            bonAmt = working.eGuarantee;
            lengthAmt = working.eLength;
        }
        if (lengthAmt < 1) {
            setLists({}, {}, 0);
            return;
        }
        salAmt = std::max(salAmt, salaryFloor());
        auto [salary, bonus] = schedule(working, salAmt, bonAmt, lengthAmt, contWeight);
        salary.resize(static_cast<std::size_t>(lengthAmt));
        bonus.resize(static_cast<std::size_t>(lengthAmt));
        setLists(std::move(salary), std::move(bonus), lengthAmt);
        return;
    }
    if (opened.length != 0) {
        const auto years = static_cast<std::size_t>(std::max<Int>(opened.length, 0));
        auto firstYears = [years](std::vector<Int> list) {
            list.resize(years);
            return list;
        };
        setLists(firstYears(opened.salary), firstYears(opened.guarantee), opened.length);
        return;
    }
    // Opened without a contract and now on a club: his expected terms.
    if (working.eLength > 0) {
        const auto years = static_cast<std::size_t>(working.eLength);
        setLists(std::vector<Int>(years, working.eSalary),
                 std::vector<Int>(years, working.eGuarantee), working.eLength);
    } else {
        setLists({}, {}, 0);
    }
    salAmt = working.eSalary;
    bonAmt = working.eGuarantee;
    lengthAmt = working.eLength;
}

}  // namespace ostrel
