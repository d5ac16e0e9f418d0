/*
 * Turns a draw list into batches of triangles, walking it from front to back so that opaque areas
 * are known before the quads they may hide. Builder::add culls a quad, picks its texture level,
 * feathers it and cuts it into cells; addAsOne sends a fading item's quads by way of the sheet.
 * Both end in addCorners, which merges neighbours of the same state into one batch. What is added
 * first is drawn last, because finish reverses everything at the end.
 */
#include "Render/Mesh.h"

#include <algorithm>
#include <limits>

#include "Render/Camera.h"
#include "Render/Feathers.h"
#include "Render/Occluders.h"

namespace engine {
namespace {

// Square units; switching blending off and on again costs as much as blending this much.
constexpr float kAreaWorthNotBlending = 20000;
// Square units; a page has this much until it is almost edge on.
constexpr float kAreaWorthFeathering = 8000;
// Units; filtering reads a little beyond the part of the sheet that is shown.
constexpr float kWipeMargin = 4;

// `box` of the texture in the (a, b) of `quad`.
Box inQuad(const Quad& quad, const Box& box) {
    // An empty box can have its sides swapped, and the min and max below would make a real one of
    // it.
    if (box.isEmpty()) return {};
    const Vec2 origin(quad.uv.x, quad.uv.y);
    const Vec2 extent(quad.uv.width, quad.uv.height);
    const Vec2 from = (box.low - origin) / extent;
    const Vec2 to = (box.high - origin) / extent;
    // A mirrored quad has a negative uv extent: with x 1 and width -1, 0.2 to 0.5 becomes 0.8 to
    // 0.5, which min and max put in order again.
    return Box{glm::min(from, to), glm::max(from, to)} & kUnitBox;
}

bool isBehindEye(const Quad& quad) {
    return std::ranges::none_of(kUnitBox.corners(), [&](Vec2 at) { return camera::project(quad.at(at)).has_value(); });
}

// Takes quads front to back, and so builds the mesh backwards.
class Builder {
public:
    // The part shown lies about the window's centre: with a centre of 500 and 800 units shown, it
    // runs from 100 to 900.
    Builder(GpuTextures& textures, const View& view, Culling culling)
        : textures_(textures),
          shown_{kWindowSize.centre() - view.shown.centre(), kWindowSize.centre() + view.shown.centre()},
          pixelsPerSquareUnit_(static_cast<float>(view.width * view.height) / shown_.area()),
          isCulling_(culling == Culling::On),
          feathers_((shown_.high - shown_.low) / Vec2(view.width, view.height)) {}

    void add(const Quad& quad, const Texture& texture) {
        const auto outline = Outline::of(quad);
        if (isCulling_ && (outline ? isOutOfSight(*outline) : isBehindEye(quad))) return;
        // An infinite area makes GpuTextures::use pick the largest level, as its first comparison
        // already holds.
        const float area = outline ? outline->area() : std::numeric_limits<float>::infinity();
        const auto* level = levelFor(quad, texture, area);
        // This comes before the quad can become an occluder, so what lies behind a picture that
        // cannot be drawn yet still shows.
        if (!level) return;

        const Source source{quad, level->name, level->extent, premultiplied(quad.color)};
        const Box visible = isCulling_ ? inQuad(quad, level->coverage.visible) : kUnitBox;
        if (visible.isEmpty()) return;
        if (outline && area >= kAreaWorthFeathering) {
            // The strips follow the visible part with culling off as well, so that both ways
            // smooth the same edges.
            for (const auto& strip : feathers_.add(quad, inQuad(quad, level->coverage.visible)))
                addStrip(source, strip);
        }
        // A small quad is not worth cutting: it goes in one piece, blended, and hides nothing.
        if (!isCulling_ || area < kAreaWorthSaving) return addBox(source, visible, true);

        std::vector<Box> skipped = occluders_.hiddenParts(quad, visible);
        const Box hole = inQuad(quad, level->coverage.hole) & visible;
        if (hole.area() * area >= kAreaWorthSaving) skipped.push_back(hole);
        const Box opaque = source.tint.a == 255 ? inQuad(quad, level->coverage.opaque) : Box{};
        // Estimates the opaque part still to be filled. With an area of 100000, 0.5 opaque less
        // 0.2 skipped leaves 30000 square units, enough to draw unblended; less 0.35 it leaves
        // 15000, and all is blended. Skipped boxes that overlap count twice, which can only lead
        // to more blending, not to a different picture.
        float exposed = opaque.area();
        for (const Box& box : skipped) exposed -= (box & opaque).area();
        addCells(source, visible, skipped, exposed * area >= kAreaWorthNotBlending ? opaque : Box{});
        // Comes after hiddenParts, or the quad would hide itself.
        if (const auto cover = Outline::of(quad, opaque); cover && !opaque.isEmpty()) occluders_.add(*cover);
    }

