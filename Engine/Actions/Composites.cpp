/*
 * Runs actions made of other actions: one after another, side by side, or over and over. The parts
 * are held by counted references and are started and advanced by the composite. Since a callback
 * in a part may stop the whole composite, isRunning is tested again after calls into parts.
 */
#include <algorithm>
#include <optional>

#include "Actions/Actions.h"

namespace engine {
namespace {

class Composite : public Action {
public:
    explicit Composite(const std::vector<Action*>& parts) : parts_(parts.begin(), parts.end()) {}

    // The composite is marked as stopped before its parts, and parts that have not begun or are
    // done are left alone.
    void stop() override {
        Action::stop();
        for (const auto& part : parts_) {
            if (part->isRunning()) part->stop();
        }
    }

protected:
    std::vector<Ref<Action>> parts_;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

    void start(Node& node) override {
        Composite::start(node);
        next_ = 0;
    }

    double advance(double seconds) override {
        // `next_` stays on an unfinished step, so the next tick resumes there. With steps of 0.5 s
        // and 0.2 s, a tick of 0.6 s ends the first and gives the second the remaining 0.1 s.
        for (; next_ < parts_.size(); ++next_) {
            Action& step = *parts_[next_];
            if (!step.isRunning()) step.start(target());
            if (!isRunning()) return 0;
            seconds = step.advance(seconds);
            if (!isRunning() || step.isRunning()) return 0;
        }
        stop();
        return seconds;
    }

private:
    std::size_t next_ = 0;
};

class Spawn : public Composite {
public:
    using Composite::Composite;

    void start(Node& node) override {
        Composite::start(node);
        for (const auto& part : parts_) {
            if (isRunning()) part->start(node);
        }
    }

    double advance(double seconds) override {
        double left = seconds;
        for (const auto& part : parts_) {
            // The smallest remainder belongs to the longest part: parts of 0.4 s and 0.5 s leave
            // 0.2 s and 0.1 s of a 0.6 s tick, so 0.1 s is passed on. A part still running returns
            // 0.
            if (part->isRunning()) left = std::min(left, part->advance(seconds));
        }
        if (isRunning() && std::ranges::none_of(parts_, &Action::isRunning)) stop();
        return left;
    }
};

class Repeat : public Composite {
public:
    Repeat(Action* action, std::optional<int> times) : Composite({action}), times_(times) {}

    void start(Node& node) override {
        Composite::start(node);
        done_ = 0;
    }

    double advance(double seconds) override {
        Action& action = *parts_.front();
        // Without `times_` the loop has no end of its own. With 0 times it is skipped, and the
        // whole tick is handed back.
        while (!times_ || done_ < *times_) {
            const bool isFresh = !action.isRunning();
            if (isFresh) action.start(target());
            if (!isRunning()) return 0;
            const double left = action.advance(seconds);
            if (!isRunning() || action.isRunning()) return 0;
            // An endless loop of no length goes round once a tick.
            if (!times_ && isFresh && left >= seconds) return 0;
            seconds = left;
            ++done_;
        }
        stop();
        return seconds;
    }

private:
    std::optional<int> times_;
    int done_ = 0;
};

}  // namespace

Action* sequence(std::vector<Action*> steps) {
    return make<Sequence>(steps);
}

Action* spawn(std::vector<Action*> parts) {
    return make<Spawn>(parts);
}

Action* repeat(Action* action, int times) {
    return make<Repeat>(action, times);
}

Action* repeatForever(Action* action) {
    return make<Repeat>(action, std::nullopt);
}

}  // namespace engine
