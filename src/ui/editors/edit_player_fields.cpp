// The player editor's two passes: the field pass takes what was typed into the working copies
// within each field's bounds and derives what follows from it; the display pass shows the
// copies again in every field.
#include <algorithm>

#include "core/random.h"
#include "players/contract_schedule.h"
#include "players/player_contracts.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "ui/editors/edit_player_vc.h"
#include "ui/editors/editor_rows.h"
#include "ui/editors/editor_rules.h"
#include "ui/editors/player_editor_rows.h"
#include "ui/kit/label.h"
#include "ui/kit/text_field.h"

namespace ostrel {
namespace {

// The top of the range the pick field accepts, shown in the field's hint as UDFA.
constexpr Int kUndraftedPickEntry = 224;
constexpr Int kProspectPick = -1;
// With 2025 as the current season, a typed draft season is held to 2029 at the latest.
constexpr Int kNewestDraftClassAhead = 4;

template <class List>
bool playerEditorListHas(const List& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

// The order matters: the typed values come first, then the overall rating, then what is computed
// from it (potential, development, expected contract). Draft status is settled before the contract
// is rebuilt, because it can change the team, pick and number.
void EditPlayerVC::applyPlayerFieldChanges() {
    changeMadeFlag = true;
    // False marks a real pass, in which a jersey entry of 0 is replaced by a drawn number.
    takeFieldValues(false);
    // A prospect's sheet belongs to his draft season: class 2027 edited in 2025 gives 2027, while
    // a player drafted in 2020 gets 2025.
    tempSkill.season = std::max(tempPlayer.draftSeason, gameState().curSeason);

    tempPlayer.curRatingOVR = skillOverallAtPosition(tempSkill);
    // Growth is added to the current rating and capped: 90 with a growth of 15 gives 99, not 105.
    tempPlayer.potRatingOVR = std::min<Int>(tempPlayer.curRatingOVR + tempSkill.potential, 99);
    takeDevelopment();
    setExpectedContract(
        tempPlayer, playerContractAsk(tempPlayer.age, tempPlayer.draftSeason, tempPlayer.draftNum,
                                      tempPlayer.curRatingOVR, 50, tempPlayer.basePosition));
    // The team field accepts names from teamFilterList, which is not the list tested here. A team
    // outside teamNameList leaves him without a number.
    if (!playerEditorListHas(teamNameList, tempPlayer.team)) tempPlayer.teamNum = 0;

    const bool prospect = isProspect();
    // A prospect's team, pick and number are overwritten whatever was typed, so the three can't
    // disagree with his draft season.
    if (prospect) {
        tempPlayer.team = "Rookie";
        tempPlayer.draftNum = kProspectPick;
        tempPlayer.teamNum = 0;
    } else if (tempPlayer.team == "Rookie") {
        // A prospect moved into a past draft: back to the club he was opened with, else free.
        if (playerEditorListHas(teamNameList, tempPlayerBase.team)) {
            // Club, pick and number are restored together; the number was already set to 0 above
            // if "Rookie" is not in teamNameList.
            tempPlayer.team = tempPlayerBase.team;
            tempPlayer.draftNum = tempPlayerBase.draftNum;
            tempPlayer.teamNum = tempPlayerBase.teamNum;
        } else {
            tempPlayer.team = "Free Agent";
            // He has no earlier club to return to, so the -1 he carried as a prospect is replaced
            // by a drawn pick.
            tempPlayer.draftNum = randomInRange(0, kUndraftedPickEntry);
            tempPlayer.teamNum = 0;
        }
    }
    showDraftStatus(prospect);

    rebuildEditedContract(tempPlayer, tempPlayerBase,
                          [](const PlayerNew& p, Int salary, Int bonus, Int years, double weight) {
                              PaymentSchedule plan =
                                  playerContractSchedule(p, salary, bonus, years, "New", weight);
                              // The plan is a local that ends here, so its two lists are moved
                              // into the pair instead of copied.
                              return std::pair{std::move(plan.salary), std::move(plan.bonus)};
                          });
}

// Reads each field into the working copies and clamps it to its range. Where typedNumber gives
// nothing, the held value stays. The draft season must be settled before the pick, since
// isProspect reads it.
void EditPlayerVC::takeFieldValues(bool trial) {
    const Int season = gameState().curSeason;
    // Text that is neither in the filter list nor "Rookie" is ignored, and the team held stays.
    if (playerEditorListHas(teamFilterList, teamField_->text) || teamField_->text == "Rookie")
        tempPlayer.team = teamField_->text;
    // A 0 asks for a drawn number, whether typed or held.
    std::optional<Int> number = jerseyNumField_->text == "0"
                                    ? std::optional<Int>(0)
                                    : typedNumber(*jerseyNumField_, tempPlayer.teamNum);
    if (number) {
        if (*number == 0 && !trial) {
            number = randomInRange(1, 99);
            // Writing the drawn number into the field means a second pass reads that number
            // instead of the 0, and so doesn't draw again.
            jerseyNumField_->text = std::to_string(*number);
        }
        // A trial keeps the 0 that asks for a drawn number: no number held is 0.
        tempPlayer.teamNum = *number == 0 ? 0 : std::clamp<Int>(*number, 1, 99);
    }
    const std::optional<Int> typedAge = typedNumber(*ageField_, tempPlayer.age);
    if (typedAge)
        tempPlayer.age = std::clamp<Int>(*typedAge, 19, 45);
    else
        ageField_->text = std::to_string(tempPlayer.age);
    // His age in his draft season: 19 to 23 in a past draft, 19 to 24 as a prospect. A typed age
    // moves a past draft season held, as a typed draft season moves the age held.
    const std::optional<Int> typedSeason = typedNumber(*draftSeasonField_, tempPlayer.draftSeason);
    if (typedSeason || typedAge) {
        const Int age = tempPlayer.age;
        const Int draft = typedSeason.value_or(tempPlayer.draftSeason);
        if (draft < season) {
            // Keeps his draft age at 19 to 23. In 2025 a player aged 25 may have been drafted from
            // 2019 (2025 - 25 + 19) to 2023, so a typed 2010 becomes 2019. At age 19 the range
            // starts at the current season, and a past season typed becomes the current one.
            tempPlayer.draftSeason = std::clamp(draft, season - age + 19, season - age + 23);
        } else {
            if (typedSeason)
                tempPlayer.draftSeason = std::min(draft, season + kNewestDraftClassAhead);
            // For a draft this season or later the age gives way instead of the season: a typed 30
            // becomes 24.
            tempPlayer.age = std::clamp<Int>(typedAge.value_or(tempPlayer.age), 19, 24);
        }
    }
    // isProspect sees the draft season taken just above. A prospect gets -1 whatever number was
    // typed; others are held to 0 to 224.
    if (const std::optional<Int> pick = typedNumber(*draftPickField_, tempPlayer.draftNum))
        tempPlayer.draftNum =
            isProspect() ? kProspectPick : std::clamp<Int>(*pick, 0, kUndraftedPickEntry);
    if (const std::optional<Int> height = typedNumber(*heightField_, tempPlayer.height))
        tempPlayer.height = std::clamp<Int>(*height, 60, 84);
    if (const std::optional<Int> weight = typedNumber(*weightField_, tempPlayer.weight))
        tempPlayer.weight = std::clamp<Int>(*weight, 140, 420);
    tempSkill.potential = typedOrPlaceholder(*futureGrowthField_, 0, 30, tempSkill.potential);
    for (std::size_t i = 0; i < playerAbilityRows.size(); ++i) {
        const PlayerAbilityRow& row = playerAbilityRows[i];
        // The row's member pointer chooses the skill and the index chooses the field, so
        // abilityFields_ must keep the order of playerAbilityRows in which loadView filled it.
        tempSkill.*row.skill =
            typedOrPlaceholder(*abilityFields_[i], row.low, row.high, tempSkill.*row.skill);
    }
    takeTechnicalRows();
}

// Which skill a row holds differs from player to player, so the row is recognised by the label
// fillTechnicalRows wrote on it. The labels must therefore be filled before this runs, and they
// must differ from one another, since the search goes on after a match.
void EditPlayerVC::takeTechnicalRows() {
    for (std::size_t i = 0; i < techFields_.size(); ++i) {
        const std::string& label = techLabels_[i]->text;
        // An empty label marks a spare, hidden row.
        if (label.empty()) continue;
        if (label == playerAdaptabilityLabel) {
            tempPlayer.adaptability =
                typedOrPlaceholder(*techFields_[i], 1, 99, tempPlayer.adaptability);
            continue;
        }
        for (const PlayerTechnicalRow& row : playerTechnicalCatalogue)
            if (row.label == label)
                tempSkill.*row.skill =
                    typedOrPlaceholder(*techFields_[i], 40, 99, tempSkill.*row.skill);
    }
}

// Needs both overall ratings already set for this pass, since the development is drawn from them.
void EditPlayerVC::takeDevelopment() {
    const Int season = gameState().curSeason;
    const Int sinceDraft = season - tempPlayer.draftSeason;
    // The season he reaches his position's retirement age, counted from his draft season.
    const Int draftAge = tempPlayer.age - sinceDraft;
    const Int* retireAge = positionRetireAge.find(tempPlayer.basePosition);
    // Example: aged 27 in 2025 and drafted in 2021, he was 23 at his draft; with a retirement age
    // of 35 the decline falls 12 seasons after it. A position without an entry in the table uses
    // 35.
    const Int declineAt = (retireAge ? *retireAge : 35) - draftAge;
    const EditedDevelopment development = drawEditedDevelopment(
        tempPlayer.curRatingOVR, tempPlayer.potRatingOVR, sinceDraft, declineAt, 31);
    tempSkill.growthType = development.curve;
    tempSkill.sznSkillPointsLeft = development.seasonPoints;
    tempPlayer.valRatingOVR = development.valueRating;
}

// Shows the working copies, with the opened values beside them for comparison. Run after a field
// pass, it puts the bounded value back on screen: a height typed as 90 returns as 84.
void EditPlayerVC::fillPlayerFields() {
    showEditorValue(*futureGrowthField_, tempSkill.potential, tempSkillBase.potential);
    showRating(tempPlayer.curRatingOVR);
    // Each field is tied to one member, which is read from both copies, so text and placeholder
    // can't come from different members.
    const std::pair<TextField*, std::string PlayerNew::*> texts[] = {
        {firstNameField_, &PlayerNew::forename},
        {surnameField_, &PlayerNew::surname},
        {collegeField_, &PlayerNew::draftCollege},
        {teamField_, &PlayerNew::team},
    };
    for (const auto& [fieldView, member] : texts) {
        fieldView->text = tempPlayer.*member;
        fieldView->placeholder = tempPlayerBase.*member;
    }
    const std::pair<TextField*, Int PlayerNew::*> numbers[] = {
        {jerseyNumField_, &PlayerNew::teamNum},       {ageField_, &PlayerNew::age},
        {draftSeasonField_, &PlayerNew::draftSeason}, {draftPickField_, &PlayerNew::draftNum},
        {heightField_, &PlayerNew::height},           {weightField_, &PlayerNew::weight},
    };
    for (const auto& [fieldView, member] : numbers)
        showEditorValue(*fieldView, tempPlayer.*member, tempPlayerBase.*member);
    for (std::size_t i = 0; i < playerAbilityRows.size(); ++i) {
        const PlayerAbilityRow& row = playerAbilityRows[i];
        showEditorValue(*abilityFields_[i], tempSkill.*row.skill, tempSkillBase.*row.skill);
        // The colour is worked out from the field's text, so the value must be shown first.
        abilityBoxes_[i]->backgroundColor =
            editorValueColor(abilityFields_[i]->text, row.factor, row.offset);
    }
    fillTechnicalRows();
    futureGrowth_->backgroundColor = editorValueColor(futureGrowthField_->text, 2, 73);
    writeExpectedLabels(tempPlayer.eSalary, tempPlayer.eGuarantee, tempPlayer.eLength);
    refreshContractSummary();
}

void EditPlayerVC::fillTechnicalRows() {
    struct Shown {
        std::string_view label;
        Int opened, current;
    };
    // The rows follow the sheet as opened, so they stay while the editor is open.
    std::vector<Shown> rows;
    // The opened sheet decides whether a skill has a row, while the edited sheet supplies the
    // value in it.
    for (const PlayerTechnicalRow& row : playerTechnicalCatalogue)
        if (tempSkillBase.*row.skill > 0)
            rows.push_back({row.label, tempSkillBase.*row.skill, tempSkill.*row.skill});
    rows.push_back({playerAdaptabilityLabel, tempPlayerBase.adaptability, tempPlayer.adaptability});
    // Runs over the fields, not the rows, so that spare fields are emptied, hidden and closed to
    // input.
    for (std::size_t i = 0; i < techFields_.size(); ++i) {
        TextField& fieldView = *techFields_[i];
        const bool shown = i < rows.size();
        // The label is also the key by which takeTechnicalRows finds the skill again; an empty one
        // makes it skip the row.
        techLabels_[i]->text = shown ? std::string(rows[i].label) : std::string();
        if (shown) {
            showEditorValue(fieldView, rows[i].current, rows[i].opened);
        } else {
            fieldView.text.clear();
        }
        fieldView.hidden = !shown;
        fieldView.userInteractionEnabled = shown;
        techBoxes_[i]->backgroundColor = editorValueColor(fieldView.text, 1, 0);
    }
}

}  // namespace ostrel
