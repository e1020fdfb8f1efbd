/*
 * Draws a solid or sprite rectangle by narrowing it step by step: aspect ratio first, then the
 * filled part, then the outline. Source and target rectangles are cut together so that a partial
 * bar reveals the sprite without squeezing it. A partial radial fill leaves early through
 * FillRadial, before the outline step; a full one is drawn like a simple image.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = GetComponent<RectTransform>()) {
        rt->SetSizeWithCurrentAnchors(0, sprite->Size().x);
        rt->SetSizeWithCurrentAnchors(1, sprite->Size().y);
    }
}

void Image::Draw(UiPainter& painter, const DrawContext& ctx) {
    Color c = DrawColor(ctx.alpha);
    Rect r = ctx.screenRect;
    if (r.w <= 0 || r.h <= 0) return;
    Rect src{0, 0, sprite ? sprite->Size().x : 0, sprite ? sprite->Size().y : 0};

    if (sprite && preserveAspect && src.w > 0 && src.h > 0) {
        // The smaller ratio fits both sides: a 50 by 50 sprite in 200 by 100 scales by 2 and sits
        // centred, 50 from the left.
        float s = std::min(r.w / src.w, r.h / src.h);
        float w = src.w * s, h = src.h * s;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }

    if (type == Type::Filled && fillAmount_ <= 0) return;
    if (type == Type::Filled && fillMethod == FillMethod::Radial360 && fillAmount_ < 1) {
        // A solid disc (corners rounded to half its size) sweeps along its rim.
        bool disc = !sprite && cornerRadius * ctx.scaleFactor >= std::min(r.w, r.h) * 0.5f - 0.5f;
        painter.FillRadial(r, fillAmount_, fillOrigin, fillClockwise, c, sprite.get(), src, disc);
        return;
    }
    if (type == Type::Filled && fillAmount_ < 1) {
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.w * fillAmount_;
            if (fillOrigin == 1) r.x += r.w - w;
            // Filled to 0.25 from the right, a sprite 100 wide is read from 75 with a width of 25.
            if (sprite && fillOrigin == 1) src.x += src.w * (1 - fillAmount_);
            r.w = w;
            src.w *= fillAmount_;
        } else {
            float h = r.h * fillAmount_;
            bool fromBottom = fillOrigin == 0;
            // Screen y grows downwards, so a bar rising from the bottom has its top edge moved
            // down.
            if (fromBottom) r.y += r.h - h;
            if (sprite && fromBottom) src.y += src.h * (1 - fillAmount_);
            r.h = h;
            src.h *= fillAmount_;
        }
    }

    float radius = cornerRadius * ctx.scaleFactor;
    float outline = outlineWidth * ctx.scaleFactor;
    if (outline > 0 && !sprite) {
        Color o{outlineColor.r * outlineTint.r, outlineColor.g * outlineTint.g, outlineColor.b * outlineTint.b,
                outlineColor.a * outlineTint.a * ctx.alpha};
        if (o.a > 0) painter.FillRoundedRect(r, radius, o);
        r = {r.x + outline, r.y + outline, r.w - 2 * outline, r.h - 2 * outline};
        // The inner corners lose the outline's width so that both curves share a centre: radius 8
        // with outline 2 leaves 6.
        radius = std::max(0.0f, radius - outline);
        if (r.w <= 0 || r.h <= 0) return;
    }
    // Tested after the outline, which has its own alpha and can show when the body is clear.
    if (c.a <= 0) return;
    if (sprite)
        painter.DrawSprite(*sprite, src, r, c);
    else if (radius > 0.5f)
        painter.FillRoundedRect(r, radius, c);
    else
        painter.FillRect(r, c);
}

}  // namespace engine::ui
