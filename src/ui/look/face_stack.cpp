/*
 * Builds a face from layers laid over each other and describes it to the tree as one list of part
 * names. The state of the head layer steers it all: while it is visible and has an image,
 * drawsFace is true, the layers leave out their own images, the stack writes "face", and
 * treeHoldsChildren turns false. Otherwise each layer describes its own picture. Layers keep a
 * reference to their stack, so the stack must outlive them at a fixed address.
 */
#include "ui/look/face_stack.h"

#include "ui/kit/tree_writer.h"

namespace ostrel {
namespace {
// The order is shared by position: index 0 is the head that drawsFace tests, 0 to 7 are what
// clearFace empties, and 8 is the clothes. Moving a name also means changing those indexes and the
// outlet list in addPlayerFace.
constexpr const char* kPartNames[] = {"Head", "Eyes",  "Hair",    "Beard", "Eyebrows",
                                      "Nose", "Mouth", "Glasses", "Jersey"};
}  // namespace

void FaceLayer::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    // The symbol is written even while the stack draws a face; only the image is held back.
    if (!symbol.empty()) props["symbol"] = symbol.name();
    // Face parts have no pictures of their own: the stack draws them together.
    if (!image.empty() && !stack_.drawsFace()) props["image"] = image;
}

FaceStack::FaceStack(std::string name, const std::string& prefix, double width, double height,
                     bool withShirt)
    : ImageView(std::move(name)) {
    layout().axis = Axis::Overlay;
    layout().width = width;
    layout().height = height;
    auto layer = [&](const std::string& part) {
        // Each layer covers the whole stack, as the layers of a face lie over each other.
        FaceLayer* view = add<FaceLayer>(prefix + part, *this);
        view->layout().width = width;
        view->layout().height = height;
        return view;
    };
    // Without a shirt these four pointers stay null, so users of shirtBase() and its fellows must
    // check them or know how the stack was built.
    if (withShirt) {
        shirtBase_ = layer("ShirtBase");
        shirtShadow_ = layer("ShirtShadow");
        neckBase_ = layer("NeckBase");
        neckShadow_ = layer("NeckShadow");
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i] = layer(kPartNames[i]);
}

// A list shorter than `count` empties the remaining layers, so no part of the person shown before
// stays: 3 entries with a count of 8 set layers 0 to 2, empty 3 to 7 and leave 8 untouched.
void FaceStack::showAppearance(const std::vector<std::string>& appearance, std::size_t count) {
    for (std::size_t i = 0; i < count && i < parts_.size(); ++i)
        parts_[i]->setImage(i < appearance.size() ? appearance[i] : std::string());
}

void FaceStack::clearFace() {
    // The jersey and the shirt layers keep what they show.
    for (std::size_t i = 0; i < 8; ++i) parts_[i]->clear();
}

bool FaceStack::drawsFace() const {
    return !parts_[0]->hidden && !parts_[0]->image.empty();
}

std::vector<std::string> FaceStack::composedFace() const {
    if (!drawsFace()) return {};
    std::vector<std::string> face;
    // A hidden part gives an empty name instead of being skipped, so every later part keeps its
    // position in the list.
    for (std::size_t i = 0; i < 8; ++i) face.push_back(parts_[i]->hidden ? "" : parts_[i]->image);
    // The clothes: the jersey layer when it shows one, else the shirt.
    const FaceLayer* jersey = parts_[8];
    if (!jersey->hidden && !jersey->image.empty())
        face.push_back(jersey->image);
    else if (shirtBase_ && !shirtBase_->hidden)
        face.push_back(shirtBase_->image);
    else
        face.push_back("");
    return face;
}

void FaceStack::describe(Json& props, TreeWriter& writer) const {
    ImageView::describe(props, writer);
    std::vector<std::string> face = composedFace();
    if (face.empty()) return;
    props["face"] = face;
    const FaceLayer* jersey = parts_[8];
    // Colours go out only when the shirt is what composedFace put in the last place, so this test
    // must stay in step with the one there. neckBase_ needs no check, as the constructor makes it
    // together with shirtBase_.
    const bool shirtShown = shirtBase_ && !shirtBase_->hidden &&
                            (jersey->hidden || jersey->image.empty()) && shirtBase_->tintColor;
    if (shirtShown) {
        Json colors = Json::array();
        colors.push_back(writer.color(shirtBase_->tintColor));
        colors.push_back(writer.color(neckBase_->tintColor.value_or(Color::white())));
        props["faceColors"] = std::move(colors);
    }
}

void PlayerFaceOutlets::addPlayerFace(View& parent, double width, double height) {
    playerFace = parent.add<FaceStack>("playerFace", "player", width, height, true);
    const auto& parts = playerFace->parts();
    // Listed in the order of kPartNames, because the layers are matched to the outlets by index
    // alone.
    FaceLayer** outlets[] = {&playerHead,  &playerEyes,     &playerHair,
                             &playerBeard, &playerEyebrows, &playerNose,
                             &playerMouth, &playerGlasses,  &playerJersey};
    for (std::size_t i = 0; i < parts.size(); ++i) *outlets[i] = parts[i];
    playerShirtBase = playerFace->shirtBase();
    playerShirtShadow = playerFace->shirtShadow();
    playerNeckBase = playerFace->neckBase();
    playerNeckShadow = playerFace->neckShadow();
}

}  // namespace ostrel
