#pragma once
// A choice among text options. Clicking or submitting opens a list of the options over the
// canvas (on top of everything else in it); the list is navigated with the keys or the
// gamepad, submit or a click chooses, cancel or a click outside closes it. Choosing a
// different option raises onValueChanged with its index.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTheme.h"

namespace engine::ui {

class Button;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<UiSprite> image;
    };

    Ref<Text> captionText;        // shows the chosen option
    float itemHeight = 100;       // canvas units per option in the open list
    float listMaxHeight = 560;    // canvas units; longer lists scroll
    UiTheme theme;                // look of the open list
    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& Options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOption(OptionData option);
    void SetOptions(std::vector<OptionData> options);

    int Value() const { return value_; }
    // Clamped to the options; raises onValueChanged when the value changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    // The open list's option buttons (empty when closed), for tests and the autoplay player.
    std::vector<Button*> ItemButtons() const;

    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;

private:
    void Set(int index, bool notify);
    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
    std::vector<Ref<Button>> items_;
};

}  // namespace engine::ui
