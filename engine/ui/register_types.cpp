#include "engine/ui/register_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dialogue_box.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/on_screen_control.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_fog.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"

namespace engine {
namespace {

template <class T>
TypeBuilder<T>& selectableFields(TypeBuilder<T>& t) {
  return t.field("interactable", &UiSelectable::interactable)
      .field("targetGraphic", &UiSelectable::targetGraphic)
      .field("normalColor", &UiSelectable::normalColor)
      .field("pressedColor", &UiSelectable::pressedColor)
      .field("disabledColor", &UiSelectable::disabledColor);
}

}  // namespace

void registerUiTypes() {
  registerEnum<TextAlign>({{"Left", 0}, {"Center", 1}, {"Right", 2}});
  registerEnum<TextVAlign>({{"Top", 0}, {"Middle", 1}, {"Bottom", 2}});
  registerEnum<CanvasRenderMode>({{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
  registerEnum<CanvasScaleMode>({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});

  TypeRegistry::add<Canvas>("Canvas")
      .field("renderMode", &Canvas::renderMode)
      .field("sortOrder", &Canvas::sortOrder)
      .field("scaleMode", &Canvas::scaleMode)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("scaleFactor", &Canvas::scaleFactor);
  TypeRegistry::add<RectTransform>("RectTransform")
      .field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("sizeDelta", &RectTransform::sizeDelta);
  TypeRegistry::add<RectMask>("RectMask");
  TypeRegistry::add<Image>("Image")
      .field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("raycastTarget", &Image::raycastTarget)
      .field("filled", &Image::filled)
      .field("fillAmount", &Image::fillAmount);
  TypeRegistry::add<Text>("Text")
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .field("align", &Text::align)
      .field("valign", &Text::valign)
      .field("bold", &Text::bold)
      .field("bestFit", &Text::bestFit)
      .field("minFontSize", &Text::minFontSize);
  TypeRegistry::add<TextMesh>("TextMesh")
      .field("text", &TextMesh::text)
      .field("fontSize", &TextMesh::fontSize)
      .field("color", &TextMesh::color)
      .field("sortingLayer", &TextMesh::sortingLayer)
      .field("sortingOrder", &TextMesh::sortingOrder)
      .field("align", &TextMesh::align)
      .field("valign", &TextMesh::valign)
      .field("bold", &TextMesh::bold)
      .field("outlineWidth", &TextMesh::outlineWidth)
      .field("outlineColor", &TextMesh::outlineColor)
      .field("faceDilate", &TextMesh::faceDilate)
      .field("outlineSoftness", &TextMesh::outlineSoftness)
      .field("bestFit", &TextMesh::bestFit)
      .field("minFontSize", &TextMesh::minFontSize);

  auto button = TypeRegistry::add<Button>("Button");
  selectableFields(button)
      .field("onClick", &Button::onClick)
      .field("shortcut", &Button::shortcut)
      .field("navigable", &Button::navigable);
  auto slider = TypeRegistry::add<Slider>("Slider");
  selectableFields(slider)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("value", &Slider::value_)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged);
  auto dropdown = TypeRegistry::add<Dropdown>("Dropdown");
  selectableFields(dropdown)
      .field("options", &Dropdown::options)
      .field("value", &Dropdown::value_)
      .field("captionText", &Dropdown::captionText)
      .field("onValueChanged", &Dropdown::onValueChanged)
      .field("itemHeight", &Dropdown::itemHeight)
      .field("itemFontSize", &Dropdown::itemFontSize)
      .field("listColor", &Dropdown::listColor)
      .field("selectedColor", &Dropdown::selectedColor)
      .field("itemTextColor", &Dropdown::itemTextColor);

  TypeRegistry::add<DialogueBox>("DialogueBox")
      .field("charactersPerSecond", &DialogueBox::charactersPerSecond)
      .field("panelSprite", &DialogueBox::panelSprite)
      .field("panelColor", &DialogueBox::panelColor)
      .field("textColor", &DialogueBox::textColor)
      .field("nameColor", &DialogueBox::nameColor)
      .field("panelHeight", &DialogueBox::panelHeight)
      .field("margin", &DialogueBox::margin)
      .field("fontSize", &DialogueBox::fontSize)
      .field("padding", &DialogueBox::padding)
      .field("choiceHeight", &DialogueBox::choiceHeight)
      .field("choiceColor", &DialogueBox::choiceColor)
      .field("choiceTextColor", &DialogueBox::choiceTextColor);
  TypeRegistry::add<ScreenFog>("ScreenFog")
      .field("color", &ScreenFog::color)
      .field("bands", &ScreenFog::bands)
      .field("speed", &ScreenFog::speed);
  TypeRegistry::add<OnScreenControl>("OnScreenControl")
      .field("joystick", &OnScreenControl::joystick)
      .field("button", &OnScreenControl::button)
      .field("knob", &OnScreenControl::knob)
      .field("pressedColor", &OnScreenControl::pressedColor);
}

}  // namespace engine
