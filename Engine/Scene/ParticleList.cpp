/*
 * A property list becomes a `ParticleList`, with values checked as they are copied. `take` skips
 * absent keys, which keeps the member's default, and otherwise picks the `assign` overload by the
 * member's type. A value that fails throws, and `load` turns the error into a report and a list
 * that emits nothing.
 */
#include "Scene/ParticleList.h"

#include <fmt/core.h>

#include <stdexcept>

#include "Services/Files.h"
#include "Services/PropertyList.h"

namespace engine {
namespace {

using Kind = Property::Kind;

constexpr float kLargestNumber = 10000;
constexpr float kMostAlive = 2000;

void require(bool condition, std::string_view key) {
    if (!condition) throw std::runtime_error(fmt::format("\"{}\" has no usable value", key));
}

float numberIn(const Property& value, std::string_view key) {
    // The comparison is also false for NaN, which is thereby refused.
    require(value.kind == Kind::Number && std::abs(value.number) <= kLargestNumber, key);
    return static_cast<float>(value.number);
}

void assign(float& number, const Property& value) {
    number = numberIn(value, value.key);
    // Holds for single numbers; ranges and vectors may be negative.
    require(number >= 0, value.key);
}

void assign(bool& flag, const Property& value) {
    require(value.kind == Kind::Boolean, value.key);
    flag = value.number != 0;
}

void assign(Vec2& vector, const Property& value) {
    vector = {numberIn(value.at(0), value.key), numberIn(value.at(1), value.key)};
}

void assign(ParticleList::Range& range, const Property& value) {
    const bool isPair = value.kind == Kind::Array;
    // A lone 16 becomes the range 16 to 16.
    range = {numberIn(isPair ? value.at(0) : value, value.key), numberIn(isPair ? value.at(1) : value, value.key)};
    require(range.low <= range.high, value.key);
}

void assign(std::vector<Color>& colors, const Property& value) {
    // `lookAt` picks a colour modulo their count, so there must be at least one.
    require(!value.items.empty(), value.key);
    colors.clear();
    for (const Property& item : value.items) {
        const auto color = Color::fromHex(item.text);
        require(color.has_value(), value.key);
        colors.push_back(*color);
    }
}

ParticleList read(const Dictionary& dictionary) {
    ParticleList list{.picture = dictionary["picture"].text};
    require(!list.picture.empty(), "picture");
    const auto take = [&](std::string_view key, auto& member) {
        if (dictionary[key].exists()) assign(member, dictionary[key]);
    };
    take("colors", list.colors);
    take("burst", list.burst);
    take("rate", list.rate);
    take("duration", list.duration);
    take("life", list.life);
    take("staysBehind", list.staysBehind);
    take("x", list.x);
    take("y", list.y);
    take("angle", list.angle);
    take("speed", list.speed);
    take("drag", list.drag);
    take("gravity", list.gravity);
    take("sway", list.sway);
    take("size", list.size);
    take("growth", list.growth);
    take("rotation", list.rotation);
    take("spin", list.spin);
    take("followsPath", list.followsPath);
    take("fadeIn", list.fadeIn);
    take("fadeOut", list.fadeOut);

    // Age is divided by life when a particle is drawn.
    require(list.life.low > 0, "life");
    // Bounds how many can be alive at once: a burst of 300 and a rate of 900 with lives up to 2
    // seconds make 2100, which is refused.
    if (list.burst + list.rate * list.life.high > kMostAlive) throw std::runtime_error("asks for too many particles");
    // A list with nothing but a burst would otherwise stay active for its default endless
    // duration, and `resetSystem` would then refuse to replay it.
    if (list.rate == 0) list.duration = 0;
    return list;
}

}  // namespace

ParticleList ParticleList::load(std::string_view file) {
    try {
        return read(*Dictionary::create(file));
    } catch (const std::runtime_error& error) {
        files().reportBadAsset(file, error.what());
        return {.duration = 0};
    }
}

}  // namespace engine
