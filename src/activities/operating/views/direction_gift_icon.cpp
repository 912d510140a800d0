#include "activities/operating/views/direction_gift_icon.h"

#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/game.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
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

}  // namespace

void DirectionGiftIcon::Awake() {
  SetOnClick(GetNode()->Find<Button>("Btn"), {this, &DirectionGiftIcon::OnIconTap});
  SelfSetActive(GetNode()->Find("Btn/Particle"), false);
  if (const auto sign = GetNode()->Find<Button>("SignBtn")) {
    SetOnClick(sign, {this, [] {
                        OpenView(
                            "OperatingCenterView",
                            OperatingCenterViewData{.itemtype = OperatingItemType::ADGiftView,
                                                    .uiData = std::string("AdSignRewardView")});
                      }});
  }
}

void DirectionGiftIcon::OnIconTap() {
  PlayNormalUIBtnSound();
  if (Game::Guide()->HasGoingGuide()) {
    OpenView(kView);
    return;
  }
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kView));
}

// The icon shows while any gift is live, counting down to the end of the last.
void DirectionGiftIcon::Refresh(bool) {
  const Ref<IDirectionGiftImp> gifts = Injected<IDirectionGiftImp>();
  const bool any = gifts && !gifts->DirectionGiftLst().empty();
  if (OnActive) OnActive(GetNode(), any);
  if (!any) return;
  if (const Handle<Node> time = GetNode()->Find("time/Text")) {
    AddTimerComponent(time, gifts->GetShortGiftTimer());
  }
}

void DirectionGiftIcon::PlayParticle() {
  const Handle<Node> button = GetNode()->Find("Btn");
  if (!button || !button->ActiveInTree() || button->ChildCount() == 0) return;
  // Played afresh each time, also when it is still showing from the last time.
  UIUtil::PlayParticleSystem(button->Child(button->ChildCount() - 1));
}

}  // namespace thornvale
