// A screen of several panels that another screen may open on a chosen one: it sets the panel
// before the segue, as the inbox opens the office on its board or the roster on its list.
#pragma once

namespace ostrel {

class PanelScreen {
  public:
    virtual ~PanelScreen() = default;
    virtual void setNavSelected(int panel) = 0;
};

}  // namespace ostrel
