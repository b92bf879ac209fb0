// What a particle system emits and how its particles behave. Sizes and speeds are in world units, whatever the scale
// of the system's object.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Handles.h"

namespace engine {

/// A value drawn anew for each particle, both ends included.
template <class T>
struct MinMax {
    MinMax(T value = {}) : min(value), max(value) {}
    MinMax(T min, T max) : min(min), max(max) {}

    bool operator==(const MinMax&) const = default;

    T min;
    T max;
};

struct Burst {
    MinMax<int> count;
    /// Seconds after Play.
    float time = 0;
};

/// Where particles are born and which way they fly, about the object's y axis.
struct EmitterShape {
    enum class Kind { Sphere, Cone, Ring };

    /// Outward in all directions.
    static EmitterShape Sphere(float radius = 0) { return {Kind::Sphere, radius}; }
    /// From a disc, up to `degrees` away from the y axis.
    static EmitterShape Cone(float degrees, float radius = 0) { return {Kind::Cone, radius, degrees}; }
    /// From the edge of a disc, outward in its plane.
    static EmitterShape Ring(float radius) { return {Kind::Ring, radius}; }

    Kind kind = Kind::Sphere;
    float radius = 0;
    float degrees = 0;
};

struct ParticleSettings {
    // Emission

    std::vector<Burst> bursts;
    /// Particles per second, for `duration` seconds or, when looping, until Stop.
    float rate = 0;
    float duration = 1;
    bool isLooping = false;
    bool playsOnEnable = false;
    bool usesUnscaledTime = false;
    /// Once the last particle has died.
    bool destroysObjectWhenFinished = false;
    int maxParticles = 500;
    EmitterShape shape;

    // At birth

    MinMax<float> lifetime = 1;
    MinMax<float> startSpeed = 5;
    MinMax<float> startSize = 0.3f;
    /// Somewhere between the two.
    MinMax<Color> startColor;
    /// When set, a random point of it takes the place of `startColor`.
    std::optional<Gradient> randomStartColor;
    /// Degrees per second. Particles that spin also start at a random angle.
    MinMax<float> spin = 0;

    // Over a life

    /// Downward, in units per second squared.
    float gravity = 0;
    /// The rate per second at which speed is lost.
    float drag = 0;
    /// Factors over the life from 0 to 1. A curve without keys keeps the size.
    Curve sizeOverLife;
    Gradient colorOverLife;

    // Look

    /// A picture facing the camera; with neither this nor a mesh, a round dot.
    SpritePtr sprite;
    /// A lit, tumbling model that is one unit across at size 1.
    MeshPtr mesh;
    /// Its colour multiplies the particles'; a mesh also takes its gloss.
    MaterialPtr material;
    /// Width over height of a sprite particle.
    float aspect = 1;
    /// Sprite particles point along their flight, longer by the way covered in this many seconds.
    float stretch = 0;
    /// Sprite particles are drawn over the windows, as fireworks are.
    bool isOverInterface = false;
};

}  // namespace engine
