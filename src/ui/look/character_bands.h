// How a person's character reads on a card or a profile: the band of a trait and the arrow of
// his morale, each with the name of its colour.
#pragma once

#include <array>
#include <string>

#include "store/record.h"
#include "ui/kit/symbol.h"

namespace ostrel {

// A character trait's band and its colour name: "HIGH", "MED" or "LOW"; greed's colours run
// the other way round.
std::array<std::string, 2> traitBand(Int value, bool reversed);
// The morale arrow's symbol and tint name.
struct MoraleArrow {
    Symbol symbol;
    const char* tint;
};
MoraleArrow moraleArrow(Int morale);

}  // namespace ostrel
