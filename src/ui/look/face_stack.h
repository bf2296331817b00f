// A face drawn layer by layer, as the list cells and the inbox show people: nine image views
// (head, eyes, hair, beard, eyebrows, nose, mouth, glasses, clothes) named by the screen's
// outlets, and for players a shirt and a collar, each with a shadow, tinted in the club's
// colours. The browser draws the visible layers as one face; a stack without a head shows only
// what its layers hold of their own (an avatar, a dot).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/kit/image_view.h"

namespace ostrel {

class FaceStack;

// One layer: its image is a face part while the stack draws a face, else its own picture.
class FaceLayer : public ImageView {
  public:
    FaceLayer(std::string name, const FaceStack& stack)
        : ImageView(std::move(name)), stack_(stack) {}
    void describe(Json& props, TreeWriter& writer) const override;

  private:
    const FaceStack& stack_;
};

class FaceStack : public ImageView {
  public:
    // Outlets are `prefix` + Head, Eyes, Hair, Beard, Eyebrows, Nose, Mouth, Glasses, Jersey and,
    // with a shirt, ShirtBase, ShirtShadow, NeckBase, NeckShadow.
    FaceStack(std::string name, const std::string& prefix, double width, double height,
              bool withShirt);

    // Head to glasses, then the clothes layer (the jersey).
    const std::array<FaceLayer*, 9>& parts() const { return parts_; }
    FaceLayer* shirtBase() const { return shirtBase_; }
    FaceLayer* shirtShadow() const { return shirtShadow_; }
    FaceLayer* neckBase() const { return neckBase_; }
    FaceLayer* neckShadow() const { return neckShadow_; }

    // Entry i of the list to the i-th layer, up to `count` layers (8: head to glasses).
    void showAppearance(const std::vector<std::string>& appearance, std::size_t count);
    // Head to glasses emptied.
    void clearFace();

    // The nine part names the browser draws, or nothing while the head layer is empty.
    std::vector<std::string> composedFace() const;
    // True while the head layer shows: the browser then draws the face from the stack alone.
    bool drawsFace() const;
    void describe(Json& props, TreeWriter& writer) const override;
    bool treeHoldsChildren() const override { return !drawsFace(); }

  private:
    std::array<FaceLayer*, 9> parts_{};
    FaceLayer* shirtBase_ = nullptr;
    FaceLayer* shirtShadow_ = nullptr;
    FaceLayer* neckBase_ = nullptr;
    FaceLayer* neckShadow_ = nullptr;
};

// The outlets of a player's face with its shirt, named alike in every cell that shows one.
struct PlayerFaceOutlets {
    FaceStack* playerFace = nullptr;
    FaceLayer* playerHead = nullptr;
    FaceLayer* playerEyes = nullptr;
    FaceLayer* playerHair = nullptr;
    FaceLayer* playerBeard = nullptr;
    FaceLayer* playerEyebrows = nullptr;
    FaceLayer* playerNose = nullptr;
    FaceLayer* playerMouth = nullptr;
    FaceLayer* playerGlasses = nullptr;
    FaceLayer* playerJersey = nullptr;
    FaceLayer* playerShirtBase = nullptr;
    FaceLayer* playerShirtShadow = nullptr;
    FaceLayer* playerNeckBase = nullptr;
    FaceLayer* playerNeckShadow = nullptr;

    // A face stack "playerFace" with a shirt, added to `parent`, its layers taken as the outlets.
    void addPlayerFace(View& parent, double width, double height);
};

}  // namespace ostrel
