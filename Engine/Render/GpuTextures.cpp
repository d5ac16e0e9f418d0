#include "Render/GpuTextures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::size_t kBudgetBytes = 26 << 20;
constexpr int kLevelCount = 4;  // any smaller, and an atlas's pictures would run into each other
// Linear filtering skips no pixel until a picture is shrunk to half on each side.
constexpr float kMostShrinking = 4;

// Software GL compiles its shader anew, stalling a frame, for each way in which the sides can be powers of two. So such
// a side gets one more pixel, a repeat of its last.
GpuTextures::Level uploadLevel(const Image& image) {
    const auto paddingFor = [](unsigned side) { return std::has_single_bit(side) ? 1 : 0; };
    const glm::ivec2 size(image.width, image.height);
    const glm::ivec2 padding(paddingFor(size.x), paddingFor(size.y));
    const GLuint name = createGlTexture(size.x + padding.x, size.y + padding.y);
    for (int y = padding.y; y >= 0; --y) {
        for (int x = padding.x; x >= 0; --x) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        }
    }
    return {name, static_cast<float>(image.pixels.size()), Vec2(size) / Vec2(size + padding), Coverage::of(image)};
}

std::size_t bytesOf(const GpuTextures::Level& level) {
    return static_cast<std::size_t>(level.pixelCount) * sizeof(Color);
}

}  // namespace

unsigned createGlTexture(int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return name;
}

GpuTextures::~GpuTextures() {
    while (!copies_.empty()) release(copies_.begin());
}

const GpuTextures::Level* GpuTextures::use(const Texture& texture, float pixelCount) {
    if (uploadsLeft_ && !copies_.contains(texture.identity())) {
        if (*uploadsLeft_ == 0) return nullptr;
        --*uploadsLeft_;
    }
    const auto [entry, isNew] = copies_.try_emplace(texture.identity());
    auto& [levels, lastFrame] = entry->second;
    lastFrame = frame_;
    if (isNew) levels = upload(texture.paint());
    for (const Level& level : levels) {
        if (level.pixelCount <= kMostShrinking * pixelCount || &level == &levels.back()) return &level;
    }
    return nullptr;
}

void GpuTextures::endFrame() {
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        copy = copy->first.expired() ? release(copy) : std::next(copy);
    }
    ++frame_;
}

void GpuTextures::makeRoom(std::size_t bytes) {
    while (bytes_ + bytes > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(copies_, {}, [](auto& copy) { return copy.second.lastFrame; });
        // What the last frame showed, this one has most likely yet to ask for.
        if (oldest->second.lastFrame >= frame_ - 1) break;
        release(oldest);
    }
}

std::vector<GpuTextures::Level> GpuTextures::upload(Image image) {
    std::vector<Level> levels;
    if (image.isEmpty()) return levels;
    makeRoom(std::span(image.pixels).size_bytes() * 4 / 3);
    premultiply(image);
    for (int index = 0; index < kLevelCount; ++index) {
        if (index > 0) halve(image);
        levels.push_back(uploadLevel(image));
        bytes_ += bytesOf(levels.back());
    }
    return levels;
}

GpuTextures::Copies::iterator GpuTextures::release(Copies::iterator copy) {
    for (const Level& level : copy->second.levels) {
        glDeleteTextures(1, &level.name);
        bytes_ -= bytesOf(level);
    }
    return copies_.erase(copy);
}

}  // namespace engine
