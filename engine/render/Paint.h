#pragma once
// How a procedural shape is filled: one colour, or a linear or radial gradient. Positions are in
// the pixels of the canvas being drawn (origin top-left, y down).
#include "engine/core/Math.h"

namespace engine::render {

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from = Color::White();  // colour at p0 (linear) or at the centre (radial)
    Color to = Color::White();    // colour at p1 (linear) or at `radius` and beyond (radial)
    Vec2 p0{}, p1{};              // linear: the gradient runs from p0 to p1; radial: p0 is the centre
    float radius = 1;             // radial, pixels

    Paint() = default;
    Paint(Color c) : from(c), to(c) {}  // NOLINT: a colour is the common paint

    static Paint Linear(Vec2 p0, Vec2 p1, Color from, Color to) {
        Paint p;
        p.kind = Kind::Linear;
        p.p0 = p0;
        p.p1 = p1;
        p.from = from;
        p.to = to;
        return p;
    }
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
        Paint p;
        p.kind = Kind::Radial;
        p.p0 = centre;
        p.radius = radius;
        p.from = inner;
        p.to = outer;
        return p;
    }

    Color At(Vec2 p) const {
        switch (kind) {
            case Kind::Solid: return from;
            case Kind::Linear: {
                Vec2 d = p1 - p0;
                float len2 = d.SqrMagnitude();
                float t = len2 > 0 ? Vec2::Dot(p - p0, d) / len2 : 0;
                return Color::Lerp(from, to, math::Clamp01(t));
            }
            case Kind::Radial:
                return Color::Lerp(from, to, math::Clamp01(Vec2::Distance(p, p0) / (radius > 0 ? radius : 1)));
        }
        return from;
    }
};

}  // namespace engine::render
