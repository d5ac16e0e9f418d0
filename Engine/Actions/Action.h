// An action changes one node over time. It is running from `start` to `stop`, and stops itself when it is done; after
// that it may be started again. Any callback that it makes may stop it.
#pragma once

#include "Base/Ref.h"

namespace engine {

class Node;

class Action : public Counted {
public:
    virtual void start(Node& target) { target_ = &target; }
    virtual void stop() { target_ = nullptr; }
    // Returns the seconds that were left over if it came to its end.
    virtual double advance(double seconds) = 0;

    bool isRunning() const { return target_ != nullptr; }
    Node& target() const { return *target_; }

private:
    Node* target_ = nullptr;
};

// A step of fixed length. One of zero length gets exactly one `update`, with 1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration = 0) : duration_(duration) {}

    void start(Node& target) override;
    double advance(double seconds) final;
    // `progress` runs from 0 to exactly 1; an ease may take it beyond either end on the way.
    virtual void update(float /*progress*/) {}

    float duration() const { return duration_; }

protected:
    void setDuration(float duration) { duration_ = duration; }

private:
    float duration_;
    double elapsed_ = 0;
};

}  // namespace engine
