// Objects whose blast pops their neighbours, gifts excepted. An upgrade doubles the blast's radius.
#pragma once

#include <initializer_list>
#include <string>

#include "level/destroyables/DestroyableUpgradeable.h"

class Booster : public DestroyableUpgradeable {
public:
    static inline Event<Booster&> OnPop;

    std::string description;

    const std::string& Description() const { return description; }
    void Pop() override;

protected:
    virtual void Blast() {}
    void Sweep(std::initializer_list<Vector3> directions, float radius, float distance) const;
};

/// Blasts all around itself.
class Bomb : public Booster {
public:
    float radius = 0;

private:
    void Blast() override;
};

/// Blasts to both sides.
class Rocket : public Booster {
public:
    float radius = 0.2f;
    float distance = 32;

private:
    void Blast() override;
};

/// Blasts along the four diagonals.
class Star : public Booster {
public:
    float radius = 0.2f;
    float distance = 32;

private:
    void Blast() override;
};
