// The launch screen: shown first, it moves on to the title screen by itself after two seconds.
#pragma once

#include "ui/kit/view_controller.h"

namespace ostrel {

class IntroVC : public ViewController {
  public:
    OSTREL_SCREEN(IntroVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

  protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
};

}  // namespace ostrel
