// The upgrade popup's energy bar, shown while the top bar's is hidden, and the collection-rate
// multiplier beside it.

#include "buildings/building_data_module.h"
#include "buildings/upgrade/views/build_up.h"
#include "buildings/upgrade/views/popup_multiple.h"
#include "core/timer.h"
#include "engine/widgets/slider.h"
#include "hud/energy_bars.h"
#include "player/user_multiple_data_module.h"
#include "services/platform/sdk_service.h"
#include "ui/common/currency_blank.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// EnText moves left to x -20 to make room for the multiplier button, and sits at x 8 when that
// button is hidden.
constexpr Vec3 kEnTextBesideMultiple{-20, 1.8f, 0};
constexpr Vec3 kEnTextAlone{8, 1.8f, 0};

}  // namespace

int BuildUp::MaxVigor() const { return BuildingDataModule()->GetMaxVigor(); }

// enValue keeps the raw value while the displays get it clamped at 0. Going from 40 to -5 stores
// -5, shows 0 and hands the bars 40 as the previous value.
void BuildUp::SetEn(int value) {
  const int previous = enValue;
  enValue = value;
  const int shown = std::max(value, 0);
  if (enCtl) enCtl->SetCount(shown, true, false);
  MoveEnergyBars(enSlider, virtualEnSlider, shown, previous, MaxVigor(), {});
}

void BuildUp::AddVimultipleOpenShow() { ShowPopupMultipleOnOpen(*this); }

void BuildUp::AddVimultipleShow() {
  ShowEnergyMultiple(Find("addVimultiple"), Find<Text>("addmultipleText"));
}

void BuildUp::AddVimultipleOnClick() {
  // The returned id is kept so that the next press, or onClose, can close this timer.
  s_cacheTimer2 =
      StepPopupMultiple(Find("addVimultiple"), Find<Text>("addmultipleText"), s_cacheTimer2);
}

void ShowPopupMultipleOnOpen(const BaseUIView& popup) {
  SelfSetActive(popup.Find("EnParticle"), false);
  const bool open = Injected<UserMultipleDataModuleImpl>()->IsMultipleOpen();
  const auto button = popup.Find("addVimultiple");
  SelfSetActive(button, open);
  StopEnergyPulse(button);
  SelfSetActive(popup.Find("TipCommon"), false);
  if (const auto text = popup.Find("EnText")) {
    text->SetLocalPosition(open ? kEnTextBesideMultiple : kEnTextAlone);
  }
}

// The caller must pass in the id returned by the previous press. Closing that timer before opening
// a new one keeps an earlier press from cutting short the pulse of a later one.
int StepPopupMultiple(Handle<Node> button, Handle<Text> label, int pulseTimer) {
  const int multiple = StepEnergyMultiple(button, label);
  Timer::CloseOneTimerImmediately(pulseTimer);
  const int timer = Timer::OpenOneTimerWithSecond(
      kEnergyPulseSeconds, {kNoOwner, [button](const Payload&) { StopEnergyPulse(button); }});
  // Sent after StepEnergyMultiple, so listeners are told once the step has been taken.
  Game::Event().Dispatch(LocalMessageType::MultipleChangeRefreshBulidingUnLockTag);
  Game::Event().Dispatch(LocalMessageType::MultipleChangeRefreshHud_Main);
  Game::Sdk()->AnalyticsTrigger(AE_AddMultiple{.Multiple = multiple});
  return timer;
}

}  // namespace thornvale
