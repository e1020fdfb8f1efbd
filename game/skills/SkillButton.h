#pragma once
// One card of the level-up menu: the skill's title, description and icon, and the click that
// takes it. A card reports one click only: it turns itself off before reporting.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
class UiSprite;
}  // namespace engine::ui

namespace game {

class Skill;

class SkillButton : public engine::Component {
public:
    using ClickAction = std::function<void(Skill*)>;

    engine::Ref<engine::ui::Text> titleText;        // optional
    engine::Ref<engine::ui::Text> descriptionText;  // optional
    engine::Ref<engine::ui::Image> iconImage;       // optional
    engine::Ref<engine::ui::Button> button;         // optional
    Skill* currentSkill = nullptr;                  // owned by the stats store's registry
    ClickAction onClickAction;

    void SetSkill(Skill* skill, ClickAction onClick, std::string_view displayNameOverride = {},
                  std::string_view descriptionOverride = {},
                  std::shared_ptr<engine::ui::UiSprite> iconOverride = nullptr);
    void OnClick();

    // "RunSpeedSkill" -> "RUN SPEED", "HPBoostSkill" -> "HPBOOST".
    static std::string PrettyFromTypeName(std::string_view typeName);
};

}  // namespace game
