/*
 * Finds the scene's controller by its kind and converts between the LevelControl interface and the
 * component that carries it.
 */
#include "game/enemies/LevelControl.h"

#include "engine/core/Engine.h"

namespace game {
namespace {
engine::Component* FindKind(LevelControl::Kind kind) {
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return nullptr;
    // Looked up at every death, dozens a second in a horde: no list is gathered.
    LevelControl* c = e->FindObjectOfType<LevelControl>([kind](const LevelControl& l) { return l.ControlKind() == kind; });
    // LevelControl and Component are unrelated bases of the same object, so crossing from one to
    // the other needs a dynamic_cast.
    return c ? dynamic_cast<engine::Component*>(c) : nullptr;
}
}  // namespace

engine::Component* LevelControl::FindStoryLevel() { return FindKind(Kind::StoryLevel); }
engine::Component* LevelControl::FindQuickGame() { return FindKind(Kind::QuickGame); }
engine::Component* LevelControl::FindArena() { return FindKind(Kind::Arena); }

// A null component gives null back, so callers can pass on a failed lookup unchecked.
LevelControl* LevelControl::Of(engine::Component* component) { return dynamic_cast<LevelControl*>(component); }
LevelControl* LevelControl::Of(const engine::Ref<engine::Component>& component) { return Of(component.Get()); }

}  // namespace game
