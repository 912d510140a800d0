/*
 * Drives one island's cell in the entry list, from its looks and lock to its countdown, progress
 * bar and finish reward. SetData is the centre: it stores the island, works out isOpen and
 * isCompleted, and then runs the display steps in an order that matters, since later ones read
 * flags and node states left by earlier ones. The delay it takes by reference grows with an unlock
 * animation, so cells filled one after another can play in turn. Taps, timers and tweens call back
 * later and read the same _param, so OnDisable drops the pending delays and the countdown.
 */
#include "instances/entry/instance_entry_item.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/lottery_ticket_data.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "instances/entry/entry_countdown.h"
#include "instances/entry/instance_entry_view.h"
#include "instances/entry/instance_finish_reward_tips.h"
#include "instances/instance_data_module_impl.h"
#include "instances/table_extension.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "player/expend_discount_data.h"
#include "protos/activity_records.h"
#include "protos/duplicate.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Instance.h"
#include "tables/TimeLimitDuplicate.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/text_extensions.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr int kHome = 100000;
// The first island of the main line: its first opening also opens the duplicates' tabs, which
// stand locked until then.
constexpr int kTabsOpeningIsland = 102001;
constexpr float kTabsOpeningDelay = 0.1f;
constexpr float kSelectedScale = 1.1f;
// Pause before a cell's animation or bar fill starts. It is added on top of the running delay but
// not carried into it.
constexpr float kAnimationLead = 0.6f;
constexpr float kCheerSeconds = 2;
constexpr float kFillSeconds = 1;
// Opacity gained per Update call, not per second: a fade from 0 takes about 50 calls.
constexpr float kFadeStep = 0.02f;
constexpr float kTipSeconds = 4;
// Progress runs from 0 to 100 and is divided by this for the slider, where 1 is full.
constexpr int kFullProgress = 100;
constexpr Vec3 kDuplicatePathPos{0, -215.1f, 0};
constexpr Vec3 kIslandPathPos{0, -250, 0};
constexpr char kSelectSound[] = "1068";
constexpr char kItemTwo[] = "InstanceEntryItem2";
constexpr char kItemThree[] = "InstanceEntryItem3";
constexpr char kView[] = "InstanceEntryView";

bool IsDuplicate(const Instance_Data& row) { return TableExtension::IsDuplicateInstance(row); }

// Matches a part of the name, so a node whose name carries extra text around the part still
// counts. The node must not be null.
bool NameHolds(const Handle<Node>& node, std::string_view part) {
  return node->name.find(part) != std::string::npos;
}

// The server's milliseconds as whole seconds left, none when passed.
int SecondsUntil(int64_t milliseconds) {
  return static_cast<int>(TimeUtil::SecondsLeft(milliseconds));
}

bool HoldsCurrencyOf(const std::string& reward, std::initializer_list<CurrencyType> kinds) {
  for (const AssetsEntry& entry : CoverToMultassetsT(reward)) {
    // An id names a currency only within entries of the currency type, so the type is checked
    // before the number is compared.
    if (entry.type != AssetsType::Currency) continue;
    for (const CurrencyType kind : kinds) {
      if (entry.id == static_cast<int>(kind)) return true;
    }
  }
  return false;
}

}  // namespace

Ref<TimeLimitDuplicateDataModule> InstanceEntryItem::dataModule() const {
  return GameApp::Resolve<TimeLimitDuplicateDataModule>();
}

Ref<InstanceDataModuleImpl> InstanceEntryItem::InstanceService() const {
  return GameApp::Resolve<InstanceDataModuleImpl>();
}

void InstanceEntryItem::Awake() {
  _waitingTimeTextColor = *Color::Parse("#09FF3D");
  _root = Find("Root");
  _lockAnimator = Find<Animator>("Root/DisBtn");
  _unlockAnimator = _root ? _root->Get<Animator>() : nullptr;
  _godestination = Find("Godestination");
  _unlineAnimator = _godestination ? _godestination->Get<Animator>() : nullptr;
  if (_godestination) {
    _unlineImage = _godestination->Find("Image");
    for (int i = 1; i <= 5; ++i)
      _onlineImages.push_back(_godestination->Find(Format("Image ({0})", i)));
  }
  // Animators start disabled; Play enables one for its clip and a delayed call disables it again.
  for (const auto& animator : {_lockAnimator, _unlockAnimator, _unlineAnimator}) {
    if (animator) animator->SetEnabled(false);
  }
  RecordColors();
}

// Keeps the starting colour of each graphic, which LateUpdate multiplies by the fade. Inactive
// ones are included because nodes such as the lock or the signs may be shown only later and must
// fade with the rest.
void InstanceEntryItem::RecordColors() {
  _colors.clear();
  for (const Handle<Graphic>& graphic : GetNode()->GetAllInChildren<Graphic>(Include::Inactive))
    _colors.emplace_back(graphic, graphic->color);
}

