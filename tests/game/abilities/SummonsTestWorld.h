#pragma once
// The weapon fight plus what the summons need: a hero to stand near, stand-ins for flyers and
// bosses (things that take hits but are no ground enemy), and ground enemies whose panics
// leave a trace.
#include <vector>

#include "engine/core/Time.h"
#include "game/abilities/SummonTemplates.h"
#include "game/core/Damageable.h"
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {

// Takes every hit and keeps it.
class HitRecorder : public engine::Component, public game::Damageable {
public:
    std::vector<game::Hit> hits;
    bool TakeHit(const game::Hit& hit) override {
        hits.push_back(hit);
        return true;
    }
};

class SummonsWorld : public AbilitiesWorld {
protected:
    void SetUp() override {
        AbilitiesWorld::SetUp();
        panicTimes().clear();
        if (!engine::ObjectTemplate::Exists("TestPanicMark"))
            engine::ObjectTemplate::Register("TestPanicMark", [](engine::Engine& e) {
                panicTimes().push_back(engine::Time::time());
                return e.CreateObject("PanicMark");
            });
    }

    engine::SceneObject* MakeHero(engine::Vec2 at) {
        auto* o = Create("Hero");
        o->SetTag("Player");
        o->GetTransform().SetPosition(at);
        return o;
    }

    // A flyer (tag "Enemy", layer "Enemy") or a boss (tag and layer "Boss") stand-in.
    HitRecorder* MakeStandIn(engine::Vec2 at, const char* tag, const char* layer) {
        engine::Engine::ConstructionScope scope(engine());
        auto* o = Create(tag);
        o->SetTag(tag);
        o->SetLayer(engine::Layers::NameToLayer(layer));
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::Body2D>(engine::BodyType2D::Kinematic);
        o->AddComponent<engine::CircleCollider2D>(0.3f);
        return o->AddComponent<HitRecorder>();
    }

    // A ground enemy whose every panic is written into panicTimes().
    game::EnemyController* MakeTracedEnemy(engine::Vec2 at) {
        game::EnemyController* enemy = MakeEnemy(at);
        enemy->effectPoint = &enemy->Object();
        enemy->panicEffectPrefab = engine::ObjectTemplate::Find("TestPanicMark");
        return enemy;
    }

    static std::vector<float>& panicTimes() {
        static std::vector<float> times;
        return times;
    }

    template <typename T>
    static size_t Count() {
        return engine::FindObjectsOfType<T>().size();
    }
};

}  // namespace abilities_test
