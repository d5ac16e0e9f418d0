/*
 * Particles are not stored: each is worked out afresh from the seed, its number and the clock.
 * `update` advances the clock, `emittedBy` turns a time into a count of births, and
 * `forEachParticle` visits the numbers that may still be alive. `lookAt` then rolls the rest of
 * that particle's values. The one thing remembered is where particles were born, for lists that
 * stay behind.
 */
#include "Scene/ParticleSystem.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "Render/DrawList.h"
#include "Render/TextureCache.h"
#include "Services/Random.h"

namespace engine {
namespace {

constexpr float kSwayDegreesPerSecond = 200;

// The same seed and particle number always give the same run of values.
class Dice {
public:
    // The seed fills the upper half of the state and the number the lower, so no two pairs share a
    // start.
    Dice(std::uint32_t seed, long number) : state_(std::uint64_t{seed} << 32 | static_cast<std::uint32_t>(number)) {}

    std::uint32_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>(bits >> 32);
    }
    float roll(ParticleList::Range range) {
        // Scales 32 bits to between 0 and 1: 0x80000000 on the range 2 to 4 gives 3.
        return range.low + (range.high - range.low) * static_cast<float>(next()) * 0x1p-32f;
    }

private:
    std::uint64_t state_;
};

struct Look {
    Vec2 centre;
    Vec2 up;  // as long as the picture is wide
    Color color;
};

Vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// From 0 to 1 over `length`.
float ramp(float value, float length) {
    // A length of 0 gives 1 at once, without dividing.
    return value < length ? value / length : 1;
}

// The dice come by value with the life already rolled. The order of the rolls is part of the
// result: one inserted midway would change all the values after it.
Look lookAt(float age, float life, const ParticleList& list, Dice dice) {
    // Braces guarantee that x is rolled before y.
    Vec2 centre{dice.roll(list.x), dice.roll(list.y)};
    Vec2 launch = direction(dice.roll(list.angle));
    launch *= dice.roll(list.speed);
    const float speedLeft = std::exp(-list.drag * age);
    // The distance under drag is the integral of the falling speed. Speed 100 with drag 2 covers
    // about 43 in the first second and never more than 50. Without drag the formula would divide
    // by 0.
    centre += launch * (list.drag > 0 ? (1 - speedLeft) / list.drag : age) + list.gravity * (age * age / 2);
    const float lived = age / life;
    // Growing with the share of life lived, the sway is 0 at birth, and the rolled phase keeps
    // particles out of step.
    centre.x += list.sway * lived * direction(dice.roll({0, 360}) + kSwayDegreesPerSecond * age).y;

    float turn = dice.roll(list.rotation);
    turn += dice.roll(list.spin) * age;
    const Vec2 velocity = launch * speedLeft + list.gravity * age;
    // 90 leaves the picture upright. The flight direction ignores the sway.
    turn += list.followsPath ? glm::degrees(std::atan2(velocity.y, velocity.x)) : 90;
    // Size 16 with growth 3 is 32 wide at half its life.
    const float width = dice.roll(list.size) * (1 + (list.growth - 1) * lived);

    Color color = list.colors[dice.next() % list.colors.size()];
    color.a = static_cast<std::uint8_t>(color.a * ramp(lived, list.fadeIn) * ramp(1 - lived, list.fadeOut));
    return {centre, direction(turn) * width, color};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : list_(ParticleList::load(file)), seed_(random32()) {
    if (!list_.picture.empty()) texture_ = textures().get(list_.picture);
    scheduleUpdate();
}

void ParticleSystem::stopSystem() {
    if (!stoppedAt_) stoppedAt_ = time_;
}

void ParticleSystem::resetSystem() {
    // An endless system that is still running goes on undisturbed.
    if (isActive() && std::isinf(list_.duration)) return;
    // A new seed makes the replay differ from the last run.
    ++seed_;
    time_ = 0;
    stoppedAt_.reset();
}

bool ParticleSystem::isActive() const {
    // The comparison includes the end, so a duration of 0 still counts as active before the first
    // update.
    return !stoppedAt_ && time_ <= list_.duration;
}

long ParticleSystem::emittedBy(double seconds) const {
    seconds = std::min(seconds, stoppedAt_.value_or(seconds));
    if (seconds <= 0) return 0;
    // The burst counts as soon as time passes 0. A burst of 5 at rate 10 has emitted 5 + 2 = 7 by
    // 0.25 seconds.
    return static_cast<long>(list_.burst) + static_cast<long>(std::min<double>(seconds, list_.duration) * list_.rate);
}

template <class Function>
void ParticleSystem::forEachParticle(Function function) const {
    // Whatever was emitted longer ago than the longest life is dead, so the walk starts after it.
    for (long number = emittedBy(time_ - list_.life.high), end = emittedBy(time_); number < end; ++number) {
        // Inverts `emittedBy`: with a burst of 5 at rate 10, numbers 0 to 4 are born at 0 and
        // number 5 at 0.1.
        const long afterBurst = number + 1 - static_cast<long>(list_.burst);
        const double birth = afterBurst > 0 ? static_cast<double>(afterBurst) / list_.rate : 0;
        // Rounding may put a birth slightly after the present.
        const float age = std::max(0.f, static_cast<float>(time_ - birth));
        Dice dice(seed_, number);
        if (const float life = dice.roll(list_.life); age < life) function(number, age, life, dice);
    }
}

int ParticleSystem::particleCount() const {
    int count = 0;
    forEachParticle([&](auto...) { ++count; });
    return count;
}

void ParticleSystem::update(float seconds) {
    const double before = std::exchange(time_, time_ + seconds);
    if (!list_.staysBehind) return;

    const long end = emittedBy(time_);
    if (!isActive() && emittedBy(time_ - list_.life.high) == end) {
        // Assigning a new vector gives the memory back, which `clear` would not. No particle is
        // left to look up a birthplace.
        birthplaces_ = std::vector<Vec2>();
        return;
    }
    // A ring with room for the most that can be alive, plus two for rounding, so a newcomer does
    // not overwrite a living particle's place. Burst 5, rate 10 and life 2 give 27 slots.
    birthplaces_.resize(static_cast<std::size_t>(list_.burst + list_.rate * list_.life.high) + 2);
    for (long number = emittedBy(before); number < end; ++number)
        birthplaces_[number % birthplaces_.size()] = position();
}

void ParticleSystem::draw(DrawList& list, const Mat4& toWorld) const {
    if (!texture_) return;
    const float aspect = texture_->size().height / texture_->size().width;
    // Birthplaces are in the parent's space, so the offset from the present position must be
    // brought into the node's own space before it is added.
    const glm::mat2 fromParent = list_.staysBehind ? glm::inverse(glm::mat2(toParent())) : glm::mat2(1);
    forEachParticle([&](long number, float age, float life, Dice dice) {
        Look look = lookAt(age, life, list_, dice);
        if (list_.staysBehind) look.centre += fromParent * (birthplaces_[number % birthplaces_.size()] - position());
        look.color.a = static_cast<std::uint8_t>(look.color.a * opacity() / 255);
        // The up vector turned clockwise by 90 degrees: (0, 16) gives (16, 0).
        const Vec2 across{look.up.y, -look.up.x};
        const Vec2 up = look.up * aspect;
        list.add(*this, *texture_,
                 {.origin = transformed(toWorld, look.centre - (across + up) / 2.f),
                  .across = toWorld * Vec4(across, 0, 0),
                  .up = toWorld * Vec4(up, 0, 0),
                  .color = look.color});
    });
}

}  // namespace engine