    // In the order of drawing: wipes their corner of the sheet, lays the quads on it, and shows that corner faded.
    void addAsOne(std::span<const Quad> quads, const DrawList::Item& item) {
        // Starts inside out, so that the first quad's bounds replace it whole.
        Box covered{shown_.high, shown_.low};
        for (const Quad& quad : quads) {
            const auto outline = Outline::of(quad);
            const Box bounds = outline ? outline->bounds() : shown_;
            covered = {glm::min(covered.low, bounds.low), glm::max(covered.high, bounds.high)};
        }
        const Vec2 size = shown_.high - shown_.low;
        const auto onSheet = [&](float margin) {
            return Box{(covered.low - margin - shown_.low) / size, (covered.high + margin - shown_.low) / size} &
                   kUnitBox;
        };
        if (onSheet(0).isEmpty()) return;

        // A framebuffer's rows run upwards, unlike a picture's.
        const Quad sheet{Vec3(shown_.low, 0), {size.x, 0, 0}, {0, size.y, 0}, {0, 1, 1, -1}};
        // Added first and so drawn last, once the quads below are on the sheet.
        addBox({sheet, Mesh::kSheet, Vec2(1), premultiplied(Color{.a = item.opacity})}, onSheet(0), true);
        // These quads become no occluders, since what is behind them shows through the fade.
        for (const Quad& quad : std::vector(quads.rbegin(), quads.rend())) {
            const auto outline = Outline::of(quad);
            const auto* level = levelFor(quad, *item.texture, outline ? outline->area() : shown_.area());
            if (level) addBox({quad, level->name, level->extent, premultiplied(quad.color), true}, kUnitBox, true);
        }
        // Drawn first. Without blending, the zero tint overwrites what an earlier group left on
        // the sheet; the margin keeps filtering from picking up remains at the border.
        addBox({sheet, Mesh::kSheet, Vec2(1), {0, 0, 0, 0}, true}, onSheet(kWipeMargin), false);
    }

    Mesh finish() {
        // Reversing both lists whole keeps each batch's vertex count in step with its own
        // vertices. The mesh is then moved out, so this is called once.
        std::ranges::reverse(mesh_.vertices);
        std::ranges::reverse(mesh_.batches);
        return std::move(mesh_);
    }

private:
    struct Source {
        // Only a reference: a Source must not outlive the call that made it.
        const Quad& quad;
        unsigned texture;
        Vec2 extent;
        Color tint;
        bool isOntoSheet = false;

        Mesh::Vertex vertexAt(Vec2 ab) const {
            const Vec2 uv = quad.uvAt(ab);
            // Turns v to run from the top and leaves out the padding: 0.25 on a picture 256 high,
            // padded to 257, gives 0.75 * 256 / 257, or about 0.747.
            return {quad.at(ab), Vec2(uv.x, 1 - uv.y) * extent, tint};
        }
    };

    const GpuTextures::Level* levelFor(const Quad& quad, const Texture& texture, float area) const {
        // The level is chosen for the whole texture: a quad that shows a quarter of it on 10000
        // pixels asks for 40000. A mirrored uv has negative sides, hence the absolute value.
        return textures_.use(texture, area * pixelsPerSquareUnit_ / std::abs(quad.uv.width * quad.uv.height));
    }

