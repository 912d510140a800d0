/*
 * Connects the widgets to the engine: it hands out the shared hooks, registers the component types
 * by name and adds the layout work to the frame. A change of language only raises a number and
 * marks the nodes of texts; their layouts are rebuilt in that layout work.
 */
#include "engine/widgets/hooks.h"

#include "engine/assets/component_registry.h"
#include "engine/base/run_local.h"
#include "engine/scene/frame.h"
#include "engine/widgets/book.h"
#include "engine/widgets/debug_gui.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/hole_veil.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/shine.h"
#include "engine/widgets/toggle.h"

namespace engine {
namespace {

RunLocal<WidgetHooks> hooks;

}  // namespace

WidgetHooks& WidgetHooks::Current() { return *hooks; }

void WidgetHooks::LanguageChanged() {
  // A count rather than a flag lets a reader compare it with the number it last saw, so nobody has
  // to reset it.
  ++_languageRevision;
  for (const Handle<Text>& text : FindAllInScene<Text>()) MarkLayoutDirty(text->GetNode());
}

void InstallWidgets() {
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<CanvasScaler>("CanvasScaler");
  RegisterComponent<CanvasGroup>("CanvasGroup");
  RegisterComponent<ClipMask>("ClipMask");
  RegisterComponent<AboveSiblings>("AboveSiblings");
  RegisterComponent<Image>("Image");
  RegisterComponent<DebugGui>("DebugGui");
  RegisterComponent<RawImage>("RawImage");
  RegisterComponent<HoleVeil>("HoleVeil");
  RegisterComponent<Shine>("Shine");
  RegisterComponent<Book>("Book");
  RegisterComponent<Text>("Text");
  RegisterComponent<WorldText>("WorldText");
  RegisterComponent<Button>("Button");
  RegisterComponent<Toggle>("Toggle");
  RegisterComponent<ToggleGroup>("ToggleGroup");
  RegisterComponent<Slider>("Slider");
  RegisterComponent<RangeSlider>("RangeSlider");
  RegisterComponent<Scrollbar>("Scrollbar");
  RegisterComponent<InputField>("InputField");
  RegisterComponent<Dropdown>("Dropdown");
  RegisterComponent<ScrollView>("ScrollView");
  RegisterComponent<RecyclingList>("RecyclingList");
  RegisterComponent<LayoutItem>("LayoutItem");
  RegisterComponent<LinearLayout>("LinearLayout");
  RegisterComponent<GridLayout>("GridLayout");

  // Canvases are fitted first, so that the layouts are rebuilt against the new screen size and not
  // the previous one.
  AddFrameHook(FramePhase::Layout, [] {
    Canvas::FitAllToScreen();
    RebuildDirtyLayouts();
  });
}

}  // namespace engine
