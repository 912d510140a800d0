/*
 * Runs the fishing screen around the rod's round: it opens and closes the cove, throws nets, hands
 * out the first net and leads on to the atlas, ranking, tackle and spot views. A net goes from a
 * tap or a drag to ThrowNet, which asks the server, and on through NetAnimation to the ten-fish
 * result; isNet stays raised all that way and refuses a second net or a cast. The reward for that
 * net may arrive earlier, so OnChampionStanding stores it until CloseFishingTenView lets
 * ShowHeldReward open it. onOpen enters Idle and onClose enters None, and the rod's round checks
 * these states before it acts on late events.
 */
#include "modes/fishing/views/fishing_view.h"

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "instances/instance_data_module.h"
#include "modes/fishing/fishing_data_module.h"
#include "modes/fishing/views/fishing_item_slider_view.h"
#include "modes/fishing/views/fishing_qte.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/fishing.h"
#include "protos/scura.h"
#include "protos/story.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Fishing.h"
#include "tables/Item.h"
#include "ui/built_views.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/inner_panel.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kViewKey[] = "FishingView";
constexpr char kResultView[] = "FishingResultTenView";
constexpr char kAtlasView[] = "FishingAtlasView";
constexpr char kRankingView[] = "RankingActivityView";
constexpr char kInstanceEntryView[] = "InstanceEntryView";
constexpr char kSettingView[] = "FishingSettingView";
constexpr char kSwitchView[] = "FishingSwitchView";
// The net's timing: it grows to full size in 0.8 s, half of kNetSeconds, the sound comes at 1 s,
// and the remaining 0.6 s pass before the result opens. The sound delay must stay below
// kNetSeconds, since NetAnimation waits for the difference.
constexpr float kNetSeconds = 1.6f;
constexpr float kNetSoundDelay = 1;
constexpr char kHandClip[] = "YinDao_xiaoshou_clickCenter";
// The cove behind the views over it: its picture blurred, or a veil where it has none.
constexpr int kVagueRadius = 6;
constexpr Color kVagueVeil = Color::FromBytes(40, 60, 80, 120);
constexpr char kFishingGuide[] = "fishing";
constexpr char kFreeNetKey[] = "SaveGetedNet";
constexpr char kFreeNetReward[] = "1_43021604_1";
constexpr float kSwitchFadeIn = 0.3f;
constexpr float kSwitchFadeOut = 0.5f;
constexpr float kSwitchHold = 1;
constexpr int kPurpleBait = 4;
constexpr int kGoldBait = 5;

Ref<ILimitTimeActivityImp> Activities() { return Injected<ILimitTimeActivityImp>(); }

bool FishingRuns() { return Activities()->IsFishingActivityStarting(); }

int Nets() { return Game::DataItem()->getItemNumById(IFishingDataModule::kNetItemId); }

Ref<IFishingDataModule> Fishing() { return Injected<IFishingDataModule>(); }

}  // namespace

void FishingView::InitUI() {
  OnClick("FishNetBtn", {this, &FishingView::OnAddNetClick});
  const auto drag = Find("FishNetBtn")->GetOrAdd<ButtonEventTrigger>();
  drag->onBeginDrag = {this, &FishingView::OnNetDragBegin};
  drag->onDrag = {this, &FishingView::OnNetDrag};
  drag->onEndDrag = {this, &FishingView::OnNetDragEnd};
  // This handler waits for a server reply, as do those of paoGanBtn and switchBtn, so the click
  // starts it as a routine instead of calling it directly.
  OnClick("CollectBtn", {this, [this] { StartRoutine(OnAtlasClick()); }});
  OnClick("RankingImage", {this, &FishingView::OnRankingImageClick});
  OnClick("CloseBtn", {this, &FishingView::OnCloseClick});
  OnClick("TipBtn", {this, &FishingView::OnTipBtnClick});
  OnClick("tipCloseButton", {this, &FishingView::OnTipCloseClick});
  OnClick("paoGanBtn", {this, [this] { StartRoutine(OnPaoGanClick()); }});
  OnClick("laGanBtn", {this, &FishingView::OnLaGanClick});
  OnClick("ToolBtn", {this, &FishingView::OnToolClick});
  OnClick("switchBtn", {this, [this] { StartRoutine(OnSwitchClick()); }});
  if (const auto shadow = Find("yuShadowSpine")->Get<Skeleton>())
    shadow->onComplete.Set({this, &FishingView::FIshShadowAnimationState_Complete});
  _hand.Bind(Find("Hand"), kHandClip);
  CalibrationScreen(Find("LeftRoot"));
  CalibrationScreen(Find("RightRoot"));
  Find("RightRoot")->SetLocalPosition(Vec3(0));
  CalibrationScreen(Find("LeftTopRoot"));
}

