/*
 * Looks up words in the default text table and ties labels to their entries. The text overload of
 * BindUiText does the work: it fills the label at once through UiText, then points a LocalizedText
 * component at the same entry. The button overload only finds the label inside and hands it on.
 */
#include "game/ui/UiText.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Localization.h"
#include "engine/platform/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Localization;

std::string UiText(std::string_view entry) { return Localization::GetString(Localization::kDefaultTable, entry); }

std::string UiText(std::string_view entry, const std::vector<std::string>& arguments) {
    return Localization::Format(UiText(entry), arguments);
}

std::string UiTextOr(std::string_view entry, std::string_view fallback) {
    std::string out;
    if (Localization::TryGetString(Localization::kDefaultTable, entry, out)) return out;
    return std::string(fallback);
}

engine::LocalizedText* BindUiText(engine::ui::Text* text, std::string_view entry) {
    if (!text) return nullptr;
    text->SetText(UiText(entry));
    auto* binding = text->GetComponent<engine::LocalizedText>();
    // A label bound before keeps its one component, which is then pointed at the new entry.
    if (!binding) binding = text->Object().AddComponent<engine::LocalizedText>();
    binding->SetReference(Localization::kDefaultTable, std::string(entry));
    return binding;
}

engine::LocalizedText* BindUiText(engine::ui::Button* button, std::string_view entry) {
    return button ? BindUiText(button->Object().GetComponentInChildren<engine::ui::Text>(), entry) : nullptr;
}

}  // namespace game
