/*
 * Flattens a node into a draw list, takes hold of the textures in it and queues both under the
 * file's path.
 */
#include "Render/RenderTarget.h"

#include "Scene/Node.h"

namespace engine {

void saveAsPng(const Node& node, int width, int height, const std::filesystem::path& path) {
    RenderTarget target{.width = width, .height = height};
    node.visit(target.list, Mat4(1));
    target.list.sortByGlobalZ(0);
    for (const DrawList::Item& item : target.list.items()) target.textures.emplace_back(item.texture);
    // A second request for the same path replaces one still waiting.
    pendingRenderTargets()[path] = std::move(target);
}

}  // namespace engine
