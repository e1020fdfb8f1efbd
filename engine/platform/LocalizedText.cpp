/*
 * Keeps a label in step with its string reference, arguments and the selected locale; every change
 * ends in RefreshString.
 */
#include "engine/platform/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::Awake() {
    if (!target) target = GetComponent<ui::Text>();
}

void LocalizedText::OnEnable() {
    localeConnection_ = Localization::LocaleChanged().Connect([this](const Locale&) { RefreshString(); });
    // Catches up with locale, reference or argument changes made while disabled.
    RefreshString();
}

void LocalizedText::OnDisable() { localeConnection_.Disconnect(); }

void LocalizedText::SetStringReference(LocalizedString reference) {
    reference_ = std::move(reference);
    RefreshString();
}

void LocalizedText::SetArguments(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    RefreshString();
}

void LocalizedText::RefreshString() {
    // An empty reference leaves the label and current_ as they were.
    if (!IsActiveAndEnabled() || reference_.IsEmpty()) return;
    current_ = reference_.GetLocalizedString();
    // Without arguments, placeholders such as "{0}" stay in the text.
    if (!arguments_.empty()) current_ = Localization::Format(current_, arguments_);
    if (ui::Text* t = target.Get()) t->SetText(current_);
    onUpdateString.Invoke(current_);
}

}  // namespace engine
