#pragma once

namespace book {

// What the finger carries.
enum Drag {
    DRAG_NONE = 0,  // also while it drags a page
    DRAG_NUMBER = 1,
    DRAG_FARMER = 2,
    DRAG_MOVE_ANIMAL = 21,
    DRAG_ALL_TEN_LEFT = 30,
    DRAG_ALL_TEN_RIGHT = 31,
    DRAG_CLOUD = 101,
};

}  // namespace book
