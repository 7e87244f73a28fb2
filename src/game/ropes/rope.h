#pragma once

namespace game {

/// Whatever carries a rope level.
class IRope {
public:
    virtual void SetLevel(int lvl) = 0;
    virtual int GetLevel() const = 0;

protected:
    ~IRope() = default;
};

/// Marks the collectables that rope bullets fill.
class IRopeTarget {
protected:
    ~IRopeTarget() = default;
};

}  // namespace game
