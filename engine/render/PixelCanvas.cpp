/*
 * Rasterises anti-aliased shapes into a byte buffer and adds effects behind the finished picture.
 * A shape method hands Cover a bounding box and a signed distance function; Cover turns the
 * distance at each pixel centre into coverage and passes it, with the paint's colour there, to
 * Blend. Outline and DropShadow work differently: they build a mask from the alpha already in the
 * buffer and composite a colour underneath it. Calls therefore act in order, and an effect
 * surrounds only what was drawn before it, including the result of an earlier effect.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::render {
namespace {

// Clamping comes before the cast, so a value outside 0..1 saturates instead of wrapping. Rounds to
// nearest: 0.5 becomes 127.5 and is stored as 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

// Projects p onto the line through a and b as a fraction h. Clamping h makes points past an end
// measure to that end point, which is what gives strokes their round caps. When a equals b, h is 0
// and the result is the distance to a single point.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = ba.SqrMagnitude();
    float h = len2 > 0 ? math::Clamp01(Vec2::Dot(pa, ba) / len2) : 0;
    return (pa - ba * h).Magnitude();
}

// Signed distance to a closed polygon (negative inside), by the winding of its edges.
float PolygonDistance(Vec2 p, std::span<const Vec2> v) {
    // Holds the squared distance until the return, so one square root serves all the edges.
    // Reading v[0] requires a non-empty span, which the callers ensure by their size check.
    float d = (p - v[0]).SqrMagnitude();
    float s = 1;
    // j trails i by one and starts at the last vertex, so the closing edge from last to first is
    // tested too.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        // Nearest point on the edge, as in SegmentDistance. The tiny floor keeps two equal
        // neighbouring vertices from dividing by zero.
        Vec2 b = w - e * math::Clamp01(Vec2::Dot(w, e) / std::max(e.SqrMagnitude(), 1e-12f));
        d = std::min(d, b.SqrMagnitude());
        // Flips the sign for each edge crossed by a horizontal ray from p; an odd number of
        // crossings means inside. The pairing of >= with < counts a vertex level with p for only
        // one of two edges passing through it. Where a polygon overlaps itself twice, the flips
        // cancel and the area counts as outside.
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float EllipseDistance(Vec2 p, Vec2 r) {
    // A close approximation of the true distance, good enough for a one-pixel edge.
    float k0 = Vec2{p.x / r.x, p.y / r.y}.Magnitude();
    float k1 = Vec2{p.x / (r.x * r.x), p.y / (r.y * r.y)}.Magnitude();
    // At the centre the formula would be 0 / 0, so the depth to the nearest edge is returned
    // directly.
    if (k1 <= 1e-9f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
}

// The absolute values fold all four corners into one, and q is measured from the centre of that
// corner's arc. With half (10, 10), radius 2 and p 12 to the right of the centre, q is (4, -8), so
// the distance is 4 + 0 - 2 = 2. The min term takes over when both parts of q are negative, deep
// inside.
float RoundedRectDistance(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    Vec2 q{std::fabs(p.x - centre.x) - half.x + radius, std::fabs(p.y - centre.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// The axis-aligned box around a point list: min x, min y, max x, max y.
std::array<float, 4> BoundsOf(std::span<const Vec2> points) {
    // Starts from the first point, so the span must not be empty; callers return early on short
    // lists.
    std::array<float, 4> b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec2 v : points) {
        b[0] = std::min(b[0], v.x);
        b[1] = std::min(b[1], v.y);
        b[2] = std::max(b[2], v.x);
        b[3] = std::max(b[3], v.y);
    }
    return b;
}

}  // namespace

// Sizes below 1 are raised to 1, so the buffer is never empty. The buffer is sized from the
// members, not the arguments, and starts as transparent black.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

// Positions off the canvas read as Color::Clear() instead of indexing outside the buffer.
Color PixelCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Overwrites rather than blends, so a half-transparent colour replaces what was there.
void PixelCanvas::Clear(Color c) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = ToByte(c.r);
        pixels_[i + 1] = ToByte(c.g);
        pixels_[i + 2] = ToByte(c.b);
        pixels_[i + 3] = ToByte(c.a);
    }
}

// Source-over for straight alpha: colours are weighted by their alpha, then divided by the
// resulting alpha. Half-transparent white over opaque black gives mid grey at alpha 1; over a
// clear pixel it stays white at alpha 0.5. There is no bounds check here, so x and y must lie on
// the canvas, as Cover guarantees.
void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    float sa = c.a * coverage;
    if (sa <= 0) return;
    std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](std::uint8_t& d, float s) { d = ToByte((s * sa + (d / 255.0f) * da * (1 - sa)) / oa); };
    mix(p[0], c.r);
    mix(p[1], c.g);
    mix(p[2], c.b);
    p[3] = ToByte(oa);
}

// The box must contain the whole shape, since anything outside it is cut off; one extra pixel each
// way leaves room for the soft rim. Clamping to the canvas keeps Blend's indices valid and leaves
// the loops empty for a shape wholly outside. Coverage is 1 at distance -0.5 or less, one half on
// the edge and 0 from 0.5 on.
template <typename Distance>
void PixelCanvas::Cover(float minX, float minY, float maxX, float maxY, const Paint& paint, Distance signedDistance) {
    int x0 = std::max(0, static_cast<int>(std::floor(minX - 1)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY - 1)));
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX + 1)));
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY + 1)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            // Half a pixel either side of the edge is blended: a one-pixel anti-aliased rim.
            float coverage = math::Clamp01(0.5f - signedDistance(p));
            if (coverage > 0) Blend(x, y, paint.At(p), coverage);
        }
    }
}

void PixelCanvas::FillCircle(Vec2 c, float r, const Paint& paint) {
    Cover(c.x - r, c.y - r, c.x + r, c.y + r, paint, [&](Vec2 p) { return Vec2::Distance(p, c) - r; });
}

// Taking the absolute distance to the edge and subtracting half the width gives a value that is
// negative only inside the band. The other strokes use the same step, and each grows its box by
// half the width for the outer side.
void PixelCanvas::StrokeCircle(Vec2 c, float r, float width, const Paint& paint) {
    float e = r + width / 2;
    Cover(c.x - e, c.y - e, c.x + e, c.y + e, paint,
          [&](Vec2 p) { return std::fabs(Vec2::Distance(p, c) - r) - width / 2; });
}

// The box is a square on the longer radius, so it holds the ellipse at any rotation. Turning the
// pixel by the negative angle lets the distance be measured along unrotated axes. Neither radius
// may be zero, because EllipseDistance divides by both.
void PixelCanvas::FillEllipse(Vec2 c, Vec2 radii, const Paint& paint, float rotationDegrees) {
    float e = std::max(radii.x, radii.y);
    Cover(c.x - e, c.y - e, c.x + e, c.y + e, paint,
          [&](Vec2 p) { return EllipseDistance(math::Rotate(p - c, -rotationDegrees), radii); });
}

void PixelCanvas::StrokeEllipse(Vec2 c, Vec2 radii, float width, const Paint& paint, float rotationDegrees) {
    float e = std::max(radii.x, radii.y) + width / 2;
    Cover(c.x - e, c.y - e, c.x + e, c.y + e, paint, [&](Vec2 p) {
        return std::fabs(EllipseDistance(math::Rotate(p - c, -rotationDegrees), radii)) - width / 2;
    });
}

// Fewer than three points draw nothing, which also keeps the helpers from reading an empty span.
void PixelCanvas::FillPolygon(std::span<const Vec2> points, const Paint& paint) {
    if (points.size() < 3) return;
    const auto [minX, minY, maxX, maxY] = BoundsOf(points);
    Cover(minX, minY, maxX, maxY, paint, [&](Vec2 p) { return PolygonDistance(p, points); });
}

void PixelCanvas::StrokePolygon(std::span<const Vec2> points, float width, const Paint& paint) {
    if (points.size() < 3) return;
    const auto [minX, minY, maxX, maxY] = BoundsOf(points);
    float h = width / 2;
    Cover(minX - h, minY - h, maxX + h, maxY + h, paint,
          [&](Vec2 p) { return std::fabs(PolygonDistance(p, points)) - h; });
}

// The radius is capped at half the shorter side: a 40 x 20 rectangle asked for radius 50 gets 10
// and becomes a pill.
void PixelCanvas::FillRoundedRect(Vec2 min, Vec2 max, float radius, const Paint& paint) {
    Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    radius = math::Clamp(radius, 0.0f, std::min(half.x, half.y));
    Cover(min.x, min.y, max.x, max.y, paint, [&](Vec2 p) { return RoundedRectDistance(p, centre, half, radius); });
}

void PixelCanvas::StrokeRoundedRect(Vec2 min, Vec2 max, float radius, float width, const Paint& paint) {
    Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    radius = math::Clamp(radius, 0.0f, std::min(half.x, half.y));
    float h = width / 2;
    Cover(min.x - h, min.y - h, max.x + h, max.y + h, paint,
          [&](Vec2 p) { return std::fabs(RoundedRectDistance(p, centre, half, radius)) - h; });
}

// The caps reach half the width past both ends, so the box grows by that much on every side.
void PixelCanvas::Line(Vec2 a, Vec2 b, float width, const Paint& paint) {
    float h = width / 2;
    Cover(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, paint,
          [&](Vec2 p) { return SegmentDistance(p, a, b) - h; });
}

void PixelCanvas::Polyline(std::span<const Vec2> points, float width, const Paint& paint) {
    if (points.size() < 2) return;
    const auto [minX, minY, maxX, maxY] = BoundsOf(points);
    float h = width / 2;
    // One pass over the union, so joints are not blended twice.
    Cover(minX - h, minY - h, maxX + h, maxY + h, paint, [&](Vec2 p) {
        // The first segment seeds the minimum and the loop adds the rest from index 2, hence the
        // need for two points. The nearest segment decides each pixel.
        float d = SegmentDistance(p, points[0], points[1]);
        for (size_t i = 2; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        return d - h;
    });
}

// Paints white, pupil and glint in that order, each over the last. With eyeRadius 10 and look (1,
// 0) the pupil has radius 5.5 and moves 3.5, so it ends at 9, inside the white. The glint sits up
// and to the left, y running down; its 0.6 pixel minimum takes effect for eye radii below 3.75.
void PixelCanvas::Eyes(Vec2 centre, float spacing, float eyeRadius, Vec2 look, Color pupil, Color white) {
    for (float side : {-1.0f, 1.0f}) {
        Vec2 eye{centre.x + side * spacing / 2, centre.y};
        FillCircle(eye, eyeRadius, white);
        Vec2 shift{math::Clamp(look.x, -1.0f, 1.0f) * eyeRadius * 0.35f, math::Clamp(look.y, -1.0f, 1.0f) * eyeRadius * 0.35f};
        FillCircle(eye + shift, eyeRadius * 0.55f, pupil);
        // A small glint keeps the eyes lively at small sizes.
        FillCircle(eye + shift + Vec2{-eyeRadius * 0.2f, -eyeRadius * 0.2f}, std::max(eyeRadius * 0.16f, 0.6f),
                   Color::White());
    }
}

namespace {
// Composites `front` (the picture so far) over `back` in place of `front`.
void CompositeOver(std::vector<std::uint8_t>& front, const std::vector<float>& backAlpha, Color back) {
    // The back colour only fills what the front leaves open, ba * (1 - fa), so opaque pixels keep
    // their colour. Skipping zero back alpha also keeps oa above zero for the division. backAlpha
    // needs one value per pixel, in the same order as the picture.
    for (size_t i = 0, n = backAlpha.size(); i < n; ++i) {
        float ba = backAlpha[i] * back.a;
        if (ba <= 0) continue;
        std::uint8_t* p = &front[i * 4];
        float fa = p[3] / 255.0f;
        float oa = fa + ba * (1 - fa);
        auto mix = [&](std::uint8_t& d, float b) { d = ToByte(((d / 255.0f) * fa + b * ba * (1 - fa)) / oa); };
        mix(p[0], back.r);
        mix(p[1], back.g);
        mix(p[2], back.b);
        p[3] = ToByte(oa);
    }
}
// The largest value in every window of 2r + 1 along a line of bytes (zero beyond its ends), by
// van Herk's blocks: three steps a value whatever the radius.
class WindowMaxima {
public:
    // One instance can serve lines of different lengths, provided none passed to Run is longer
    // than longestLine. The extra 2 * radius slots are the zeros beyond both ends.
    WindowMaxima(int longestLine, int radius)
        : r_(radius), padded_(static_cast<size_t>(longestLine + 2 * radius)), ahead_(padded_.size()), behind_(padded_.size()) {}

    // Strides count bytes between neighbours, so the same code walks a row, a column or one
    // channel of RGBA.
    void Run(const std::uint8_t* in, size_t inStride, int n, std::uint8_t* out, size_t outStride) {
        const size_t r = static_cast<size_t>(r_), k = 2 * r + 1, m = static_cast<size_t>(n) + 2 * r;
        std::fill(padded_.begin(), padded_.begin() + static_cast<std::ptrdiff_t>(m), std::uint8_t{0});
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) padded_[i + r] = in[i * inStride];
        // The line is cut into blocks of k. ahead_[j] is the maximum from its block's start to j,
        // and behind_[j] the maximum from j to its block's end.
        for (size_t j = 0; j < m; ++j) ahead_[j] = j % k == 0 ? padded_[j] : std::max(ahead_[j - 1], padded_[j]);
        for (size_t j = m; j-- > 0;)
            behind_[j] = (j + 1 == m || (j + 1) % k == 0) ? padded_[j] : std::max(behind_[j + 1], padded_[j]);
        // The window for output i covers slots i to i + 2r, which touch at most two blocks. With r
        // = 1, output 1 covers slots 1..3: behind_[1] holds slots 1 and 2, ahead_[3] holds slot 3.
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) out[i * outStride] = std::max(behind_[i], ahead_[i + 2 * r]);
    }

private:
    int r_;
    std::vector<std::uint8_t> padded_, ahead_, behind_;
};

}  // namespace

void PixelCanvas::Outline(Color colour, float width) {
    if (width <= 0) return;
    // Each pixel takes the strongest of its neighbours' alpha, weighted by a ring that fades over
    // the last pixel of `width`. The neighbours are visited nearest first (strongest weight first)
    // and the search stops once no farther one could beat what was found, so most pixels look at
    // one or two neighbours instead of the whole disc.
    struct Tap {
        int dx, dy, d2;
        float weight;
    };
    const int reach = static_cast<int>(std::ceil(width + 1));
    std::vector<Tap> taps;
    taps.reserve(static_cast<size_t>((2 * reach + 1) * (2 * reach + 1)));
    int radius = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int d2 = dx * dx + dy * dy;
            // For width 3 the weight is 1 up to distance 2.5, 0.5 at distance 3 and 0 from 3.5 on.
            const float weight = math::Clamp01(width + 0.5f - std::sqrt(static_cast<float>(d2)));
            if (weight <= 0) continue;
            taps.push_back({dx, dy, d2, weight});
            // The window radius comes from the taps that were kept, so the square is no larger
            // than the disc needs.
            radius = std::max({radius, std::abs(dx), std::abs(dy)});
        }
    // The early exit below depends on this order: weights never rise from one tap to the next.
    std::stable_sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.d2 < b.d2; });

    const size_t w = static_cast<size_t>(width_), h = static_cast<size_t>(height_);
    // The largest alpha in the square around each pixel that holds the disc: a bound on what the
    // disc can find, and an early zero for the clear pixels away from the picture. Kept in bytes,
    // so outlining a large sprite costs little more memory than its mask.
    std::vector<std::uint8_t> rowMax(w * h), nearMax(w * h);
    WindowMaxima window(std::max(width_, height_), radius);
    // Row maxima first, then column maxima of those, which together give the maximum over a
    // square. The + 3 and the stride of 4 pick out the alpha bytes.
    for (size_t y = 0; y < h; ++y) window.Run(&pixels_[y * w * 4 + 3], 4, width_, &rowMax[y * w], 1);
    for (size_t x = 0; x < w; ++x) window.Run(&rowMax[x], w, height_, &nearMax[x], w);
    rowMax = {};
    std::vector<float> mask(w * h, 0.0f);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const size_t i = static_cast<size_t>(y) * w + static_cast<size_t>(x);
            const float bound = nearMax[i] / 255.0f;
            float best = 0;
            if (bound > 0) {
                for (const Tap& t : taps) {
                    // No neighbour's alpha exceeds bound and no later weight exceeds this one, so
                    // nothing further on can improve best.
                    if (t.weight * bound <= best) break;
                    const int sx = x + t.dx, sy = y + t.dy;
                    // Neighbours off the canvas count as clear.
                    if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
                    const float a = pixels_[(static_cast<size_t>(sy) * w + static_cast<size_t>(sx)) * 4 + 3] / 255.0f;
                    if (a > 0) best = std::max(best, a * t.weight);
                }
            }
            mask[i] = best;
        }
    // The picture is changed only once the mask is complete; writing earlier would let the outline
    // grow from itself.
    CompositeOver(pixels_, mask, colour);
}

void PixelCanvas::DropShadow(Vec2 offset, float softness, Color colour) {
    const size_t w = static_cast<size_t>(width_), h = static_cast<size_t>(height_);
    std::vector<float> a(w * h, 0.0f), tmp(w * h, 0.0f);
    // Whole-pixel offsets let the alpha be copied without resampling. Positive values move the
    // shadow right and down.
    const int ox = static_cast<int>(std::lround(offset.x)), oy = static_cast<int>(std::lround(offset.y));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            int sx = x - ox, sy = y - oy;
            if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_)
                a[static_cast<size_t>(y) * w + static_cast<size_t>(x)] =
                    pixels_[(static_cast<size_t>(sy) * w + static_cast<size_t>(sx)) * 4 + 3] / 255.0f;
        }
    // The rounded softness is the blur radius in pixels; anything below 0.5 leaves a hard-edged
    // shadow.
    const int r = std::max(0, static_cast<int>(std::lround(softness)));
    if (r > 0) {
        // Two separable box blurs: soft enough, and cheap for sprite sizes.
        const float norm = 1.0f / static_cast<float>(2 * r + 1);
        // Each pass blurs rows from a into tmp, then columns from tmp back into a, so no sum reads
        // a value already blurred in the same direction. The divisor stays 2r + 1 at the borders,
        // so samples off the canvas count as clear. With r = 1, one pass spreads a lone opaque
        // pixel into nine of 1/9 each.
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x) {
                    float s = 0;
                    for (int k = -r; k <= r; ++k) {
                        int sx = x + k;
                        if (sx >= 0 && sx < width_) s += a[static_cast<size_t>(y) * w + static_cast<size_t>(sx)];
                    }
                    tmp[static_cast<size_t>(y) * w + static_cast<size_t>(x)] = s * norm;
                }
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x) {
                    float s = 0;
                    for (int k = -r; k <= r; ++k) {
                        int sy = y + k;
                        if (sy >= 0 && sy < height_) s += tmp[static_cast<size_t>(sy) * w + static_cast<size_t>(x)];
                    }
                    a[static_cast<size_t>(y) * w + static_cast<size_t>(x)] = s * norm;
                }
        }
    }
    CompositeOver(pixels_, a, colour);
}

// Clear pixels turn white as well, so texture filtering at the edge does not mix in black.
PixelCanvas PixelCanvas::Silhouette() const {
    PixelCanvas out(width_, height_);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        out.pixels_[i] = out.pixels_[i + 1] = out.pixels_[i + 2] = 255;
        out.pixels_[i + 3] = pixels_[i + 3];
    }
    return out;
}

}  // namespace engine::render
