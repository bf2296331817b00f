// The one rule for a name typed for a person (a player or staff member in the editors, the GM
// of a new game), and the alert that refuses one.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

class AlertController;

// The longest name taken, in characters (not bytes): room for the longest name of the pools
// (13 characters) and for long real ones, short enough that the one-line name labels of the
// lists and cards stay readable.
inline constexpr std::size_t longestName = 20;

// Why a typed name is refused, or nothing: text that is not UTF-8; nothing but spaces (or
// nothing at all); a control character, a line or paragraph separator or a byte-order mark; a
// mark that turns the direction of the text around; more than longestName characters.
std::optional<std::string> nameRefusal(std::string_view name);

// "Invalid Name": why, and that the name was not changed.
std::shared_ptr<AlertController> nameRefusalAlert(const std::string& refusal);

}  // namespace ostrel
