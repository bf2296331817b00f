// The player editor, opened from the menu's player list: his names, home state, club, jersey,
// age, draft, size, growth, skills, face and contract, edited on working copies of him and his
// sheet of the editing season and saved in one write that rates him again. After every edit
// the field pass bounds what was typed and derives his ratings, development curve, expected
// contract, draft status and contract lists; the display pass shows the copies again.
#pragma once

#include <array>

#include "players/player_edit.h"
#include "records/players.h"
#include "ui/editors/editor_vc.h"
#include "ui/look/face_stack.h"

namespace ostrel {

// The player and his sheet as the editor finds them; his future growth in rating points, the
// remainder dropped.
struct PlayerEditorRecords {
    using Person = PlayerNew;
    using Sheet = Skill;
    static constexpr auto chosen = &Selection::selectedPlayer;
    static constexpr auto chosenByTab = &Selection::selectedPlayerByTab;
    static constexpr auto sheetOwner = &Skill::playerIden;
    static Int editingSeason(const PlayerNew& player) { return playerEditingSeason(player); }
    static Int firstSeason(const PlayerNew& player) { return player.draftSeason; }
    static void blankSheet(Skill& sheet, const PlayerNew& player) {
        sheet.playerPosition = player.basePosition;
    }
    static Int growthRating(Int points) { return points / 50; }
};

class EditPlayerVC : public PersonEditorVC<PlayerEditorRecords> {
  public:
    OSTREL_SCREEN(EditPlayerVC)

    // The player as opened (never edited) and the working copies.
    PlayerNew tempPlayerBase;
    PlayerNew tempPlayer;
    Skill tempSkillBase;
    Skill tempSkill;

    void applyPlayerFieldChanges();
    void fillPlayerFields();
    void applyBasicFieldChanges();
    void loadPlayerCopies();
    void savePlayerChanges();
    void drawPlayerFace();
    // Head to mouth, from the face indices.
    std::vector<std::string> playerFaceNames();

    // Not yet drafted: a later draft class, or this season's before its draft has ended.
    bool isProspect() const;

  protected:
    void loadView() override;
    void viewDidLoad() override;

    void applyFieldChanges() override { applyPlayerFieldChanges(); }
    void takeFieldValues(bool trial) override;
    PlayerNew& workingPerson() override { return tempPlayer; }
    Skill& workingSheet() override { return tempSkill; }
    void fillFields() override { fillPlayerFields(); }
    void applyNameFields() override { applyBasicFieldChanges(); }
    void drawFace() override { drawPlayerFace(); }
    void readFaceOptions() override;
    void loadCopies() override { loadPlayerCopies(); }
    void writeChanges() override { savePlayerChanges(); }
    Color tabAccent() const override;
    EditedContract workingContract() const override;
    bool placeholderTeam(const std::string& team) const override;
    Int salaryFloor() const override;

  private:
    void showDraftStatus(bool prospect);
    // The ten technical rows shown: the sheet's technical skills above 0, then adaptability.
    void fillTechnicalRows();
    void takeTechnicalRows();
    void takeDevelopment();

    TextField *firstNameField_ = nullptr, *surnameField_ = nullptr, *collegeField_ = nullptr,
              *teamField_ = nullptr, *jerseyNumField_ = nullptr, *ageField_ = nullptr,
              *draftSeasonField_ = nullptr, *draftPickField_ = nullptr, *heightField_ = nullptr,
              *weightField_ = nullptr, *futureGrowthField_ = nullptr;
    Label *ageDraftAlert_ = nullptr, *draftPickAlert_ = nullptr, *futureGrowth_ = nullptr;
    // Speed, burst, power, jumping, agility, injury proneness, intelligence, vision, decisions,
    // discipline.
    std::array<TextField*, 10> abilityFields_{};
    std::array<Label*, 10> abilityBoxes_{};
    // techOne ... techTen.
    std::array<Label*, 10> techLabels_{};
    std::array<Label*, 10> techBoxes_{};
    std::array<TextField*, 10> techFields_{};
    PlayerFaceOutlets faceLayers_;
};

}  // namespace ostrel
