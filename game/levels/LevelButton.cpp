/*
 * Colours one story-map marker and decides whether it can be pressed. Awake fills in the
 * references left empty, then RefreshState works everything out from the saved prefs and the
 * StoryMap. It stores no progress of its own, so it can be run again after progress changes.
 */
#include "game/levels/LevelButton.h"

#include "engine/core/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/StoryMap.h"

namespace game {

void LevelButton::Awake() {
    if (!button.Get()) button = GetComponent<engine::ui::Button>();
    if (!buttonImage.Get()) buttonImage = GetComponent<engine::ui::Image>();
    if (!storyMap.Get()) storyMap = engine::FindObjectOfType<StoryMap>();
}

void LevelButton::RefreshState() {
    engine::ui::Button* b = button.Get();
    engine::ui::Image* image = buttonImage.Get();
    if (!b || !image) return;
    const bool completed = engine::Prefs::GetInt(keys::LevelCompleted(levelNumber), 0) == 1;
    const StoryMap* map = storyMap.Get();
    // A map in the scene decides alone. Without one, a level needs to be unlocked and not yet
    // completed: with 5 unlocked, an uncompleted level 4 is available and level 6 is not.
    const bool available =
        map ? map->IsLevelAvailable(levelNumber)
            : engine::Prefs::GetInt(keys::MaxUnlockedLevel, keys::MaxUnlockedLevelDefault) >= levelNumber && !completed;
    b->SetInteractable(available);

    engine::SceneObject* light = lightObject.Get();
    auto showLight = [light](bool show, engine::Color colour) {
        if (!light) return;
        light->SetActive(show);
        if (!show) return;
        if (auto* sprite = light->GetComponent<engine::render::SpriteRenderer>()) sprite->SetColor(colour);
        else if (auto* glow = light->GetComponent<engine::ui::Image>()) glow->color = colour;
    };
    const bool open = completed || available;
    // Completed wins over available, so a finished level that the map still allows keeps its
    // completed colour while staying pressable.
    image->color = completed ? completedColor : available ? availableColor : lockedColor;
    showLight(open, completed ? lightCompletedColor : lightAvailableColor);
    if (engine::Component* anim = animator.Get()) anim->SetEnabled(open);
}

}  // namespace game
