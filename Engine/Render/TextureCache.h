// One texture for each picture file, however often it is asked for.
#pragma once

#include <map>

#include "Render/Texture.h"

namespace engine {

class TextureCache {
public:
    // Null for a picture that is missing or whose header is broken; one that breaks off later draws nothing. Either is
    // reported once.
    Texture* get(std::string_view file);
    // Frees the pictures that no node holds.
    void removeAll();

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

TextureCache& textures();

}  // namespace engine
