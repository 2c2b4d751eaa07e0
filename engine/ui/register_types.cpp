/*
 * Registers the UI enums and component types with the type registry, enums first. Each component's
 * header is included because registration needs the complete type, so a new component needs both
 * an include and a line in the function.
 */
#include "engine/ui/register_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dialogue_box.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/object_view.hpp"
#include "engine/ui/on_screen_control.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_fog.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"

namespace engine {

// The module's behaviour types, one line each; each describes itself in its own .cpp.
void registerUiTypes() {
  // Each name is paired with a number that has to agree with the enumerator's value, so a
  // renumbered enum needs the same change here.
  registerEnum<TextAlign>({{"Left", 0}, {"Center", 1}, {"Right", 2}});
  registerEnum<TextVAlign>({{"Top", 0}, {"Middle", 1}, {"Bottom", 2}});
  registerEnum<CanvasRenderMode>({{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
  registerEnum<CanvasScaleMode>({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
  registerEnum<CanvasScreenMatch>({{"MatchWidthOrHeight", 0}, {"Expand", 1}});
  ENGINE_REGISTER_TYPE(Canvas);
  ENGINE_REGISTER_TYPE(RectTransform);
  // RectMask declares no fields of its own; having it on an object is the whole setting.
  ENGINE_REGISTER_TYPE(RectMask);
  ENGINE_REGISTER_TYPE(Image);
  ENGINE_REGISTER_TYPE(ObjectView);
  ENGINE_REGISTER_TYPE(Text);
  ENGINE_REGISTER_TYPE(TextMesh);
  ENGINE_REGISTER_TYPE(Button);
  // Slider and Dropdown add the fields of UiSelectable themselves, through describeBase().
  ENGINE_REGISTER_TYPE(Slider);
  ENGINE_REGISTER_TYPE(Dropdown);
  ENGINE_REGISTER_TYPE(DialogueBox);
  ENGINE_REGISTER_TYPE(ScreenFog);
  ENGINE_REGISTER_TYPE(OnScreenControl);
}

}  // namespace engine
