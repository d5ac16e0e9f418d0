#include "Render/GpuTextures.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kBudgetBytes = 40 << 20;
constexpr int kLevelCount = 4;  // any smaller, and an atlas's pictures would run into each other
// Linear filtering skips no pixel until a picture is shrunk to half on each side.
constexpr float kMostShrinking = 4;

std::size_t bytesOf(const GpuTextures::Level& level) {
    return static_cast<std::size_t>(level.pixelCount) * sizeof(Color);
}

}  // namespace

unsigned createGlTexture(const Image& image) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return name;
}

GpuTextures::~GpuTextures() {
    while (!copies_.empty()) release(copies_.begin());
}

const GpuTextures::Level* GpuTextures::use(const Texture& texture, float pixelCount) {
    const auto [entry, isNew] = copies_.try_emplace(texture.identity());
    auto& [levels, lastFrame] = entry->second;
    if (isNew) levels = upload(texture.paint());
    lastFrame = frame_;
    for (const Level& level : levels) {
        if (level.pixelCount <= kMostShrinking * pixelCount || &level == &levels.back()) return &level;
    }
    return nullptr;
}

void GpuTextures::endFrame() {
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        copy = copy->first.expired() ? release(copy) : std::next(copy);
    }
    while (bytes_ > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(copies_, {}, [](auto& copy) { return copy.second.lastFrame; });
        if (oldest->second.lastFrame == frame_) break;
        release(oldest);
    }
    ++frame_;
}

std::vector<GpuTextures::Level> GpuTextures::upload(Image image) {
    std::vector<Level> levels;
    if (image.isEmpty()) return levels;
    premultiply(image);
    for (int index = 0; index < kLevelCount; ++index) {
        if (index > 0) image = halved(image);
        levels.push_back({createGlTexture(image), static_cast<float>(image.pixels.size()), Coverage::of(image)});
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
