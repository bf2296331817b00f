// A progress ring: a grey track and a green arc that grows clockwise from the top. The ring's
// radius is fixed (80 points) and its centre is taken once, from the size the view is made with.
#pragma once

#include "ui/kit/view.h"

namespace ostrel {

class CircularProgressView : public View {
  public:
    CircularProgressView(std::string name, Size frame);

    Layer& circleLayer() { return *circleLayer_; }
    Layer& progressLayer() { return *progressLayer_; }

    virtual void createCircularPath();
    // Runs the arc from `from` to `to` (fractions of the circle) over `duration` seconds; the
    // arc then stays at `to`.
    virtual void animateProgress(double duration, float from, float to);

  private:
    Layer* circleLayer_;
    Layer* progressLayer_;
};

}  // namespace ostrel
