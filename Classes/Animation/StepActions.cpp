/*
 * Wraps skeleton, audio and z-order calls as actions, so that a sequence can time them. The
 * `create` functions go through `makeStep`, which makes the object and hands the arguments to its
 * init method. The animation steps then act in `update`, while the sound and z-order steps act in
 * `start`, after the base class has started.
 */
#include "Animation/StepActions.h"

#include "Animation/Track.h"

namespace book {

using namespace engine;

namespace {

template <class Step, class Init, class... Arguments>
Step* makeStep(Init init, const Arguments&... arguments) {
    // `init` may be a method of a base class, as with `AnimationStep`. Its result is dropped,
    // which loses nothing while the init methods used here can only return true.
    Step* step = make<Step>();
    (step->*init)(arguments...);
    return step;
}

}  // namespace

bool AnimationStep::initWithAniamtion(Skeleton* skeleton, std::string_view animation, bool loop) {
    skeleton_ = skeleton;
    animation_ = animation;
    loop_ = loop;
    return true;
}

AddAnimation* AddAnimation::create(Skeleton* skeleton, std::string_view animation, bool loop) {
    return makeStep<AddAnimation>(&AnimationStep::initWithAniamtion, skeleton, animation, loop);
}

void AddAnimation::update(float) {
    skeleton_->addAnimation(kTrack, animation_, loop_);
}

SetAnimation* SetAnimation::create(Skeleton* skeleton, std::string_view animation, bool loop) {
    return makeStep<SetAnimation>(&AnimationStep::initWithAniamtion, skeleton, animation, loop);
}

void SetAnimation::update(float) {
    // The reset comes first: bones that the new animation does not move would otherwise keep the
    // pose the old one left them in.
    skeleton_->setToSetupPose();
    skeleton_->setAnimation(kTrack, animation_, loop_);
}

SoundAction* SoundAction::create(const std::string& file, float duration, int loop) {
    return makeStep<SoundAction>(&SoundAction::init, file, duration, loop);
}

bool SoundAction::init(const std::string& file, float duration, int loop) {
    setDuration(duration);
    file_ = file;
    loop_ = loop;
    return true;
}

void SoundAction::start(Node& target) {
    IntervalAction::start(target);
    // The id is kept because `stop` needs it to end this very sound and not another playing of the
    // same file.
    sound_ = audio().playEffect(file_, loop_ != 0);
}

void SoundAction::stop() {
    IntervalAction::stop();
    audio().stopEffect(sound_);
}

bool ZorderStep::init(unsigned z) {
    z_ = z;
    return true;
}

ZorderGlobal* ZorderGlobal::create(unsigned z) {
    return makeStep<ZorderGlobal>(&ZorderStep::init, z);
}

void ZorderGlobal::start(Node& target) {
    IntervalAction::start(target);
    // A float holds whole numbers exactly up to 16,777,216; larger neighbouring values could end
    // up with the same z.
    target.setGlobalZ(static_cast<float>(z_));
}

ZorderLocal* ZorderLocal::create(unsigned z) {
    return makeStep<ZorderLocal>(&ZorderStep::init, z);
}

void ZorderLocal::start(Node& target) {
    IntervalAction::start(target);
    target.setLocalZ(static_cast<int>(z_));
}

}  // namespace book