// A net that was in flight when the view last closed never finishes there, so each opening
// starts free of it.
void FishingView::onOpen(const Payload&) {
  _vagues = 0;
  SelfSetActive(Find("GaussianVague"), false);
  isNet = false;
  isRepeat = false;
  isCasting = false;
  // The rod outlives a closing, so it is only built when there is none. This happens while the
  // state is still None; the change to Idle on the next line then starts the rod's resting
  // animation and resets the buttons. That change takes effect only because onClose left None
  // behind, for SetCurrentState ignores the state it already has.
  if (!rodAnimation) SetRod();
  SetCurrentState(FishingState::Idle);
  SelfSetActive(Find("yuWangSpine"), false);
  SelfSetActive(Find("dragImg"), false);
  SetNet();
  SetPoint(Injected<IFishingDataModule>()->GetCurrentGroupID());
  // Both red tips start hidden and are lit only by the events bound in BindEvents.
  SelfSetActive(Find("atlasRedTip"), false);
  SelfSetActive(Find("pointRedTip"), false);
  protos::FishAtlas_C atlas;
  atlas.sendType = 0;
  NetManager::Post(atlas);
  SelfSetActive(Find("RankingImage"), FishingRuns() && HasFishingRanking());
  if (const auto info = Activities()->GetActivityInfo(ActivityType::FiShingReward, 0);
      info && info->GetActivityState() == ActivityState::Starting) {
    AddTimerComponent(Find("TimerTex"),
                      Activities()->ActivityTimeID(ActivityType::FiShingReward, 0));
  }
  ShowFirstTimeTip();
  BindEvents();
}

void FishingView::BindEvents() {
  using enum LocalMessageType;
  BindEvent(Fish_UpdateAtlasTip, {this, [this](const EventObject& event) {
                                    SelfSetActive(Find("atlasRedTip"),
                                                  event.m_eventData.GetOr<bool>(false));
                                  }});
  BindEvent(Fish_OpenGaussianVague, {this, &FishingView::OpenGaussianVague});
  BindEvent(Fish_CloseGaussianVague, {this, &FishingView::CloseGaussianVague});
  // An event without a bool counts as false and hides the tip.
  BindEvent(Fish_UpdatePointTip, {this, [this](const EventObject& event) {
                                    SelfSetActive(Find("pointRedTip"),
                                                  event.m_eventData.GetOr<bool>(false));
                                  }});
  for (const EventId guide : {EventId(EVENT_GUIDE_GROUP_OVER), EventId(Guide_T2C_StartFishing),
                              EventId(Guide_T2C_PanGanBtnClick), EventId(Guide_T2C_ShowQTE),
                              EventId(Guide_T2C_EndFishing)}) {
    BindEvent(guide, {this, &FishingView::GuideEventHandle});
  }
  BindEvent(Fish_UseBait, {this, &FishingView::SetNoneBait});
  // A change of rod is taken up only in Idle. SetRod replaces the skeleton whose finished
  // animations move the round on, so doing it after a cast would leave the round waiting for a
  // completion that no longer comes.
  BindEvent(Fish_UseRod, {this, [this] {
                            if (currentState == FishingState::Idle) SetRod();
                          }});
  BindEvent(Fish_SwitchFishPoint, {this, [this](const EventObject& event) {
                                     OnSwitchFishPoint(event.m_eventData.GetOr<int>(0));
                                   }});
  // While a net is in flight the label already shows one net fewer, so item changes must not
  // redraw it. NetAnimationState_Complete, or a refusal in ThrowNet, redraws it once isNet is
  // down.
  BindEvent(ITEM_CHANGED, {this, [this] {
                             if (!isNet) SetNet();
                           }});
  UpdateProgressReward();
  for (const EventId refresh :
       {EventId(RefreshChampionRank), EventId(RefreshChampionGroup), EventId(RefreshChampionMyRank),
        EventId(protos::FinishTask_C::kId)}) {
    BindEvent(refresh, {this, [this] { UpdateProgressReward(); }});
  }
  BindEvent(RefreshChampionTurnTableMyRank, {this, &FishingView::OnChampionStanding});
  BindEvent(CloseFishingTenView, {this, &FishingView::ShowHeldReward});
}

