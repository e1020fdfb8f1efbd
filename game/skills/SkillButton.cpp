/*
 * Fills one card and passes its click on. SetSkill stores the skill and callback, picks each text
 * and the icon from an override or from the skill, and rearms the button. A click then runs
 * OnClick, which disables the button, calls the callback and hides the menu, so a card must go
 * through SetSkill again before its button can be reused.
 */
#include "game/skills/SkillButton.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/SkillIcons.h"
#include "game/skills/LevelUpMenuActivator.h"
#include "game/skills/Skill.h"
#include "game/ui/UiText.h"

namespace game {

namespace {
// Plain range comparisons leave bytes outside ASCII untouched and avoid the character functions of
// the C library, whose results depend on the locale.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

// Drops a trailing "Skill", then splits at lower-to-upper steps: "ShadowCloneXSkill" gives "SHADOW
// CLONE X". A run of capitals stays together, and the bare name "Skill" gives an empty string.
std::string SkillButton::PrettyFromTypeName(std::string_view typeName) {
    constexpr std::string_view kSuffix = "Skill";
    if (typeName.size() >= kSuffix.size() && typeName.substr(typeName.size() - kSuffix.size()) == kSuffix)
        typeName.remove_suffix(kSuffix.size());
    std::string out;
    // Leaves room for four inserted spaces; a name needing more just makes the string grow.
    out.reserve(typeName.size() + 4);
    for (size_t i = 0; i < typeName.size(); ++i) {
        // A space between a lower-case letter and the capital after it; ASCII only, whatever
        // the locale.
        if (i > 0 && IsLower(typeName[i - 1]) && IsUpper(typeName[i])) out.push_back(' ');
        out.push_back(ToUpper(typeName[i]));
    }
    return out;
}

void SkillButton::SetSkill(Skill* skill, ClickAction onClick, std::string_view displayNameOverride,
                           std::string_view descriptionOverride, std::shared_ptr<engine::ui::UiSprite> iconOverride) {
    currentSkill = skill;
    onClickAction = std::move(onClick);
    if (auto* title = titleText.Get()) {
        if (!displayNameOverride.empty())
            title->SetText(displayNameOverride);
        else if (skill)
            // "Skill_DashSkill" in the text tables; a skill without an entry shows its type's name.
            title->SetText(UiTextOr("Skill_" + std::string(skill->ClassName()), PrettyFromTypeName(skill->ClassName())));
        else
            title->SetText("");
    }
    if (auto* description = descriptionText.Get()) {
        if (!descriptionOverride.empty())
            description->SetText(descriptionOverride);
        else if (skill)
            description->SetText(UiTextOr("Skill_" + std::string(skill->ClassName()) + "_Description", skill->GetDescription()));
        else
            description->SetText("");
    }
    if (auto* icon = iconImage.Get()) {
        // Without an override or a skill the sprite becomes null, so a reused card does not keep
        // the previous icon.
        icon->sprite = iconOverride ? std::move(iconOverride) : (skill ? content::SkillIconUi(skill->GetIcon()) : nullptr);
        icon->preserveAspect = true;
    }
    if (auto* b = button.Get()) {
        // Cards are filled repeatedly; a listener left from the last SetSkill would call OnClick a
        // second time for one click.
        b->onClick.RemoveAllListeners();
        // The listener holds a Ref and checks it on each click instead of relying on a raw pointer
        // to this card.
        engine::Ref<SkillButton> self = this;
        b->onClick.AddListener([self] {
            if (SkillButton* me = self.Get()) me->OnClick();
        });
        b->SetInteractable(true);
    }
}

void SkillButton::OnClick() {
    engine::ui::Button* b = button.Get();
    if (b && !b->Interactable()) return;  // the second click of a double click
    if (b) b->SetInteractable(false);
    // Runs before the menu is hidden, and receives null if the card was filled without a skill.
    if (onClickAction) onClickAction(currentSkill);
    if (auto* activator = engine::FindObjectOfType<LevelUpMenuActivator>()) activator->HideLevelUpMenu();
}

}  // namespace game
