#pragma once

#include "Base/Ref.h"

namespace engine {

class Node;

// A tick is this long on any display.
constexpr double kTickSeconds = 1.0 / 60;
// Durations are given as floats; this much short of one counts as having reached it.
constexpr double kTimeSlack = 1e-5;

// A member function of a node, with or without the seconds since it last ran as its argument.
class TimerTarget {
public:
    template <class T>
    TimerTarget(void (T::*method)()) : plain_(static_cast<void (Node::*)()>(method)) {}
    template <class T>
    TimerTarget(void (T::*method)(float)) : timed_(static_cast<void (Node::*)(float)>(method)) {}

    void call(Node& node, float seconds) const;
    bool operator==(const TimerTarget&) const = default;

private:
    void (Node::*plain_)() = nullptr;
    void (Node::*timed_)(float) = nullptr;
};

class Timer : public Counted {
public:
    Timer(Node& owner, TimerTarget target, float interval, bool repeats)
        : owner_(&owner), target_(target), interval_(interval), repeats_(repeats) {}

    // Null once the timer is cancelled or spent.
    Node* owner() const { return owner_; }
    TimerTarget target() const { return target_; }
    void cancel() { owner_ = nullptr; }
    void setInterval(float interval);
    void tick();

private:
    Node* owner_;
    TimerTarget target_;
    double interval_;
    bool repeats_;
    double elapsed_ = 0;
};

}  // namespace engine
