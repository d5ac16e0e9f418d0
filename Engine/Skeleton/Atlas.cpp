/*
 * Turns the text of an atlas into the name of the page's picture and a rectangle for each region,
 * changing pixels from the top left into fractions from the bottom left.
 */
#include "Skeleton/Atlas.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

Vec2 readPair(std::istream& text, std::string_view label) {
    std::string word;
    int x = 0;
    int y = 0;
    char comma = 0;
    if (!(text >> word >> x >> comma >> y) || word != label || comma != ',' || x < 0 || y < 0) {
        throw std::runtime_error(fmt::format("expected \"{}\" and two numbers", label));
    }
    return {x, y};
}

}  // namespace

Atlas Atlas::parse(const std::string& text) {
    std::istringstream lines(text);
    Atlas atlas;
    std::getline(lines >> std::ws, atlas.picture);
    const Vec2 page = readPair(lines, "size:");
    if (page.x == 0 || page.y == 0) throw std::runtime_error("the page is empty");

    for (std::string name; std::getline(lines >> std::ws, name);) {
        const Vec2 corner = readPair(lines, "xy:");
        const Vec2 size = readPair(lines, "size:");
        const Vec2 end = corner + size;
        if (end.x > page.x || end.y > page.y) throw std::runtime_error(fmt::format("\"{}\" leaves the page", name));
        // On a 512 by 256 page, a region at 2, 2 of size 120 by 100 ends at y = 102, so its bottom
        // is 1 - 102 / 256, about 0.6. A repeated name replaces the earlier region.
        atlas.regions[name] = {corner.x / page.x, 1 - end.y / page.y, size.x / page.x, size.y / page.y};
    }
    return atlas;
}

}  // namespace engine
