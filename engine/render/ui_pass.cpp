/*
 * Draws a UI command list through a DrawContext, in list order. Each image or text gets a
 * transform from rect-local pixels to output pixels; images then go out as a plain fill, one
 * stretched region or nine parts, and text comes from the cache in a look fitted to its rect.
 * Object views are left to the caller's function. The batch's clip is changed only when a
 * command's clip differs from the last one.
 */
#include "engine/render/ui_pass.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Rect-local pixels (from the rect's top-left) to output pixels, turned about the rect's centre
// counter-clockwise as seen on screen.
Affine2 rectTransform(const UiRect& r, float degrees) {
  const float rad = degrees * kDegToRad, cs = std::cos(rad), sn = std::sin(rad);
  const float hw = r.w * 0.5f, hh = r.h * 0.5f;
  Affine2 m{cs, -sn, sn, cs, 0, 0};
  Affine2 toCenter{1, 0, 0, 1, r.x + hw, r.y + hh};
  Affine2 fromCorner{1, 0, 0, 1, -hw, -hh};
  // Applied from right to left: centre to the origin, turn, then move into place. For a 100 x 40
  // rect at (10, 20) the local centre (50, 20) lands on (60, 40) at any angle.
  return toCenter * m * fromCorner;
}

Affine2 translateScale(float x, float y, float sx, float sy) { return {sx, 0, 0, sy, x, y}; }

// The nine parts meet on whole output pixels (when the rect is not turned), so no part leaves a
// gap or overlaps its neighbour at any window size; corners use a whole number of output pixels
// per art pixel where the rect has room.
void drawNineSlice(DrawContext& ctx, const SpriteRegion& r, const UiDrawCommand& c, const Affine2& m) {
  const float rw = static_cast<float>(r.width), rh = static_cast<float>(r.height);
  const float bl = static_cast<float>(r.border[0]), bt = static_cast<float>(r.border[1]);
  const float br = static_cast<float>(r.border[2]), bb = static_cast<float>(r.border[3]);
  const bool upright = c.rotation == 0;
  // At an output height of 720 an art pixel is 2.67 output pixels, which an upright rect rounds to
  // 3.
  float s = upright ? std::max(1.0f, std::round(uiArtPixel(ctx.height))) : uiArtPixel(ctx.height);
  // Shrinks the corners when the borders do not fit: borders of 8 + 8 in a rect 30 wide bring s
  // down to 1.875. The test also avoids dividing by zero.
  if (bl + br > 0) s = std::min(s, c.rect.w / (bl + br));
  if (bt + bb > 0) s = std::min(s, c.rect.h / (bt + bb));
  // Cuts in the rect, matched by cuts in the art below. With borders of 8, s = 4 and a width of
  // 100 they are 0, 32, 68, 100; for art 24 wide they are 0, 8, 16, 24, so the middle 8 pixels
  // stretch over 36.
  float dx[4] = {0, bl * s, c.rect.w - br * s, c.rect.w};
  float dy[4] = {0, bt * s, c.rect.h - bb * s, c.rect.h};
  if (upright) {
    // Edges in rect-local pixels that land on whole output pixels.
    for (float& x : dx) x = std::round(c.rect.x + x) - c.rect.x;
    for (float& y : dy) y = std::round(c.rect.y + y) - c.rect.y;
  }
  const float sx[4] = {0, bl, rw - br, rw};
  const float sy[4] = {0, bt, rh - bb, rh};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const float srcW = sx[i + 1] - sx[i], srcH = sy[j + 1] - sy[j];
      const float dstW = dx[i + 1] - dx[i], dstH = dy[j + 1] - dy[j];
      // Skips parts without a border or without room, which also keeps the divisions below away
      // from zero.
      if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) continue;
      const UiRect uv{sx[i] / rw, sy[j] / rh, srcW / rw, srcH / rh};
      ctx.drawRegion(r, m * translateScale(dx[i], dy[j], dstW / srcW, dstH / srcH), c.color, uv);
    }
}

