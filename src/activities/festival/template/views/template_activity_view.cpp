/*
 * Runs a festival popup with tabs for tasks, prizes and a gift, one of them on at a time. Opening
 * looks up the festival record, sets the toggles by hand and starts on the task tab. A tab that
 * comes on first turns the other two off through their own handlers, then builds its content.
 * Deleting a task goes from the row through a callback to the festival record, and the row itself
 * leaves later, when the server's reply reaches handleEvent. Rows are kept by task index, the key
 * those replies carry. Closing removes listeners and resets the flags that the next opening
 * depends on.
 */
#include "activities/festival/template/views/template_activity_view.h"

#include <algorithm>

#include "activities/festival/template/template_activity.h"
#include "activities/festival/template/views/template_activity_popups.h"
#include "activities/festival/template/views/template_activity_prize_root.h"
#include "activities/festival/template_activity_data_module.h"
#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/event_system.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "core/zero_refresh_data_module.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/errors.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "protos/template_activity.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "tables/TemplateActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/animation_extensions.h"
#include "util/string_extension.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr float kFlySeconds = 1;
// Seconds between two claimed rows. It is shorter than a flight, so with several claims the icons
// are in the air together.
constexpr float kClaimGap = 0.2f;
// Sideways offset of the curve's control point. The curve itself bends half as far, 15 units at
// its middle, because the control point weighs one half there.
constexpr float kCurveLift = 30;

Ref<ITemplateActivityDataModule> Festivals() {
  return GameApp::Resolve<ITemplateActivityDataModule>();
}

// Quadratic Bezier curve for t from 0 to 1: it starts at start, ends at end and is pulled towards
// control without reaching it. At t = 0.5 the weights are 0.25, 0.5 and 0.25.
Vec3 QuadraticPoint(float t, Vec3 start, Vec3 control, Vec3 end) {
  const float rest = 1 - t;
  return rest * rest * start + 2 * rest * t * control + t * t * end;
}

}  // namespace

// The window can be opened with the enum itself, its name or its number. Any other payload gives
// nullopt, which the caller has to handle before using the type.
std::optional<ActivityType> TemplateActivityTypeOf(const Payload& arg) {
  if (arg.Is<ActivityType>()) return arg.Get<ActivityType>();
  if (arg.Is<std::string>()) return ParseEnum<ActivityType>(arg.Get<std::string>());
  if (arg.Is<int>()) return static_cast<ActivityType>(arg.Get<int>());
  return std::nullopt;
}

// The task is stored first because UpdateData and ShowReward read it. An Easter row offers goBtn
// in place of delBtn, so its tasks cannot be deleted from here; goBtn and jumpBtn then lead to the
// same handler.
void TemplateActivityTaskItem::Initialize(
    Ref<ITemplateActivityTask> activityTask, Callback<void(int)> callBack,
    Callback<void(Ref<TemplateActivity_TaskPool>)> jumpCallBack) {
  _activityTask = std::move(activityTask);
  _callBack = std::move(callBack);
  _jumpCallBack = std::move(jumpCallBack);
  const bool easter = _activityTask->ActivityType() == static_cast<int>(ActivityType::EasterDay);
  Find<Node>("delBtn")->SetActive(!easter);
  Find<Node>("goBtn")->SetActive(easter);
  if (easter) {
    OnClick("goBtn", {this, &TemplateActivityTaskItem::OnJumpBtnClicked});
  } else {
    OnClick("delBtn", {this, &TemplateActivityTaskItem::OnDelBtnClicked});
  }
  OnClick("jumpBtn", {this, &TemplateActivityTaskItem::OnJumpBtnClicked});
  UpdateData(_activityTask->Amount());
  const auto row = _activityTask->TaskData();
  LoadSprite(Find<Image>("leftIcon"), row->LeftIcon);
  // The item name is passed as a second text argument only if the target is the id of an existing
  // item. For other kinds of task the target is no item id, and the text gets the count alone.
  const bool namesItem = row->TaskTarget >= 1 && Item_items::Get(row->TaskTarget);
  Find<Text>("describe")
      ->SetText(namesItem ? Game::Localize(row->Describe, row->TaskCount,
                                           UIUtil::GetGoodsName(row->TaskTarget))
                          : Game::Localize(row->Describe, row->TaskCount));
  ShowReward();
  if (const auto animator = GetNode()->Get<Animator>()) animator->Play("Task");
}

