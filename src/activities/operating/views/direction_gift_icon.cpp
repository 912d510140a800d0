/*
 * Runs the directional gifts' entrance icon and the small ad sign-in button that belongs to it.
 * Awake wires the clicks; the public calls then read the injected modules afresh whenever they
 * run. The icon never switches its own node: it reports through OnActive whether gifts exist and
 * leaves the showing to whoever set that callback. The row kept in adSignData is the key of the
 * red-dot callback, so OnDestroy needs it to take the callback off again.
 */
#include "activities/operating/views/direction_gift_icon.h"

#include <algorithm>

#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/zero_refresh_data_module.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/OperatingCenter.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/timer_component.h"
#include "util/ui_util.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kView[] = "DirectionGiftView";
constexpr char kSign[] = "SignBtn";

}  // namespace

void DirectionGiftIcon::Awake() {
  SetOnClick(GetNode()->Find<Button>("Btn"), {this, &DirectionGiftIcon::OnIconTap});
  SelfSetActive(GetNode()->Find("Btn/Particle"), false);
  if (const auto sign = GetNode()->Find<Button>(kSign)) {
    SetOnClick(sign, {this, [] {
                        // uitype keeps its default, OperatingUI; the string travels along as
                        // uiData for the page to read.
                        OpenView(
                            "OperatingCenterView",
                            OperatingCenterViewData{.itemtype = OperatingItemType::ADGiftView,
                                                    .uiData = std::string("AdSignRewardView")});
                      }});
  }
}

void DirectionGiftIcon::OnIconTap() {
  PlayNormalUIBtnSound();
  // During a guide the view opens at once; otherwise it is put into the sequence.
  if (Game::Guide()->HasGoingGuide()) {
    OpenView(kView);
    return;
  }
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kView));
}

// The icon shows while any gift is live, counting down to the end of the last.
void DirectionGiftIcon::Refresh(bool) {
  const Ref<IDirectionGiftImp> gifts = Injected<IDirectionGiftImp>();
  // A module that can't be resolved counts as no gifts, and OnActive hears of that before the
  // early return.
  const bool any = gifts && !gifts->DirectionGiftLst().empty();
  if (OnActive) OnActive(GetNode(), any);
  if (!any) return;
  if (const Handle<Node> time = GetNode()->Find("time/Text")) {
    AddTimerComponent(time, gifts->GetShortGiftTimer());
  }
}

void DirectionGiftIcon::PlayParticle() {
  const Handle<Node> button = GetNode()->Find("Btn");
  // The effect is taken as the button's last child, not by name, so a child placed after it would
  // be played instead.
  if (!button || !button->ActiveInTree() || button->ChildCount() == 0) return;
  // Played afresh each time, also when it is still showing from the last time.
  UIUtil::PlayParticleSystem(button->Child(button->ChildCount() - 1));
}

void DirectionGiftIcon::OnDestroy() {
  if (adSignData) RedManager::Instance().RemoveCallBack(adSignData->RedConst, RedManager::kNoSid);
}

void DirectionGiftIcon::adSignRedRefresh() {
  adSignData = Injected<IOperatingCenterImp>()->GetTableDataSingle(OperatingItemType::AdSignReward);
  if (!adSignData) return;
  RedManager& reds = RedManager::Instance();
  // Taken off before it is set, so repeated calls don't stack callbacks that point at this icon.
  reds.RemoveCallBack(adSignData->RedConst, RedManager::kNoSid);
  reds.SetRedCallBack(adSignData->RedConst,
                      {this,
                       [this](const RedNode& node) {
                         SelfSetActive(GetNode()->Find(std::string(kSign) + "/RedNode"),
                                       node.pointNum > 0);
                       }},
                      RedManager::kNoSid);
}

void DirectionGiftIcon::signOpenCheck() {
  const auto listed = Injected<IOperatingCenterImp>()->AllActivity();
  // The answer is also kept in the public isOpenSign, so others can read it without searching the
  // list again.
  isOpenSign = std::ranges::any_of(
      listed, [](const auto& entry) { return entry.first == OperatingItemType::AdSignReward; });
  SelfSetActive(GetNode()->Find(kSign), isOpenSign);
}

void DirectionGiftIcon::zerotime() {
  // Both labels share one timer id, so they run out together.
  const int timer = Injected<ZeroRefreshDataModule>()->ZeroTimerID();
  for (const char* label : {"SignBtn/SignTimeTxt", "AdgiftBtn/AdGiftTimeTxt"})
    AddTimerComponent(GetNode()->Find(label), timer);
}

}  // namespace thornvale
