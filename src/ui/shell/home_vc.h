// The title screen: the way into the save slots, the release notes, the version and build,
// and two outside pages. The save-slot screen and the in-game menu come back here.
#pragma once

#include <optional>
#include <string>

#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class Label;

// "V", the short version when there is one, then " (build)" when there is a build.
std::string buildVersionText(const std::optional<std::string>& version,
                             const std::optional<std::string>& build);
// The game's own version and build, as this program was built.
std::optional<std::string> programVersion();
std::optional<std::string> programBuild();

// True for an address the browser may open: http or https with a host.
bool isOpenableAddress(const std::string& address);

class HomeVC : public ViewController {
  public:
    OSTREL_SCREEN(HomeVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void NewGame();
    void LoadGame();
    void releaseNotesAct();
    void releaseNotesCrossAct();
    void communityLink();
    void openOtherGame();

    static constexpr const char* kCommunityAddress = "https://example.org/ostrel/community";
    static constexpr const char* kOtherGameAddress = "https://example.org/ostrel/other-games";

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    void openAddress(const std::string& address);
    Button* newGame_ = nullptr;
    Label* buildVersion_ = nullptr;
    View* releaseNotesView_ = nullptr;
};

}  // namespace ostrel