// Score takes precedence: a row with both a score and assets shows just the score, under the
// festival's own item icon. A row with neither is a table error and throws with its id.
void TemplateActivityTaskItem::ShowReward() {
  const auto row = _activityTask->TaskData();
  const auto icon = Find<Image>(kRewardIconPath);
  const auto count = Find<Text>("rewardCount");
  if (row->Score >= 1) {
    const auto data = TemplateActivity_Data::Get(_activityTask->ActivityType());
    if (!data) throw engine::NullReference(std::to_string(_activityTask->ActivityType()));
    LoadSprite(icon, data->ItemId);
    count->SetText(std::to_string(row->Score));
  } else if (!row->Assets.empty()) {
    const AssetsEntry reward = CovertToAssets(row->Assets);
    LoadSprite(icon, reward.type, reward.id);
    count->SetText(std::to_string(reward.count));
  } else {
    throw engine::NullReference(Format("Reward or score error . id :{0}", row->id));
  }
}

// Shows progress against the table's target, so an amount of 3 for a TaskCount of 10 reads "3/10".
void TemplateActivityTaskItem::UpdateData(int amount) {
  Find<Text>("progress")->SetText(Format("{0}/{1}", amount, _activityTask->TaskData()->TaskCount));
}

// Completes once the clip's length has passed, so the caller can await it and then release the
// row. Without an animator it completes at once and the row goes without a delay.
Task<> TemplateActivityTaskItem::PlayDelAnimation() {
  const Handle<TemplateActivityTaskItem> self(this);
  const auto animator = GetNode()->Get<Animator>();
  if (!animator) co_return;
  animator->Play("DelTask");
  co_await Delay(GetClipLength(animator, "DelTask"));
}

// Clears all three buttons whichever ones Initialize hooked, so it need not know the festival. The
// click handlers test the task and callback, so a tap after this does nothing more than play its
// sound.
void TemplateActivityTaskItem::Dispose() {
  for (const char* name : {"delBtn", "goBtn", "jumpBtn"}) {
    if (const auto button = Find<Button>(name)) button->onClick.RemoveAll(Owner(this));
  }
  _activityTask = nullptr;
  _callBack = {};
  _jumpCallBack = {};
}

void TemplateActivityTaskItem::OnDelBtnClicked() {
  PlayNormalUIBtnSound();
  // Hands over the index rather than the row, since the view finds both the task and its row by
  // that key.
  if (_activityTask && _callBack) _callBack(_activityTask->Index());
}

void TemplateActivityTaskItem::OnJumpBtnClicked() {
  PlayNormalUIBtnSound();
  if (_activityTask && _jumpCallBack) _jumpCallBack(_activityTask->TaskData());
}

// Tells whether a task has a place to jump to. Default and ConsumeCurrency tasks have none, and a
// Beach task needs a target: Beach with target 0 gives false, Beach with target 3 gives true.
// Other kinds pass whatever their target is.
bool TemplateActivityView::IsCanJump(int taskType, int taskTarget) {
  const auto kind = static_cast<TemplateTask>(taskType);
  if (kind == TemplateTask::Default || kind == TemplateTask::ConsumeCurrency) return false;
  return !(kind == TemplateTask::Beach && taskTarget == 0);
}

bool TemplateActivityView::OnBgClick() { return !Game::Guide()->HasGoingGuide(); }

bool TemplateActivityView::IsTaskMode() const {
  return _taskToggle && _taskToggle->IsOn() && !_prizeToggle->IsOn();
}

void TemplateActivityView::InitUI() {
  _taskToggle = Find<Toggle>("TaskToggle");
  _prizeToggle = Find<Toggle>("PrizeToggle");
  _giftToggle = Find<Toggle>("GiftToggle");
  _number = Find<Text>("Number");
  _templateActivityGiftRoot = Find<TemplateActivityGiftRoot>("GiftRoot");
}

