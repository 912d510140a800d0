#include "modes/fishing/views/fishing_view.h"

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "hud/views/hud_layer_parts.h"
#include "instances/instance_data_module.h"
#include "modes/fishing/fishing_data_module.h"
#include "modes/fishing/views/fishing_item_slider_view.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/fishing.h"
#include "protos/scura.h"
#include "protos/story.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Fishing.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/drops/drop_setting.h"
#include "ui/common/tip.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kViewKey[] = "FishingView";
constexpr char kResultView[] = "FishingResultTenView";
constexpr char kAtlasView[] = "FishingAtlasView";
constexpr char kRankingView[] = "RankingActivityView";
constexpr char kInstanceEntryView[] = "InstanceEntryView";
constexpr float kNetSeconds = 1.6f;
constexpr float kNetSoundDelay = 1;
constexpr float kHandDelay = 0.2f;
constexpr float kHandSeconds = 3.3f;
constexpr char kFishingGuide[] = "fishing";
constexpr char kFreeNetKey[] = "SaveGetedNet";

Ref<ILimitTimeActivityImp> Activities() { return Injected<ILimitTimeActivityImp>(); }
bool FishingRuns() { return Activities()->IsFishingActivityStarting(); }
int Nets() { return Game::DataItem()->getItemNumById(IFishingDataModule::kNetItemId); }

}  // namespace

void FishingView::InitUI() {
  OnClick("FishNetBtn", {this, &FishingView::OnAddNetClick});
  const auto drag = Find("FishNetBtn")->GetOrAdd<ButtonEventTrigger>();
  drag->onBeginDrag = {this, &FishingView::OnNetDragBegin};
  drag->onDrag = {this, &FishingView::OnNetDrag};
  drag->onEndDrag = {this, &FishingView::OnNetDragEnd};
  OnClick("CollectBtn", {this, [this] { StartRoutine(OnAtlasClick()); }});
  OnClick("RankingImage", {this, &FishingView::OnRankingImageClick});
  OnClick("CloseBtn", {this, &FishingView::OnCloseClick});
  OnClick("TipBtn", {this, [this] { SelfSetActive(Find("fishingTipView"), true); }});
  OnClick("tipCloseButton", {this, &FishingView::OnTipCloseClick});
  for (const char* unstarted : {"paoGanBtn", "switchBtn", "ToolBtn", "laGanBtn", "Hand"}) {
    SelfSetActive(Find(unstarted), false);
  }
}

// A net that was in flight when the view last closed never finishes there, so each opening
// starts free of it.
void FishingView::onOpen(const Payload&) {
  isNet = false;
  isRepeat = false;
  SelfSetActive(Find("yuWangSpine"), false);
  SelfSetActive(Find("dragImg"), false);
  SetNet();
  SetPoint(Injected<IFishingDataModule>()->GetCurrentGroupID());
  SelfSetActive(Find("atlasRedTip"), false);
  SelfSetActive(Find("pointRedTip"), false);
  protos::FishAtlas_C atlas;
  atlas.sendType = 0;
  NetManager::Post(atlas);
  SelfSetActive(Find("RankingImage"), FishingRuns() && IsViewBuilt(kRankingView));
  if (const auto info = Activities()->GetActivityInfo(ActivityType::FiShingReward, 0);
      info && info->GetActivityState() == ActivityState::Starting) {
    AddTimerComponent(Find("TimerTex"),
                      Activities()->ActivityTimeID(ActivityType::FiShingReward, 0));
  }
  ShowFirstTimeTip();
  using enum LocalMessageType;
  BindEvent(Fish_UpdateAtlasTip, {this, [this](const EventObject& event) {
                                    SelfSetActive(Find("atlasRedTip"),
                                                  event.m_eventData.GetOr<bool>(false));
                                  }});
  BindEvent(Fish_UpdatePointTip, {this, [this](const EventObject& event) {
                                    SelfSetActive(Find("pointRedTip"),
                                                  event.m_eventData.GetOr<bool>(false));
                                  }});
  BindEvent(EVENT_GUIDE_GROUP_OVER,
            {this, [this](const EventObject& event) {
               if (event.m_eventData.GetOr<std::string>("") == kFishingGuide)
                 StartRoutine(TakeFreeNet());
             }});
  BindEvent(ITEM_CHANGED, {this, [this] {
                             if (!isNet) SetNet();
                           }});
  UpdateProgressReward();
  for (const EventId refresh :
       {EventId(RefreshChampionRank), EventId(RefreshChampionGroup), EventId(RefreshChampionMyRank),
        EventId(RefreshChampionTurnTableMyRank), EventId(protos::FinishTask_C::kId)}) {
    BindEvent(refresh, {this, [this] { UpdateProgressReward(); }});
  }
}

void FishingView::UpdateProgressReward() {
  if (const auto bar = Find<FishingItemSliderView>("ProgressRoot"))
    bar->UpdateProgressReward(false);
}

void FishingView::onClose() {
  HideHand();
  Find<Image>("BG")->sprite = nullptr;
  BasePopup::onClose();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

// Once for each player and batch of the activity.
void FishingView::ShowFirstTimeTip() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  const auto info = Activities()->GetActivityInfo(ActivityType::FiShingReward, 0);
  const std::string key =
      (user ? std::to_string(user->Uid) : std::string()) +
      std::to_string(info && info->activityDataInfo ? info->activityDataInfo->icon : 0);
  SelfSetActive(Find("fishingTipView"), false);
  if (Game::Storage()->UserLoad<int>(key, 0) > 0) return;
  isShowHand = true;
  SelfSetActive(Find("fishingTipView"), true);
  Game::Storage()->UserSave(key, 1);
}

