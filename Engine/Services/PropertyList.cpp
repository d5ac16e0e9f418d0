/*
 * Turns an XML property list into a tree of `Property` values. `readRoot` parses the text and
 * finds the top dictionary, and `read` descends from there. Malformed content throws up to
 * `Dictionary::create`, which reports it and returns an empty dictionary.
 */
#include "Services/PropertyList.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "Services/Files.h"

namespace engine {
namespace {

using Kind = Property::Kind;

// Bounds the recursion, which a hostile file could otherwise drive off the stack.
constexpr int kDeepestNesting = 32;

// Look-ups return references, so a miss needs an object that lives on. It has no items, so a
// further look-up in it ends here again.
const Property kAbsent;

// The classic locale keeps the point as decimal sign whatever the global locale is. " 1.5 " is
// accepted; "", "12px" and "1 2" throw.
double readNumber(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double number = 0;
    std::string rest;
    if (!(stream >> number) || stream >> rest) throw std::runtime_error("a number is malformed");
    return number;
}

Property read(pugi::xml_node element, int depth) {
    // The root is at depth 0, so a value at depth 32 is still read and one at 33 throws.
    if (depth > kDeepestNesting) throw std::runtime_error("nested too deeply");
    const std::string_view tag = element.name();
    if (tag == "string") return {.kind = Kind::String, .text = element.text().get()};
    if (tag == "integer" || tag == "real") return {.kind = Kind::Number, .number = readNumber(element.text().get())};
    if (tag == "true" || tag == "false") return {.kind = Kind::Boolean, .number = tag == "true" ? 1.0 : 0.0};
    if (tag != "array" && tag != "dict") throw std::runtime_error(fmt::format("<{}> is not a value", tag));

    Property container{.kind = tag == "dict" ? Kind::Dictionary : Kind::Array};
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        std::string key;
        if (container.kind == Kind::Dictionary) {
            if (child.name() != std::string_view("key")) throw std::runtime_error("a value has no key");
            key = child.text().get();
            // Steps from the key to its value; the loop then steps to the next key. After a last
            // key without a value, `child` is null and `read` throws because its tag is empty.
            child = child.next_sibling();
        }
        container.items.emplace_back(read(child, depth + 1)).key = std::move(key);
    }
    return container;
}

Property readRoot(const std::string& bytes) {
    pugi::xml_document document;
    const auto result = document.load_buffer(bytes.data(), bytes.size());
    if (!result) throw std::runtime_error(result.description());
    // A child of a null node is null, so one test covers a missing `plist` and a missing `dict`.
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) throw std::runtime_error("holds no dictionary");
    return read(root, 0);
}

}  // namespace

const Property& Property::operator[](std::string_view wanted) const {
    // Items keep the order of the file, so the first of two equal keys wins.
    const auto found = std::ranges::find(items, wanted, &Property::key);
    return found == items.end() ? kAbsent : *found;
}

const Property& Property::at(std::size_t index) const {
    return index < items.size() ? items[index] : kAbsent;
}

Dictionary* Dictionary::create(std::string_view file) {
    Dictionary* dictionary = make<Dictionary>();
    try {
        // `root_` is assigned after the whole file was read, so a broken one leaves no partial
        // content. An unreadable one was already reported by `readAsset`.
        if (const auto bytes = files().readAsset(file)) dictionary->root_ = readRoot(*bytes);
    } catch (const std::runtime_error& error) {
        files().reportBadAsset(file, error.what());
    }
    return dictionary;
}

}  // namespace engine
