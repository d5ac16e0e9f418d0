// Steps that put an animation change, a sound or a z order at an exact point of a sequence. All but the sound have no
// length.
#pragma once

#include <string>

#include "Actions/Action.h"
#include "Audio/Audio.h"
#include "Skeleton/Skeleton.h"

namespace book {

// Acts on the skeleton that it was given, whichever node runs it. That skeleton must outlive the step.
class AnimationStep : public engine::IntervalAction {
public:
    bool initWithAniamtion(engine::Skeleton* skeleton, std::string_view animation, bool loop);

protected:
    engine::Skeleton* skeleton_ = nullptr;
    std::string animation_;
    bool loop_ = false;
};

// Queues an animation behind the last one of the track.
class AddAnimation : public AnimationStep {
public:
    static AddAnimation* create(engine::Skeleton* skeleton, std::string_view animation, bool loop);
    void update(float progress) override;
};

// Returns to the setup pose and plays an animation at once.
class SetAnimation : public AnimationStep {
public:
    static SetAnimation* create(engine::Skeleton* skeleton, std::string_view animation, bool loop);
    void update(float progress) override;
};

// Lasts its duration whatever the length of the file, and cuts the sound off when it ends or is stopped.
class SoundAction : public engine::IntervalAction {
public:
    static SoundAction* create(const std::string& file, float duration, int loop);
    bool init(const std::string& file, float duration, int loop);

    void start(engine::Node& target) override;
    void stop() override;

    const std::string& getFileName() const { return file_; }
    engine::SoundId getID() const { return sound_; }
    int getIDD() const { return loop_; }
    SoundAction* clone() const { return create(file_, duration(), loop_); }
    SoundAction* reverse() const { return clone(); }

private:
    std::string file_;
    engine::SoundId sound_ = 0;
    int loop_ = 0;
};

// Acts on the node that runs it, as soon as it starts.
class ZorderStep : public engine::IntervalAction {
public:
    bool init(unsigned z);
    const unsigned& getFileName() const { return z_; }

protected:
    unsigned z_ = 0;
};

class ZorderGlobal : public ZorderStep {
public:
    static ZorderGlobal* create(unsigned z);
    void start(engine::Node& target) override;
};

class ZorderLocal : public ZorderStep {
public:
    static ZorderLocal* create(unsigned z);
    void start(engine::Node& target) override;
};

}  // namespace book