// Runs its body once per cell. SetData and UnselectedSize both call it, so the size can be asked
// for before any island is set.
void InstanceEntryItem::FindParts() {
  if (std::exchange(_isInit, true)) return;
  _icon = Find("Root/Icon");
  _badge = Find("Root/Image");
  _bg = Find("Root/bg");
  _name = Find("Root/Name");
  _btn = Find("Root/Btn");
  _btnText = Find("Root/Btn/Text");
  _disBtn = Find("Root/DisBtn");
  _disText = _disBtn ? _disBtn->Find("Text") : nullptr;
  _lock = Find("Root/DisBtn/suo");
  _unlocking = Find("Root/DisBtn/kai");
  _activities = Find("Root/Activities");
  _tileText = Find("Root/Activities/tileText");
  _activityTimer = Find("Root/ActivityTimer");
  _activityTimerText = Find("Root/ActivityTimer/Text");
  _posUp = Find("Root/ActivityPos_up");
  _posDown = Find("Root/ActivityPos_down");
  _closeSign = Find("Root/closeSign");
  _doneBtn = Find("Root/closeSign/Done");
  _closeText = Find("Root/Tip/CloseText");
  _pathP = Find("Root/PathP");
  _pathed = Find("Root/Tip/Pathed");
  _sign = Find("Root/Sign");
  _activityItem = Find("Root/ActivityItem");
  _selectImg = Find("Root/SelectImg");
  _shadow = Find("Root/Shadow");
  _delayRoot = Find("Root/delayRoot");
  _payDelayBtn = Find("Root/delayRoot/payDelayBtn");
  _taskSlider = Find<Slider>("Root/taskSlider");
  _sliderImages = Find("Root/taskSlider/images");
  _sliderBg = Find("Root/taskSlider/Background");
  _rewardBtn = Find("Root/RewardImage");
  _rewardBtn_BuffGain = Find("Root/RewardImage/BuffGain");
  _luckyOarBtn = Find("Root/LuckyOar");
  _lotteryBtn = Find("Root/Lottery");
  _current = Find("Current");
  _ribbons = Find("yaoyuandao_caidai");
  if (_disBtn) SetGray(_disBtn->Get<Image>(), true);
  // Measured once, before SelectHandler resizes the node; measuring a selected cell again would
  // take the enlarged size as the base and grow it by 1.1 each time. A cell of 200 by 300 is 220
  // by 330 when selected.
  _selfSizeDate = GetNode()->Size();
  _selfSeleceSize = _selfSizeDate * kSelectedScale;
  // The bar background's resting place and size, which ResetAnimations puts back before a new
  // state is shown.
  if (_sliderBg) {
    _sliderPosition = _sliderBg->LocalPosition();
    _sliderSize = _sliderBg->SizeDelta();
  }
  BindButtons();
}

void InstanceEntryItem::BindButtons() {
  const auto bind = [this](const Handle<Node>& node, void (InstanceEntryItem::*handler)()) {
    // A node or button that the cell's layout lacks is skipped, so layouts with fewer parts need
    // no special case.
    if (const auto button = node ? node->Get<Button>() : nullptr)
      SetOnClick(button, {this, handler});
  };
  bind(_btn, &InstanceEntryItem::OnBtnClick);
  bind(_icon, &InstanceEntryItem::OnCompBtnClick);
  bind(_closeSign, &InstanceEntryItem::OnCompBtnClick);
  bind(_doneBtn, &InstanceEntryItem::OnCompBtnClick);
  bind(_disBtn, &InstanceEntryItem::OnDisBtnClick);
  bind(_rewardBtn, &InstanceEntryItem::OnRewardBtnClick);
  bind(_payDelayBtn, &InstanceEntryItem::payDelayBtnHandler);
  bind(_luckyOarBtn, &InstanceEntryItem::OnLuckOarBtnClick);
}

// Fills the cell for an island, also when the cell showed another before. `delay` is the time in
// seconds that earlier cells' animations take; an unlock adds its own length to it for the cells
// that follow.
void InstanceEntryItem::SetData(Ref<InstanceEntryItemParam> param, float alphaBegin,
                                float alphaDelay, float godestinationPosX, float& delay) {
  _activityInfo = nullptr;
  // The old countdown goes first: its handler would otherwise fire on the cell after it has
  // changed islands.
  CloseCountdown();
  _alphaScale = alphaBegin;
  _alphaDelay = alphaDelay;
  // Set even for a starting opacity of 1, so that LateUpdate writes the colours at least once.
  _alphaDirty = true;
  FindParts();
  _param = std::move(param);
  const Instance_Data& row = _param->Data();
  LoadSprite(_icon ? _icon->Get<Image>() : nullptr, TableExtension::Icon(row));
  if (_godestination) {
    const Vec3 at = _godestination->LocalPosition();
    _godestination->SetLocalPosition({godestinationPosX, at.y, at.z});
  }
  SelfSetActive(_badge, false);
  ShowNameAndLooks(row);
  // Takes `describe` along for the reason that the lock's text and OnDisBtnClick show. isOpen must
  // be known before FindActivity, since ChooseCountdown branches on it.
  isOpen = _param->IsOpen(describe);
  isCompleted = TableExtension::IsComplete(row);
  // A duplicate absent from the activity list leaves the setup here, after FindActivity has logged
  // it.
  if (IsDuplicate(row) && !FindActivity(row)) return;
  SelfSetActive(_current, isOpen && !isCompleted);
  ShowWhereThePlayerIs(row);
  // Comes after FindActivity, so a removal time replaces an activity's countdown: Count closes the
  // one that runs.
  if (_param->EndTIme >= 1) ShowClosing();
  SelfSetActive(_activityItem, IsDuplicate(row));
  // Comes after ShowWhereThePlayerIs and overrides its go button: an open but finished island
  // loses the button unless the player is there.
  SelectHandler(isOpen && !isCompleted);
  // Home goes without the path markers that ShowWhereThePlayerIs may just have turned on.
  if (row.Id == kHome) {
    SelfSetActive(_pathP, false);
    SelfSetActive(_pathed, false);
  }
  ResetAnimations();
  ShowFinishState(delay);
  // Before the bar: a full bar plays its chest at once, and the chest hides the button.
  ShowFinishReward(row);
  // Takes the delay as ShowFinishState left it, so the bar starts to fill only after this cell's
  // own unlock animation.
  SetSlider(delay);
}

