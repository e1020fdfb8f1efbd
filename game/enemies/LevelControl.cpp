#include "game/enemies/LevelControl.h"

#include <vector>

#include "engine/core/Engine.h"

namespace game {
namespace {
engine::Component* FindKind(LevelControl::Kind kind) {
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return nullptr;
    // Looked up on creation and at deaths, not per frame; a scene holds one or two.
    std::vector<LevelControl*> found;
    e->FindObjectsOfType<LevelControl>(found);
    for (LevelControl* c : found)
        if (c->ControlKind() == kind) return dynamic_cast<engine::Component*>(c);
    return nullptr;
}
}  // namespace

engine::Component* LevelControl::FindStoryLevel() { return FindKind(Kind::StoryLevel); }
engine::Component* LevelControl::FindQuickGame() { return FindKind(Kind::QuickGame); }
engine::Component* LevelControl::FindArena() { return FindKind(Kind::Arena); }

LevelControl* LevelControl::Of(engine::Component* component) { return dynamic_cast<LevelControl*>(component); }
LevelControl* LevelControl::Of(const engine::Ref<engine::Component>& component) { return Of(component.Get()); }

}  // namespace game
