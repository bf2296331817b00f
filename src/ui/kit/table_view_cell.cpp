/*
 * Describes a row on top of View's properties, leaving out selection and accessory while at their
 * defaults.
 */
#include "ui/kit/table_view_cell.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {

void TableViewCell::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["reuse"] = reuseIdentifier_;
    if (selected) props["selected"] = true;
    if (accessory != "none") props["accessory"] = accessory;
}

}  // namespace ostrel
