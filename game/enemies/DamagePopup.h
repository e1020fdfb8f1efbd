#pragma once
// A floating damage number: rises, fades and removes itself. The enemy that was hit creates
// it from its damage popup template and tells it the amount.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ObjectTemplate;
class Transform;
namespace render {
class SpriteRenderer;
}
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class DamagePopup : public engine::Component {
public:
    float lifetime = 0.6f;   // seconds of game time
    float riseSpeed = 1.2f;  // world units per second

    // A struck creature's damage number: "-N" on its text (when it has one) and a popup from
    // the template (when set) as a child of the creature.
    static void Show(int amount, const engine::ObjectTemplate& popupPrefab, engine::ui::Text* popUpText,
                     engine::Transform& creature);

    void SetAmount(int amount);
    int Amount() const { return amount_; }

    void Awake() override;
    void Update() override;
    void OnReuse() override;

private:
    engine::Ref<engine::render::SpriteRenderer> renderer_;
    float age_ = 0;
    int amount_ = 0;
};

}  // namespace game