void InstanceEntryItem::ShowNameAndLooks(const Instance_Data& row) {
  SetIfThere(_btnText ? _btnText->Get<Text>() : nullptr,
             Game::Localize(TableExtension::IsMajorCity(row) ? "Go back home" : "btn_go"));
  SetIfThere(_name ? _name->Get<Text>() : nullptr, Game::Localize(TableExtension::Title(row)));
  SelfSetActive(_activities, IsDuplicate(row));
  LoadSprite(_bg ? _bg->Get<Image>() : nullptr, row.Bg);
  // Hidden as a default; the countdown steps that follow in SetData turn the timer and the closing
  // text back on where they apply.
  SelfSetActive(_activityTimer, false);
  SelfSetActive(_closeText, false);
  SelfSetActive(_delayRoot, false);
  ShowSideMarkers(row);
}

void InstanceEntryItem::ShowSideMarkers(const Instance_Data& row) {
  SelfSetActive(_luckyOarBtn,
                IsDuplicate(row) && isHasLuckyOre(row) &&
                    GameApp::Resolve<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough());
  SelfSetActive(_lotteryBtn,
                IsDuplicate(row) && isHasLottery(row) &&
                    GameApp::Resolve<ILotteryTicketDataImpl>()->IsActivityOpenAndLevelEnough());
}

// Matches by the main island, so a child of a duplicate uses the activity of its head. A match
// also starts the countdown, which reads the _activityInfo set just before it.
bool InstanceEntryItem::FindActivity(const Instance_Data& row) {
  for (const auto& info : GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfoList()) {
    if (info->ActivityData().instanceId == row.MainInstance) {
      _activityInfo = info;
      ChooseCountdown();
      return true;
    }
  }
  Log::Error("InstanceEntryItem finds no duplicate of island {0}", row.Id);
  return false;
}

// Changes the icon and its recorded colour together. With only the image changed, the next
// LateUpdate of a fade would paint the old recorded colour back.
void InstanceEntryItem::SetIconColor(Color color) {
  const auto image = _icon ? _icon->Get<Image>() : nullptr;
  if (!image) return;
  image->color = color;
  for (auto& [graphic, recorded] : _colors) {
    if (graphic == Handle<Graphic>(image)) recorded = color;
  }
}

// Tells three cases apart: the player's own island, an open one and a locked one. The player's
// island gets a go button and a full icon whether or not it is open, because the early return
// skips the lock.
void InstanceEntryItem::ShowWhereThePlayerIs(const Instance_Data& row) {
  const bool here = InstanceService()->InstanceId() == row.Id;
  for (const Handle<Node>& marker : {_pathP, _pathed, _sign}) SelfSetActive(marker, here);
  LetTheLockTakeTaps(!isOpen);
  if (here) {
    SelfSetActive(_disBtn, false);
    SetIconColor(Color(1, 1, 1, 1));
    SelfSetActive(_btn, true);
    if (_pathP) _pathP->SetLocalPosition(IsDuplicate(row) ? kDuplicatePathPos : kIslandPathPos);
    return;
  }
  SelfSetActive(_btn, isOpen);
  SelfSetActive(_disBtn, !isOpen);
  SelfSetActive(_lock, !isOpen);
  SetIconColor(Color(1, 1, 1, isOpen ? 1 : 0.5f));
  // ShowFinishState runs later and makes the icon tappable again on finished islands and on those
  // with a removal time.
  if (const auto button = _icon ? _icon->Get<Button>() : nullptr) button->interactable = isOpen;
  if (!isOpen) SetIfThere(_disText ? _disText->Get<Text>() : nullptr, describe);
}

// The disabled button answers a tap with why the island cannot be entered. Over an island that
// can, it only shows the lock opening, and the tap goes to the go button under it.
void InstanceEntryItem::LetTheLockTakeTaps(bool takes) {
  if (_disBtn) _disBtn->GetOrAdd<CanvasGroup>()->blocksRaycasts = takes;
}

