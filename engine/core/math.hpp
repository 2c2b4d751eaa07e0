/*
 * Provides small 2D value types (vector, colour, affine transform, screen rectangle) and helpers
 * to clamp, blend and step values. Nothing is shared or cached: operations return new values,
 * apart from the compound assignments of the vector. A transform is usually built from degrees by
 * trs, chained with operator*, and then applied to points or directions, while inverse maps back
 * again. Degenerate input yields a plain fallback value instead of a division by zero.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // A length of 1e-6 or less gives the zero vector, so callers must be ready for a result without
  // direction.
  Vec2 normalized() const {
    float l = length();
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
  }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
  static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// A 2D affine transform: columns (a, b) and (c, d), translation (tx, ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // Scales first, then rotates, then translates. With t (5, 0), 90 degrees and s (2, 1), the point
  // (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
  static Affine2 trs(Vec2 t, float rotationDeg, Vec2 s) {
    float r = rotationDeg * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  // The right operand acts first: (m * o).apply(p) equals m.apply(o.apply(p)), so a parent goes on
  // the left.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis collapses the plane and cannot be undone; the identity is
    // returned then.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t is not clamped: from 2 to 4, a t of 1.5 gives 5.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline float moveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
inline Vec2 moveTowards(Vec2 cur, Vec2 target, float maxDelta) {
  Vec2 d = target - cur;
  float len = d.length();
  // The second test keeps a zero length out of the division even when maxDelta is negative.
  if (len <= maxDelta || len < 1e-9f) return target;
  return cur + d / len * maxDelta;
}

// Screen-space rectangle in output pixels, origin at the top left, y down.
struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  // The right and bottom edges are excluded, so a point on the border of two adjoining rectangles
  // belongs to one of them.
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  // The common part; empty (w or h 0) when they do not meet.
  UiRect intersect(const UiRect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

}  // namespace engine
