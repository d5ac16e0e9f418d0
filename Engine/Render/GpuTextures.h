// The GPU's copies of the pictures, premultiplied. A picture is uploaded when it is first drawn, at its own size and at
// a few halvings. One of these levels is chosen for a whole quad: in software that is far cheaper than mipmapping.
#pragma once

#include <map>
#include <optional>

#include "Render/Coverage.h"
#include "Render/Texture.h"

namespace engine {

// Leaves it bound, with its pixels unset. The caller deletes it.
unsigned createGlTexture(int width, int height);

class GpuTextures {
public:
    struct Level {
        unsigned name;
        float pixelCount;
        Vec2 extent;  // the fractions of the GL texture that the picture takes
        Coverage coverage;
    };

    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    ~GpuTextures();

    // The level that suits showing the whole of `texture` on `pixelCount` pixels; null for a broken picture, and for
    // one that is not on the GPU yet once the uploads that `limitUploads` allows have been made.
    const Level* use(const Texture& texture, float pixelCount);
    void limitUploads(std::optional<int> count) { uploadsLeft_ = count; }
    // Frees the copies of textures that are gone.
    void endFrame();

    std::size_t bytes() const { return bytes_; }

private:
    struct Copy {
        std::vector<Level> levels;  // largest first
        long lastFrame = 0;
    };
    using Copies = std::map<std::weak_ptr<const void>, Copy, std::owner_less<>>;

    std::vector<Level> upload(Image image);
    // Frees the copies that have waited longest. Doing so before an upload lets it reuse their memory, which is much
    // faster than touching new pages.
    void makeRoom(std::size_t bytes);
    Copies::iterator release(Copies::iterator copy);

    Copies copies_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
    std::optional<int> uploadsLeft_;
};

}  // namespace engine
