#pragma once
// A CPU raster of straight-alpha RGBA pixels that procedural sprites are drawn into. Every shape
// is edged by its signed distance, so edges are anti-aliased without supersampling. Coordinates
// are pixels: origin at the top-left corner, y down, pixel (x, y) centred at (x + 0.5, y + 0.5).
// Works without a window; the sprite cache turns a finished canvas into a texture when one exists.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Paint.h"

namespace engine::render {

class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Four bytes per pixel, R G B A, rows top to bottom.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::vector<std::uint8_t>& MutablePixels() { return pixels_; }
    Color PixelAt(int x, int y) const;
    void Clear(Color c = Color::Clear());

    // Filled shapes.
    void FillCircle(Vec2 centre, float radius, const Paint& paint);
    void FillEllipse(Vec2 centre, Vec2 radii, const Paint& paint, float rotationDegrees = 0);
    void FillPolygon(std::span<const Vec2> points, const Paint& paint);
    void FillRoundedRect(Vec2 min, Vec2 max, float cornerRadius, const Paint& paint);
    // A straight stroke with round caps (legs, antennae, whiskers).
    void Line(Vec2 a, Vec2 b, float width, const Paint& paint);
    // A chain of strokes through the points (a bent leg).
    void Polyline(std::span<const Vec2> points, float width, const Paint& paint);

    // Outlined shapes: a band of `width` pixels centred on the shape's edge.
    void StrokeCircle(Vec2 centre, float radius, float width, const Paint& paint);
    void StrokeEllipse(Vec2 centre, Vec2 radii, float width, const Paint& paint, float rotationDegrees = 0);
    void StrokePolygon(std::span<const Vec2> points, float width, const Paint& paint);
    void StrokeRoundedRect(Vec2 min, Vec2 max, float cornerRadius, float width, const Paint& paint);

    // A pair of eyes: white eyeballs with dark pupils shifted towards `look` (-1..1 each axis).
    void Eyes(Vec2 centre, float spacing, float eyeRadius, Vec2 look = {0, 0},
              Color pupil = {0.08f, 0.08f, 0.1f, 1}, Color white = Color::White());
    // A dark outline of `width` pixels around everything drawn so far, placed behind it.
    void Outline(Color colour, float width);
    // A soft shadow of what has been drawn, offset by (dx, dy) pixels and placed behind it.
    void DropShadow(Vec2 offset, float softness, Color colour);

    // The same picture with every colour replaced by white and the alpha kept: the silhouette
    // a flash material draws.
    PixelCanvas Silhouette() const;

private:
    template <typename Distance>
    void Cover(float minX, float minY, float maxX, float maxY, const Paint& paint, Distance signedDistance);
    void Blend(int x, int y, Color c, float coverage);

    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine::render
