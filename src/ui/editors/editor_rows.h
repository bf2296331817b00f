// The rows the editors' panels are made of: a caption with a text field, and a value row whose
// small box takes the colour of the value typed beside it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "store/record.h"
#include "ui/kit/label.h"
#include "ui/kit/text_field.h"

namespace ostrel {

// The words that name the technical slots' outlets: techOne ... techTen.
inline constexpr std::array<const char*, 10> editorSlotWords{
    "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};

// A caption and a field; the caption is named when `captionName` is given.
TextField* addEditorField(View& parent, const std::string& caption, const std::string& fieldName,
                          const std::string& keyboard = "default",
                          const std::string& captionName = {});

struct EditorValueRow {
    Label* caption;
    Label* box;
    TextField* field;
};
// A caption, the value's colour box and a number field.
EditorValueRow addEditorValueRow(View& parent, const std::string& caption,
                                 const std::string& captionName, const std::string& boxName,
                                 const std::string& fieldName);

// The whole number typed over the value held: none while the field shows that value, nor for a
// text that is no whole number.
std::optional<Int> typedNumber(const TextField& field, Int held);

// The value a number field gives: the value held while the field shows it, as it is, for the
// bounds are for what is typed; else the number typed, bounded; else the field's placeholder
// (the value when opened) as it is; else the value held.
Int typedOrPlaceholder(const TextField& field, Int low, Int high, Int held);

// A number field showing the value held, its placeholder the value when opened.
void showEditorValue(TextField& field, Int value, Int opened);

// A small grey heading over a group of rows.
Label* addEditorHeading(View& parent, const std::string& name, const std::string& text);

// The technical rows under their heading: a caption, a value box and a field each, techOne on,
// one for each slot of the three lists (of one length, at most ten).
void addEditorTechRows(View& parent, const std::string& heading, std::span<Label*> captions,
                       std::span<Label*> boxes, std::span<TextField*> fields);

// A hint beside a field ("(224 = UDFA)").
Label* addEditorHint(View& parent, const std::string& name);

}  // namespace ostrel
