#include "ui/look/name_rule.h"

#include "ui/kit/alert_controller.h"

namespace ostrel {

std::shared_ptr<AlertController> nameRefusalAlert(const std::string& refusal) {
    auto alert = AlertController::make("Invalid Name", refusal + " The name was not changed.");
    alert->addAction("OK", AlertController::ActionStyle::Cancel);
    return alert;
}

}  // namespace ostrel
