/*
 * Maps file names to shared textures. A miss reads just the size from the file; the pixels are
 * decoded whenever the texture is painted.
 */
#include "Render/TextureCache.h"

#include "Render/Png.h"
#include "Services/Files.h"

namespace engine {
namespace {

Ref<Texture> open(const std::string& file) {
    const auto size = readDesignSize(files().assetPath(file));
    if (!size) {
        files().reportBadAsset(file, "is missing or is not a picture");
        return nullptr;
    }
    // Captures the name by value, since the painter outlives this call.
    return Ref<Texture>::create(file, *size, [file] {
        Image image = loadPng(files().assetPath(file));
        if (image.isEmpty()) files().reportBadAsset(file, "is a damaged picture");
        return image;
    });
}

}  // namespace

Texture* TextureCache::get(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second;
    const std::string name(file);
    // A null is stored as well, so that a bad file is not opened and reported at each request.
    return textures_[name] = open(name);
}

void TextureCache::removeAll() {
    // A count of 1 is the cache's own reference. Nulls go too, which gives a bad file another try.
    std::erase_if(textures_, [](const auto& entry) { return !entry.second || entry.second->referenceCount() == 1; });
}

}  // namespace engine
