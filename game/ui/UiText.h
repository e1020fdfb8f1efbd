#pragma once
// The words on the game's screens come from the text tables in assets/locale/<code>/UI_Texts.json,
// so English and Russian players read the same screens. Scenes built while a language holds
// read their labels once (UiText); the menus where the language is chosen bind theirs so they
// follow a change at once (BindUiText).
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LocalizedText;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

// An entry in the chosen language, "{0}", "{1}"... filled from arguments. A missing entry is
// logged once and shows its own key, so a gap is seen rather than hidden.
std::string UiText(std::string_view entry);
std::string UiText(std::string_view entry, const std::vector<std::string>& arguments);
// The entry when the table has it, else the fallback (texts that the code can make up itself).
std::string UiTextOr(std::string_view entry, std::string_view fallback);

// Writes the entry now and keeps the label on it as the language changes. A button's label is
// the text inside it.
engine::LocalizedText* BindUiText(engine::ui::Text* text, std::string_view entry);
engine::LocalizedText* BindUiText(engine::ui::Button* button, std::string_view entry);

}  // namespace game
