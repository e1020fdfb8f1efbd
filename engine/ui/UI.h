#pragma once
// The UI toolkit in one include.
//
// Build a menu: a Canvas (MakeCanvas: scaled from 1920 x 1080, with a GraphicRaycaster),
// elements with RectTransforms under it, controls (Button, Toggle, Slider, Dropdown,
// ScrollView) and graphics (Image, Text), arranged by layout groups. One EventSystem per
// scene (MakeEventSystem) holds the selection and turns pointer, keyboard and gamepad input
// into events. The UiSystem lays out, routes input and draws; it runs by itself.
//
// Coordinates: canvas units with y down; screen positions (pointer events) in pixels.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/VideoImage.h"
#include "engine/ui/WorldText.h"
