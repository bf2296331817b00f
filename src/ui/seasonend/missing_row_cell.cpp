/*
 * Sets up a centred, bold gray dash whose label stays reachable, so that an owner can replace its
 * text.
 */
#include "ui/seasonend/missing_row_cell.h"

namespace ostrel {

MissingRowCell::MissingRowCell() : TableViewCell(kReuseIdentifier) {
    layout().padding = Insets::symmetric(0, 16);
    layout().justify = "center";
    dash = add<Label>("missingDash");
    dash->text = "-";
    dash->font = Font::system(15, true);
    dash->textColor = Color::named("CustomDarkGray");
}

}  // namespace ostrel
