/*
 * Keeps a tree of drawing layers with their keyed animations and writes it as JSON in one
 * interface style. Animations are stamped with the main loop's clock when added, and
 * pruneFinished() compares against those stamps, so it must be given a time from the same clock.
 * Both pruning and writing go down through the sublayers.
 */
#include "ui/kit/layer.h"

#include "ui/kit/run_loop.h"

namespace ostrel {
namespace {
// Shared by all layers, so an animation added again under the same key and at the same time still
// gets a new number.
unsigned long nextSerial = 0;

const char* fillModeName(Animation::FillMode mode) {
    switch (mode) {
        case Animation::FillMode::Forwards:
            return "forwards";
        case Animation::FillMode::Backwards:
            return "backwards";
        case Animation::FillMode::Both:
            return "both";
        case Animation::FillMode::Removed:
            break;
    }
    return "removed";
}

Json colorJson(const std::optional<Color>& c, InterfaceStyle style) {
    return c ? Json(c->hex(style)) : Json(nullptr);
}
}  // namespace

// The layer takes ownership; the reference returned lasts as long as the sublayer does. Null must
// not be passed, as the tree walks use each sublayer unchecked.
Layer& Layer::addSublayer(std::unique_ptr<Layer> layer) {
    sublayers_.push_back(std::move(layer));
    return *sublayers_.back();
}

// The caller's begin and serial are overwritten, and an animation already under this key is
// replaced.
void Layer::addAnimation(Animation animation, const std::string& key, double beginAfter) {
    animation.begin = mainRunLoop().now() + beginAfter;
    animation.serial = ++nextSerial;
    animations_[key] = std::move(animation);
}

// The pointer is for immediate use: adding under the same key changes what it points to, and
// pruning may remove it.
const Animation* Layer::animation(const std::string& key) const {
    auto it = animations_.find(key);
    return it == animations_.end() ? nullptr : &it->second;
}

void Layer::pruneFinished(double now) {
    std::erase_if(animations_, [&](const auto& entry) {
        const Animation& a = entry.second;
        // One begun at 10 for 0.5 is kept at 10.5 and dropped after that. Without
        // removedOnCompletion it stays until its key is reused.
        return a.removedOnCompletion && a.begin + a.duration < now;
    });
    for (auto& sub : sublayers_) sub->pruneFinished(now);
}

Json Layer::toJson(InterfaceStyle style) const {
    Json j = Json::object();
    j["kind"] = kind_ == Kind::Shape ? "shape" : "layer";
    if (!name.empty()) j["name"] = name;
    // Path and stroke fields are written for shapes only.
    if (kind_ == Kind::Shape) {
        j["path"] = path.svg();
        j["fill"] = fillColor.hex(style);
        j["stroke"] = colorJson(strokeColor, style);
        j["lineWidth"] = lineWidth;
        j["lineCap"] = lineCap;
        j["dash"] = lineDashPattern;
        j["strokeStart"] = strokeStart;
        j["strokeEnd"] = strokeEnd;
    }
    j["position"] = {position.x, position.y};
    j["size"] = {size.width, size.height};
    j["background"] = colorJson(backgroundColor, style);
    j["cornerRadius"] = cornerRadius;
    j["hidden"] = hidden;
    if (borderWidth > 0) {
        j["borderWidth"] = borderWidth;
        j["borderColor"] = colorJson(borderColor, style);
    }
    // A shadow needs both a colour and some opacity; otherwise the key is left out.
    if (shadowColor && shadowOpacity > 0) {
        j["shadow"] = {{"color", shadowColor->hex(style)},
                       {"offset", {shadowOffset.width, shadowOffset.height}},
                       {"opacity", shadowOpacity},
                       {"radius", shadowRadius}};
    }
    Json anims = Json::array();
    for (const auto& [key, a] : animations_) {
        Json aj = {{"key", key},
                   {"keyPath", a.keyPath},
                   {"kind", a.kind == Animation::Kind::Keyframe ? "keyframe" : "basic"},
                   {"from", a.from},
                   {"to", a.to},
                   {"begin", a.begin},
                   {"duration", a.duration},
                   {"fillMode", fillModeName(a.fillMode)},
                   {"removedOnCompletion", a.removedOnCompletion},
                   {"serial", a.serial}};
        if (a.along) aj["along"] = a.along->svg();
        if (!a.calculationMode.empty()) aj["calculationMode"] = a.calculationMode;
        anims.push_back(std::move(aj));
    }
    // Empty animation and sublayer lists are left out, so a reader must treat a missing key as
    // none.
    if (!anims.empty()) j["animations"] = std::move(anims);
    if (!sublayers_.empty()) {
        Json subs = Json::array();
        for (const auto& sub : sublayers_) subs.push_back(sub->toJson(style));
        j["sublayers"] = std::move(subs);
    }
    return j;
}

}  // namespace ostrel
