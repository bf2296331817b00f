/*
 * Builds the caption rows of the editors' panels and reads whole numbers back out of their fields.
 * A caption row starts as one horizontal line whose caption grows, so the colour box and the field
 * that follow end up at the far side. showEditorValue writes a value and a fallback into a field,
 * and the two readers work from that same text, so the field itself carries the state between
 * them.
 */
#include "ui/editors/editor_rows.h"

#include <algorithm>

#include "ui/editors/editor_rules.h"

namespace ostrel {
namespace {

View* editorRowLine(View& parent, const std::string& name) {
    auto* line = parent.add<View>(name);
    line->layout().axis = Axis::Horizontal;
    line->layout().align = "center";
    line->layout().spacing = 8;
    line->layout().height = 34;
    return line;
}

Label* editorRowCaption(View& line, const std::string& name, const std::string& text) {
    auto* caption = line.add<Label>(name);
    caption->text = text;
    caption->font = Font::system(14, true);
    caption->textColor = Color::named("CustomDarkGray");
    caption->layout().grow = 1;
    return caption;
}

TextField* editorRowField(View& line, const std::string& name, const std::string& keyboard,
                          double width) {
    auto* field = line.add<TextField>(name);
    field->keyboard = keyboard;
    field->font = Font::system(15);
    field->textColor = Color::named("CustomBlack");
    field->backgroundColor = Color::named("ThemeVeryLightGray");
    field->layer().cornerRadius = 6;
    field->layout().width = width;
    field->layout().height = 30;
    return field;
}

}  // namespace

TextField* addEditorField(View& parent, const std::string& caption, const std::string& fieldName,
                          const std::string& keyboard, const std::string& captionName) {
    View* line = editorRowLine(parent, fieldName + "Row");
    editorRowCaption(*line, captionName, caption);
    // The exact word "number" picks the narrow field of 90; every other keyboard gets 190.
    return editorRowField(*line, fieldName, keyboard, keyboard == "number" ? 90 : 190);
}

EditorValueRow addEditorValueRow(View& parent, const std::string& caption,
                                 const std::string& captionName, const std::string& boxName,
                                 const std::string& fieldName) {
    View* line = editorRowLine(parent, fieldName + "Row");
    EditorValueRow row{};
    row.caption = editorRowCaption(*line, captionName, caption);
    // Added between the caption and the field, so the box stands right beside the number it
    // colours.
    row.box = line->add<Label>(boxName);
    row.box->layout().width = 10;
    row.box->layout().height = 26;
    row.box->layer().cornerRadius = 3;
    row.field = editorRowField(*line, fieldName, "number", 70);
    return row;
}

Label* addEditorHeading(View& parent, const std::string& name, const std::string& text) {
    auto* heading = parent.add<Label>(name);
    heading->text = text;
    heading->font = Font::system(12, true);
    heading->textColor = Color::named("CustomDarkGray");
    heading->layout().margin.top = 6;
    return heading;
}

void addEditorTechRows(View& parent, const std::string& heading, std::span<Label*> captions,
                       std::span<Label*> boxes, std::span<TextField*> fields) {
    addEditorHeading(parent, "technicalHeading", heading);
    // The fields' count drives the loop and the other two spans are indexed unchecked, so they
    // must be at least as long. An eleventh field would make at() throw std::out_of_range.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string word = editorSlotWords.at(i);
        // Slot 0 gives techOneLabel, techOne, techOneField and a line named techOneFieldRow. The
        // caption starts empty, to be set through the returned label.
        EditorValueRow made = addEditorValueRow(parent, "", "tech" + word + "Label", "tech" + word,
                                                "tech" + word + "Field");
        captions[i] = made.caption;
        boxes[i] = made.box;
        fields[i] = made.field;
    }
}

Label* addEditorHint(View& parent, const std::string& name) {
    auto* hint = parent.add<Label>(name);
    hint->font = Font::system(11);
    hint->textColor = Color::named("CustomDarkGray");
    hint->alignment = "right";
    return hint;
}

// Texts are compared, not numbers: with 7 held, "7" gives none but "07" gives 7, so a result can
// equal the value held.
std::optional<Int> typedNumber(const TextField& field, Int held) {
    if (field.text == std::to_string(held)) return std::nullopt;
    return parseWholeNumber(field.text);
}

// With bounds 0 to 99, 120 held and a placeholder of 80, the text "120" gives 120, "150" gives 99
// and an empty field gives 80. std::clamp needs low to be no higher than high.
Int typedOrPlaceholder(const TextField& field, Int low, Int high, Int held) {
    if (field.text == std::to_string(held)) return held;
    if (const std::optional<Int> typed = parseWholeNumber(field.text))
        return std::clamp(*typed, low, high);
    return parseWholeNumber(field.placeholder).value_or(held);
}

void showEditorValue(TextField& field, Int value, Int opened) {
    field.text = std::to_string(value);
    // typedOrPlaceholder falls back on this text when the field is emptied.
    field.placeholder = std::to_string(opened);
}

}  // namespace ostrel
