// A draw list as batches of triangles. Without a GPU the time goes on filling pixels, so what is transparent or hidden
// is cut away first, and the picture of a quad that cannot be seen is not even decoded.
#pragma once

#include "Render/DrawList.h"
#include "Render/GpuTextures.h"

namespace engine {

// Culling never changes the picture; it can be turned off to prove that, and to measure what it saves.
enum class Culling { On, Off };

struct View {
    int width;  // pixels
    int height;
    Size shown = kWindowSize;  // how much of the design space they span, about its centre
};

struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec2 uv;     // from the top left
        Color tint;  // premultiplied
    };
    // In place of a texture: a spare surface of the view's size, on which quads that fade as one are laid together.
    static constexpr unsigned kSheet = 0;
    struct Batch {
        unsigned texture;
        bool isBlended;
        bool isOntoSheet;
        int vertexCount;
    };

    static Mesh of(const DrawList& list, GpuTextures& textures, const View& view, Culling culling);

    std::vector<Vertex> vertices;  // three a triangle, back to front
    std::vector<Batch> batches;
};

}  // namespace engine
