// A row with no one behind it (an award place left empty, a person no longer stored): a "-".
#pragma once

#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class MissingRowCell : public TableViewCell {
  public:
    static constexpr const char* kReuseIdentifier = "missingCell";
    MissingRowCell();
    Label* dash = nullptr;
};

}  // namespace ostrel
