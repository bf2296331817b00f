// The GM's creation: a face put together part by part (or at random), a first name and a
// surname, and one of four traits. Continue stores the GM as the save's one GM and remembers
// the name and face for the next new game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/kit/view_controller.h"
#include "ui/look/gm_face.h"

namespace ostrel {

class CreateGMVC : public ViewController {
  public:
    OSTREL_SCREEN(CreateGMVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // Face actions.
    void headUp();
    void headDown();
    void hairUp();
    void hairDown();
    void beardUp();
    void beardDown();
    void colorUp();
    void colorDown();
    void featUp();
    void featDown();
    void glassesUp();
    void glassesDown();
    void clothesUp();
    void clothesDown();
    void randomBut();
    // Other actions.
    void traitsExplainedAct();
    void traitNegAct();
    void traitSctAct();
    void traitDisAct();
    void traitMotAct();
    void contButAct();

    // The nine part names of the face, shown in the nine layers.
    std::vector<std::string> buildAppearance();
    void refreshTraitButtons();

    const GmFace& face() const { return face_; }
    GmFace& face() { return face_; }
    const std::vector<std::string>& outputAppearance() const { return outputAppearance_; }
    const std::string& traitChosen() const { return traitChosen_; }

  protected:
    void loadView() override;
    void viewDidLoad() override;

  private:
    void rebuild() { outputAppearance_ = buildAppearance(); }
    void stepFace(Int GmFace::*index, Int count, bool up);
    void chooseTrait(std::size_t index);
    void showAlert(const std::string& title, const std::string& message);

    GmFace face_;
    std::vector<std::string> outputAppearance_;
    // traitOne ... traitFour: Neg, Sct, Dis, Mot.
    std::array<bool, 4> traitFlags_{};
    std::string traitChosen_;
};

}  // namespace ostrel
