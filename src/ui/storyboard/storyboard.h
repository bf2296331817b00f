// Starting the game's screens: the launch steps, the segue rows of the shell, and the first
// screen in the window.
#pragma once

namespace ostrel {

// The shell's rows of the segue table.
void registerShellSegues();
// Launch: the application delegate's steps, the segues, then the launch screen as root.
void startShell();

}  // namespace ostrel
