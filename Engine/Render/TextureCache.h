#pragma once

#include <map>

#include "Render/Texture.h"

namespace engine {

class TextureCache {
public:
    // Null for a missing or broken picture, which is reported once.
    Texture* get(std::string_view file) {
        return textures_.try_emplace(std::string(file), make<Texture>(std::string(file), Size{100, 100})).first->second;
    }
    // Frees the pictures that no node holds.
    void removeAll() {
        std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    }

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

TextureCache& textures();

}  // namespace engine
