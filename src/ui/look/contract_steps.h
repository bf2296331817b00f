// The contract terms' held steppers, shared by the contract talks and the editors: the step of
// salary or bonus and of the length by the tick of a press (one step at the touch, a pause of two
// ticks, then steps that grow with the hold), and the texts of the three salary distributions.
#pragma once

#include "store/record.h"

namespace ostrel {

Int termsMoneyStep(int tick);
// The most a held plus raises a year's salary or bonus to: above every era's whole cap, which an
// offer may pass, and low enough that a distribution moving money between years keeps each
// year within what a save holds, so no contract the player offers makes his save unreadable.
inline constexpr Int mostTermsMoney = 300'000'000;
// The amount a press of a money plus at this tick gives: one step more, up to mostTermsMoney
// (an amount already above it stays as it is).
Int raisedTermsMoney(Int amount, int tick);
Int termsYearStep(int tick);
// The distribution choice's explanation, by its segment: front load, even, pro-rated bonus.
inline constexpr int termsWeightChoices = 3;
const char* termsWeightText(int index);

}  // namespace ostrel
