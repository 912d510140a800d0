#include "activities/online_reward/views/online_reward_icon.h"

#include "activities/online_reward/online_reward_data_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/canvas.h"
#include "net/net_response_package.h"
#include "protos/online_reward.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr char kReadyText[] = "10030";

}  // namespace

void OnlineRewardIcon::FindParts() {
  const Handle<Node> node = GetNode();
  icon = node->FindDeep<Image>("icon");
  count = node->FindDeep<Text>("count");
  progress = node->FindDeep<Image>("progress");
  timerComponent = node->FindDeep<Text>("timerComponent");
  mainBtn = node->FindDeep<Button>("mainBtn");
  animator = node->FindDeep("animator");
}

bool OnlineRewardIcon::IsOpen() const { return OnlineRewardImp->IsOpen(); }

void OnlineRewardIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  FindParts();
  mainBtn->onClick.Clear();
  mainBtn->onClick.Add({this, &OnlineRewardIcon::OnOnlineRewardBtnClick});
  SetOnlineRewardTime();
  SetOnlineRewardInfo();
  if (GetNode()->ActiveInTree()) StartCounting();
}

void OnlineRewardIcon::Dispose() {
  _counting = false;
  ActivityIconBaseView::Dispose();
}

void OnlineRewardIcon::SubscribeEvents(EventSystem& events) {
  for (const EventId id :
       {EventId(LocalMessageType::RefreshOnlineTime), EventId(protos::GetOnlineRewardInfo_C::kId),
        EventId(protos::GetOnlineReward_C::kId)}) {
    events.subscribeEvent(id, this);
  }
}

void OnlineRewardIcon::UnSubscribeEvents(EventSystem& events) { events.UnsubscribeAll(this); }

void OnlineRewardIcon::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::RefreshOnlineTime)) {
    if (mainBtn && !mainBtn->GetNode()->ActiveSelf()) {
      SelfSetActive(mainBtn->GetNode(), true);
      StartCounting();
    }
    return;
  }
  SetOnlineRewardInfo();
  if (event.Is(protos::GetOnlineReward_C::kId)) AfterClaim(event);
}

// A claim's answer puts the next step's reward on the button, which was ready already when the
// player stayed away long: the quick second click of a double click was meant for the reward just
// claimed, and claims none that the button has not shown.
void OnlineRewardIcon::AfterClaim(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  if (!event.Data<NetResponsePackage>().GetData<protos::GetOnlineReward_S>()) return;
  if (OnlineRewardImp->IsOpen()) PointerDispatcher::Current().NoteRepurposed(mainBtn->GetNode());
}

void OnlineRewardIcon::ShowWait() {
  const bool ready = OnlineRewardImp->CurProgress() == 1;
  SelfSetActive(animator, ready);
  if (ready) {
    timerComponent->SetText(Game::Localize(kReadyText));
  } else {
    timerComponent->SetText(ToTimeShowForSecond(OnlineRewardImp->OnLineTime()));
  }
}

void OnlineRewardIcon::SetOnlineRewardTime() {
  if (!OnlineRewardImp->IsOpen()) {
    SelfSetActive(mainBtn->GetNode(), false);
    return;
  }
  ShowWait();
  if (progress) progress->SetFillAmount(OnlineRewardImp->CurProgress());
  SelfSetActive(mainBtn->GetNode(), true);
}

void OnlineRewardIcon::SetOnlineRewardInfo() {
  const bool open = OnlineRewardImp->IsOpen();
  if (open) {
    const AssetsEntry reward = CovertToAssets(OnlineRewardImp->Reward());
    if (reward.type == AssetsType::Currency || reward.type == AssetsType::Item) {
      LoadSprite(icon, reward.type, reward.id);
      if (count) count->SetText(std::to_string(reward.count));
    }
    ShowWait();
  }
  if (!open) TakeAway();
  SelfSetActive(mainBtn->GetNode(), open);
}

// The last step's answer takes the icon away by itself: a click that follows the one that claimed
// it was meant for it, and reaches nothing on the clouds behind.
void OnlineRewardIcon::TakeAway() {
  if (mainBtn->GetNode()->ActiveInTree())
    PointerDispatcher::Current().NoteGoneFromUnder(ScreenRect(mainBtn->GetNode()));
}

// The count goes on only while the icon lives; a second start adds no second count.
void OnlineRewardIcon::StartCounting() {
  if (std::exchange(_counting, true)) return;
  StartRoutine(CountSeconds());
}

Task<> OnlineRewardIcon::CountSeconds() {
  while (_counting) {
    co_await Delay(1);
    if (!_counting || !OnlineRewardImp->IsStartTime()) break;
    OnlineRewardImp->SetOnlineTime();
    SetOnlineRewardTime();
  }
  _counting = false;
}

void OnlineRewardIcon::OnOnlineRewardBtnClick() {
  if (Game::Guide()->HasGoingGuide()) return;
  PlayNormalUIBtnSound();
  OnlineRewardImp->ReqGetOnlineReward();
}

}  // namespace thornvale
