// A small page about the game: a heading choice, a subtitle, a picture and a paragraph. It has
// no logic of its own; its one action does nothing.
#pragma once

#include "ui/kit/view_controller.h"

namespace ostrel {

class SomeChangeVC : public ViewController {
  public:
    OSTREL_SCREEN(SomeChangeVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void changedSegAct() {}

  protected:
    void loadView() override;
    void viewDidLoad() override;
};

}  // namespace ostrel
