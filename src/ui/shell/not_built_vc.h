// Where the roads out of the save slots lead until their screens exist: says so and goes back.
#pragma once

#include "ui/kit/view_controller.h"

namespace ostrel {

class NotBuiltVC : public ViewController {
  public:
    OSTREL_SCREEN(NotBuiltVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

  protected:
    void viewDidLoad() override;
};

}  // namespace ostrel