void TemplateActivityView::onOpen(const Payload& arg) {
  const auto type = TemplateActivityTypeOf(arg);
  // An unreadable argument becomes -1, the same value onClose leaves when no festival is shown.
  _activityType = type ? static_cast<int>(*type) : -1;
  _templateActivity = Festivals()->GetActivity(_activityType);
  // The strip shows the festival's icon from its start and through its closing delay, while the
  // festival's record may not have come yet or no longer counts: the window then has nothing to
  // show and closes, where a throw left an empty window open and failed the tap.
  if (!_templateActivity) {
    Log::Warning("Template activity is null . Type : {0}", type ? EnumName(*type) : "?");
    return CloseView();
  }
  using enum LocalMessageType;
  BindEvent(protos::TryGetAward_C::kId);
  BindEvent(Skip);
  BindEvent(LimitActivityStateChange);
  BindEvent(RefreshTemplateActivityGiftState);
  AddTimerComponent(Find("EndTimeTxt"),
                    GameApp::Resolve<ILimitTimeActivityImp>()->ActivityTimeID(*type, 0));
  SetOnValueChange(_taskToggle, {this, &TemplateActivityView::OnTaskToggle});
  SetOnValueChange(_prizeToggle, {this, &TemplateActivityView::OnPrizeToggle});
  SetOnValueChange(_giftToggle, {this, &TemplateActivityView::OnGiftToggle});
  OnClick("Tip", {this, &TemplateActivityView::OnHelp});
  // onClose removed the button's listener, so the flag is cleared before OnTaskToggle(true) below,
  // which then hooks the button again.
  _refreshHooked = false;
  // Set silently, so no change callback runs; the three handlers are called by hand below, the
  // task tab last because it fills the window.
  SetToggles(true, false, false);
  LockToggles();
  OnGiftToggle(false);
  OnPrizeToggle(false);
  OnTaskToggle(true);
  LoadSprite(Find<Image>("NumberIcon"), CurrencyType::Di);
  // Comes after the task tab is on: by then the rows exist and the task replies are bound, so a
  // claim reply finds both.
  _templateActivity->TryFinishedTasks();
  UpdateAwardRedPoint();
  ShowSide();
  // The gift tab shows nothing until gift info is present, so it is requested on opening, before
  // the player reaches that tab.
  protos::TemplateActivityGiftInfo_C giftInfo;
  giftInfo.type = _activityType;
  NetManager::Post(giftInfo);
  Find<Text>("TitleTxt")
      ->SetText(Game::Localize(IsEaster() ? "Champion_EasterDay" : "valentines_title"));
}

// Sets up what differs between Easter and the other festivals. It runs after the toggle handlers,
// whose calls to the guide's Next would otherwise advance the guide started here.
void TemplateActivityView::ShowSide() {
  const auto guide = Game::Guide();
  if (IsEaster()) {
    guide->StartGuide(std::string("22fuhuojie"));
    // Saved before the red point is refreshed, so that a check reading this time sees the current
    // visit.
    Game::Storage()->UserSave(StorageTag::EasterOpenDay, TimeUtil::GetNowTimeStamp());
    RedManager::Instance().Refresh(RedConst::main_ui_easter, "");
  } else {
    guide->StartGuide(std::string("22qingrenjie"));
  }
  Find<Node>("EasterDayTaskLeftRoot")->SetActive(IsEaster());
  Find<Node>("TaskLeftRoot")->SetActive(!IsEaster());
}

void TemplateActivityView::SetToggles(bool task, bool prize, bool gift) {
  _taskToggle->SetOnSilently(task);
  _prizeToggle->SetOnSilently(prize);
  _giftToggle->SetOnSilently(gift);
}

// The tab that is on cannot be tapped off; another tab's tap turns it off.
void TemplateActivityView::LockToggles() {
  for (const auto& toggle : {_taskToggle, _prizeToggle, _giftToggle}) {
    // Derived from the toggles' present state, so it must run again after each silent change. That
    // is why a handler turning its tab on calls it at the start and once more after switching the
    // others off.
    toggle->interactable = !toggle->IsOn();
    toggle->greyWhenOff = false;
  }
}