bool FishingView::TipShown() const {
  const auto tip = Find("fishingTipView");
  return tip && tip->ActiveSelf();
}

void FishingView::SetPoint(int spotId) {
  const auto spot = Fishing_FishSpot::Get(spotId);
  if (spot) LoadSprite(Find<Image>("BG"), spot->BgPath);
}

void FishingView::SetNet() {
  const int nets = Nets();
  SelfSetActive(Find("netPill"), nets > 0);
  SetContent(Find<Text>("netCount"), Format("x{0}", nets));
  SelfSetActive(Find("addNetBtn"), nets == 0);
}

void FishingView::OnAddNetClick() {
  HideHand();
  if (isNet || TipShown()) return;
  if (Injected<IEnterGamePopupImpl>()->IsPopped()) return CloseView(kViewKey);
  if (!FishingRuns()) return Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  PlayNormalUIBtnSound();
  if (Nets() < 1) return OnNoNet();
  SetContent(Find<Text>("netCount"), Format("x{0}", Nets() - 1));
  isNet = true;
  StartRoutine(ThrowNet());
}

// Without a net, to where nets come from: energy is spent on the islands.
void FishingView::OnNoNet() {
  const Injected<IInstanceDataModule> instances;
  if (instances->ExistMajorCity() && IsViewBuilt(kInstanceEntryView)) {
    OpenView(kInstanceEntryView, instances->InstanceId());
  } else {
    Skip::Helper()->SkipWithConsumeVi();
  }
  CloseView(kViewKey);
}

// A refusal leaves the net in hand and its count as it is.
Task<> FishingView::ThrowNet() {
  protos::FishNet_C request;
  request.groupId = Injected<IFishingDataModule>()->GetCurrentGroupID();
  const auto reply = co_await NetManager::Ask(request);
  if (!reply) {
    isNet = false;
    SetNet();
    co_return;
  }
  co_await NetAnimation(reply.reply);
}

Task<> FishingView::NetAnimation(Ref<protos::FishNet_S> reply) {
  const Handle<Node> net = Find("yuWangSpine");
  SelfSetActive(net, true);
  if (net) {
    net->SetLocalScale(0.2f);
    TweenScale(net, 1.0f, kNetSeconds / 2);
  }
  co_await Delay(kNetSoundDelay);
  PlayUISound("2001");
  co_await Delay(kNetSeconds - kNetSoundDelay);
  SelfSetActive(net, false);
  isNet = false;
  OpenView(kResultView, reply->fishInfo);
  SetNet();
}

void FishingView::MoveDragImage(Vec2 screenPoint) {
  if (const auto image = Find("dragImg")) {
    image->SetPosition(UIUtil::ScreenPos2WorldPos(screenPoint, Game::UI()->GetCanvas()));
  }
}

void FishingView::OnNetDragBegin(PointerEvent& event) {
  if (!isNet && Nets() > 0) {
    if (FishingRuns()) {
      SelfSetActive(Find("dragImg"), true);
      MoveDragImage(event.position);
      isNet = true;
      isRepeat = false;
      return;
    }
    Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  }
  isRepeat = true;
}

void FishingView::OnNetDrag(PointerEvent& event) {
  if (!isRepeat) MoveDragImage(event.position);
}

// Let go over the water, the net goes; short of it, nothing is spent.
void FishingView::OnNetDragEnd(PointerEvent& event) {
  if (isRepeat) return;
  SelfSetActive(Find("dragImg"), false);
  if (event.position.y > kDragThrowHeight) {
    StartRoutine(ThrowNet());
  } else {
    isNet = false;
  }
}

Task<> FishingView::OnAtlasClick() {
  HideHand();
  if (isNet || TipShown()) co_return;
  PlayNormalUIBtnSound();
  SelfSetActive(Find("atlasRedTip"), false);
  protos::FishAtlas_C request;
  request.sendType = 1;
  const auto reply = co_await NetManager::Ask(request);
  if (reply) OpenView(kAtlasView, reply->fishHandbook);
}

void FishingView::OnRankingImageClick() {
  HideHand();
  if (TipShown()) return;
  CloseView(kViewKey);
  const ActivityType type = Activities()->IsActivityTypeStarting(ActivityType::AnglingChampion)
                                ? ActivityType::AnglingChampion
                            : Activities()->IsActivityTypeStarting(ActivityType::SeafoodDay)
                                ? ActivityType::SeafoodDay
                                : ActivityType::FiShingReward;
  if (Activities()->IsActivityTypeStarting(type)) OpenView(kRankingView, type);
}

void FishingView::OnCloseClick() { CloseView(kViewKey); }

void FishingView::OnTipCloseClick() {
  SelfSetActive(Find("fishingTipView"), false);
  StartRoutine(PlayArrow());
}

Task<> FishingView::PlayArrow() {
  if (!std::exchange(isShowHand, false)) co_return;
  co_await Delay(kHandDelay);
  SelfSetActive(Find("Hand"), true);
  co_await Delay(kHandSeconds);
  HideHand();
}

// The server grants the first net once, when it first hears the record; the client only asks.
Task<> FishingView::TakeFreeNet() {
  const auto fishing = Injected<IFishingDataModule>();
  if (fishing->IsGetNet()) co_return;
  protos::SaveRecordData_C request;
  request.recordData = MakeRef<protos::RecordData>();
  request.recordData->dataKey = request.recordData->dataValue = kFreeNetKey;
  if (!co_await NetManager::Ask(request)) co_return;
  fishing->MarkNetGot();
  const Vec2 from(Find("FishNetBtn")->Position());
  co_await DropHelper::Drop(DropSetting(IFishingDataModule::kNetItemId, 1).From(from));
  SetNet();
}

void FishingView::HideHand() { SelfSetActive(Find("Hand"), false); }

}  // namespace thornvale
