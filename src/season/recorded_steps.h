// The two shapes of a resumable step of the season's progression: work in one write with its
// record, or a callee that opens its own writes followed by its record (a stop between the two
// repeats only that step).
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

template <auto call>
void thenRecorded(const StepDone& done) {
    call();
    store().write(done);
}

}  // namespace ostrel
