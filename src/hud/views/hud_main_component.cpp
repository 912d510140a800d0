/*
 * Fills a copy of the balances, energy and head from the data modules on each enable, and sends
 * taps on its counters to the shop. Start wires the buttons and settles which node addVimultiple
 * stands for; the later handlers use that node. A tap on the multiple steps it, restarts the timer
 * that ends the pulse, then tells the rest of the HUD by events.
 */
#include "hud/views/hud_main_component.h"

#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "hud/energy_bars.h"
#include "player/currency_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/user_multiple_data_module.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountHeadIcon.h"
#include "ui/common/currency_blank.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/widget_extensions.h"

namespace thornvale {

namespace {

constexpr int kCoinPage = 1;
constexpr int kDiamondPage = 3;
constexpr int kEnergyPage = 9;
constexpr Vec3 kEnTextBesideMultiple{-20, 1.8f, 0};
constexpr Vec3 kEnTextAlone{8, 1.8f, 0};

Callback<> OpensShop(const Component* owner, int page) {
  return {owner->GetNode(), [page] {
            PlayNormalUIBtnSound();
            OpenView("ShopMallView", page);
          }};
}

}  // namespace

// Each counter opens the shop on its own page.
void HudMainComponent::Start() {
  // Buttons are optional: one that the layout left unbound is skipped.
  const auto wire = [](Handle<Button> button, Callback<> action) {
    if (button) SetOnClick(button, std::move(action));
  };
  wire(Diamond, OpensShop(this, kDiamondPage));
  wire(Shop, OpensShop(this, kCoinPage));
  wire(ViBackground, OpensShop(this, kEnergyPage));
  if (!ViBackground) return;
  ViBackgroundPlus = ViBackground->GetNode()->Find<Button>("Plus");
  wire(ViBackgroundPlus, OpensShop(this, kEnergyPage));
  // The node bound by the layout is stilled and given an empty action first, because the field
  // then moves to the child of ViBackground, which gets the real one.
  StopEnergyPulse(addVimultiple);
  wire(GetOrAddComponent<Button>(addVimultiple), {});
  addVimultiple = ViBackground->GetNode()->Find("addVimultiple");
  wire(GetOrAddComponent<Button>(addVimultiple), {GetNode(), [this] { OnMultipleTap(); }});
}

void HudMainComponent::OnEnable() {
  MaxVigor = BuildingDataModule()->GetMaxVigor();
  const auto currencies = Game::DataCurrency();
  // Set ahead of SetEn, which takes it as the previous value: with 40 energy the bars get 40 and
  // 40, not a change from the last time enabled.
  _enValue = currencies->GetCurrencyNum(CurrencyType::Vi);
  if (_enCtl) _enCtl->Init(_enValue, MaxVigor, false);
  if (diamondText)
    diamondText->SetText(std::to_string(currencies->GetCurrencyNum(CurrencyType::Di)));
  if (coinText) coinText->SetText(std::to_string(currencies->GetCurrencyNum(CurrencyType::Co)));
  SetEn(currencies->GetCurrencyNum(CurrencyType::Vi));
  SelfSetActive(EnParticle, false);
  const auto multiples = Injected<UserMultipleDataModuleImpl>();
  // Without the module the multiple counts as closed, and the energy text takes its place alone.
  const bool open = multiples && multiples->IsMultipleOpen();
  SelfSetActive(addVimultiple, open);
  StopEnergyPulse(addVimultiple);
  SelfSetActive(TipCommon, false);
  if (EnText) EnText->SetLocalPosition(open ? kEnTextBesideMultiple : kEnTextAlone);
  ShowEnergyMultiple(addVimultiple, addmultipleText);
  ShowHead();
}

void HudMainComponent::OnDestroy() { Timer::CloseOneTimer(s_cacheTimer2); }

void HudMainComponent::SetEn(int value) {
  const int previous = _enValue;
  _enValue = value;
  // Only the display stops at zero: at -5 the counter shows 0, while _enValue keeps -5.
  const int shown = std::max(value, 0);
  if (_enCtl) _enCtl->SetCount(shown, true, false);
  MoveEnergyBars(_enSlider, _virtualEnSlider, shown, previous, MaxVigor, {});
}

void HudMainComponent::OnMultipleTap() {
  const int multiple = StepEnergyMultiple(addVimultiple, addmultipleText);
  // A second tap within the pulse drops the first timer, which would otherwise cut the new pulse
  // short.
  Timer::CloseOneTimerImmediately(s_cacheTimer2);
  s_cacheTimer2 =
      Timer::OpenOneTimerWithSecond(kEnergyPulseSeconds, {GetNode(), [this](const Payload&) {
                                                            // The timer has run out, so its id is forgotten
                                                            // before a later tap or OnDestroy could close it.
                                                            s_cacheTimer2 = 0;
                                                            StopEnergyPulse(addVimultiple);
                                                          }});
  Game::Event().Dispatch(LocalMessageType::MultipleChangeRefreshBulidingUnLockTag);
  Game::Event().Dispatch(LocalMessageType::MultipleChangeRefreshHud_Main);
  Game::Sdk()->AnalyticsTrigger(AE_AddMultiple{.Multiple = multiple});
}

void HudMainComponent::ShowHead() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  if (!user) return;
  // An icon or frame without a table row leaves the present picture in place.
  if (const auto icon = AccountHeadIcon_event::Get(user->Icon))
    LoadSprite(_headIcon, icon->ImageUrl);
  if (const auto frame = AccountHeadIcon_HeadFrame::Get(user->IconBg)) {
    LoadSprite(_headFrame, frame->Image);
  }
  if (_level) _level->SetText(std::to_string(user->ExpLevel));
}

}  // namespace thornvale
