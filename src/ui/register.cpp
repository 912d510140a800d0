/*
 * Makes the interface's services, views and components known by type or by name. RegisterUi adds
 * one group to the registry that it is given and hands the other to RegisterComponent, which takes
 * no registry here. It only registers and keeps no state.
 */
#include "core/class_registry.h"
#include "engine/assets/component_registry.h"
#include "ui/android_phone_info.h"
#include "ui/input/input_field_scroller.h"
#include "ui/input/pointer_components.h"
#include "ui/layout/screen_fit.h"
#include "ui/screen_mask_view.h"
#include "ui/sequence/sequence_line_service_impl.h"
#include "ui/text/emoji_text.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service_impl.h"
#include "ui/ui_toggle.h"
#include "util/animation_extensions.h"
#include "util/game_object_listener.h"
#include "util/node_extensions.h"
#include "util/timer_component.h"

namespace thornvale {

void RegisterUi(ClassRegistry& registry) {
  // The two services are added together with the interface that each one implements.
  registry.Add<UIServiceImpl, IUIService>();
  registry.Add<SequenceLineServiceImpl, ISequenceLineService>();
  registry.Add<ScreenMaskView>();

  registry.Add<BasePanelScreenAuto>();
  registry.Add<ButtonEventTrigger>();
  registry.Add<ButtonLongPressEx>();
  registry.Add<CloseButtonExtension>();
  registry.Add<EmojiText>();
  registry.Add<InScreen>();
  registry.Add<InputFieldScroller>();
  registry.Add<PassEvent>();
  registry.Add<PercentAnchor>();
  registry.Add<UIEvent>();

  // These names are written out apart from the types, so renaming a class here doesn't change the
  // name it is registered under.
  RegisterComponent<AndroidPhoneInfo>("AndroidPhoneInfo");
  RegisterComponent<AnimatorAgent>("AnimatorAgent");
  RegisterComponent<GameObjectListener>("GameObjectListener");
  RegisterComponent<PopupType>("PopupType");
  RegisterComponent<StringArrayData>("StringArrayData");
  RegisterComponent<TimerComponent>("TimerComponent");
  RegisterComponent<UIDataBinder>("UIDataBinder");
  RegisterComponent<UIToggle>("UIToggle");
}

}  // namespace thornvale
