#pragma once
#include <functional>

#include "engine/render/draw_context.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

// Draws the UI's commands in order over the world. Images whose frame has borders are drawn as
// nine slices with the borders at `artPixel` output pixels per art pixel; object views are handed
// to `drawObjectView`, which draws the world object into the command's rect.
void drawUi(DrawContext& ctx, const UiDrawList& list,
            const std::function<void(const UiDrawCommand&)>& drawObjectView = {});

// The look a label is drawn with: its font settings, wrapped to its rect's width and, when it is
// best-fit, shrunk to its height.
TextLook fittedLook(TextCache& text, const UiDrawCommand& c);

// Where a face of w x h output pixels lies in the label's rect, by the label's alignment.
Vec2 textOffset(const UiDrawCommand& c, float w, float h);

// Output pixels per art pixel of UI frames: 4 at 1080 lines.
float uiArtPixel(int outputHeight);

}  // namespace engine
