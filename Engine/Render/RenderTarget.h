// Pictures of single nodes. A tick has no GPU, so each is noted at once and written when a frame is next drawn.
#pragma once

#include <filesystem>
#include <map>

#include "Base/Ref.h"
#include "Render/DrawList.h"
#include "Render/Texture.h"

namespace engine {

struct RenderTarget {
    int width = 0;  // pixels
    int height = 0;
    DrawList list;                             // its nodes may be gone by the time it is drawn
    std::vector<Ref<const Texture>> textures;  // keeps those of the list alive
};

// Saves `node` and its children as they are now, as if it had no parent: the design space centred at one unit a
// pixel, on transparency.
void saveAsPng(const Node& node, int width, int height, const std::filesystem::path& path);

// What waits for a renderer, by the file to write.
using RenderTargets = std::map<std::filesystem::path, RenderTarget>;
RenderTargets& pendingRenderTargets();

}  // namespace engine
