// The storyboard: the one table of segues between the game's screens and the root screens of
// the club's tabs. It sits above every screen folder, so no screen includes a folder above its
// own; the program, the bench and the tests start the game through it.
#pragma once

#include <memory>
#include <vector>

#include "ui/kit/view_controller.h"

namespace ostrel {

// The rows of the segue table and the club tab screens.
void registerStoryboard();
// The root screens of the six club tabs, in the tab bar's order.
std::vector<std::shared_ptr<ViewController>> clubTabRootScreens();
// Launch: the application delegate's steps, the storyboard, then the launch screen as root.
void startGame();

}  // namespace ostrel