void InstanceEntryItem::ShowClosing() {
  SelfSetActive(_closeText, true);
  SelfSetActive(_activityTimer, true);
  Count(SecondsUntil(_param->EndTIme), _waitingTimeTextColor, &InstanceEntryItem::OnDeleteEndTime);
}

// The stages of an unlock or completion hold their delays in one handle, one after another, so
// killing the current stage also stops the stages it would have started.
void InstanceEntryItem::CancelDelays() {
  for (Ref<Tween>* delay : {&_lockDisposable, &_unlockDisposable}) {
    if (*delay) (*delay)->Kill();
    *delay = nullptr;
  }
}

// Brings the cell to rest before a new state plays, since a clip cut short by a refill may have
// left the bar's background moved or the sign scaled.
void InstanceEntryItem::ResetAnimations() {
  CancelDelays();
  for (const auto& animator : {_lockAnimator, _unlockAnimator, _unlineAnimator}) {
    if (animator) animator->SetEnabled(false);
  }
  SelfSetActive(_sliderImages, false);
  if (_sliderBg) {
    _sliderBg->SetLocalPosition(_sliderPosition);
    _sliderBg->SetSizeDelta(_sliderSize);
  }
  if (_closeSign) _closeSign->SetLocalScale(Vec3(1));
}

// Picks the state to show: finished for the first time, finished, locked, open, or open for the
// first time. Only the last lengthens `delay`. A first completion merely prepares the cell here;
// its clip comes from PlayReward once the bar is full.
void InstanceEntryItem::ShowFinishState(float& delay) {
  const auto islands = InstanceService();
  const Instance_Data& row = _param->Data();
  const auto iconButton = _icon ? _icon->Get<Button>() : nullptr;
  if (isCompleted) {
    if (iconButton) iconButton->interactable = true;
    if (islands->IsFirstComplete(row)) {
      PlayComplete(delay, true);
    } else {
      Complete();
    }
    return;
  }
  SelfSetActive(_closeSign, _param->EndTIme > 0);
  if (iconButton && _param->EndTIme > 0) iconButton->interactable = true;
  if (!isOpen) return PlayLock();
  if (!islands->IsFirstOpen(row)) return Unlock();
  PlayUnlock(delay);
  if (row.Id == kTabsOpeningIsland) {
    // The event goes out 0.1 seconds from now and does not wait for this cell's unlock to end.
    DelayedCall(kTabsOpeningDelay,
                {this, [] { Game::Event().Dispatch(LocalMessageType::InstanceToggetUnlcokAni); }});
  }
}

void InstanceEntryItem::ShowFinishReward(const Instance_Data& row) {
  const auto duplicates = dataModule();
  const bool received = duplicates->IsFinishRewardReceived(row);
  SelfSetActive(_rewardBtn, !received);
  if (const auto reward = duplicates->GetFinishRewardData(row)) {
    // The buff sign needs both a discount number other than 1 and a reward that holds one of the
    // listed currencies.
    const float discount =
        Game::Data().ExpendDiscount->GetCurActiveDiscounNum(ExpendDiscountType::LevelEntranceBuff);
    SelfSetActive(
        _rewardBtn_BuffGain,
        discount != 1 && HoldsCurrencyOf(reward->Reward, {CurrencyType::Di, CurrencyType::Vi}));
  }
  if (received) {
    SelfSetActive(_luckyOarBtn, false);
    SelfSetActive(_lotteryBtn, false);
  } else {
    ShowSideMarkers(row);
  }
}

void InstanceEntryItem::SetCurrentSignScale(float scale) {
  // Kept as well as applied, because OnRewardBtnClick chooses the direction of its tips by it.
  _scale = scale;
  if (_current) _current->SetLocalScale({scale, scale, 0});
}

Vec2 InstanceEntryItem::UnselectedSize() {
  FindParts();
  return _selfSizeDate;
}

// Stops the shrinking and the bar fill where they are; the countdown and the delayed animations go
// on.
void InstanceEntryItem::SetDefault() {
  if (endtween) endtween->Kill();
  if (_sliderTween) _sliderTween->Kill();
}

