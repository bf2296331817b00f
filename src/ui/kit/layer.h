// Layers and recorded animations. Nothing is drawn here: a layer holds what the browser needs
// to draw it (path, colours, dash pattern, position) and its animations as data (key, key path,
// from, to, begin, duration, fill mode), so tests can check them and the browser can play them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json.h"
#include "ui/kit/color.h"
#include "ui/kit/geometry.h"
#include "ui/kit/path.h"

namespace ostrel {

struct Animation {
    enum class Kind { Basic, Keyframe };
    enum class FillMode { Removed, Forwards, Backwards, Both };
    Kind kind = Kind::Basic;
    std::string keyPath;  // "strokeEnd", "path", "position"
    Json from;            // numbers, or SVG path data for "path"
    Json to;
    std::optional<Path> along;  // a keyframe animation of "position" along a path
    double begin = 0;           // run-loop time at which it starts
    double duration = 0.25;
    FillMode fillMode = FillMode::Removed;
    bool removedOnCompletion = true;
    std::string calculationMode;  // "paced" for keyframes
    unsigned long serial = 0;     // tells the browser a new animation from one it is playing
};

class Layer {
  public:
    enum class Kind { Plain, Shape };
    explicit Layer(Kind kind = Kind::Plain) : kind_(kind) {}

    Kind kind() const { return kind_; }
    std::string name;

    // Shape layers.
    Path path;
    Color fillColor = Color::black();
    std::optional<Color> strokeColor;
    double lineWidth = 1;
    std::string lineCap = "butt";  // "butt", "round", "square"
    std::vector<double> lineDashPattern;
    double strokeStart = 0;
    double strokeEnd = 1;

    // Every layer.
    Point position;
    Size size;
    std::optional<Color> backgroundColor;
    double cornerRadius = 0;
    double borderWidth = 0;
    std::optional<Color> borderColor;
    bool masksToBounds = false;
    bool hidden = false;
    std::optional<Color> shadowColor;
    Size shadowOffset{0, -3};
    double shadowOpacity = 0;
    double shadowRadius = 3;

    Layer& addSublayer(std::unique_ptr<Layer> layer);
    Layer& addSublayer(Kind kind) { return addSublayer(std::make_unique<Layer>(kind)); }
    const std::vector<std::unique_ptr<Layer>>& sublayers() const { return sublayers_; }
    void removeAllSublayers() { sublayers_.clear(); }

    // Adds an animation under a key, replacing the one there. Its begin is given relative to now.
    void addAnimation(Animation animation, const std::string& key, double beginAfter = 0);
    const Animation* animation(const std::string& key) const;
    const std::map<std::string, Animation>& animations() const { return animations_; }
    void removeAllAnimations() { animations_.clear(); }
    // Drops animations that finished and are removed on completion.
    void pruneFinished(double now);

    // For the view tree. Begin times are run-loop times: the tree's "now" tells the browser
    // how far each animation has run.
    Json toJson(InterfaceStyle style) const;

  private:
    Kind kind_;
    std::vector<std::unique_ptr<Layer>> sublayers_;
    std::map<std::string, Animation> animations_;
};

}  // namespace ostrel
