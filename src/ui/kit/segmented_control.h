// A row of segments. Choosing a segment in the browser fires onValueChanged; setting the index
// in code fires nothing, as screens rely on.
#pragma once

#include <functional>
#include <vector>

#include "ui/kit/font.h"
#include "ui/kit/view.h"

namespace ostrel {

class SegmentedControl : public View {
  public:
    explicit SegmentedControl(std::string name = {}, std::vector<std::string> titles = {})
        : View(std::move(name)), titles_(std::move(titles)) {}
    std::string_view kind() const override { return "segments"; }

    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index) { selected_ = index; }
    int count() const { return static_cast<int>(titles_.size()); }
    const std::string& title(int index) const {
        return titles_.at(static_cast<std::size_t>(index));
    }
    void setTitle(std::string title, int index);
    void setTitles(std::vector<std::string> titles) { titles_ = std::move(titles); }

    bool enabled = true;
    std::optional<Color> selectedSegmentTintColor;
    struct TitleStyle {
        std::optional<Color> color;
        Font font = Font::system(13);
    };
    TitleStyle normalTitle;
    TitleStyle selectedTitle;

    std::function<void()> onValueChanged;
    // What the player's choice does: select, then tell the owner.
    void choose(int index);

    void describe(Json& props, TreeWriter& writer) const override;
    bool handleEvent(const Json& event) override;

  private:
    std::vector<std::string> titles_;
    int selected_ = 0;
};

}  // namespace ostrel
