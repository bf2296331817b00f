/*
 * Builds the alerts for a refused name or text, both through one helper that adds a single "OK"
 * button; the caller receives the alert and has to present it.
 */
#include "ui/look/name_rule.h"

#include "ui/kit/alert_controller.h"

namespace ostrel {
namespace {

std::shared_ptr<AlertController> refusalAlert(const std::string& title,
                                              const std::string& message) {
    auto alert = AlertController::make(title, message);
    alert->addAction("OK", AlertController::ActionStyle::Cancel);
    return alert;
}

}  // namespace

std::shared_ptr<AlertController> nameRefusalAlert(const std::string& refusal) {
    // The refusal should be a full sentence, since another one follows it.
    return refusalAlert("Invalid Name", refusal + " The name was not changed.");
}

std::shared_ptr<AlertController> textRefusalAlert(const std::string& refusal,
                                                  const std::string& what) {
    // `what` stands in the title and inside the sentence: "motto" gives "Invalid motto" and "The
    // motto was not changed."
    return refusalAlert("Invalid " + what, refusal + " The " + what + " was not changed.");
}

}  // namespace ostrel