// Turning off may happen when the tab is already off, since the other handlers and onOpen call it
// freely; every step of that branch tolerates a repeat. Turning on calls the other handlers with
// false, which return early, so the handlers never call each other in a loop.
void TemplateActivityView::OnTaskToggle(bool isOn) {
  LockToggles();
  using protos::TryAppendTask_C, protos::TryDelTask_C, protos::TryFinishedTasks_C;
  if (!isOn) {
    for (const auto& [index, row] : _taskItems) {
      if (row) row->Dispose();
    }
    _taskItems.clear();
    ClearItem();
    Find<Node>("TaskRoot")->SetActive(false);
    // The flag keeps binding and unbinding in pairs however often the tab is turned off. Task
    // replies arriving while another tab is on are not handled here; the rows are rebuilt from the
    // record when this tab returns.
    if (_taskRepliesBound) {
      for (const int id : {TryFinishedTasks_C::kId, TryDelTask_C::kId, TryAppendTask_C::kId})
        UnBindEvent(id);
      _taskRepliesBound = false;
    }
    return;
  }
  _prizeToggle->SetOnSilently(false);
  _giftToggle->SetOnSilently(false);
  // Must precede BuildRows, because turning the prize tab off also calls ClearItem on the items
  // added to this window.
  OnPrizeToggle(false);
  OnGiftToggle(false);
  LockToggles();
  Find<Node>("TaskRoot")->SetActive(true);
  BuildRows();
  // The listener survives a change of tab, so the flag keeps a return to this tab from adding a
  // second one.
  if (!_refreshHooked) {
    OnClick("RefreshNextTaskBtn", {this, &TemplateActivityView::OnPayRefresh});
    _refreshHooked = true;
  }
  if (!_taskRepliesBound) {
    for (const int id : {TryFinishedTasks_C::kId, TryDelTask_C::kId, TryAppendTask_C::kId})
      BindEvent(id);
    _taskRepliesBound = true;
  }
}

void TemplateActivityView::OnPrizeToggle(bool isOn) {
  LockToggles();
  // The guide moves on for both on and off, so it also advances when another tab turns this one
  // off.
  Game::Guide()->Next();
  if (!isOn) {
    if (_templateActivityPrizeRoot) _templateActivityPrizeRoot->Dispose();
    _templateActivityPrizeRoot = {};
    ClearItem();
    return;
  }
  _taskToggle->SetOnSilently(false);
  _giftToggle->SetOnSilently(false);
  // Clears the task rows before the prize panel is added; ClearItem runs in there and must not
  // come after AddItem.
  OnTaskToggle(false);
  OnGiftToggle(false);
  LockToggles();
  const auto data = TemplateActivity_Data::Get(_activityType);
  // The panel is chosen by the festival's table row. Without a row the path is the bare prefix,
  // and a panel that fails to load throws with the path that was tried.
  const std::string path = std::string(TemplatePrizePath) + (data ? data->ActivityPanel : "");
  _templateActivityPrizeRoot = AddItem<TemplateActivityPrizeRoot>(path, Find("PrizeRoot"));
  if (!_templateActivityPrizeRoot) throw engine::NullReference(path);
  _templateActivityPrizeRoot->GetNode()->SetLocalScale({1, 1, 1});
  _templateActivityPrizeRoot->Initialize(_activityType, gameobject);
}

// Unlike the prize panel, the gift root is part of the window: it is hidden and disposed here,
// then shown and initialized again, never loaded or released.
void TemplateActivityView::OnGiftToggle(bool isOn) {
  LockToggles();
  if (!isOn) {
    _templateActivityGiftRoot->GetNode()->SetActive(false);
    _templateActivityGiftRoot->Dispose();
    return;
  }
  _taskToggle->SetOnSilently(false);
  _prizeToggle->SetOnSilently(false);
  OnTaskToggle(false);
  OnPrizeToggle(false);
  LockToggles();
  // The other tabs are already off at this point, so without gift info the gift root simply stays
  // hidden.
  if (!Festivals()->GiftInfo()) return;
  _templateActivityGiftRoot->GetNode()->SetActive(true);
  _templateActivityGiftRoot->Initialize(_activityType);
}

