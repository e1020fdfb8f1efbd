#pragma once
// Gives a scroll bar's handle a grip a thumb can hold: when started its size becomes 95 x 95
// canvas units, on top of the share of the bar it spans (a long list would otherwise leave
// a sliver).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class FixScrollbarHandle : public engine::Component {
public:
    static constexpr float kHandleSize = 95;  // canvas units
    engine::Ref<engine::ui::RectTransform> handle;  // the Scrollbar's handle on this object when not set

    void Start() override;
};

}  // namespace game
