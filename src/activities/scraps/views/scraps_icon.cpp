#include "activities/scraps/views/scraps_icon.h"

#include "activities/activity_info.h"
#include "activities/scraps/scraps_data.h"
#include "core/event_system.h"
#include "core/game.h"
#include "protos/activity.h"
#include "protos/scraps_paper.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/view_kit.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

// The current scraps island, as the scraps module reads instance 0.
constexpr int kCurrentScraps = 0;

}  // namespace

// With the open test false, the view it would draw is never drawn: the icon only hides itself.
void ScrapsIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  SetUp();
  SetDisplay(IsOpen());
}

void ScrapsIcon::SetUp() {
  if (_setUp) return;
  _setUp = true;
  _open = BindOpenButton(GetNode(), {this, &ScrapsIcon::OnBtnClick});
}

void ScrapsIcon::SetDisplay(bool value) {
  if (GetNode()->ActiveSelf() == value) return;
  ShowInStrip(GetNode(), value);
}

void ScrapsIcon::BindCountdown() {
  if (const auto info = Injected<IScrapsDataImpl>()->GetActivityInfo(kCurrentScraps, false))
    AddTimerComponent(_open._timeText, info->ActivityData().timerID);
}

void ScrapsIcon::OnBtnClick() {
  if (Game::Guide()->HasGoingGuide()) return;
  PlayNormalUIBtnSound();
  Injected<IScrapsDataImpl>()->OpenView(kCurrentScraps);
}

// The events that would redraw an open icon find it closed and do nothing; these hide it, and
// some bind its countdown again.
void ScrapsIcon::SubscribeEvents(EventSystem& events) {
  using enum LocalMessageType;
  for (const EventId id :
       {EventId(hidenScrapsIcon), EventId(CC_VIEW_ERA_LEVEL_UP), EventId(LimitActivityStateChange),
        EventId(Scraps_SeverGetReward), EventId(protos::GetAllActivity_C::kId),
        EventId(protos::TryGetScrapsPaperData_C::kId),
        EventId(protos::TryGetScrapsPaperReward_C::kId)}) {
    events.subscribeEvent(id, this);
  }
}

void ScrapsIcon::UnSubscribeEvents(EventSystem& events) { events.UnsubscribeAll(this); }

void ScrapsIcon::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  SetDisplay(IsOpen());
  if (event.Is(hidenScrapsIcon) || event.Is(protos::TryGetScrapsPaperData_C::kId) ||
      event.Is(protos::TryGetScrapsPaperReward_C::kId))
    return;
  BindCountdown();
}

}  // namespace thornvale
