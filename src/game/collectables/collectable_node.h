#pragma once

#include "runner/core/core_mono.h"

namespace game {

class BulletRope;
class DataGame;
class RopeSkin;

/// One turn of rope on a collectable.
class Knot : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<Knot>& fields);
    void Construct(Ref<DataGame> dataGame) { _dataGame = dataGame; }

    /// Takes that rope's look and draws tight.
    void SetLevel(int level, bool isGold);

    Ref<RopeSkin> Rope;
    float AnimTime = 0;
    float AnimDelay = 0;

private:
    Ref<DataGame> _dataGame;
};

/// One section of a collectable, which hits wind knots onto until it holds its Total.
class CollectableNode : public quelbo::runner::CoreMono {
public:
    struct ClassRange {
        static void Describe(Fields<ClassRange>& fields);

        /// Each axis at random between Min and Max.
        Vec3 Generate() const;
        /// For the next knot: a fresh draw, which DeltaChange adds to the one before.
        Vec3 Next();

        Vec3 Min{0};
        Vec3 Max{0};
        bool DeltaChange = false;
        Vec3 latest{0};
    };

    static void Describe(Fields<CollectableNode>& fields);
    void Construct();
    void OnDisable() override;

    /// Winds on `amount` knots one after another, as far as there is room; a fraction is kept for the next hit.
    /// Knots that an earlier hit has not made yet are dropped.
    void Hit(float amount, const Ref<BulletRope>& bullet);

    int KnotCount() const { return static_cast<int>(_items.size()); }
    bool IsFull() const { return KnotCount() >= Total; }
    bool GetEnable() const { return !IsFull(); }
    /// Of the last knot, or of KnotParent while there is none.
    Vec3 GetEmptyKnotPos() const;

    /// Forgets the knots; they stay where they are.
    void Reset() { _items.clear(); }
    void Clear() { KnotParent->SetActive(false); }
    /// Hides the next `count` knots, but for the first four and the last three.
    void HideKnots(int count);

    int Total = 0;
    Ref<SceneObject> KnotPrefab;
    /// The node's own object when empty.
    Ref<SceneObject> KnotParent;
    /// Optional: what the knots squeeze or swell.
    Ref<SceneObject> DeformObj;
    Vec3 DeformScalePerKnot{0};
    float KnotAddDelay = 0.05f;
    ClassRange RangePos;
    ClassRange RangeRot;

private:
    Task wind(int count, int level, bool isGold, CancelToken token);
    Ref<Knot> createKnot();

    std::vector<Ref<Knot>> _items;
    int _currentHideKnot = 0;
    float _carried = 0;
    CancelSource _winding;
};

}  // namespace game
