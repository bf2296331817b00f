// Where the game's roads lead until their screens exist: a page that says so. On a road out of
// the save slots it offers the way back to them; inside the game (a club tab, or a page pushed
// in a tab) it says which part comes in a later version, and the navigation bar leads on.
#pragma once

#include <string>

#include "ui/kit/view_controller.h"

namespace ostrel {

class NotBuiltVC : public ViewController {
  public:
    enum class Place { Road, InGame };
    explicit NotBuiltVC(Place place = Place::Road, std::string what = {})
        : place_(place), what_(std::move(what)) {}
    OSTREL_SCREEN(NotBuiltVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

  protected:
    void viewDidLoad() override;

  private:
    Place place_;
    std::string what_;
};

}  // namespace ostrel
