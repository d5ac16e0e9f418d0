// Hosts report input whenever it arrives; it is delivered at the start of the next tick.
#pragma once

#include <optional>
#include <vector>

#include "Scene/Node.h"

namespace engine {

class InputDispatcher {
public:
    // A touch that begins while another is down is ignored, and so are moves and ends without a touch.
    void touchDown(Vec2 point);
    // Moves are merged to one a tick.
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    // Ends the touch, if there is one, where the finger last was.
    void cancelTouch();
    void keyReleased(Key key);

    // Delivers what is queued to the nodes of `scene`. Without a scene, new touches and keys are dropped.
    void deliver(Node* scene);

private:
    enum class Kind { Down, Move, Up, Key };
    struct Event {
        Kind kind;
        Vec2 point{};
        Key key{};
    };

    void begin(Node& scene);
    void follow(std::function<void(const Touch&)> TouchListener::*callback);

    std::vector<Event> queue_;
    std::optional<Vec2> finger_;
    Touch touch_;
    std::vector<Ref<Node>> takers_;
};

}  // namespace engine