// A countdown to the duplicate's next phase: its start, its extension, or its end.
void InstanceEntryItem::ChooseCountdown() {
  const ActivityDataInfo data = _activityInfo->ActivityData();
  // Clamped so that 0 stands for a time that has passed. The branches below go in order of
  // priority: with start at -5, delaying and delayShow at 0 and end at 900, start becomes 0 and
  // the cell counts 900 seconds in the running colour.
  const int start = std::max(0, TimeUtil::GetSecond(data.startTime));
  const int end = std::max(0, TimeUtil::GetSecond(data.endTime));
  const int delayShow = std::max(0, TimeUtil::GetSecond(data.delayShowTime));
  const int delaying = std::max(0, TimeUtil::GetSecond(data.delayingTime));
  const auto tile = [this](const char* key) {
    SetIfThere(_tileText ? _tileText->Get<Text>() : nullptr, Game::Localize(key));
  };
  if (start != 0) {
    Count(start, _waitingTimeTextColor, &InstanceEntryItem::OnActivityStartTime);
  } else if (delaying >= 1) {
    tile("InstanceEntryItem_delaying");
    // No colour is given, so the text keeps its tint. When this runs out the handler only hides
    // the timer and the cell stays, whereas OnActivityEndTime shrinks the cell away.
    Count(delaying, std::nullopt, &InstanceEntryItem::OnActivityDealyEndTime);
    Game::Event().Dispatch(LocalMessageType::TimeLimitDuplicateDelay, data.instanceId);
  } else if (delayShow >= 1 && isOpen) {
    tile("InstanceEntryItem_delayshow");
    SelfSetActive(_delayRoot, false);
  } else if (end != 0) {
    Count(end, _runingTimeTextColor, &InstanceEntryItem::OnActivityEndTime);
  } else if (delayShow >= 1) {
    tile("InstanceEntryItem_delayshow");
    Count(delayShow, _runingTimeTextColor, &InstanceEntryItem::OnActivityDealyEndTime);
  }
}

// Keeps the rule of one countdown per cell: the running one is closed before its id is
// overwritten, or nothing could close it any more.
void InstanceEntryItem::Count(int seconds, std::optional<Color> color,
                              void (InstanceEntryItem::*then)()) {
  CloseCountdown();
  activityTimerId =
      StartEntryCountdown(_activityTimer, _activityTimerText, seconds, color, {this, then});
}

void InstanceEntryItem::CloseCountdown() {
  CloseEntryCountdown(_activityTimerText, activityTimerId);
  // An id of zero or less means no countdown, so a second close does nothing.
  activityTimerId = -10000;
}

// The running countdown follows; a child that had not started looks its duplicate up by its head.
void InstanceEntryItem::OnActivityStartTime() {
  const int head = TableExtension::MainInstance(_param->Data());
  for (const auto& info : GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfoList()) {
    if (info->ActivityData().instanceId != head) continue;
    _activityInfo = info;
    Count(std::max(0, TimeUtil::GetSecond(info->ActivityData().endTime)), _runingTimeTextColor,
          &InstanceEntryItem::OnActivityEndTime);
    return;
  }
  Log::Error("InstanceEntryItem finds no duplicate of island {0} at its start", _param->Id());
}

void InstanceEntryItem::OnActivityEndTime() { ShrinkAway(); }
void InstanceEntryItem::OnDeleteEndTime() { ShrinkAway(); }

void InstanceEntryItem::OnActivityDealyEndTime() {
  CloseCountdown();
  SelfSetActive(_activityTimer, false);
}

// Closes the timer first, so no countdown stays bound to a cell that is shrinking. The tween is
// kept for SetDefault and OnDisable to kill.
void InstanceEntryItem::ShrinkAway() {
  OnActivityDealyEndTime();
  endtween = ShrinkEntryAway(GetNode());
}

// Fills the bar from `pre` to `cur`, or sets it directly when they are equal. An unfinished island
// going from 20 to 60 animates 0.2 to 0.6; a finished one whose reward is not received and whose
// `pre` is 60 animates 0.6 to 1 and then plays the reward.
void InstanceEntryItem::SetSlider(float delay) {
  if (_sliderTween) _sliderTween->Kill();
  if (!_taskSlider) return;
  SelfSetActive(_taskSlider->GetNode(), true);
  const auto duplicates = dataModule();
  const int id = _param->Id();
  int pre = duplicates->GetProgressId(id, false);
  int cur = duplicates->GetProgressId(id, true);
  // A finished island counts as 100 whatever its progress says. With the reward received both ends
  // are 100, so nothing fills and PlayReward runs at once.
  if (isCompleted) {
    if (duplicates->IsFinishRewardReceived(_param->Data())) pre = kFullProgress;
    cur = kFullProgress;
  }
  // Written before the fill begins, so the new progress holds even if the tween is killed halfway.
  duplicates->SetProgressId(id, cur);
  if (pre != cur) return DoSlider(pre, cur, delay);
  _taskSlider->SetValueSilently(static_cast<float>(cur) / kFullProgress);
  if (isCompleted) PlayReward();
}

void InstanceEntryItem::DoSlider(int preValue, int curValue, float delay) {
  _taskSlider->SetValueSilently(static_cast<float>(preValue) / kFullProgress);
  const float to = static_cast<float>(curValue) / kFullProgress;
  _sliderTween = TweenValue(static_cast<float>(preValue) / kFullProgress, to, kFillSeconds,
                            {this, [this](float value) { _taskSlider->SetValueSilently(value); }})
                     ->SetDelay(delay + kAnimationLead)
                     ->SetEase(Ease::OutQuad)
                     ->OnComplete({this, [this, to] {
                                     // Sets the exact end value before PlayReward, which refuses a
                                     // bar below 1; a last step that fell just short could
                                     // otherwise lose the reward.
                                     _taskSlider->SetValueSilently(to);
                                     if (isCompleted) PlayReward();
                                   }});
}

