/*
 * Moves its object up by floatSpeed each second and passes text on to the WorldText that Awake
 * finds or adds.
 */
#include "game/ui/PopupText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/WorldText.h"

namespace game {

void PopupText::Awake() {
    // A label set beforehand wins, then one found on the object or its children; only then is one
    // added.
    if (!textMesh) textMesh = Object().GetComponentInChildren<engine::ui::WorldText>(true);
    if (!textMesh) textMesh = Object().AddComponent<engine::ui::WorldText>();
}

void PopupText::Update() {
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.Position();
    p.y += floatSpeed * engine::Time::deltaTime();
    t.SetPosition(p);
}

// Without a label the text is dropped, not kept for later.
void PopupText::SetText(std::string_view text) {
    if (engine::ui::WorldText* label = textMesh.Get()) label->SetText(text);
}

}  // namespace game
