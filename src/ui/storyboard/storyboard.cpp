#include "ui/shell/shell.h"

#include "ui/kit/application.h"
#include "ui/kit/segue.h"
#include "ui/shell/app_delegate.h"
#include "ui/shell/home_vc.h"
#include "ui/shell/intro_vc.h"
#include "ui/shell/not_built_vc.h"
#include "ui/shell/slots_vc.h"

namespace ostrel {

void registerShellSegues() {
    addSegue(presentSegue<HomeVC>("IntroVC", "autoProg"));
    addSegue(presentSegue<SlotsVC>("HomeVC", "toSlot"));
    addSegue(unwindSegue("SlotsVC", "unwindFromSlot", "unwindToHome"));
    // The club's screens and the new-game flow replace these rows when they are built.
    addSegue(presentSegue<NotBuiltVC>("SlotsVC", "loadSlot"));
    addSegue(presentSegue<NotBuiltVC>("SlotsVC", "updateSlot"));
    addSegue(presentSegue<NotBuiltVC>("SlotsVC", "newRosterType"));
    addSegue(unwindSegue("NotBuiltVC", "unwindToSlots", "unwindToSlots"));
}

void startShell() {
    AppDelegate().didFinishLaunching();
    registerShellSegues();
    application().setRootViewController(std::make_shared<IntroVC>());
}

}  // namespace ostrel