void drawImage(DrawContext& ctx, const UiDrawCommand& c) {
  const Affine2 m = rectTransform(c.rect, c.rotation);
  // No sprite name means a plain coloured rect; a name that is not found draws nothing.
  if (c.sprite.empty()) {
    const Vec2 corners[4] = {m.apply({0, 0}), m.apply({c.rect.w, 0}), m.apply({c.rect.w, c.rect.h}),
                             m.apply({0, c.rect.h})};
    ctx.fill(corners, c.color);
    return;
  }
  const SpriteRegion* r = ctx.region(c.sprite);
  if (!r) return;
  // Only a whole sprite is sliced. With a partial uv the chosen part is stretched over the rect,
  // borders included.
  const bool whole = c.uv.x == 0 && c.uv.y == 0 && c.uv.w == 1 && c.uv.h == 1;
  const bool sliced = r->border[0] + r->border[1] + r->border[2] + r->border[3] > 0;
  if (sliced && whole) {
    drawNineSlice(ctx, *r, c, m);
    return;
  }
  // Half of a region 32 wide is 16 pixels, so a rect 64 wide scales it by 4. An empty part returns
  // before the division.
  const float partW = r->width * c.uv.w, partH = r->height * c.uv.h;
  if (partW <= 0 || partH <= 0) return;
  ctx.drawRegion(*r, m * translateScale(0, 0, c.rect.w / partW, c.rect.h / partH), c.color, c.uv);
}

void drawLabel(DrawContext& ctx, const UiDrawCommand& c) {
  const TextImage* img = ctx.text.get(c.text, fittedLook(ctx.text, c));
  if (!img) return;
  // Placed by the face's size alone, so an outline or glow does not shift the text. The offset is
  // rounded to add no fraction of a pixel.
  const Vec2 at = textOffset(c, static_cast<float>(img->face.width), static_cast<float>(img->face.height));
  const Affine2 m =
      rectTransform(c.rect, c.rotation) * translateScale(std::round(at.x), std::round(at.y), 1, 1);
  ctx.drawText(*img, m, c.color, c.outlineColor);
}
}  // namespace

// Without bestFit the height is unlimited and the minimum equals the asked size, which leaves the
// fit no smaller size to try: the text may wrap but never shrinks.
TextLook fittedLook(TextCache& text, const UiDrawCommand& c) {
  TextLook look;
  look.size = c.fontSize;
  look.bold = c.bold;
  look.faceDilate = c.faceDilate;
  look.outlineWidth = c.outlineWidth;
  look.outlineSoftness = c.outlineSoftness;
  look.align = c.align;
  // Long texts wrap at spaces inside their rect; best-fit texts also shrink to its height.
  return text.fit(c.text, look, c.rect.w, c.bestFit ? c.rect.h : std::numeric_limits<float>::infinity(),
                  c.bestFit ? c.minFontSize : look.size);
}

// Text larger than its rect gets a negative offset: 120 pixels centred in 100 start at -10 and
// stick out equally on both sides.
Vec2 textOffset(const UiDrawCommand& c, float w, float h) {
  const float x = c.align == TextAlign::Left     ? 0
                  : c.align == TextAlign::Center ? (c.rect.w - w) * 0.5f
                                                 : c.rect.w - w;
  const float y = c.valign == TextVAlign::Top      ? 0
                  : c.valign == TextVAlign::Middle ? (c.rect.h - h) * 0.5f
                                                   : c.rect.h - h;
  return {x, y};
}

// Output pixels per art pixel: 4 at a height of 1080, 2 at 540, and never below 1.
float uiArtPixel(int outputHeight) {
  return std::max(1.0f, 4.0f * static_cast<float>(outputHeight) / 1080.0f);
}

void drawUi(DrawContext& ctx, const UiDrawList& list,
            const std::function<void(const UiDrawCommand&)>& drawObjectView) {
  UiClip clip;
  for (const UiDrawCommand& c : list.commands) {
    if (!(c.clip == clip)) {
      clip = c.clip;
      const SDL_Rect r{static_cast<int>(std::lround(clip.rect.x)), static_cast<int>(std::lround(clip.rect.y)),
                       static_cast<int>(std::lround(clip.rect.w)),
                       static_cast<int>(std::lround(clip.rect.h))};
      ctx.batch.setClip(clip.on ? &r : nullptr);
    }
    if (clip.on && (clip.rect.w <= 0 || clip.rect.h <= 0)) continue;  // masked away entirely
    if (c.kind == UiDrawCommand::Kind::Image)
      drawImage(ctx, c);
    else if (c.kind == UiDrawCommand::Kind::Text)
      drawLabel(ctx, c);
    else if (drawObjectView && c.subject)
      drawObjectView(c);
  }
  // Takes off a clip left by the last command, so it does not cut what is drawn after the UI.
  if (clip.on) ctx.batch.setClip(nullptr);
}

}  // namespace engine