void FishingView::UpdateProgressReward() {
  if (const auto bar = Find<FishingItemSliderView>("ProgressRoot"))
    bar->UpdateProgressReward(false);
}

void FishingView::onClose() {
  hidHaneFun();
  // This must come before the state is set to None: End is the only sign that a decided bite has
  // not yet been reported. Once the state is None, a pull animation that finishes late is ignored,
  // so the result is not sent twice.
  if (currentState == FishingState::End) EndBiteUnseen();
  SetCurrentState(FishingState::None);
  StopWaiting();
  if (const auto ring = Find<FishingQTE>("QTE/Ring")) ring->Stop();
  if (const auto bar = Find<FishingScore>("QTE/Score")) bar->Stop();
  // Lets go of the spot's picture; the next onOpen loads it again through SetPoint.
  Find<Image>("BG")->sprite = nullptr;
  BasePopup::onClose();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

// Once for each player and batch of the activity.
void FishingView::ShowFirstTimeTip() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  const auto info = Activities()->GetActivityInfo(ActivityType::FiShingReward, 0);
  // The key joins the player's id and the activity's icon number, so player 1001 with icon 7 gets
  // "10017". A new icon number therefore shows the help again. A missing player adds nothing to
  // the key, and missing activity data adds 0.
  const std::string key =
      (user ? std::to_string(user->Uid) : std::string()) +
      std::to_string(info && info->activityDataInfo ? info->activityDataInfo->icon : 0);
  SelfSetActive(Find("fishingTipView"), false);
  if (Game::Storage()->UserLoad<int>(key, 0) > 0) return;
  // Arms the hand for PlayArrow, which runs when the help closes. The record is saved as soon as
  // the help appears, so leaving without closing it still counts as seen.
  isShowHand = true;
  SelfSetActive(Find("fishingTipView"), true);
  Game::Storage()->UserSave(key, 1);
}

bool FishingView::TipShown() const { return IsShown(Find("fishingTipView")); }

void FishingView::SetPoint(int spotId) {
  const auto spot = Fishing_FishSpot::Get(spotId);
  // An unknown spot leaves the present picture in place.
  if (spot) LoadSprite(Find<Image>("BG"), spot->BgPath);
}

void FishingView::SetNet() {
  const int nets = Nets();
  SelfSetActive(Find("netPill"), nets > 0);
  SetContent(Find<Text>("netCount"), Format("x{0}", nets));
  SelfSetActive(Find("addNetBtn"), nets == 0);
  // The hint asks for a tap on the net, which only a net left can answer.
  SelfSetActive(Find("netHint"), nets > 0);
}

void FishingView::OnAddNetClick() {
  hidHaneFun();
  if (isNet || TipShown()) return;
  // While the entry popups are running, a tap on the net only closes the cove; onClose then calls
  // PopupNext to go on with them.
  if (Injected<IEnterGamePopupImpl>()->IsPopped()) return CloseView(kViewKey);
  if (!FishingRuns()) return Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  PlayNormalUIBtnSound();
  if (Nets() < 1) return OnNoNet();
  // Shows the net as spent before the server has answered: with 3 held, the label reads x2 at
  // once. If the server refuses, ThrowNet calls SetNet, which brings back the real count.
  SetContent(Find<Text>("netCount"), Format("x{0}", Nets() - 1));
  // Raised before the routine starts, so a second tap during the request is refused at the top of
  // this method.
  isNet = true;
  StartRoutine(ThrowNet());
}

