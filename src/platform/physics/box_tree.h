#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

struct btDbvt;
struct btDbvtNode;

namespace physics {

struct Proxy;

/// Finds the colliders near a box without visiting the others.
class BoxTree {
public:
    using Leaf = btDbvtNode*;

    BoxTree();
    ~BoxTree();

    /// Makes the leaf when it is empty.
    void Place(Leaf& leaf, Proxy& proxy, glm::vec3 min, glm::vec3 max);
    void Remove(Leaf& leaf);
    /// May hold some that only come close; none for a box that cannot be placed. Good until the next call.
    const std::vector<Proxy*>& Near(glm::vec3 min, glm::vec3 max);

private:
    std::unique_ptr<btDbvt> _tree;
    int _leavesWhenBalanced = 0;
    std::vector<const btDbvtNode*> _unvisited;
    std::vector<Proxy*> _found;
};

}  // namespace physics