void TemplateActivityView::BuildRows() {
  int number = 0;
  for (const auto& [index, task] : _templateActivity->GetTask()) {
    const auto row = AddRow(task);
    // Numbers the rows from 1 in the order of the task map, independent of the task indexes.
    UIDataBinder::DynamicBindProxy(++number, gameobject, row->GetNode());
  }
  const auto scroll = Find<ScrollView>("TaskItemRoot");
  if (scroll)
    scroll->vertical = static_cast<int>(_templateActivity->GetTask().size()) > ScrollRectMaxCount;
  RefreshRefreshArea();
  RefreshProgress();
}

// Builds one row and files it under its task index. BuildRows uses it for the whole list and
// TryAddTask for a single new task, so both get the same callbacks.
Handle<TemplateActivityTaskItem> TemplateActivityView::AddRow(
    const Ref<ITemplateActivityTask>& task) {
  const auto scroll = Find<ScrollView>("TaskItemRoot");
  const auto row = AddItem<TemplateActivityTaskItem>(TaskItemPath, scroll->content);
  row->Initialize(task, {this, &TemplateActivityView::OnDelete},
                  {this, &TemplateActivityView::OnJump});
  _taskItems.insert_or_assign(task->Index(), row);
  return row;
}

// Easter tasks renew together at the daily reset, so the day timer is shown and the paid refresh
// hidden. Elsewhere a pending timer shows the countdown with its button, and no timer shows
// FullRoot instead. It is called again after each reply that changes the task list.
void TemplateActivityView::RefreshRefreshArea() {
  if (IsEaster()) {
    const auto dayTimer = Find("DayTimer");
    dayTimer->SetActive(true);
    // The text argument is itself "{0}", so the localized string still holds a placeholder when
    // the timer receives it.
    AddTimerComponent(dayTimer, GameApp::Resolve<ZeroRefreshDataModule>()->ZeroTimerID(), true,
                      Game::Localize("EasterDay_taskRefresh", "{0}"));
    for (const char* name : {"RefreshNextTaskRoot", "RefreshNextTaskBtn", "FullRoot"})
      Find<Node>(name)->SetActive(false);
    return;
  }
  const bool pending = _templateActivity->HasTimer();
  AddTimerComponent(Find("RefreshNextTaskTimer"),
                    pending ? _templateActivity->RefreshNextTaskTimer() : 0);
  Find<Node>("RefreshNextTaskRoot")->SetActive(pending);
  Find<Node>("RefreshNextTaskBtn")->SetActive(pending);
  Find<Node>("FullRoot")->SetActive(!pending);
  Find<Node>("DayTimer")->SetActive(false);
}

// Draws the player's score balance against the table's maximum. With 30 of 100, Easter reads
// "30/100" and other festivals read "30"; both bars use the same fill.
void TemplateActivityView::RefreshProgress() {
  const auto data = TemplateActivity_Data::Get(_activityType);
  if (!data) throw engine::NullReference(std::to_string(_activityType));
  const int count = ScoreBalance(_activityType);
  const float fill = ScoreFill(count, data->ShowMaxItemNumber);
  if (IsEaster()) {
    Find<Text>("EasterDayHpValueText")->SetText(Format("{0}/{1}", count, data->ShowMaxItemNumber));
    Find<Image>("EasterDayHpValue")->SetFillAmount(fill);
  } else {
    Find<Image>("HpValue")->SetFillAmount(fill);
    Find<Text>("HpValueText")->SetText(std::to_string(count));
  }
}

// Adds up what can be claimed in all groups: groups with 2, 0 and 1 give a red number of 3 on the
// prize tab.
void TemplateActivityView::UpdateAwardRedPoint() {
  int count = 0;
  for (const auto& [id, group] : _templateActivity->GetGroup()) count += group->GetCanGetNumber();
  RedUtil::SetRedNum(_prizeToggle->GetNode(), count, 0, 0, 1, true);
}

void TemplateActivityView::OnUpdate(float, float) {
  // The price is polled every frame; SetPrice touches the text only when the value differs from
  // the last one shown. The record is null once the window has closed.
  if (_templateActivity) SetPrice(_templateActivity->Price());
}

void TemplateActivityView::SetPrice(int price) {
  if (price == _lastPrice) return;
  _lastPrice = price;
  _number->SetText(std::to_string(price));
}

