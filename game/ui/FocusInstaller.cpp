#include "game/ui/FocusInstaller.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/CanvasFocusKeeper.h"
#include "game/ui/UIButtonSoundManager.h"
#include "game/ui/UISelectionFrameController.h"

namespace game {

void FocusInstaller::BeginFrame() {
    auto* ui = engine::ui::UiSystem::Current();
    if (!ui) return;
    const auto& canvases = ui->CanvasesInOrder();
    // The list changes only when a canvas appears or goes; a steady frame adds nothing.
    std::uintptr_t signature = 0;
    for (engine::ui::Canvas* canvas : canvases) signature ^= reinterpret_cast<std::uintptr_t>(canvas) * 0x9E3779B97F4A7C15ull;
    if (canvases.size() == seenCanvases_ && signature == seenSignature_) return;
    seenCanvases_ = canvases.size();
    seenSignature_ = signature;
    if (!canvases.empty()) UIButtonSoundManager::EnsureExists();
    for (engine::ui::Canvas* canvas : canvases) {
        engine::SceneObject& root = canvas->Object();
        if (root.GetComponent<NoKeyboardFocus>() || root.GetComponent<CanvasFocusKeeper>()) continue;
        root.AddComponent<CanvasFocusKeeper>();
        auto* frame = root.AddComponent<UISelectionFrameController>();
        frame->focusRoot = &root;
    }
}

}  // namespace game
