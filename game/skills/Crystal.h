#pragma once
// An experience crystal left by a killed enemy. It rests until the hero comes within its
// attraction radius, then flies to the hero (for good: it never lets go) and is collected on
// arrival or on touching the hero, whichever comes first. Collecting hands its value to the
// crystal and level manager and, with the Gluton skill, heals the hero by one point.
//
// Radius and speed follow the stats store's collect-radius level for the crystal's whole
// life, so raising the level widens every crystal on the ground at once.
//
// A field holds at most kMaxResting crystals at rest: when a drop passes that, the resting
// crystal farthest from the hero hands its value to its nearest resting neighbour and goes.
// None of the experience is lost, and a long fight's uncollected carpet stops growing (each
// crystal more was an object to build and to walk every frame).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SceneObject;
namespace audio {
class AudioSource;
}
}  // namespace engine

namespace game {

inline constexpr const char* kCrystalTemplate = "Crystal";

class Crystal : public engine::Component {
public:
    int crystalValue = 1;               // experience handed over
    float baseAttractionRadius = 100;   // world units at collect-radius level 0
    float baseAttractionSpeed = 10;     // world units per second at level 0
    float attractionRadius = 0;         // world units, from the level
    float attractionSpeed = 0;          // world units per second, from the level
    engine::Ref<engine::SceneObject> playerTransform;
    bool isAttracted = false;           // one-way
    engine::Ref<engine::audio::AudioSource> audioSource;  // its clip is the attraction sound
    bool attractionSfxPlayed = false;

    static constexpr float kCollectDistance = 0.25f;  // world units, in the plane
    static constexpr int kMaxResting = 200;

    void UpdateCollectRadius(int level);
    void Collect();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnReuse() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool Resting() const { return !isAttracted && !collected_; }
    void KeepTheFieldBounded();

    int builtValue_ = 1;  // what a crystal from the pool is worth again
    bool collected_ = false;
    engine::Connection levelConnection_;
};

// Registers the "Crystal" template the enemies leave: a cyan diamond on a trigger.
void RegisterCrystalTemplate();

}  // namespace game
