// The alert that refuses a name typed for a person (the rule itself: core/name_rule.h).
#pragma once

#include <memory>
#include <string>

#include "core/name_rule.h"

namespace ostrel {

class AlertController;

// "Invalid Name": why, and that the name was not changed.
std::shared_ptr<AlertController> nameRefusalAlert(const std::string& refusal);

}  // namespace ostrel