Handle<Node> TemplateActivityView::HpTarget() const {
  return Find(IsEaster() ? "EasterDayHpValue" : "HpValue");
}

Task<> TemplateActivityView::PlayClaim(std::vector<int> indexes) {
  const Ref<TemplateActivityView> self(this);
  UpdateAwardRedPoint();
  std::ranges::sort(indexes);
  for (const int index : indexes) {
    // The flight must start before the deletion, which takes the row out of _taskItems, where
    // PlayFlyToHp looks it up.
    PlayFlyToHp(index);
    StartRoutine(TryDelTasks(index));
    co_await Delay(kClaimGap);
  }
}

// The score icon follows a gentle curve from the row into the bar.
void TemplateActivityView::PlayFlyToHp(int index) {
  const auto row = _taskItems.GetOr(index, {});
  // Tasks that pay in assets have no score, so nothing flies to the bar for them.
  if (!row || !row->ActivityTask() || row->ActivityTask()->TaskData()->Score <= 0) return;
  const auto data = TemplateActivity_Data::Get(_activityType);
  // A copy under FlyRoot flies, not the row's own icon, so the flight goes on after the row is
  // released.
  const auto icon = Instantiate(Find("FlyTemplate"), Find("FlyRoot"));
  icon->SetActive(true);
  if (data) LoadSprite(icon->Get<Image>(), data->ItemId);
  const Vec3 start = row->Find<Node>(TemplateActivityTaskItem::kRewardIconPath)->Position();
  const Vec3 end = HpTarget()->Position();
  const Vec3 way = end - start;
  // Normalizing a zero vector would give invalid numbers, so coinciding points get no direction
  // and no bend.
  const Vec3 direction = glm::length(way) > 0.00001f ? glm::normalize(way) : Vec3(0);
  // The control point is the midpoint moved at right angles to the path. From (0,0) to (0,100) the
  // direction is (0,1), which puts it at (30,50), and the curve passes (15,50) halfway.
  const Vec3 control((start.x + end.x) / 2 + kCurveLift * direction.y,
                     (start.y + end.y) / 2 - kCurveLift * direction.x, 0);
  const Handle<Node> burst = Find("qingrenjie_aixin_hd");
  TweenValue(0.f, 1.f, kFlySeconds,
             {icon, [icon, start, control,
                     end](float t) { icon->SetPosition(QuadraticPoint(t, start, control, end)); }})
      ->SetTarget(icon)
      ->OnComplete({icon, [icon, burst] {
                      // The copy is destroyed on landing, then the burst plays if the window has
                      // one.
                      icon->Destroy();
                      if (burst) UIUtil::PlayParticleSystem(burst);
                    }});
}

// Takes the row out of the map before its animation, so a second reply for the same index finds
// nothing, and a new task may use the index while the old row is still fading.
Task<> TemplateActivityView::TryDelTasks(int index) {
  const Ref<TemplateActivityView> self(this);
  const auto row = _taskItems.GetOr(index, {});
  if (!row) co_return;
  _taskItems.erase(index);
  co_await row->PlayDelAnimation();
  // Checked again because a tab change during the animation can clear the window's items, this row
  // among them.
  if (!row) co_return;
  row->Dispose();
  ReleaseItem(row->GetNode());
}

// A row already filed under this index means the list and the server disagree, so it throws rather
// than replace the row. An index without a task in the record is ignored.
void TemplateActivityView::TryAddTask(int index) {
  if (_taskItems.contains(index)) throw std::runtime_error(Format("Already index :{0}", index));
  const auto task = _templateActivity->GetTask(index);
  if (task) AddRow(task);
}

// Asks for confirmation and then only sends the request; the row stays until the TryDelTask reply.
// The record is tested again because the window may have closed while the question was open.
void TemplateActivityView::OnDelete(int index) {
  Tip::P3(Game::Localize("delete"), {this, [this, index] {
                                       if (_templateActivity) _templateActivity->TryDelTask(index);
                                     }});
}