// Does nothing without a bar or before the bar is full. The completion clip plays even when no
// reward waits; the reward is handed on only when a bean exists and a ReceiveReward callback was
// given.
void InstanceEntryItem::PlayReward() {
  if (!_taskSlider || _taskSlider->Value() < 1) return;
  PlayComplete();
  if (const auto bean = dataModule()->GetFinishRewardBean(_param->Id());
      bean && _param->ReceiveReward)
    _param->ReceiveReward(bean, Handle<InstanceEntryItem>(this));
}

// Clears the chest and both side offers at once, then lets the ribbons show for 2 seconds.
void InstanceEntryItem::PlayCheer() {
  SelfSetActive(_rewardBtn, false);
  SelfSetActive(_luckyOarBtn, false);
  SelfSetActive(_lotteryBtn, false);
  SelfSetActive(_ribbons, true);
  _cheerDelay = DelayedCall(kCheerSeconds, {this, [this] { SelfSetActive(_ribbons, false); }});
}

void InstanceEntryItem::RemoveFinishRewardBean() {
  dataModule()->RemoveFinishRewardBean(_param->Id());
}

void InstanceEntryItem::OnLuckyOarActivityOver() { SelfSetActive(_luckyOarBtn, false); }
void InstanceEntryItem::OnLotteryActivityOver() { SelfSetActive(_lotteryBtn, false); }

// True only when a finish reward exists, its Reward_Ext is not empty, the activity is open at the
// player's level and the island is included in it. An island with no reward data gives false.
bool InstanceEntryItem::isHasLuckyOre(const Instance_Data& instanceData) {
  const auto reward =
      GameApp::Resolve<TimeLimitDuplicateDataModule>()->GetFinishRewardData(instanceData);
  const auto oar = GameApp::Resolve<ILuckyOarDataImpl>();
  return reward && !reward->Reward_Ext.empty() && oar->IsActivityOpenAndLevelEnough() &&
         oar->IsInstanceInclude(instanceData.Id);
}

// The same test as isHasLuckyOre, made against Reward_LotteryTicket and the lottery's own islands.
bool InstanceEntryItem::isHasLottery(const Instance_Data& instanceData) {
  const auto reward =
      GameApp::Resolve<TimeLimitDuplicateDataModule>()->GetFinishRewardData(instanceData);
  const auto lottery = GameApp::Resolve<ILotteryTicketDataImpl>();
  return reward && !reward->Reward_LotteryTicket.empty() &&
         lottery->IsActivityOpenAndLevelEnough() && lottery->IsInstanceInclude(instanceData.Id);
}

// SetData calls this too, so filling a cell with an open, unfinished island plays the select sound
// as well.
void InstanceEntryItem::SelectHandler(bool isSelect) {
  SelfSetActive(_selectImg, isSelect);
  if (isSelect) PlayUISound(kSelectSound);
  GetNode()->SetSize(isSelect ? _selfSeleceSize : _selfSizeDate);
  const Instance_Data& row = _param->Data();
  const bool here = InstanceService()->InstanceId() == row.Id;
  // A visible extension offer takes the go button's place. Otherwise the island the player is on
  // keeps its button even when it is not selected.
  if (_delayRoot && _delayRoot->ActiveSelf()) {
    SelfSetActive(_btn, false);
  } else {
    SelfSetActive(_btn, here || isSelect);
    if (!IsDuplicate(row) && _param->EndTIme > 0) SelfSetActive(_closeText, !isSelect);
  }
  if (!_activityTimer) return;
  const Handle<Node> place = isSelect ? _posUp : _posDown;
  if (place) _activityTimer->SetLocalPosition(place->LocalPosition());
  // Reads the state the go button was given above, so it has to stay below that block.
  if (isSelect && IsDuplicate(row) && _btn && _btn->ActiveSelf())
    SelfSetActive(_activityTimer, true);
  ShowTheWayIntoAFinishedIsland();
}

// A finished island has no go of its own, so its sign says it is done where the go would stand,
// and sails there as the go does; unless the strip holds a go, a lock or an offer already.
void InstanceEntryItem::ShowTheWayIntoAFinishedIsland() {
  const auto shown = [](const Handle<Node>& node) { return node && node->ActiveSelf(); };
  // Reads the live state of the nodes, so callers must settle the go button, the lock and the
  // offer first.
  SelfSetActive(_doneBtn, isCompleted && !shown(_btn) && !shown(_disBtn) && !shown(_delayRoot));
}

void InstanceEntryItem::UnSelectHandler() { SelfSetActive(_selectImg, false); }

// The path has one image for its unlit state and five for its lit one. A cell without a path node
// is left alone.
void InstanceEntryItem::LitPath(bool lit) {
  if (!_godestination) return;
  SelfSetActive(_unlineImage, !lit);
  for (const Handle<Node>& image : _onlineImages) SelfSetActive(image, lit);
}