// Without a net, to where nets come from: energy is spent on the islands.
void FishingView::OnNoNet() {
  const Injected<IInstanceDataModule> instances;
  // The island entry is used only when there is a major city and that view is built; otherwise the
  // skip helper picks the way. The cove closes in both cases.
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
  // Callers raise isNet before they come here. This routine lowers it only on a refusal; on
  // success it stays up until NetAnimationState_Complete.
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
  // Kept in a field because NetAnimationState_Complete takes no argument and opens the result from
  // it.
  currentNet = reply;
  const Handle<Node> net = Find("yuWangSpine");
  SelfSetActive(net, true);
  if (net) {
    net->SetLocalScale(0.2f);
    TweenScale(net, 1.0f, kNetSeconds / 2);
  }
  co_await Delay(kNetSoundDelay);
  PlayUISound("2001");
  co_await Delay(kNetSeconds - kNetSoundDelay);
  NetAnimationState_Complete();
}

void FishingView::NetAnimationState_Complete() {
  SelfSetActive(Find("yuWangSpine"), false);
  // isNet has to come down here, or no further net, cast or atlas could be opened until the cove
  // is opened anew. SetNet then reads the true count, since item changes were ignored during the
  // flight.
  isNet = false;
  if (currentNet) OpenView(kResultView, currentNet->fishInfo);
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
      // Raised from the first movement, before anything is sent, so that neither a tap nor a cast
      // can begin while the net is being dragged. OnNetDragEnd lowers it again if the net is not
      // thrown.
      isNet = true;
      isRepeat = false;
      return;
    }
    Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  }
  // Reached when a net is already out, none is left or the activity is not running. The drag still
  // delivers its move and end events, and this flag makes both do nothing; without it the end
  // would start a throw or lower the isNet of a net in flight.
  isRepeat = true;
}

void FishingView::OnNetDrag(PointerEvent& event) {
  if (!isRepeat) MoveDragImage(event.position);
}

// Let go over the water, the net goes; short of it, nothing is spent.
void FishingView::OnNetDragEnd(PointerEvent& event) {
  if (isRepeat) return;
  SelfSetActive(Find("dragImg"), false);
  // The height is compared in screen coordinates and must be exceeded: letting go at 301 throws,
  // at 300 it does not. On a throw isNet stays up for ThrowNet to settle.
  if (event.position.y > kDragThrowHeight) {
    StartRoutine(ThrowNet());
  } else {
    isNet = false;
  }
}

Task<> FishingView::OnAtlasClick() {
  hidHaneFun();
  if (isNet || TipShown()) co_return;
  PlayNormalUIBtnSound();
  SelfSetActive(Find("atlasRedTip"), false);
  protos::FishAtlas_C request;
  request.sendType = 1;
  const auto reply = co_await NetManager::Ask(request);
  // The atlas opens with the handbook from this reply; without a reply nothing opens.
  if (reply) OpenView(kAtlasView, reply->fishHandbook);
}

// The ranking button leads to the fishing day of the ranking season; with none in the season it
// would only close the cove.
bool FishingView::HasFishingRanking() const {
  return IsViewBuilt(kRankingView) &&
         Injected<IRankingCenterModule>()->GetFishingActivityType() != ActivityType::Unknow;
}

void FishingView::OnRankingImageClick() {
  hidHaneFun();
  if (TipShown()) return;
  CloseView(kViewKey);
  // The type is asked for again rather than kept from the opening, since the button's visibility
  // was settled only then.
  const ActivityType type = Injected<IRankingCenterModule>()->GetFishingActivityType();
  if (type != ActivityType::Unknow) OpenView(kRankingView, type);
}

void FishingView::OnCloseClick() { CloseView(kViewKey); }

void FishingView::OnEscape() {
  // Goes through the button's handler instead of just hiding the help, so the first net and the
  // pointing hand follow here too.
  if (TipShown()) return OnTipCloseClick();
  BasePopup::OnEscape();
}

void FishingView::OnTipBtnClick() { SelfSetActive(Find("fishingTipView"), true); }

// No guide of fishing runs in this game to hand out the first net at its end, so a player who
// comes without a net is given it as the help closes: else fishing could not be started at all.
void FishingView::OnTipCloseClick() {
  SelfSetActive(Find("fishingTipView"), false);
  if (Nets() == 0 && !Fishing()->IsGetNet()) {
    StartRoutine(TakeFreeNet());
    // The hand is left to DropFreeNet on this path, so it points at the net only after the net has
    // dropped in.
    return;
  }
  PlayArrow();
}

