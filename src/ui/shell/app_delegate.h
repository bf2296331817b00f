// Start-up: seeds the user defaults later screens expect (the GM's name and face on the first
// launch, the theme, the import addresses) and gives every navigation bar its look.
#pragma once

namespace ostrel {

class AppDelegate {
  public:
    // Runs once when the program starts; always true.
    bool didFinishLaunching();
};

}  // namespace ostrel