void InstanceEntryItem::Unlock() {
  SetIconColor(Color(1, 1, 1, 1));
  SelfSetActive(_selectImg, true);
  LitPath(true);
}

// The resting look of a locked island, which PlayLock reaches after its delay.
void InstanceEntryItem::Lock() {
  SetIconColor(Color(1, 1, 1, 0.5f));
  SelfSetActive(_selectImg, true);
  LitPath(false);
  SelfSetActive(_disBtn, true);
  SelfSetActive(_lock, true);
  SelfSetActive(_unlocking, false);
}

// The resting look of a finished island. It ends by checking the sign's button again, because the
// lock may have been hidden since the last check.
void InstanceEntryItem::Complete() {
  SelfSetActive(_sliderImages, true);
  SelfSetActive(_closeSign, true);
  if (_taskSlider) _taskSlider->SetValueSilently(1);
  SetIconColor(Color(1, 1, 1, !isOpen && !isCompleted ? 0.5f : 1));
  SelfSetActive(_selectImg, false);
  LitPath(true);
  ShowTheWayIntoAFinishedIsland();
}

// Gives 0 without an animator, so in a cell that lacks one the delayed steps still run, with no
// wait for a clip.
float InstanceEntryItem::ClipLength(const Handle<Animator>& animator,
                                    const std::string& clip) const {
  return animator ? animator->ClipLength(clip) : 0;
}

void InstanceEntryItem::Play(const Handle<Animator>& animator, const std::string& clip) const {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Restart(clip);
}

void InstanceEntryItem::PlayLock() {
  SelfSetActive(_selectImg, true);
  LitPath(false);
  Play(_lockAnimator, "Placewarning");
  // A delay left from an earlier lock would switch the animator off in the middle of this clip.
  if (_lockDisposable) _lockDisposable->Kill();
  _lockDisposable =
      DelayedCall(ClipLength(_lockAnimator, "Placejump"), {this, [this] {
                                                             if (_lockAnimator)
                                                               _lockAnimator->SetEnabled(false);
                                                             Lock();
                                                           }});
}

void InstanceEntryItem::PlayLock2() {
  Play(_lockAnimator, "Placewarning2");
  if (_lockDisposable) _lockDisposable->Kill();
  _lockDisposable =
      DelayedCall(ClipLength(_lockAnimator, "Placewarning"), {this, [this] {
                                                                if (_lockAnimator)
                                                                  _lockAnimator->SetEnabled(false);
                                                              }});
}

// The lock opens after the cells before it have played: the path lights, then the cell opens.
void InstanceEntryItem::PlayUnlock(float& delay) {
  // ShowWhereThePlayerIs has hidden the lock of an open island; it comes back just for the
  // opening, and lets taps through meanwhile.
  SelfSetActive(_disBtn, true);
  SelfSetActive(_lock, true);
  SelfSetActive(_unlocking, true);
  SelfSetActive(_selectImg, true);
  LitPath(false);
  if (_unlockDisposable) _unlockDisposable->Kill();
  const float open = ClipLength(_unlockAnimator, "Placeopen2");
  const auto openCell = [this, open] {
    Play(_unlockAnimator, "Placeopen2");
    _unlockDisposable = DelayedCall(open, {this, [this] {
                                             SelfSetActive(_disBtn, false);
                                             if (_unlockAnimator)
                                               _unlockAnimator->SetEnabled(false);
                                             Unlock();
                                           }});
  };
  // Without a path the cell opens right after the lead; with one, the path clip plays first. Take
  // a path clip of 0.5 seconds, an opening of 1 and a delay of 0: the path starts at 0.6, the cell
  // opens from 1.1 to 2.1, and delay becomes 1.5. The next cell to unlock then starts at 1.5 + 0.6
  // = 2.1, just as this one ends.
  if (!_godestination) {
    _unlockDisposable = DelayedCall(delay + kAnimationLead, {this, openCell});
    delay += open;
    return;
  }
  const std::string pathClip =
      NameHolds(GetNode(), kItemThree) ? "Godestination2" : "Godestination";
  const float path = ClipLength(_unlineAnimator, pathClip);
  _unlockDisposable =
      DelayedCall(delay + kAnimationLead, {this, [this, pathClip, path, openCell] {
                                             Play(_unlineAnimator, pathClip);
                                             _unlockDisposable = DelayedCall(
                                                 path, {this, [this, openCell] {
                                                          if (_unlineAnimator)
                                                            _unlineAnimator->SetEnabled(false);
                                                          openCell();
                                                        }});
                                           }});
  delay += path + open;
}

// Starts on its own, 0.6 seconds from now, outside the chain of cells; the length added to `none`
// is dropped.
void InstanceEntryItem::PlayComplete() {
  float none = 0;
  PlayComplete(none, false);
}