// The hand points at the net a moment after the first visit's help closes.
void FishingView::PlayArrow() {
  // Reading the flag also clears it, so the hand shows once per first visit; help opened later
  // with the button closes without it.
  if (!std::exchange(isShowHand, false)) return;
  _hand.Arm();
  _hand.Play();
}

// The server grants the first net once, when it first hears the record; the client only asks, and
// shows the net before it drops into the button.
Task<> FishingView::TakeFreeNet() {
  const auto fishing = Injected<IFishingDataModule>();
  // Checked again because the guide's end calls this directly, without the test in
  // OnTipCloseClick.
  if (fishing->IsGetNet()) co_return;
  protos::SaveRecordData_C request;
  request.recordData = MakeRef<protos::RecordData>();
  request.recordData->dataKey = request.recordData->dataValue = kFreeNetKey;
  if (!co_await NetManager::Ask(request)) co_return;
  // Marked only after the server has accepted, so a failed request can be repeated the next time
  // the help closes. The drop is passed to the reward view as its callback.
  fishing->MarkNetGot();
  OpenView("RewardView", RewardModule(CovertToAssets(kFreeNetReward),
                                      {this, [this] { StartRoutine(DropFreeNet()); }}, false));
}

Task<> FishingView::DropFreeNet() {
  const Vec2 from(Find("FishNetBtn")->Position());
  co_await DropHelper::Drop(DropSetting(IFishingDataModule::kNetItemId, 1).From(from));
  SetNet();
  PlayArrow();
}

// The views over the cove may open one from another, so the blur stays until the last has closed.
void FishingView::OpenGaussianVague() {
  // Only the first opening builds the blur. If a second view opens from the first, the count goes
  // from 1 to 2 and the picture stays; closing one brings it back to 1, and only the step to 0
  // hides it.
  if (_vagues++ > 0) return;
  const Handle<Image> vague = Find<Image>("GaussianVague");
  const Handle<Image> cove = Find<Image>("BG");
  const bool pictured = cove && cove->sprite && cove->sprite->texture;
  vague->sprite =
      pictured ? MakeRef<Sprite>(cove->sprite->texture->Blurred(kVagueRadius)) : nullptr;
  vague->color = pictured ? Color(1, 1, 1, 1) : kVagueVeil;
  // Moved behind its siblings in the order so that it is drawn over the rest of the cove.
  vague->GetNode()->SetAsLastSibling();
  SelfSetActive(vague->GetNode(), true);
}

void FishingView::CloseGaussianVague() {
  // A close without an opening is ignored. If the count fell to -1, the next opening would only
  // raise it to 0, and its close would then stop here with the blur still shown.
  if (_vagues == 0 || --_vagues > 0) return;
  const Handle<Image> vague = Find<Image>("GaussianVague");
  vague->sprite = nullptr;
  SelfSetActive(vague->GetNode(), false);
}

void FishingView::hidHaneFun() { _hand.Hide(); }

// The glow of a rare bait; a bait that has run out gives way to the default one.
void FishingView::SetNoneBait() {
  // Both glows go out first, so each early return below leaves the rod without one.
  SelfSetActive(Find("baitEffect_z"), false);
  SelfSetActive(Find("baitEffect_h"), false);
  const int bait = Fishing()->GetCurrentUseBaitID();
  if (bait == 0) return;
  if (Game::DataItem()->getItemNumById(bait) < 1) {
    Fishing()->SwitchUsingBait(0);
    return;
  }
  const auto item = Item_items::Get(bait);
  const int quality = item ? item->quality : 0;
  // Quality 4 lights baitEffect_z and quality 5 lights baitEffect_h; a bait of another quality, or
  // one missing from the table, lights neither.
  SelfSetActive(Find("baitEffect_z"), quality == kPurpleBait);
  SelfSetActive(Find("baitEffect_h"), quality == kGoldBait);
}

void FishingView::OnSwitchFishPoint(int spotId) { StartRoutine(SwitchPoint(spotId)); }

Task<> FishingView::SwitchPoint(int spotId) {
  const auto veil = Find<CanvasGroup>("SwitchTween");
  // Without the veil the picture is changed at once.
  if (!veil) co_return SetPoint(spotId);
  veil->alpha = 0;
  SelfSetActive(veil->GetNode(), true);
  co_await TweenFade(veil, 1, kSwitchFadeIn)->Finished();
  // The picture is swapped while the veil is fully opaque, so the change is not seen. The whole
  // passage takes 0.3 s in, 1 s held and 0.5 s out, 1.8 s together.
  SetPoint(spotId);
  co_await TweenFade(veil, 0, kSwitchFadeOut)->SetDelay(kSwitchHold)->Finished();
  SelfSetActive(veil->GetNode(), false);
}

