// The contract terms' held steppers, shared by the contract talks and the editors: the step of
// salary or bonus and of the length by the tick of a press (one step at the touch, a pause of two
// ticks, then steps that grow with the hold), and the texts of the three salary distributions.
#pragma once

#include "store/record.h"

namespace ostrel {

Int termsMoneyStep(int tick);
Int termsYearStep(int tick);
// The distribution choice's explanation, by its segment: front load, even, pro-rated bonus.
inline constexpr int termsWeightChoices = 3;
const char* termsWeightText(int index);

}  // namespace ostrel
