#include "platform/physics/box_tree.h"

#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace physics {
namespace {

/// A moving leaf is this much too large, so that most steps leave the tree as it is.
constexpr float kSlack = 0.25f;
constexpr int kSmallBranch = 4;
/// Bounds beyond this are not placed. Far past any level, and small enough that the tree's sums and volumes of
/// such bounds stay finite: with bounds that are not, its balancing recursed without end.
constexpr float kFarthest = 1e12f;

btDbvtVolume boxOf(glm::vec3 min, glm::vec3 max) {
    return btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z});
}

bool isWithinReach(glm::vec3 v) {
    // Written so that NaN is out of reach too.
    return glm::abs(v.x) <= kFarthest && glm::abs(v.y) <= kFarthest && glm::abs(v.z) <= kFarthest;
}

}  // namespace

BoxTree::BoxTree() : _tree(std::make_unique<btDbvt>()) {}

BoxTree::~BoxTree() = default;

void BoxTree::Place(Leaf& leaf, Proxy& proxy, glm::vec3 min, glm::vec3 max) {
    // Such a collider (its pose scaled or moved absurdly far) meets nothing until its bounds are sound again.
    if (!isWithinReach(min) || !isWithinReach(max)) return Remove(leaf);
    btDbvtVolume box = boxOf(min, max);
    if (leaf) {
        _tree->update(leaf, box, kSlack);
    } else {
        leaf = _tree->insert(box, &proxy);
    }
}

void BoxTree::Remove(Leaf& leaf) {
    if (leaf) _tree->remove(std::exchange(leaf, nullptr));
    _leavesWhenBalanced = std::min(_leavesWhenBalanced, _tree->m_leaves);
}

const std::vector<Proxy*>& BoxTree::Near(glm::vec3 min, glm::vec3 max) {
    // A level is laid out from near to far, which grows the tree into a chain.
    if (_tree->m_leaves > 2 * _leavesWhenBalanced + kSmallBranch) {
        _tree->optimizeTopDown(kSmallBranch);
        _leavesWhenBalanced = _tree->m_leaves;
    }

    _found.clear();
    if (!isWithinReach(min) || !isWithinReach(max)) return _found;
    const btDbvtVolume box = boxOf(min, max);
    if (_tree->m_root) _unvisited.push_back(_tree->m_root);
    while (!_unvisited.empty()) {
        const btDbvtNode* node = _unvisited.back();
        _unvisited.pop_back();
        if (!Intersect(node->volume, box)) continue;
        if (node->isleaf()) {
            _found.push_back(static_cast<Proxy*>(node->data));
        } else {
            _unvisited.push_back(node->childs[0]);
            _unvisited.push_back(node->childs[1]);
        }
    }
    return _found;
}

}  // namespace physics
