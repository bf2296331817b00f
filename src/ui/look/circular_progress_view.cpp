/*
 * Draws a ring from two shape layers that share one circular path. The constructor sets the frame,
 * makes the layers and then builds the path, which needs both; animateProgress later moves the end
 * of the upper layer's stroke.
 */
#include "ui/look/circular_progress_view.h"

#include <numbers>

namespace ostrel {

CircularProgressView::CircularProgressView(std::string name, Size frame) : View(std::move(name)) {
    setFrameSize(frame);
    circleLayer_ = &layer().addSublayer(Layer::Kind::Shape);
    progressLayer_ = &layer().addSublayer(Layer::Kind::Shape);
    createCircularPath();
}

void CircularProgressView::createCircularPath() {
    const Size bounds = size();
    Path path;
    path.arc({bounds.width / 2, bounds.height / 2}, 80, -std::numbers::pi / 2,
             3 * std::numbers::pi / 2, true);
    for (Layer* l : {circleLayer_, progressLayer_}) {
        l->path = path;
        l->fillColor = Color::clear();
        l->lineCap = "round";
        l->lineWidth = 10;
    }
    // A colour missing from the catalogue leaves its layer without a stroke.
    circleLayer_->strokeColor = Color::find("ThemeLightGray");
    progressLayer_->strokeColor = Color::find("RatGreen");
    progressLayer_->strokeEnd = 0;
}

// The layer's own strokeEnd stays 0, so the finished animation is kept in place to hold the arc at
// `to`.
void CircularProgressView::animateProgress(double duration, float from, float to) {
    Animation run;
    run.keyPath = "strokeEnd";
    run.from = from;
    run.to = to;
    run.duration = duration;
    run.fillMode = Animation::FillMode::Forwards;
    run.removedOnCompletion = false;
    progressLayer_->addAnimation(std::move(run), "progressAnim");
}

}  // namespace ostrel
