/*
 * Lets the application run only when it is told to: time moves in `tick()`, and touches and the
 * back key go to the director's input, followed by one tick so that they take effect.
 * `takeState()` and `shot()` let no time pass and work from the director's draw list as it stands.
 */
#include "Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Audio/Audio.h"
#include "Audio/SoundCard.h"
#include "Render/Camera.h"
#include "Scene/Director.h"

namespace script {
namespace {

using namespace engine;

// Tests the box around the projected corners, so a slanted quad can pass when only its box
// overlaps the window. Touching an edge is not enough: a box from x = -50 to 0 is out. Corners
// that cannot be projected are left out.
bool reachesTheWindow(const Quad& quad) {
    std::vector<Vec2> corners;
    for (const Vec3 offset : {Vec3(0), quad.across, quad.up, quad.across + quad.up}) {
        if (const auto corner = camera::project(quad.origin + offset)) corners.push_back(*corner);
    }
    if (corners.empty()) return false;
    const Rect box = Rect::around(corners);
    return box.x < kWindowSize.width && box.x + box.width > 0 && box.y < kWindowSize.height && box.y + box.height > 0;
}

}  // namespace

Player::Player(const Options& options)
    : runtime_({.assetFolder = options.assetFolder,
                .writableFolder = options.dataFolder,
                .seed = options.seed,
                .language = options.language,
                .java = options.java,
                .audioBackend = options.hasSound ? openSoundCard() : nullptr}) {
    // Launched in the body, when the runtime and the renderer have been built.
    if (!application_.launch()) throw std::runtime_error("the book could not start");
}

void Player::tick(long count) {
    while (count-- > 0) {
        runtime_.tick();
        renderer_.writeRenderTargets();
    }
}

void Player::wait(double seconds) {
    // At 60 ticks a second, 0.01 seconds round to one tick and 0.005 to none.
    tick(std::lround(seconds * 60));
}

void Player::down(Vec2 point) {
    director().input().touchDown(point);
    tick();
}

void Player::move(Vec2 point) {
    director().input().touchMove(point);
    tick();
}

void Player::up(Vec2 point) {
    director().input().touchUp(point);
    tick();
}

void Player::back() {
    director().input().keyReleased(Key::Back);
    tick();
}

bool Player::shot(const std::filesystem::path& file) {
    return renderer_.drawToPng(director().drawList(), file);
}

State Player::takeState() {
    return {book::status(), audio().takeStarted(), things()};
}

std::vector<Thing> Player::things() const {
    std::vector<Thing> seen;
    const DrawList& list = director().drawList();
    const Node* last = nullptr;
    for (const auto& item : list.items()) {
        const Node& node = *item.node;
        // A node may draw several items in a row, and is listed once for them. `last` is set only
        // when an item is seen, so a node whose first item lies outside the window can still be
        // listed for a later one.
        if (&node == last || node.name().empty() || std::ranges::none_of(list.quads(item), reachesTheWindow)) continue;
        last = &node;
        if (const auto middle = node.drawnAt(node.bounds().centre())) {
            seen.push_back({std::string(node.name()), node.tag(), node.opacity(), *middle});
        }
    }
    return seen;
}

}  // namespace script
