// The rows of one page in one page object table. A table is stored by column, with a grid of the nodes made from its
// rows; this view is the only thing that touches them, so all seven always have the same length.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "App/Engine.h"
#include "PlayArea/Views.h"

namespace book {

template <class T>
using PerLeaf = std::array<std::vector<T>, LeafCount>;

// Where and how an object stands on its page when nothing has moved it.
struct PageObjectRecord {
    std::string name;  // a skeleton's name or a picture's file
    Vec3 rotation{};
    float scale = 1;  // a skeleton's load scale; unused for pictures
    Vec3 position{};  // of the bottom centre, in the leaf's space
    int localZ = 0;
    int globalZ = 0;
};

template <class NodeType>
class PageRows {
public:
    PageRows(int leaf, PerLeaf<std::string>& names, PerLeaf<Vec3>& rotations, PerLeaf<float>& scales,
             PerLeaf<Vec3>& positions, PerLeaf<int>& localZ, PerLeaf<int>& globalZ, PerLeaf<Ref<NodeType>>& nodes)
        : names_(names.at(leaf)),
          rotations_(rotations[leaf]),
          scales_(scales[leaf]),
          positions_(positions[leaf]),
          localZ_(localZ[leaf]),
          globalZ_(globalZ[leaf]),
          nodes_(nodes[leaf]) {}

    int size() const { return static_cast<int>(names_.size()); }
    NodeType* operator[](int row) const { return nodes_.at(row); }
    auto begin() const { return nodes_.cbegin(); }
    auto end() const { return nodes_.cend(); }
    std::span<const Ref<NodeType>> from(int row) const { return std::span(nodes_).subspan(std::min(row, size())); }

    PageObjectRecord record(int row) const {
        return {names_.at(row), rotations_[row], scales_[row], positions_[row], localZ_[row], globalZ_[row]};
    }

    // Returns the new row, which has no node yet.
    int append(const PageObjectRecord& record) const {
        names_.push_back(record.name);
        rotations_.push_back(record.rotation);
        scales_.push_back(record.scale);
        positions_.push_back(record.position);
        localZ_.push_back(record.localZ);
        globalZ_.push_back(record.globalZ);
        nodes_.emplace_back();
        return size() - 1;
    }

    void setNode(int row, NodeType* node) const { nodes_.at(row) = node; }

    // Gives a row's node the place, rotation and z orders of its record.
    void putInPlace(int row) const {
        NodeType* node = nodes_.at(row);
        node->setPosition3D(positions_[row]);
        node->setRotation3D(rotations_[row]);
        node->setLocalZ(localZ_[row]);
        node->setGlobalZ(static_cast<float>(globalZ_[row]));
    }

    // Removes the rows from `first` on, and their nodes from the scene.
    void removeFrom(int first) const {
        for (const auto& node : from(first)) node->removeFromParent();
        const auto cut = [keep = std::min(first, size())](auto&... columns) { (columns.resize(keep), ...); };
        cut(names_, rotations_, scales_, positions_, localZ_, globalZ_, nodes_);
    }

private:
    std::vector<std::string>& names_;
    std::vector<Vec3>& rotations_;
    std::vector<float>& scales_;
    std::vector<Vec3>& positions_;
    std::vector<int>& localZ_;
    std::vector<int>& globalZ_;
    std::vector<Ref<NodeType>>& nodes_;
};

// The scale of everything that stands on an open page.
constexpr float kPoppedUp = 0.83f;

// Objects on the back of a leaf are turned about y, so that they face the child once the leaf lies on the left.
constexpr Vec3 leaningBack(Side side) {
    return {35, bySide(side, 180, 0), 0};
}

// A right page's characters cancel the book's tilt and stand square to the screen.
constexpr Vec3 characterRotation(Side side) {
    return side == Side::Left ? leaningBack(side) : Vec3(50, 0, 0);
}

}  // namespace book
