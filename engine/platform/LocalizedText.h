#pragma once
// Binds a UI Text to a localised string: the label is rewritten when the component is
// enabled, when the selected locale changes and when the reference (or its arguments)
// changes. onUpdateString is raised with each new text, for labels that need more than
// the plain text. A disabled binding leaves its label alone.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/LocalizedString.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class Text;
}

namespace engine {

class LocalizedText : public Component {
public:
    Ref<ui::Text> target;  // the Text on this object unless set
    ui::UiEvent<const std::string&> onUpdateString;

    const LocalizedString& StringReference() const { return reference_; }
    void SetStringReference(LocalizedString reference);
    void SetReference(std::string table, std::string entry) { SetStringReference({std::move(table), std::move(entry)}); }
    void SetEntry(std::string entry) { SetStringReference({reference_.table, std::move(entry)}); }
    // Values for "{0}", "{1}"... in the text.
    void SetArguments(std::vector<std::string> arguments);

    // Writes the current text now (when enabled).
    void RefreshString();
    const std::string& CurrentText() const { return current_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LocalizedString reference_;
    std::vector<std::string> arguments_;
    std::string current_;
    Connection localeConnection_;
};

}  // namespace engine