void TemplateActivityView::OnJump(Ref<TemplateActivity_TaskPool> task) {
  if (Game::Guide()->HasGoingGuide() || !IsCanJump(task->TaskType, task->TaskTarget)) return;
  // Closes only if the skip found somewhere to go; otherwise the window stays open.
  if (Skip::ByTask(task)) CloseView();
}

void TemplateActivityView::OnPayRefresh() {
  PlayNormalUIBtnSound();
  // The question quotes the price at the moment of the tap, and payment follows only on agreement.
  Tip::PPriceAssets(AssetsEntry::OfCurrency(CurrencyType::Di, _templateActivity->Price()),
                    {this, [this](bool agreed) {
                       if (agreed && _templateActivity) _templateActivity->PayRefresh();
                     }});
}

void TemplateActivityView::OnHelp() {
  PlayNormalUIBtnSound();
  // The callbacks let the help window choose a tab. They use SetOn, not the silent form, so the
  // toggle's own handler runs and switches the content; a tab already on is left alone.
  OpenView("TemplateActivityJumpView", TemplateActivityJumpData(_activityType,
                                                                {this,
                                                                 [this] {
                                                                   if (!IsTaskMode())
                                                                     _taskToggle->SetOn(true);
                                                                 }},
                                                                {this, [this] {
                                                                   if (!_giftToggle->IsOn())
                                                                     _giftToggle->SetOn(true);
                                                                 }}));
}

// Local events are dealt with first and return. What remains must carry a network package, and a
// reply without its expected data is ignored.
void TemplateActivityView::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  const auto type = event.Type();
  if (type == Skip) return CloseView();
  if (type == LimitActivityStateChange) {
    const auto state = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityState(
        static_cast<ActivityType>(_activityType), 0);
    // Other state changes leave the window open; only the Close state ends it.
    if (state == ActivityState::Close) CloseView();
    return;
  }
  if (type == RefreshTemplateActivityGiftState) {
    UpdateAwardRedPoint();
    if (_templateActivityGiftRoot) _templateActivityGiftRoot->RefreshUIInfo();
    return;
  }
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto& package = event.Data<NetResponsePackage>();
  if (event.Is(protos::TryFinishedTasks_C::kId)) {
    const auto claimed = package.GetData<protos::TryFinishedTasks_S>();
    if (!claimed) return;
    // The claim animation runs on its own, so the bar and refresh area below already show the new
    // values while the icons are still flying.
    StartRoutine(PlayClaim(claimed->finishedTaskIndexs));
    RefreshRefreshArea();
    RefreshProgress();
  } else if (event.Is(protos::TryAppendTask_C::kId)) {
    const auto added = package.GetData<protos::TryAppendTask_S>();
    if (!added) return;
    TryAddTask(added->addTaskIndex);
    RefreshRefreshArea();
  } else if (event.Is(protos::TryDelTask_C::kId)) {
    const auto deleted = package.GetData<protos::TryDelTask_S>();
    if (!deleted) return;
    StartRoutine(TryDelTasks(deleted->delTsakIndex));
    RefreshRefreshArea();
  } else if (event.Is(protos::TryGetAward_C::kId) && package.GetData<protos::TryGetAward_S>()) {
    UpdateAwardRedPoint();
  }
}

void TemplateActivityView::onClose() {
  for (const auto& [index, row] : _taskItems) {
    if (row) row->Dispose();
  }
  _taskItems.clear();
  _activityType = -1;
  // With the record gone, OnUpdate and the answers of dialogs still open do nothing.
  _templateActivity = nullptr;
  for (const char* name : {"Tip", "RefreshNextTaskBtn"}) {
    if (const auto button = Find<Button>(name)) button->onClick.RemoveAll(Owner(this));
  }
  for (const auto& toggle : {_taskToggle, _prizeToggle, _giftToggle})
    toggle->onValueChanged.RemoveAll(Owner(this));
  if (_templateActivityPrizeRoot) _templateActivityPrizeRoot->Dispose();
  _templateActivityPrizeRoot = {};
  _lastPrice = 0;
  // Reset so that the next opening binds the task replies again.
  _taskRepliesBound = false;
  UnBindEvent(LocalMessageType::RefreshTemplateActivityGiftState);
  BasePopup::onClose();
}

}  // namespace thornvale
