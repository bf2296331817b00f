/*
 * Keeps a single club record, built on first use and shared by reference.
 */
#include "league/team_choice.h"

namespace ostrel {

TeamNew& teamChoice() {
    static TeamNew choice;
    return choice;
}

}  // namespace ostrel