void FishingView::OnToolClick() {
  hidHaneFun();
  if (isNet) return;
  OpenView(kSettingView);
  PlayNormalUIBtnSound();
}

Task<> FishingView::OnSwitchClick() {
  hidHaneFun();
  if (isNet) co_return;
  PlayNormalUIBtnSound();
  protos::FishAtlas_C request;
  request.sendType = 0;
  const auto reply = co_await NetManager::Ask(request);
  if (reply) OpenView(kSwitchView, reply->fishHandbook);
}

void FishingView::GuideEventHandle(const EventObject& event) {
  using enum LocalMessageType;
  if (event.Is(EVENT_GUIDE_GROUP_OVER)) {
    if (event.m_eventData.GetOr<std::string>("") == kFishingGuide) StartRoutine(TakeFreeNet());
    // Runs when any guide group ends, not just the fishing one, which alone asks for the first
    // net.
    SetButtonTouchable("CloseBtn", true);
  } else if (event.Is(Guide_T2C_StartFishing)) {
    SetButtonTouchable("laGanBtn", false);
    SetButtonTouchable("CloseBtn", false);
    // From here a cast is made without bait and its bite waits for the pull without running out,
    // until Guide_T2C_EndFishing.
    isGuide = true;
  } else if (event.Is(Guide_T2C_PanGanBtnClick)) {
    // The guide's cast and pull use the same handlers as the buttons, so their state checks apply
    // here too: a step that comes in the wrong state does nothing.
    StartRoutine(OnPaoGanClick());
  } else if (event.Is(Guide_T2C_ShowQTE)) {
    OnLaGanClick();
  } else if (event.Is(Guide_T2C_EndFishing)) {
    SetButtonTouchable("laGanBtn", true);
    isGuide = false;
  }
}

void FishingView::OnChampionStanding(const EventObject& event) {
  UpdateProgressReward();
  // A payload of another type only refreshes the bar and leaves the held standing alone. A new
  // list replaces the old one.
  if (event.m_eventData.Is<std::vector<Ref<protos::ChampionShips>>>())
    championShipsReward = event.Data<std::vector<Ref<protos::ChampionShips>>>();
}

// What the fishing reward paid for the net, once its fish have been seen.
void FishingView::ShowHeldReward() {
  // Taken out of the field before use, so a second closing event shows nothing more.
  const auto held = std::exchange(championShipsReward, {});
  const auto fishing = std::ranges::find_if(held, [](const auto& entry) {
    return entry->type == static_cast<int>(ActivityType::FiShingReward);
  });
  if (fishing != held.end()) displayReward(**fishing);
}

void FishingView::displayReward(const protos::ChampionShips& entry) {
  const Injected<IChampionImp> champions;
  if (!entry.reward.empty()) {
    std::vector<RewardTemplate> rewards;
    for (const auto& asset : champions->MergeAsset(entry.reward)) {
      // Assets of type JouneryPhotos are left out of the window. If nothing else remains, no
      // window opens, but the stored reward is cleared all the same.
      if (asset->AssetsType != static_cast<int>(AssetsType::JouneryPhotos))
        rewards.emplace_back(*asset);
    }
    if (!rewards.empty()) OpenView("RewardView", RewardModule(std::move(rewards), {}, true));
    champions->ClearRewardInfo(ActivityType::FiShingReward);
  }
  if (!entry.blindBoxAssets.empty()) {
    // Blind boxes get a window of their own, so one entry can open two.
    std::vector<RewardTemplate> boxes;
    for (const auto& asset : entry.blindBoxAssets) boxes.emplace_back(*asset);
    OpenView("RewardView", RewardModule(std::move(boxes), {}, true));
  }
}

void FishingView::SetButtonTouchable(const char* name, bool touchable) {
  // Only stops the image from receiving taps; the button stays visible.
  if (const auto image = Find<Image>(name)) image->raycastTarget = touchable;
}

}  // namespace thornvale
