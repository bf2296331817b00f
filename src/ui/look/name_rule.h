// The alert that refuses a name or another text typed for a person (the rule itself:
// core/name_rule.h).
#pragma once

#include <memory>
#include <string>

#include "core/name_rule.h"

namespace ostrel {

class AlertController;

// "Invalid Name": why, and that the name was not changed.
std::shared_ptr<AlertController> nameRefusalAlert(const std::string& refusal);
// The same for another text of a person, named as the screen names it ("Home State"):
// "Invalid Home State", and that the Home State was not changed.
std::shared_ptr<AlertController> textRefusalAlert(const std::string& refusal,
                                                  const std::string& what);

}  // namespace ostrel
