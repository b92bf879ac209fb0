/*
 * Simulates particles on the CPU and hands them to the render queue. Play calls Begin, which emits
 * the first step at once and starts Run; each frame, Run moves the living particles, adds new ones
 * and reports collisions. It ends once emission has stopped and the last particle is gone. Emit
 * decides how many are born and when, Spawn draws their properties, and Submit applies the changes
 * over life without storing them.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Lets the bursts at time 0 fall into the first step.
constexpr float BeforeStart = -1e-6f;
/// The rate per second at which a particle's flight turns toward the attractor.
constexpr float AttractorGrip = 8;

/// Where a particle is born and which way it flies, in the emitter's space.
Ray Launch(const EmitterShape& shape, RandomStream& random) {
    if (shape.kind == EmitterShape::Kind::Sphere) {
        const auto point = random.InsideUnitSphere();
        // The direction comes from the point before scaling, so a radius of 0 still sends
        // particles out in all directions.
        return {point * shape.radius, Normalized(point)};
    }

    const auto disc = random.InsideUnitCircle();
    const Vector3 point(disc.x, 0, disc.y);
    // Normalizing moves the point from inside the disc to its edge.
    if (shape.kind == EmitterShape::Kind::Ring) return {Normalized(point) * shape.radius, Normalized(point)};

    // The tilt grows from the centre to the edge: at 30 degrees, a point halfway out leans by 15.
    // It uses the unscaled point, so a radius of 0 still fans out.
    const float angle = glm::radians(shape.degrees) * glm::length(point);
    return {point * shape.radius, axis::Up * std::cos(angle) + Normalized(point) * std::sin(angle)};
}

float LastEmissionTime(const ParticleSettings& settings) {
    // Without a rate the duration does not count, and emission ends with the latest burst.
    float time = settings.rate > 0 ? settings.duration : 0;
    for (const auto& burst : settings.bursts) time = std::max(time, burst.time);
    return time;
}

bool PassesWithin(Vector3 from, Vector3 to, Vector3 point, float radius) {
    const auto way = to - from;
    // Tests the whole path of the step, not just its end: at 20 units per second a step of 0.05 s
    // covers 1 unit and could jump over a radius of 0.3. Lerp clamps to the two ends, and the
    // lower limit covers a particle that stands still.
    const auto nearest = Lerp(from, to, glm::dot(point - from, way) / std::max(SquaredLength(way), 1e-12f));
    return SquaredLength(nearest - point) <= radius * radius;
}

Quad SpriteQuad(const ParticleSystem::Particle& particle, float size, const ParticleSettings& settings,
                const View& view) {
    static const auto dot = Sprite::Named("engine/dot");

    // Angle 0 points up the view, and 90 along its right.
    Vector2 up(std::sin(glm::radians(particle.angle)), std::cos(glm::radians(particle.angle)));
    float height = size;
    const Vector2 flight(glm::dot(particle.velocity, view.right), glm::dot(particle.velocity, view.up));
    // Flight straight toward or away from the camera has no direction on screen, so the particle
    // then keeps its own angle.
    if (settings.stretch > 0 && Normalized(flight) != Vector2()) {
        up = Normalized(flight);
        // A speed of 10 across the view with a stretch of 0.05 adds 0.5.
        height += glm::length(flight) * settings.stretch;
    }

    // The first vector is `up` turned a quarter; both are half extents.
    return QuadAround(particle.position, (view.right * up.y - view.up * up.x) * (size * settings.aspect / 2),
                      (view.right * up.x + view.up * up.y) * (height / 2),
                      (settings.sprite ? settings.sprite : dot).get(), {});
}

}  // namespace

void ParticleSystem::Play() {
    for (auto* system : Object().FindAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (auto* system : Object().FindAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::StopAndClear() {
    for (auto* system : Object().FindAllInChildren<ParticleSystem>()) system->Clear();
}

void ParticleSystem::SetFirstBurst(MinMax<int> count) {
    if (settings.bursts.empty()) settings.bursts.emplace_back();
    // Replaces the time as well as the count; later bursts stay.
    settings.bursts.front() = {count, 0};
}

void ParticleSystem::SetStartColor(MinMax<Color> color) {
    settings.startColor = color;
    // Spawn prefers the gradient, which would otherwise hide the new colour.
    settings.randomStartColor.reset();
}

void ParticleSystem::OnEnable() {
    // Begin starts this system alone, whereas Play would also start those below, whatever their
    // own setting.
    if (settings.playsOnEnable) Begin();
}

void ParticleSystem::Begin() {
    if (!IsEnabled() || !Object().IsActiveInScene()) return;

    // Seeded by when and where, so that a run repeats exactly without drawing on the rules' random numbers.
    lastOrigin = Object().Position();
    const auto where =
        fmt::format("{} {} {} {} {}", Object().Name(), Time::Frame(), lastOrigin.x, lastOrigin.y, lastOrigin.z);
    random = RandomStream(std::hash<std::string>()(where));

    isEmitting = true;
    time = BeforeStart;
    owed = 0;
    // Brings the time to exactly 0, so bursts at 0 appear now rather than a frame later.
    Emit(-BeforeStart);

    SetListed(true);
    InvalidateBounds();
    // On a restart the running routine goes on; a second one would advance the particles twice a
    // frame.
    if (!running.IsRunning()) running = StartRoutine(Run());
}

void ParticleSystem::Clear() {
    isEmitting = false;
    particles.clear();
    running.Stop();
    SetListed(false);
}

Routine ParticleSystem::Run() {
    do {
        // Waits first, as Begin has already emitted for this frame.
        co_await NextFrame();
        const float seconds = settings.usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
        // Moving comes before emitting, because Spawn already carries new particles along by their
        // age.
        const int collisions = Advance(seconds);
        if (isEmitting) Emit(seconds);
        InvalidateBounds();
        // Raised after Advance has finished its loop, so a listener that changes the particles
        // does not disturb it. IsPlaying is checked afterwards and notices a restart.
        for (int i = 0; i < collisions; ++i) OnParticleCollision.Raise();
    } while (IsPlaying());

    SetListed(false);
    if (settings.destroysObjectWhenFinished) Object().Destroy();
}

void ParticleSystem::Emit(float seconds) {
    const auto origin = Object().Position();
    const float before = time;
    time += seconds;

    const bool loopsNow = settings.isLooping && time >= settings.duration;
    // With a duration of 2, a step of 0.3 from 1.9 wraps to 0.2.
    if (loopsNow) time = settings.duration > 0 ? std::fmod(time, settings.duration) : 0;
    for (const auto& [count, at] : settings.bursts) {
        // The start of the step is excluded and its end included, so neighbouring steps do not
        // fire a burst twice. After a wrap, the step covers the end of the old loop and the start
        // of the new: above 1.9 or up to 0.2 in that example.
        const bool isDue = loopsNow ? at > before || at <= time : at > before && at <= time;
        if (!isDue) continue;
        // The integer Range leaves out its upper bound, hence the 1. Reversed counts give
        // count.min, and a negative count spawns nothing.
        for (int left = random.Range(count.min, std::max(count.min, count.max) + 1); left > 0; --left) Spawn(origin, 0);
    }

    // Spread over the frame and along the emitter's way, so that a stream stays even at any frame rate.
    owed += settings.rate * (settings.isLooping ? seconds : std::clamp(settings.duration - before, 0.0f, seconds));
    while (owed >= 1) {
        // A rate of 50 over 0.05 s owes 2.5: two particles are born, aged 0.03 and 0.01 s, and 0.5
        // is carried over. Less than 1 is left after each call, so a step of 0 seconds cannot
        // reach the division below.
        const float age = std::min(--owed / settings.rate, seconds);
        Spawn(Lerp(origin, lastOrigin, age / seconds), age);
    }

    lastOrigin = origin;
    if (!settings.isLooping && time >= LastEmissionTime(settings)) isEmitting = false;
}

void ParticleSystem::Spawn(Vector3 origin, float age) {
    // Particles over the limit are dropped, not postponed, since Emit has already counted them.
    if (std::ssize(particles) >= settings.maxParticles) return;

    const auto draw = [this](const MinMax<float>& range) { return random.Range(range.min, range.max); };
    const auto rotation = Object().Rotation();
    const auto launch = Launch(settings.shape, random);

    Particle particle{.size = draw(settings.startSize), .age = age, .lifetime = draw(settings.lifetime)};
    particle.velocity = rotation * launch.direction * draw(settings.startSpeed);
    // Moves the particle by the time since its birth within the frame; gravity and drag start with
    // the next Advance.
    particle.position = origin + rotation * launch.origin + particle.velocity * age;
    // One draw sets all four channels, so the colour lies on the line between the two.
    particle.color = settings.randomStartColor ? settings.randomStartColor->Evaluate(random.Value())
                                               : Lerp(settings.startColor.min, settings.startColor.max, random.Value());
    particle.spin = draw(settings.spin);
    particle.angle = particle.spin != 0 ? random.Range(0.0f, 360.0f) : 0;
    // The small offset gives a point at the very centre a direction to normalize.
    particle.spinAxis = glm::normalize(random.InsideUnitSphere() + Vector3(0, 0, 1e-3f));
    particles.push_back(particle);
}

int ParticleSystem::Advance(float seconds) {
    const bool isPulled = attractor && attractor->IsActiveInScene();
    const auto goal = isPulled ? attractor->Position() : Vector3();
    // The exponential makes two half steps turn the flight as far as one whole step. At 0.05 s it
    // is 1 - exp(-0.4), about 0.33.
    const float grip = 1 - std::exp(-AttractorGrip * seconds);
    const float keptSpeed = std::exp(-settings.drag * seconds);

    int collisions = 0;
    for (auto& particle : particles) {
        if (isPulled) {
            // The pull replaces gravity and drag, and brings the velocity toward attractorSpeed as
            // well as toward the goal.
            particle.velocity = Lerp(particle.velocity, Normalized(goal - particle.position) * attractorSpeed, grip);
        } else {
            particle.velocity = particle.velocity * keptSpeed - axis::Up * (settings.gravity * seconds);
        }

        const auto from = particle.position;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
        if (isPulled && PassesWithin(from, particle.position, goal, attractorRadius)) {
            // Makes the removal below take it in this same step.
            particle.age = particle.lifetime;
            ++collisions;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    return collisions;
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {};

    // Starts from a particle, as an empty box at the origin would stretch the bounds to there.
    Bounds bounds{particles[0].position, particles[0].position};
    for (const auto& particle : particles) {
        // The margin is the full birth size, more than the 0.71 of it that a square's corner
        // reaches at any angle.
        bounds = {glm::min(bounds.min, particle.position - particle.size),
                  glm::max(bounds.max, particle.position + particle.size)};
    }
    return bounds;
}

void ParticleSystem::Submit(RenderQueue& queue) const {
    for (const auto& particle : particles) {
        // A lifetime of 0 can give 0 / 0, which Clamp01 turns into 0.
        const float life = Clamp01(particle.age / particle.lifetime);
        // Evaluating a curve without keys gives 0, which would make the particles vanish.
        const float size =
            particle.size * (settings.sizeOverLife.Keys().empty() ? 1 : settings.sizeOverLife.Evaluate(life));
        const auto color = particle.color * settings.colorOverLife.Evaluate(life);

        if (settings.mesh) {
            auto matrix = glm::translate(Matrix(1), particle.position);
            // Applied to the model from right to left: scaled, turned about its own centre, then
            // moved into place.
            matrix = glm::scale(glm::rotate(matrix, glm::radians(particle.angle), particle.spinAxis), Vector3(size));
            queue.AddMesh(*settings.mesh, {&settings.material, 1}, matrix, color);
        } else {
            auto quad = SpriteQuad(particle, size, settings, queue.GetView());
            // The quad is given no material, so its colour is multiplied in here; a mesh passes
            // the material on.
            quad.color = settings.material ? color * settings.material->color : color;
            queue.AddQuad(quad, settings.isOverInterface ? QuadLayer::OverInterface : QuadLayer::Effects);
        }
    }
}

}  // namespace engine
