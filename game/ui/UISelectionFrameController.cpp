/*
 * Draws a highlight frame around the control that the event system has selected. Awake creates the
 * frame, hidden, under frameParent; each LateUpdate asks FindTarget for a control to frame, then
 * either hides the frame or fits it to that control's rectangle. The frame's active state and
 * target_ carry over between updates and decide whether it jumps into place or glides.
 */
#include "game/ui/UISelectionFrameController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTheme.h"

namespace game {

engine::ObjectTemplate UISelectionFrameController::DefaultFrameTemplate() {
    return engine::ObjectTemplate("SelectionFrame", [](engine::Engine& e) {
        engine::SceneObject* o = e.CreateObject("SelectionFrame");
        o->AddComponent<engine::ui::RectTransform>();
        // Four amber bars round the edge (an outlined image would fill its middle too and hide
        // the control's label). None takes a click from the control it frames.
        constexpr float kWidth = 5;
        struct Edge {
            engine::Vec2 anchorMin, anchorMax, pivot, size;
        };
        // Each bar stretches along one side through its anchors, so its size is 0 on that axis and
        // kWidth on the other. The pivot on the same side keeps the bar inside the frame: on a 200
        // by 60 frame the first bar is 200 by 5.
        const Edge edges[] = {
            {{0, 0}, {1, 0}, {0.5f, 0}, {0, kWidth}},
            {{0, 1}, {1, 1}, {0.5f, 1}, {0, kWidth}},
            {{0, 0}, {0, 1}, {0, 0.5f}, {kWidth, 0}},
            {{1, 0}, {1, 1}, {1, 0.5f}, {kWidth, 0}},
        };
        for (const Edge& edge : edges) {
            engine::SceneObject* bar = e.CreateObject("Edge");
            bar->GetTransform().SetParent(&o->GetTransform());
            auto* rt = bar->AddComponent<engine::ui::RectTransform>();
            rt->SetAnchors(edge.anchorMin, edge.anchorMax);
            rt->pivot = edge.pivot;
            rt->sizeDelta = edge.size;
            rt->anchoredPosition = {};
            auto* img = bar->AddComponent<engine::ui::Image>();
            img->color = engine::ui::UiTheme::Default().accent;
            // Half the thickness, which makes the bar's ends fully round.
            img->cornerRadius = kWidth / 2;
            img->raycastTarget = false;
        }
        return o;
    });
}

void UISelectionFrameController::Awake() {
    // A parent set beforehand is kept; otherwise it is the rectangle of the canvas found through
    // the parents, or this object's own when there is no canvas.
    if (!frameParent) {
        auto* canvas = GetComponentInParent<engine::ui::Canvas>();
        frameParent = canvas ? canvas->GetComponent<engine::ui::RectTransform>() : GetComponent<engine::ui::RectTransform>();
    }
    if (!frameTemplate) {
        engine::Log::Warning("UISelectionFrameController: the frame template is missing; no highlight frame is drawn");
        return;
    }
    if (!frameParent) return;
    engine::SceneObject* frame = engine::Instantiate(frameTemplate, {}, 0, &frameParent->GetTransform());
    if (!frame) return;
    auto* rect = frame->GetComponent<engine::ui::RectTransform>();
    if (!rect) rect = frame->AddComponent<engine::ui::RectTransform>();
    // With anchors and pivot at the centre, anchoredPosition is the offset between the two centres
    // and sizeDelta is the plain size. LateUpdate computes both on that basis.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->pivot = {0.5f, 0.5f};
    frame->SetActive(false);
    frame_ = frame;
}

void UISelectionFrameController::OnDestroy() {
    // The frame hangs under frameParent, which need not belong to this object, so it is destroyed
    // explicitly.
    if (engine::SceneObject* frame = frame_.Get()) engine::Destroy(frame);
}

// Returns null whenever no frame should show: nothing active is selected, the selection lies
// outside focusRoot, or the control is unusable or ignored.
engine::ui::Selectable* UISelectionFrameController::FindTarget() const {
    auto* events = engine::ui::EventSystem::Current();
    engine::SceneObject* selected = events ? events->CurrentSelected() : nullptr;
    if (!selected || !selected->ActiveInHierarchy()) return nullptr;
    // The root itself counts as inside; with no root set, the selection may be anywhere.
    if (const engine::SceneObject* root = focusRoot.Get();
        root && selected != root && !selected->GetTransform().IsChildOf(root->GetTransform()))
        return nullptr;
    auto* control = selected->GetComponent<engine::ui::Selectable>();
    if (!control || !control->IsActiveAndEnabled() || !control->IsInteractable()) return nullptr;
    // Checked here because LateUpdate uses the target's rectangle without a test of its own.
    if (!selected->GetComponent<engine::ui::RectTransform>()) return nullptr;
    for (const auto& ignored : ignoreSelectables)
        if (ignored.Get() == control) return nullptr;
    return control;
}

void UISelectionFrameController::LateUpdate() {
    engine::SceneObject* frame = frame_.Get();
    engine::ui::RectTransform* parent = frameParent.Get();
    if (!frame || !parent) return;
    engine::ui::Selectable* target = FindTarget();
    if (!target) {
        if (frame->ActiveSelf()) frame->SetActive(false);
        // Forgetting the target makes the next appearance count as fresh.
        target_.Reset();
        return;
    }
    auto* rect = frame->GetComponent<engine::ui::RectTransform>();
    const engine::ui::Rect bounds = target->GetComponent<engine::ui::RectTransform>()->WorldRect();
    const engine::ui::Rect space = parent->WorldRect();
    // Padding is added on both sides, and the position is the distance between the centres. A
    // control at x 300, 100 wide, in a parent at x 0, 800 wide, gives 350 - 400 = -50; with
    // padding.x at 8 the width is 116.
    const engine::Vec2 wantSize{bounds.w + 2 * padding.x, bounds.h + 2 * padding.y};
    const engine::Vec2 wantPos{bounds.x + bounds.w / 2 - (space.x + space.w / 2), bounds.y + bounds.h / 2 - (space.y + space.h / 2)};
    // Must be read before the frame is activated below, or a hidden frame would no longer be
    // recognised. Moving from one framed control to another is not fresh, so the frame glides.
    const bool fresh = !frame->ActiveSelf() || target_.Get() == nullptr;
    if (!frame->ActiveSelf()) frame->SetActive(true);
    // Drawn over everything else on its canvas, controls added later included.
    const auto& siblings = parent->GetTransform().Children();
    if (!siblings.empty() && siblings.back() != &frame->GetTransform())
        frame->GetTransform().SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
    if (smoothFollow && !fresh) {
        // The share of the remaining gap closed in this update: a followSpeed of 15 and a step of
        // 0.02 s give 0.3. The clamp keeps a long step from overshooting the control, and unscaled
        // time keeps the frame moving in a paused menu.
        const float t = std::clamp(engine::Time::unscaledDeltaTime() * followSpeed, 0.0f, 1.0f);
        rect->sizeDelta = rect->sizeDelta + (wantSize - rect->sizeDelta) * t;
        rect->anchoredPosition = rect->anchoredPosition + (wantPos - rect->anchoredPosition) * t;
    } else {
        // A frame appearing from nowhere lands on its control at once instead of sliding in.
        rect->sizeDelta = wantSize;
        rect->anchoredPosition = wantPos;
    }
    target_ = target;
}

}  // namespace game
