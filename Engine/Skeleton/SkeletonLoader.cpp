/*
 * Turns a skeleton's JSON into `SkeletonData`, resolving references to bones, slots and
 * attachments into list indices. The constructor of the loader fixes the order: bones, then
 * attachments, then slots, which refer to both, and last the animations, which refer to all of
 * these. A reference to something not yet read throws, as does a required field that is absent, so
 * the caller gets either the whole data or an exception.
 */
#include "Skeleton/SkeletonLoader.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// An object that may be left out.
const Json::object_t& members(const Json& parent, const char* key) {
    // Static because the function returns a reference, which must outlive the call. A value that
    // is present but no object makes `get_ref` throw.
    static const Json::object_t kNone;
    const auto found = parent.find(key);
    return found == parent.end() ? kNone : found->get_ref<const Json::object_t&>();
}

template <class Named>
std::size_t indexOf(const std::vector<Named>& list, const std::string& name) {
    // The search stops at the first match, so of two entries with one name the later is never
    // referred to.
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) throw std::runtime_error(fmt::format("\"{}\" is used but not defined", name));
    return found - list.begin();
}

Vec2 readPair(const Json& json, float absent) {
    return {json.value("x", absent), json.value("y", absent)};
}

Size readSize(const Json& json) {
    // Unlike `value`, `at` throws if the key is absent, so both lengths are required.
    return {json.at("width"), json.at("height")};
}

Placement readPlacement(const Json& json) {
    return {readPair(json, 0), json.value("rotation", 0.f), {json.value("scaleX", 1.f), json.value("scaleY", 1.f)}};
}

Vec4 readColor(const Json& json) {
    const auto color = Color::fromHex(json.value("color", "ffffffff"));
    if (!color) throw std::runtime_error("a colour is malformed");
    // Bytes become fractions: 255 gives 1 and 51 gives 0.2.
    return Vec4(color->r, color->g, color->b, color->a) / 255.f;
}

Curve readCurve(const Json& key) {
    const auto curve = key.find("curve");
    if (curve == key.end()) return {};
    if (curve->is_string() && *curve == "stepped") return {Curve::Kind::Stepped};
    // An unknown curve name ends up here as well, and throws because it is not an array. So does
    // an array with fewer than four numbers.
    const auto [x1, y1, x2, y2] = curve->get<std::array<float, 4>>();
    return {Curve::Kind::Bezier, {x1, y1}, {x2, y2}};
}

class Loader {
public:
    Loader(const Json& root, const Atlas& atlas) {
        data.size = readSize(root.at("skeleton"));
        data.picture = atlas.picture;
        for (const Json& bone : root.at("bones")) addBone(bone);
        // "skins" itself must be present, but it may lack "default"; the skeleton then has no
        // attachments.
        for (const auto& [slot, attachments] : members(root.at("skins"), "default")) {
            for (const auto& [name, json] : attachments.items()) addAttachment(slot, name, json, atlas);
        }
        for (const Json& slot : root.at("slots")) addSlot(slot);
        for (const auto& [name, animation] : members(root, "animations")) addAnimation(name, animation);
    }

    SkeletonData data;

private:
    void addBone(const Json& json) {
        // Only bones added so far are searched, so a parent that comes later, or a bone naming
        // itself, throws. `Pose::compose` relies on this order to work in one pass.
        const int parent = json.contains("parent") ? static_cast<int>(indexOf(data.bones, json["parent"])) : -1;
        data.bones.push_back({json.at("name"), parent, readPlacement(json)});
    }

    void addAttachment(const std::string& slot, const std::string& name, const Json& json, const Atlas& atlas) {
        const auto region = atlas.regions.find(name);
        if (region == atlas.regions.end()) throw MissingRegion(fmt::format("has no region \"{}\"", name));
        // The index is that of the element pushed next. With the slot in the key, two slots can
        // each have an attachment of the same name, placed and sized differently, that shows the
        // same region.
        attachmentIndices_[{slot, name}] = static_cast<int>(data.attachments.size());
        data.attachments.push_back({readPlacement(json), readSize(json), region->second});
    }

    int readAttachment(const std::string& slot, const Json& json, const char* key) const {
        const auto name = json.find(key);
        if (name == json.end() || name->is_null()) return SlotLook::kNothing;
        const auto found = attachmentIndices_.find({slot, name->get<std::string>()});
        if (found == attachmentIndices_.end()) {
            throw std::runtime_error(fmt::format("slot \"{}\" has no attachment {}", slot, name->dump()));
        }
        return found->second;
    }

    void addSlot(const Json& json) {
        const std::string name = json.at("name");
        data.slots.push_back(
            {name, indexOf(data.bones, json.at("bone")), {readAttachment(name, json, "attachment"), readColor(json)}});
    }

    void addAnimation(const std::string& name, const Json& json) {
        SkeletonData::Animation& animation = data.animations[name];
        animation.name = name;
        const auto add = [&](auto& timelines, std::size_t target, const Json& owner, const char* kind, auto readValue) {
            const auto keys = owner.find(kind);
            // An empty list makes no timeline, because `Timeline::at` needs at least one key.
            if (keys == owner.end() || keys->empty()) return;
            timelines.push_back({target});
            float time = 0;
            for (const Json& key : *keys) {
                // `time` takes this key's time and `before` the previous one. As it starts at 0, a
                // negative first time is refused too. Equal times pass and make a jump: with two
                // keys at 1, `Timeline::at(1)` finds the second, so it never divides by their zero
                // distance.
                const float before = std::exchange(time, key.value("time", 0.f));
                if (time < before) throw std::runtime_error(fmt::format("\"{}\" has keys out of order", name));
                timelines.back().keys.push_back({time, readValue(key), readCurve(key)});
            }
            // The longest timeline sets the length: rotate keys up to 0.8 and color keys up to 1.2
            // give 1.2.
            animation.duration = std::max(animation.duration, time);
        };

        for (const auto& [bone, owner] : members(json, "bones")) {
            const std::size_t index = indexOf(data.bones, bone);
            // Absent values leave the setup pose as it is: 0 where keys are added to it, and 1 for
            // scales, which multiply it.
            add(animation.rotations, index, owner, "rotate", [](const Json& key) { return key.value("angle", 0.f); });
            add(animation.translations, index, owner, "translate", [](const Json& key) { return readPair(key, 0); });
            add(animation.scales, index, owner, "scale", [](const Json& key) { return readPair(key, 1); });
        }
        for (const auto& [slot, owner] : members(json, "slots")) {
            const std::size_t index = indexOf(data.slots, slot);
            add(animation.attachments, index, owner, "attachment",
                [&](const Json& key) { return readAttachment(data.slots[index].name, key, "name"); });
            add(animation.colors, index, owner, "color", readColor);
        }
    }

    std::map<std::pair<std::string, std::string>, int> attachmentIndices_;  // by slot and name
};

}  // namespace

SkeletonData parseSkeleton(const std::string& text, const Atlas& atlas) {
    // The loader is a temporary, so its data is moved out and not copied.
    return Loader(Json::parse(text), atlas).data;
}

}  // namespace engine