    bool isOutOfSight(const Outline& outline) const {
        return (outline.bounds() & shown_).isEmpty() || occluders_.hide(outline);
    }

    // Cuts along every edge from side to side: cells that share whole edges leave no cracks between them.
    void addCells(const Source& source, const Box& visible, const std::vector<Box>& skipped, const Box& unblended) {
        const auto cutsAlong = [&](int axis) {
            std::vector<float> cuts{visible.low[axis], visible.high[axis]};
            for (const Box& box : skipped) cuts.insert(cuts.end(), {box.low[axis], box.high[axis]});
            if (!unblended.isEmpty()) cuts.insert(cuts.end(), {unblended.low[axis], unblended.high[axis]});
            std::ranges::sort(cuts);
            return cuts;
        };
        const std::vector<float> as = cutsAlong(0);
        const std::vector<float> bs = cutsAlong(1);
        // All unblended cells go before the blended ones, so a quad switches blending at most once
        // here.
        for (const bool isBlended : {false, true}) {
            for (std::size_t row = 1; row < bs.size(); ++row) {
                for (std::size_t column = 1; column < as.size(); ++column) {
                    const Box cell{{as[column - 1], bs[row - 1]}, {as[column], bs[row]}};
                    const auto holdsCell = [&](const Box& box) { return box.contains(cell); };
                    // Boxes that share an edge give the same cut twice, and so an empty cell. Any
                    // other cell lies wholly inside or outside each box; a single box skipped in
                    // the middle makes nine cells, of which eight are drawn.
                    if (cell.isEmpty() || std::ranges::any_of(skipped, holdsCell)) continue;
                    if (holdsCell(unblended) != isBlended) addBox(source, cell, isBlended);
                }
            }
        }
    }

    void addBox(const Source& source, const Box& box, bool isBlended) {
        std::array<Mesh::Vertex, 4> corners;
        std::ranges::transform(box.corners(), corners.begin(), [&](Vec2 ab) { return source.vertexAt(ab); });
        addCorners(source, corners, isBlended);
    }

    void addStrip(const Source& source, const Feathers::Strip& strip) {
        const auto faded = [&](const Mesh::Vertex& inner) {
            // The uv stays that of the edge, so its colour is carried outwards while the tint
            // fades to nothing.
            return Mesh::Vertex{camera::beside(inner.position, strip.outwards), inner.uv, {0, 0, 0, 0}};
        };
        const Mesh::Vertex from = source.vertexAt(strip.from);
        const Mesh::Vertex to = source.vertexAt(strip.to);
        addCorners(source, {from, to, faded(to), faded(from)}, true);
    }

    void addCorners(const Source& source, const std::array<Mesh::Vertex, 4>& corners, bool isBlended) {
        auto& batches = mesh_.batches;
        if (batches.empty() || batches.back().texture != source.texture || batches.back().isBlended != isBlended ||
            batches.back().isOntoSheet != source.isOntoSheet) {
            batches.push_back({source.texture, isBlended, source.isOntoSheet, 0});
        }
        // The corners must go round the shape in order, as both triangles share the diagonal from
        // 0 to 2.
        for (const int index : {0, 1, 2, 0, 2, 3}) {
            mesh_.vertices.push_back(corners[index]);
            ++batches.back().vertexCount;
        }
    }

    GpuTextures& textures_;
    Box shown_;
    float pixelsPerSquareUnit_;
    bool isCulling_;
    Feathers feathers_;
    Occluders occluders_;
    Mesh mesh_;
};

}  // namespace

Mesh Mesh::of(const DrawList& list, GpuTextures& textures, const View& view, Culling culling) {
    Builder builder(textures, view, culling);
    for (auto item = list.items().rbegin(); item != list.items().rend(); ++item) {
        const auto quads = list.quads(*item);
        // Quads that fade one by one would show through each other where they overlap, so such an
        // item is faded as a whole.
        if (item->opacity < 255) {
            builder.addAsOne(quads, *item);
        } else {
            for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) builder.add(*quad, *item->texture);
        }
    }
    return builder.finish();
}

}  // namespace engine
