// A table row. Cells are made once per reuse identifier and handed out again by dequeue: a
// configure step that leaves an outlet alone keeps what the cell showed before.
#pragma once

#include "ui/kit/view.h"

namespace ostrel {

class TableViewCell : public View {
  public:
    explicit TableViewCell(std::string reuseIdentifier = {})
        : reuseIdentifier_(std::move(reuseIdentifier)) {}
    std::string_view kind() const override { return "cell"; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string id) { reuseIdentifier_ = std::move(id); }

    bool selected = false;
    std::string accessory = "none";  // "none", "disclosure", "checkmark"
    bool selectable = true;

    // Called when the cell is handed out again; cells that reset outlets override it.
    virtual void prepareForReuse() {}

    void describe(Json& props, TreeWriter& writer) const override;

  private:
    std::string reuseIdentifier_;
};

}  // namespace ostrel
