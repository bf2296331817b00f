/*
 * Holds a ring's value and its latest animated run, and writes both for the browser, which gets
 * the start value, begin time and duration rather than frames.
 */
#include "ui/kit/progress_ring.h"

#include <cmath>

#include "ui/kit/run_loop.h"
#include "ui/kit/tree_writer.h"

namespace ostrel {

void ProgressRing::setValue(double value) {
    value_ = value;
    from_ = value;
    // A zero duration keeps "run" out of the tree, so a run started earlier is dropped.
    duration_ = 0;
}

void ProgressRing::startProgress(double to, double duration) {
    from_ = value_;
    // value() gives the target at once: going from 40 to 70, from_ is 40 and value_ is already 70.
    value_ = to;
    begin_ = mainRunLoop().now();
    duration_ = duration;
}

void ProgressRing::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    props["value"] = value_;
    props["max"] = maxValue;
    props["text"] = valueFormatter ? valueFormatter(value_) : std::to_string(std::lround(value_));
    if (innerRingColor) props["innerColor"] = writer.color(innerRingColor);
    if (outerRingColor) props["outerColor"] = writer.color(outerRingColor);
    props["innerWidth"] = innerRingWidth;
    props["outerWidth"] = outerRingWidth;
    props["font"] = TreeWriter::font(valueFont);
    if (fontColor) props["textColor"] = writer.color(fontColor);
    if (duration_ > 0) props["run"] = {{"from", from_}, {"begin", begin_}, {"duration", duration_}};
}

}  // namespace ostrel