// With `wait` set it stops after hiding the sign and lighting the path, and leaves `delay` and any
// pending stage untouched.
void InstanceEntryItem::PlayComplete(float& delay, bool wait) {
  SelfSetActive(_closeSign, false);
  SelfSetActive(_selectImg, false);
  LitPath(true);
  if (wait) return;
  if (_unlockDisposable) _unlockDisposable->Kill();
  const float clip = ClipLength(_unlockAnimator, "tongguan");
  _unlockDisposable =
      DelayedCall(delay + kAnimationLead, {this, [this, clip] {
                                             SelfSetActive(_sliderImages, true);
                                             SelfSetActive(_closeSign, true);
                                             SelfSetActive(_selectImg, true);
                                             Play(_unlockAnimator, "tongguan");
                                             _unlockDisposable = DelayedCall(
                                                 clip, {this, [this] {
                                                          // The lock goes before Complete, which offers the
                                                          // sign as a button only while no lock is visible.
                                                          SelfSetActive(_disBtn, false);
                                                          if (_unlockAnimator)
                                                            _unlockAnimator->SetEnabled(false);
                                                          Complete();
                                                        }});
                                           }});
  delay += clip;
}

// A chest that waits is shown first; the island the player is on closes the view.
void InstanceEntryItem::OnBtnClick() {
  const auto duplicates = dataModule();
  const int id = _param->Id();
  // A bean can be reported while the getter still gives null; that case only calls
  // OnRewardPending. Either way the tap ends here and the island is not entered.
  if (duplicates->HasFinishRewardBean(id)) {
    if (duplicates->GetFinishRewardBean(id)) return PlayReward();
    if (_param->OnRewardPending) _param->OnRewardPending();
    return;
  }
  if (InstanceService()->InstanceId() == id) return BaseUIView::CloseView(kView);
  // Entering an island that removes others asks first and names them; EnterInstance is then passed
  // to the tip as a handler instead of being called here.
  if (_param->DeleteInstanceIds.empty()) return EnterInstance();
  const std::string titles = TableExtension::ReadTitles(_param->DeleteInstanceIds);
  Tip::P2(Game::Localize("CloseTipsDsc2", titles), {this, &InstanceEntryItem::EnterInstance}, {},
          Game::Localize("CloseTipsDsc1"), "16", "ui_tips");
}

void InstanceEntryItem::EnterInstance() {
  Game::Guide()->SetQuenGuideSate(true);
  const int id = _param->Id();
  InstanceService()->TrySwitchInstance(id);
  Game::Sdk()->ViewButtonClick(kView, "DuplicateJoin_进入副本", std::to_string(id));
  // Going home raises an event of its own, after the switch has been requested.
  if (id == kHome) Game::Event().Dispatch(LocalMessageType::TimeLimitDuplicateView_GoHome);
}

void InstanceEntryItem::OnDisBtnClick() {
  PlayLock2();
  PlayNormalUIBtnSound();
  // An open island gives no message, since its lock can be visible while it is opening.
  if (!isOpen) Tip::T(describe);
}

void InstanceEntryItem::OnRewardBtnClick() {
  // The tips open downward only when the sign's scale is at least 1 and the cell's name does not
  // hold InstanceEntryItem2; otherwise they open upward.
  OpenRewardTips(_rewardBtn, _scale >= 1 && !NameHolds(GetNode(), kItemTwo));
}

void InstanceEntryItem::OnLuckOarBtnClick() {
  OpenRewardTips(_luckyOarBtn, !NameHolds(GetNode(), kItemTwo));
}

void InstanceEntryItem::OpenRewardTips(Handle<Node> anchor, bool downward) {
  if (!anchor) return;
  InstanceFinishRewardTipsExtension::Open(anchor, downward ? TipDirection::Down : TipDirection::Up,
                                          Vec3(0), _param->DataRef(), kTipSeconds);
}

void InstanceEntryItem::payDelayBtnHandler() {
  BaseUIView::CloseView(kView);
  // Hands over the activity that FindActivity kept, together with the island's row.
  OpenView("TimeLimitDuplicateDelayView",
           TimeLimitDuplicateDelayViewData{_activityInfo, _param->DataRef()});
}

void InstanceEntryItem::Update() {
  if (_alphaDelay > 0) _alphaDelay = std::max(0.f, _alphaDelay - engine::Clock::DeltaTime());
  if (_alphaScale < 1) {
    _alphaScale = std::min(1.f, _alphaScale + kFadeStep);
    // Raised only while the opacity changes, so after the fade LateUpdate returns at its first
    // check.
    _alphaDirty = true;
  }
}

void InstanceEntryItem::LateUpdate() {
  if (!std::exchange(_alphaDirty, false)) return;
  // Scales the recorded colour and not the current one, so repeated passes do not compound: an
  // icon recorded at 0.5 alpha shows 0.2 while the fade is at 0.4. Graphics that are null are
  // skipped.
  for (const auto& [graphic, color] : _colors) {
    if (graphic) graphic->color = Color(color.r, color.g, color.b, color.a * _alphaScale);
  }
}

// Drops the delayed lock and unlock stages, the shrink tween and the countdown, so that they do
// not act on a hidden cell.
void InstanceEntryItem::OnDisable() {
  CancelDelays();
  BaseItem::OnDisable();
  if (endtween) endtween->Kill();
  CloseCountdown();
}

}  // namespace thornvale
