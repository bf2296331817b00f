/*
 * Lets the player make up a general manager from a face, a name and one trait, and stores the
 * result on continue. The face is seven indices in face_; the arrows, the random button and the
 * load from the user defaults change them and then call rebuild. Small tables tie outlet names,
 * titles and handlers together, so building the views, reading the defaults and writing them run
 * over the same entries. Continue checks the names and the trait before it writes anything, then
 * stores the GM, remembers name and face, and moves on.
 */
#include "ui/newgame/create_gm_vc.h"

#include "core/defaults.h"
#include "core/random.h"
#include "records/gm.h"
#include "store/store.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/text_field.h"
#include "ui/look/face_stack.h"
#include "ui/look/name_rule.h"
#include "ui/look/screen_parts.h"
#include "ui/newgame/setup_look.h"

namespace ostrel {
namespace {

// The face choices kept in the user defaults, read on load and written on continue.
struct FaceKey {
    const char* key;
    // A pointer to member, so one loop can read or write whichever index the key belongs to.
    Int GmFace::*index;
};
constexpr FaceKey faceKeys[] = {
    {"headIndex", &GmFace::headIndex},       {"hairIndex", &GmFace::hairIndex},
    {"beardIndex", &GmFace::beardIndex},     {"colorIndex", &GmFace::colorIndex},
    {"featureIndex", &GmFace::featureIndex}, {"glassesIndex", &GmFace::glassesIndex},
    {"clothesIndex", &GmFace::clothesIndex},
};

// The position in the table is the trait's number: chooseTrait takes it and traitFlags_ is indexed
// by it, so reordering the entries means changing the numbers in the four trait actions too.
struct Trait {
    // Names the button, and with "Explained" added the trait's line in the explanation panel.
    const char* outlet;
    // The value handed to createGenMan, as opposed to the title, which is only shown.
    const char* code;
    const char* title;
    const char* explained;
};
constexpr Trait traits[] = {
    {"traitNeg", "Neg", "NEGOTIATOR", "NEGOTIATOR - made your name at the contract table."},
    {"traitSct", "Sct", "SCOUT", "SCOUT - came up through the college scouting circuit."},
    {"traitDis", "Dis", "DISCIPLINARIAN", "DISCIPLINARIAN - ran a tight ship as a coach."},
    {"traitMot", "Mot", "MOTIVATOR", "MOTIVATOR - known for lifting a locker room."},
};

struct FaceRow {
    const char* part;  // outlet prefix of the row's two buttons
    const char* title;
    void (CreateGMVC::*down)();
    void (CreateGMVC::*up)();
};
// Each part name also yields the outlets of its row, so "hair" gives hairRow, hairDownBut,
// hairTitle and hairUpBut.
constexpr FaceRow faceRows[] = {
    {"head", "HEAD", &CreateGMVC::headDown, &CreateGMVC::headUp},
    {"hair", "HAIR", &CreateGMVC::hairDown, &CreateGMVC::hairUp},
    {"beard", "BEARD", &CreateGMVC::beardDown, &CreateGMVC::beardUp},
    {"color", "COLOUR", &CreateGMVC::colorDown, &CreateGMVC::colorUp},
    {"feat", "FEATURES", &CreateGMVC::featDown, &CreateGMVC::featUp},
    {"glasses", "GLASSES", &CreateGMVC::glassesDown, &CreateGMVC::glassesUp},
    {"clothes", "CLOTHES", &CreateGMVC::clothesDown, &CreateGMVC::clothesUp},
};

Button* arrowButton(View& parent, const std::string& name, Symbol symbol) {
    auto* b = parent.add<Button>(name);
    b->symbol = symbol;
    b->titleColor = Color::white();
    b->layout().width = 32;
    b->layout().height = 32;
    return b;
}

// A new value for the shared eyebrows-mouth-nose-eyes index: a second draw when the first
// repeats the old value, kept whatever it is.
Int redrawFeature(Int old) {
    // At most two draws, so it ends even if there were a single feature. With an old value of 3,
    // draws of 3 and 5 give 5, while 3 and 3 leave the face as it was.
    Int drawn = randomBelow(gmFeatureCount);
    if (drawn == old) drawn = randomBelow(gmFeatureCount);
    return drawn;
}

}  // namespace

void CreateGMVC::loadView() {
    auto root = makeSetupRoot();

    auto* top = root->add<View>("faceRow");
    top->layout().axis = Axis::Horizontal;
    top->layout().spacing = 12;
    top->layout().align = "center";
    addGmFace(*top, 140);
    top->outlet<View>("gmImageBg")->layer().cornerRadius = 70;
    auto* steps = top->add<View>("faceSteps");
    steps->layout().grow = 1;
    steps->layout().spacing = 2;
    for (const FaceRow& row : faceRows) {
        auto* line = steps->add<View>(std::string(row.part) + "Row");
        line->layout().axis = Axis::Horizontal;
        line->layout().align = "center";
        // A std::string, because the outlet names below are joined with +, which two plain C
        // strings do not allow.
        const std::string part = row.part;
        // The closure keeps its own copy of the row, so it does not depend on the loop variable
        // when the tap comes.
        arrowButton(*line, part + "DownBut", "chevron.left")->onTap = [this, row] {
            (this->*row.down)();
        };
        auto* title = addSetupLabel(*line, part + "Title", row.title, 13, true);
        title->alignment = "center";
        title->layout().grow = 1;
        arrowButton(*line, part + "UpBut", "chevron.right")->onTap = [this, row] {
            (this->*row.up)();
        };
    }
    auto* random = addActionButton(*root, "randomBut", "RANDOM FACE", "ThemeGreen");
    random->symbol = "shuffle";
    random->layout().height = 36;
    random->onTap = [this] { randomBut(); };

    addSetupLabel(*root, "nameHeading", "NAME", 13, true, Color::named("ThemeLightGray"));
    auto* names = root->add<View>("nameRow");
    names->layout().axis = Axis::Horizontal;
    names->layout().spacing = 8;
    for (auto [name, hint] :
         {std::pair{"firstNameField", "First name"}, std::pair{"surnameField", "Surname"}}) {
        auto* field = names->add<TextField>(name);
        field->placeholder = hint;
        field->layout().grow = 1;
        field->layout().height = 40;
        field->backgroundColor = Color::named("CustomWhite");
        field->textColor = Color::named("CustomBlack");
        field->layer().cornerRadius = 8;
    }

    auto* traitHead = root->add<View>("traitHeading");
    traitHead->layout().axis = Axis::Horizontal;
    traitHead->layout().align = "center";
    traitHead->layout().spacing = 6;
    addSetupLabel(*traitHead, "traitsTitle", "TRAIT", 13, true, Color::named("ThemeLightGray"));
    auto* explain = traitHead->add<Button>("traitsExplainedBut");
    explain->symbol = "questionmark.circle.fill";
    explain->titleColor = Color::white();
    explain->layout().width = explain->layout().height = 28;
    explain->onTap = [this] { traitsExplainedAct(); };
    auto* panel = root->add<View>("traitsExplainedView");
    panel->backgroundColor = Color::named("ThemeVeryLightGray");
    panel->layer().cornerRadius = 10;
    panel->layout().padding = Insets::all(10);
    panel->layout().spacing = 6;
    for (const Trait& t : traits)
        addSetupLabel(*panel, std::string(t.outlet) + "Explained", t.explained, 13, false,
                      Color::named("CustomBlack"));
    addSetupLabel(*panel, "traitsNote",
                  "Your trait is part of your story; it does not change play.", 12, false,
                  Color::named("CustomDarkGray"));
    auto* grid = root->add<View>("traitGrid");
    grid->layout().axis = Axis::Horizontal;
    grid->layout().wrap = true;
    grid->layout().spacing = 8;
    for (std::size_t i = 0; i < std::size(traits); ++i) {
        auto* b = grid->add<Button>(traits[i].outlet);
        b->title = traits[i].title;
        b->font = Font::bundledBold(13);
        b->layer().cornerRadius = 8;
        // Two buttons and the spacing take 171 + 8 + 171 = 350 across; wrap carries on with the
        // next row when the width runs out.
        b->layout().width = 171;
        b->layout().height = 38;
        b->backgroundColor = Color::named("CustomWhite");
        b->titleColor = Color::named("CustomBlack");
    }
    // An empty view that grows takes up the spare room and so keeps the continue button at the end
    // of the screen.
    root->add<View>()->layout().grow = 1;
    addActionButton(*root, "contBut", "CONTINUE", "ThemeGreen")->onTap = [this] { contButAct(); };
    // The tree is moved into the controller here, so root must not be used after this; later code
    // finds its views by outlet name.
    setView(std::move(root));
}

void CreateGMVC::viewDidLoad() {
    showSetupTitle(*this, "CREATE GM");
    View& root = view();
    root.addTapGesture({[&root] { root.endEditing(); }, false});
    // Matches the question mark and the "TRAIT" heading that loadView set, which stand for the
    // closed panel.
    outlet<View>("traitsExplainedView")->hidden = true;
    outlet<TextField>("firstNameField")->text = userDefaults().string("gmFirst").value_or("");
    outlet<TextField>("surnameField")->text = userDefaults().string("gmSurname").value_or("");
    // A key never written reads as 0, so a first-time player starts from the first choice of every
    // part.
    for (const FaceKey& k : faceKeys) face_.*k.index = userDefaults().integer(k.key).value_or(0);
    // Comes after the loop so that it works from all seven remembered indices, not from a
    // half-loaded face.
    rebuild();
    for (const char* name : {"firstNameField", "surnameField"}) {
        auto* field = outlet<TextField>(name);
        field->onReturn = [field] { field->endEditing(); };
    }
    outlet<Button>("traitNeg")->onTap = [this] { traitNegAct(); };
    outlet<Button>("traitSct")->onTap = [this] { traitSctAct(); };
    outlet<Button>("traitDis")->onTap = [this] { traitDisAct(); };
    outlet<Button>("traitMot")->onTap = [this] { traitMotAct(); };
}

// Has face_ turn its indices into a list of part names, shows the whole list in the face view and
// returns it to the caller.
std::vector<std::string> CreateGMVC::buildAppearance() {
    std::vector<std::string> names = face_.buildAppearance();
    outlet<FaceStack>("gmFace")->showAppearance(names, names.size());
    return names;
}

// Shared by every row but the features. The count is passed by value, so for hair it is the list
// size from before this step's rebuild.
void CreateGMVC::stepFace(Int GmFace::*index, Int count, bool up) {
    face_.*index = up ? stepUp(face_.*index, count) : stepDown(face_.*index, count);
    rebuild();
}

void CreateGMVC::headUp() {
    stepFace(&GmFace::headIndex, gmHeadCount, true);
}
void CreateGMVC::headDown() {
    stepFace(&GmFace::headIndex, gmHeadCount, false);
}
// The hairstyle steps go over the list of the last build.
void CreateGMVC::hairUp() {
    stepFace(&GmFace::hairIndex, static_cast<Int>(face_.hairStyle.size()), true);
}
void CreateGMVC::hairDown() {
    stepFace(&GmFace::hairIndex, static_cast<Int>(face_.hairStyle.size()), false);
}
void CreateGMVC::beardUp() {
    stepFace(&GmFace::beardIndex, gmBeardCount, true);
}
void CreateGMVC::beardDown() {
    stepFace(&GmFace::beardIndex, gmBeardCount, false);
}
void CreateGMVC::colorUp() {
    stepFace(&GmFace::colorIndex, gmHairColorCount, true);
}
void CreateGMVC::colorDown() {
    stepFace(&GmFace::colorIndex, gmHairColorCount, false);
}
// Both feature arrows make a random redraw, so going up and then down does not bring the earlier
// face back.
void CreateGMVC::featUp() {
    face_.featureIndex = redrawFeature(face_.featureIndex);
    rebuild();
}
void CreateGMVC::featDown() {
    face_.featureIndex = redrawFeature(face_.featureIndex);
    rebuild();
}
void CreateGMVC::glassesUp() {
    stepFace(&GmFace::glassesIndex, gmGlassesCount, true);
}
void CreateGMVC::glassesDown() {
    stepFace(&GmFace::glassesIndex, gmGlassesCount, false);
}
void CreateGMVC::clothesUp() {
    stepFace(&GmFace::clothesIndex, gmClothesCount, true);
}
void CreateGMVC::clothesDown() {
    stepFace(&GmFace::clothesIndex, gmClothesCount, false);
}

// Draws all seven parts independently and rebuilds once at the end. Unlike the feature arrows it
// does not compare with the old values. The hair range is the size of the last built list, which
// is why viewDidLoad has to build a face before this can be tapped.
void CreateGMVC::randomBut() {
    face_.headIndex = randomBelow(gmHeadCount);
    face_.hairIndex = randomBelow(static_cast<Int>(face_.hairStyle.size()));
    face_.beardIndex = randomBelow(gmBeardCount);
    face_.colorIndex = randomBelow(gmHairColorCount);
    face_.featureIndex = randomBelow(gmFeatureCount);
    face_.glassesIndex = randomBelow(gmGlassesCount);
    face_.clothesIndex = randomBelow(gmClothesCount);
    rebuild();
}

void CreateGMVC::traitsExplainedAct() {
    auto* panel = outlet<View>("traitsExplainedView");
    // Flipped first, since the symbol and heading below read the new state: a hidden panel becomes
    // visible and gets the cross and "TRAITS EXPLAINED".
    panel->hidden = !panel->hidden;
    outlet<Button>("traitsExplainedBut")->symbol =
        panel->hidden ? Symbol("questionmark.circle.fill") : Symbol("xmark");
    outlet<Label>("traitsTitle")->text = panel->hidden ? "TRAIT" : "TRAITS EXPLAINED";
}

void CreateGMVC::traitNegAct() {
    chooseTrait(0);
}
void CreateGMVC::traitSctAct() {
    chooseTrait(1);
}
void CreateGMVC::traitDisAct() {
    chooseTrait(2);
}
void CreateGMVC::traitMotAct() {
    chooseTrait(3);
}

// Sets one flag and clears the others, so tapping the chosen trait again keeps it; a trait can be
// swapped but not taken back.
void CreateGMVC::chooseTrait(std::size_t index) {
    for (std::size_t i = 0; i < traitFlags_.size(); ++i) traitFlags_[i] = i == index;
    refreshTraitButtons();
}

// Besides colouring the buttons this also sets traitChosen_, the value continue reads. After
// chooseTrait(2) only the third flag is true, so the code becomes "Dis".
void CreateGMVC::refreshTraitButtons() {
    // The flags index the traits table, so there must not be more flags than table entries.
    for (std::size_t i = 0; i < traitFlags_.size(); ++i) {
        auto* b = outlet<Button>(traits[i].outlet);
        if (traitFlags_[i]) {
            b->backgroundColor = Color::named("setup1");
            b->titleColor = Color::white();
            traitChosen_ = traits[i].code;
        } else {
            b->backgroundColor = Color::named("CustomWhite");
            b->titleColor = Color::named("CustomBlack");
        }
    }
}

// The checks run in order: both names filled in, both names accepted by the rule, a trait chosen.
// Each failure shows its alert and returns, so the player sees one problem at a time and nothing
// has been written yet.
void CreateGMVC::contButAct() {
    const std::string first = outlet<TextField>("firstNameField")->text;
    const std::string surname = outlet<TextField>("surnameField")->text;
    if (first.empty() || surname.empty())
        return showAlert("Enter Name", "Please enter General Manager name before continuing");
    // A name of spaces is taken (a surname of one space gives a one-word GM); the rest of the
    // name rule holds, for the name remembered from the last game too: a refused name is stored
    // nowhere.
    for (const std::string* typed : {&first, &surname})
        if (const std::optional<std::string> refusal = textRefusal(*typed, gmName))
            return present(nameRefusalAlert(*refusal));
    // The code is filled in by refreshTraitButtons once a trait button is tapped; the trait,
    // unlike name and face, is not read back from the user defaults.
    if (traitChosen_.empty())
        return showAlert("Select Trait", "Your General Manager must have a chosen trait");
    GenMan gm = createGenMan(first, surname, traitChosen_, outputAppearance_);
    // Exactly one GM per save, also when the player comes back here and continues again.
    store().write([&](WriteTx& tx) {
        // The empty filter matches every GM, so removal has to come before the add or the new one
        // would go too. Both are in one write, so no reader finds the store between them without a
        // GM.
        tx.removeAll<GenMan>({});
        tx.add(std::move(gm));
    });
    // Uses the typed strings rather than gm, which has been moved into the store by now.
    userDefaults().set("gmFirst", first);
    userDefaults().set("gmSurname", surname);
    for (const FaceKey& k : faceKeys) userDefaults().set(k.key, std::int64_t{face_.*k.index});
    // Last, so that the GM is already stored when the next screen opens.
    performSegue("gmToSetupGame", this);
}

// Returns nothing, which lets contButAct show the alert and leave in one return statement. Its OK
// button has no handler, so the entered names, face and trait stay as they are.
void CreateGMVC::showAlert(const std::string& title, const std::string& message) {
    auto alert = AlertController::make(title, message);
    alert->addAction("OK", AlertController::ActionStyle::Cancel);
    present(alert);
}

}  // namespace ostrel
