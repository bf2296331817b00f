// The shape of a resumable step of the season's progression: its work and its record in one
// write, so a refused write (a full disk, a save changed behind the game) keeps neither, and a
// stop or a failure repeats no part of the step nor skips it.
#pragma once

#include <functional>

#include "store/store.h"

namespace ostrel {

// Records a step done inside the write that commits it.
using StepDone = std::function<void(WriteTx&)>;

template <void (*body)(WriteTx&)>
void inOneWrite(const StepDone& done) {
    store().write([&](WriteTx& tx) {
        body(tx);
        done(tx);
    });
}

}  // namespace ostrel
