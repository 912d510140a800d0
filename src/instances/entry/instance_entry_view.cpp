// The entry view's opening, its layers and tabs, selection, refreshes, going home and closing.
#include "instances/entry/instance_entry_view.h"

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/scene/screen.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "instances/duplicate_run.h"
#include "instances/entry/instance_entry_item.h"
#include "instances/entry/instance_entry_toggle.h"
#include "instances/instance_data_module.h"
#include "instances/instance_entry_view_open_parameter.h"
#include "instances/table_extension.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "protos/activity.h"
#include "protos/duplicate.h"
#include "protos/instance.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Guide2.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/tip.h"
#include "ui/input/pointer_components.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

using CConst::InstanceType;

// The island GoHome switches to. When the player is already on it, GoHome closes the view and does
// nothing more.
constexpr int kHome = 100000;
// A row with this Level never becomes a main-line entry.
constexpr int kRetired = 999;
// The status of a duplicate that has not begun: its layer is left out of GetAllLayersInOrder, and
// choosing its tab only shows a tip.
constexpr int kNotStarted = 2;
// Main-line entries come from the table and carry no state of their own, so they get this one. It
// must differ from kNotStarted, or the main tab could not be selected.
constexpr int kMainLineStatus = 1;
constexpr int kFinished = 1;
// While this guide is not completed and there are no adventure layers, SpawnToggles shows the
// locked tab. OnUnlockTabs saves the guide.
constexpr int ENTER_INSTANCE = 13;
constexpr int kLockedTabLevel = 3;
constexpr int kGoHomeBinder = -1000;
constexpr float kStripScrollDelay = 0.65f;
constexpr float kFirstEntryTipDelay = 3;
constexpr float kUnlockTabsDelay = 0.1f;
// The locked tab's lock shakes and then springs open before the tabs take its place.
constexpr float kLockShakeSeconds = 0.4f;
constexpr float kLockOpenSeconds = 0.3f;
constexpr float kLockOpenScale = 1.5f;
constexpr float kUnlockGuideDelay = 2;
constexpr char kTogglePath[] = "Prefab/UI/TimeLimitDuplicateShow/InstanceEntryToggle";
constexpr char kToggleLockPath[] = "Prefab/UI/TimeLimitDuplicateShow/InstanceEntryToggle_closed";
constexpr char kFirstEntry[] = "first_entry";

// Null when the service knows no activity for the island, so callers test the result before using
// it.
Ref<ActivityInfo> DuplicateOf(int instanceId) {
  return GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate,
                                                                    instanceId);
}

// An id without a row and any other type of island are refused. For a duplicate, any activity
// state except Close is enough.
bool CanSnapTo(int instanceId) {
  const auto row = Instance_Data::Get(instanceId);
  if (!row) return false;
  if (row->InstanceType == static_cast<int>(InstanceType::DuplicateInstance)) {
    const auto activity = DuplicateOf(instanceId);
    return activity && activity->GetActivityState() != ActivityState::Close;
  }
  return row->InstanceType == static_cast<int>(InstanceType::NormalInstance);
}

// An empty layer counts as not started. That test also has to come first, because front() needs at
// least one entry.
bool StartsNotYet(const Ref<InstanceEntryLayer>& layer) {
  return layer->empty() || layer->front()->Status == kNotStarted;
}

}  // namespace

Ref<TimeLimitDuplicateDataModule> InstanceEntryView::dataModule() const {
  return GameApp::Resolve<TimeLimitDuplicateDataModule>();
}

Ref<IInstanceDataModule> InstanceEntryView::InstanceDataModule() const {
  return GameApp::Resolve<IInstanceDataModule>();
}

// The closed flag is read when the delay ends, not when it is set. onClose kills only the few
// tweens it has kept, so this is what stops the other waiting actions from touching a view that is
// closed.
Ref<Tween> InstanceEntryView::Later(float seconds, std::function<void()> action) {
  return DelayedCall(seconds, {this, [this, action = std::move(action)] {
                                 if (!_isClosed) action();
                               }});
}

void InstanceEntryView::InitUI() {
  _bgImage = Find("BgImage");
  _titleText = Find("TitleText");
  _toggleGroup = Find<ToggleGroup>("ToggleGroup");
  OnClick("CloseBtn", {this, &InstanceEntryView::OnCloseBtnClick});
  _scrollView = Find("Scroll View");
  mToggleGroupRoot = Find("ToggleGroupRoot");
  AwardSlider = Find("AwardSlider");
  scrollViewContent = Find("ScrollViewToggletContent");
  _timeText = Find("ToggleGroupTimeText");
  _timePill = Find("ToggleGroupTimePill");
  // The button may be absent from the layout, so both the stored node and the guide binding depend
  // on the lookup having succeeded.
  if (const auto home = OnClick("GoHomeButton", {this, &InstanceEntryView::GoHome})) {
    _goHomeButton = home->GetNode();
    UIDataBinder::DynamicBindProxy(kGoHomeBinder, gameobject, _goHomeButton);
  }
  OarBtn = Find("OarBtn");
  OarTimerLeftText = Find("OarTimerLeftText");
  LotteryBtn = Find("LotteryBtn");
  LotteryTimerLeftText = Find("LotteryTimerLeftText");
  SpecialInstanceBtn = Find("SpecialInstanceBtn");
  SpecialInstanceBtn_icon = Find("SpecialInstanceBtn_icon");
  SpecialInstanceTimerLeftText = Find("SpecialInstanceTimerLeftText");
  for (const Handle<Node>& hidden : {OarBtn, LotteryBtn, SpecialInstanceBtn})
    SelfSetActive(hidden, false);
  _toggleScrollRect = Find("ScrollViewTogglet");
  _arrowRight = Find("ToggleGroupRight");
  _arrowLeft = Find("ToggleGroupLeft");
  // In both pairs of arrows 2 means right and 1 means left.
  OnClick("ToggleGroupRight", {this, [this] { ToggleGroupLeftBtnFun(2); }});
  OnClick("ToggleGroupLeft", {this, [this] { ToggleGroupLeftBtnFun(1); }});
  _typeChangeRight = Find("InstanceTypeChangeRightBtn");
  _typeChangeLeft = Find("InstanceTypeChangeLeftBtn");
  OnClick("InstanceTypeChangeRightBtn", {this, [this] { InstanceTypeChange(2); }});
  OnClick("InstanceTypeChangeLeftBtn", {this, [this] { InstanceTypeChange(1); }});
  const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // Maps the screen shape to 0..1: 1920x1080 gives 0, a 2:1 screen gives (2 - 1.7777778) /
  // 0.39635146, about 0.56, and 2400x1080 would give 1.12 and is cut to 1. The casts above matter,
  // since dividing whole numbers would drop the fraction.
  _aspectScaleFactor = std::clamp((ratio - 1.7777778f) / 0.39635146f, 0.f, 1.f);
  DuplicateRootParent = Find("DuplicateRootParent");
  _duplicateRootTemplate = Find("DuplicateRoot1");
  if (DuplicateRootParent) _duplicateRootOriginalX = DuplicateRootParent->LocalPosition().x;
  SelfSetActive(_duplicateRootTemplate, false);
  ClearPages();
  if (DuplicateRootParent) {
    const auto swipe = GetOrAddComponent<ButtonEventTrigger>(DuplicateRootParent);
    swipe->onBeginDrag = {this, &InstanceEntryView::OnSwipeBeginDrag};
    swipe->onEndDrag = {this, &InstanceEntryView::OnSwipeEndDrag};
  }
  if (const auto strip = _toggleScrollRect ? _toggleScrollRect->Get<ScrollView>() : nullptr) {
    // Dropping this view's own listener first keeps a repeated InitUI from handling each scroll
    // twice.
    strip->onValueChanged.RemoveAll(Owner(this));
    strip->onValueChanged.Add({this, &InstanceEntryView::OnToggleScrollChanged});
  }
}

// The order matters. The closed flag is cleared first because RefreshUI and every Later action
// give up while it is set, and the island to show is chosen before RefreshUI because SpawnToggles
// reads it to pick a tab.
void InstanceEntryView::onOpen(const Payload& arg) {
  Log::Guard([&] {
    _isClosed = false;
    // Lets the data module open rewards through this view. onClose replaces it with an empty
    // callback, so the module does not call into a closed view.
    dataModule()->SetShowCard({this, [this] { OpenReward(); }});
    const int target = TargetOf(arg);
    ChooseSnapInstance(target);
    SelfSetActive(_goHomeButton ? _goHomeButton->Find("Current") : nullptr,
                  InstanceDataModule()->ExistMajorCity());
    // From here to the current index, state of an earlier opening is reset. A selected tab left
    // over would make SelectToggle ignore the first choice of that same tab.
    _rewardQueue.clear();
    _flyData.reset();
    _snapEntryToggle = nullptr;
    if (_tweener) _tweener->Kill();
    _isFirstSpawn = true;
    _curIndex = -1;
    for (const auto kind :
         {LocalMessageType::RefreshAllDuplicateInfo, LocalMessageType::RefreshDuplicateFinishReward,
          LocalMessageType::CloseBlindBoxReward, LocalMessageType::InstanceToggetUnlcokAni,
          LocalMessageType::PlayNextCardPack}) {
      BindEvent(kind);
    }
    BindEvent(protos::GetAllActivity_C::kId);
    RefreshUI();
  });
}

// A type of island stands for its current island; text is read as a number.
int InstanceEntryView::TargetOf(const Payload& arg) {
  int target = 0;
  _skipInstanceId = 0;
  if (arg.Is<std::string>()) {
    // Text that is not a number becomes 0, which ChooseSnapInstance treats as no request.
    target = TryParseInt(arg.Get<std::string>()).value_or(0);
  } else if (arg.Is<int>()) {
    target = arg.Get<int>();
  } else if (arg.Is<InstanceEntryViewOpenParameter>()) {
    const auto& open = arg.Get<InstanceEntryViewOpenParameter>();
    target = open.instanceId;
    _showBoxTipId = open.showBoxTipId;
  } else {
    return 0;
  }
  // The values 1 to 3 are types, so an island can't be asked for by an id in that range.
  if (target >= 1 && target <= 3)
    target = InstanceDataModule()->GetCurrentInstanceId(static_cast<InstanceType>(target));
  _skipInstanceId = target;
  return target;
}

// A request wins, then the island the player is on if it is a normal or duplicate one, then the
// current duplicate. A running guide can still replace the result.
void InstanceEntryView::ChooseSnapInstance(int target) {
  const auto islands = InstanceDataModule();
  if (target == 0) {
    const auto here = islands->InstanceData();
    const bool away =
        here && (here->InstanceType == static_cast<int>(InstanceType::NormalInstance) ||
                 here->InstanceType == static_cast<int>(InstanceType::DuplicateInstance));
    target = away ? here->Id : islands->GetCurrentInstanceId(InstanceType::DuplicateInstance);
  }
  if (target != 0) {
    // The two ids can differ: one is the current island for the target, the other the current one
    // within its group. The tabs are searched for the second.
    _skipInstanceId = islands->GetCurrentInstanceId(target);
    _snapInstanceId = islands->GetCurrentInstanceIdInGroup(target);
  }
  if (const auto guide = Game::Guide(); guide->HasGoingGuide()) {
    const auto row = guide->GetCurRunningGuideData();
    // The guide is applied last so that it overrides even an explicit request, but only when its
    // activity id has a row in the island table.
    if (row && row->BelongActivity > 0 && Instance_Data::Get(row->BelongActivity))
      _snapInstanceId = row->BelongActivity;
  }
  // Runs after the guide's override so that the guide's island has to pass the same test.
  CheckSnapInstance();
}

// Only an island of the main line, or a duplicate that runs, can be shown by its id.
void InstanceEntryView::CheckSnapInstance() {
  if (_snapInstanceId != 0 && !CanSnapTo(_snapInstanceId)) _snapInstanceId = 0;
}

// The layers are rebuilt before any tab reads them. The main and special tabs come before
// SpawnToggles, because its search for the requested island also looks at those two.
void InstanceEntryView::RefreshUI() {
  if (_isClosed) return;
  CreateLocalInstance();
  CreateRemoteInstance();
  SpawnMainToggles();
  SpawnSpecialToggles();
  SpawnToggles();
  RefreshOarBtn();
  RefreshLotteryBtn();
  RefreshSpecialInstanceBtn();
}

// The status comes from the caller: the fixed main-line value, or the state of a duplicate, which
// its child islands share.
Ref<InstanceEntryItemParam> InstanceEntryView::MakeParam(Ref<Instance_Data> row, int status) {
  const auto param = MakeRef<InstanceEntryItemParam>(std::move(row));
  param->Status = status;
  param->ReceiveReward = {
      this, [this](Ref<protos::FinishRewardBean> bean, Handle<InstanceEntryItem> item) {
        PopupReward(std::move(bean), std::move(item));
      }};
  param->OnRewardPending = {this, &InstanceEntryView::RefreshReward};
  return param;
}

// One entry for each map version: its first island that is neither finished nor closed, and of
// those from there on the one of the lowest order.
void InstanceEntryView::CreateLocalInstance() {
  const auto& deletions = InstanceDataModule()->GetinstanceDeleyeTime();
  // An island without a record is not gone. One with a record is gone when it is finished or when
  // less than a second is left; an end time of 0 sets no limit.
  const auto gone = [&](int id) {
    const auto found = deletions.find(id);
    if (found == deletions.end()) return false;
    const auto& record = *found->second;
    return record.instanceState == kFinished ||
           (record.endTime > 0 &&
            TimeUtil::GetSecond(DateTime::FromUnixMilliseconds(record.endTime).ToLocalTime()) < 1);
  };
  OrderedMap<int, std::vector<Ref<Instance_Data>>> byVersion;
  for (const auto& row : Instance_Data::All()) {
    if (row->InstanceType != static_cast<int>(InstanceType::NormalInstance) ||
        row->Level == kRetired)
      continue;
    // Only the row that opens a group is checked; later rows of the same version join as they are.
    // With three rows of orders 3, 2 and 1 where the first is finished, the second opens the
    // group, the third joins, and the third is picked for its order of 1.
    if (auto* group = byVersion.Find(row->MapVersion)) {
      group->push_back(row);
    } else if (!gone(row->Id)) {
      byVersion[row->MapVersion].push_back(row);
    }
  }
  InstanceEntryLayers& explore =
      *_allInstanceParams.GetLayers(TimeLimitInstanceType::Explore, true);
  explore.layers.clear();
  for (auto& [version, group] : byVersion) {
    // The sort is stable, so rows of equal order keep their order in the table and the pick does
    // not change between refreshes.
    std::ranges::stable_sort(group, {}, [](const Ref<Instance_Data>& row) { return row->order; });
    const Ref<Instance_Data> first = group.front();
    const auto param = MakeParam(first, kMainLineStatus);
    // Collects those earlier islands whose record is unfinished and has no end time set. Ones
    // without a record are passed over.
    for (const int before : ToInts(first->PreInstanceID)) {
      const auto found = deletions.find(before);
      if (found != deletions.end() && found->second->instanceState == 0 &&
          found->second->endTime < 1)
        param->DeleteInstanceIds.push_back(before);
    }
    if (const auto found = deletions.find(first->Id); found != deletions.end())
      param->EndTIme = found->second->endTime;
    // The main-line entries share a layer, and so the single main tab, whereas each duplicate gets
    // a layer of its own.
    explore.GetLast()->params.push_back(param);
  }
}

// Builds one layer for each duplicate, with its own island first and its children after it. Other
// methods take the front entry's id to find the activity, so that order must hold.
void InstanceEntryView::CreateRemoteInstance() {
  InstanceEntryLayers& adventures =
      *_allInstanceParams.GetLayers(TimeLimitInstanceType::Adventure, true);
  adventures.layers.clear();
  for (const auto& duplicate : dataModule()->GetDuplicateInfoItemsNew()) {
    const auto row = Instance_Data::Get(duplicate->duplicateID);
    // A duplicate the table doesn't know is skipped before a layer is added, so no empty layer is
    // left behind.
    if (!row) continue;
    const Ref<InstanceEntryLayer> layer = adventures.AddLast();
    layer->params.push_back(MakeParam(row, duplicate->duplicateState));
    const auto limit = GameApp::Resolve<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(
        ActivityType::Duplicate, duplicate->duplicateID);
    // This decides which tab gets the layer: the special button or the strip. A duplicate without
    // a row in the activity table counts as an ordinary adventure.
    layer->SpecialType = limit && limit->SpecialInstance != 0
                             ? TimeLimitInstanceType_Adventure::Special
                             : TimeLimitInstanceType_Adventure::Adventure;
    for (const int child : ToInts(row->ChildInstance)) {
      if (const auto childRow = Instance_Data::Get(child)) {
        layer->params.push_back(MakeParam(childRow, duplicate->duplicateState));
      } else {
        Log::Debug("InstanceEntryView: the child {0} of {1} has no row", child, row->Id);
      }
    }
  }
}

// Ordinary adventures come first, then special ones, then the main line, without the layers that
// have not started. TryAutoSelectNextToggle takes the first suitable layer, so this order is its
// priority.
std::vector<Ref<InstanceEntryLayer>> InstanceEntryView::GetAllLayersInOrder() {
  InstanceEntryParam& params = _allInstanceParams;
  std::vector<Ref<InstanceEntryLayer>> ordered;
  for (const auto& layers :
       {params.ToLayers(TimeLimitInstanceType::Adventure,
                        TimeLimitInstanceType_Adventure::Adventure),
        params.ToLayers(TimeLimitInstanceType::Adventure, TimeLimitInstanceType_Adventure::Special),
        params.ToLayers(TimeLimitInstanceType::Explore,
                        TimeLimitInstanceType_Adventure::Adventure)}) {
    for (const auto& layer : layers.layers) {
      if (!StartsNotYet(layer)) ordered.push_back(layer);
    }
  }
  return ordered;
}

void InstanceEntryView::SpawnMainToggles() {
  const InstanceEntryLayers* explore =
      _allInstanceParams.GetLayers(TimeLimitInstanceType::Explore, false);
  if (!explore || explore->layers.empty()) return;
  const Handle<Node> node = Find("MainInstanceBtn_InstanceEntryToggle");
  if (!node) return;
  InstanceEntryToggle_Main = node->GetOrAdd<InstanceEntryToggle>();
  InstanceEntryToggle_Main->Init(_toggleGroup, {this, &InstanceEntryView::SelectToggle});
  InstanceEntryToggle_Main->SetDate(explore->layers.front());
}

void InstanceEntryView::SpawnSpecialToggles() {
  const InstanceEntryLayers specials = _allInstanceParams.ToLayers(
      TimeLimitInstanceType::Adventure, TimeLimitInstanceType_Adventure::Special);
  const Handle<Node> button = Find("AdventureInstanceBtn");
  // With no special layer the tab handle is dropped too, so that TabOf and OfferSnapToTabs pass
  // over it.
  if (specials.layers.empty()) {
    SelfSetActive(button, false);
    InstanceEntryToggle_Special = nullptr;
    return;
  }
  const Handle<Node> node = Find("AdventureInstanceBtn_InstanceEntryToggle");
  if (!node) return;
  InstanceEntryToggle_Special = node->GetOrAdd<InstanceEntryToggle>();
  InstanceEntryToggle_Special->Init(_toggleGroup, {this, &InstanceEntryView::SelectToggle});
  const Ref<InstanceEntryLayer>& layer = specials.layers.front();
  InstanceEntryToggle_Special->SetDate(layer);
  const auto activity = layer->empty() ? nullptr : DuplicateOf(layer->front()->Id());
  if (!activity) return;
  // Each refresh comes through here, so the previous timer is closed first. Swapping in 0 means a
  // stale id is never closed a second time.
  Timer::CloseOneTimer(std::exchange(_specialToggleActivityTimerId, 0));
  const int seconds = TimeUtil::GetSecond(DuplicateRunEnd(*activity));
  _specialToggleActivityTimerId =
      Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, [this, button] {
                                                                    // This callback does not go through Later, so it has
                                                                    // to test the closed flag itself.
                                                                    if (_isClosed) return;
                                                                    SelfSetActive(button, false);
                                                                    OnSpecialInstanceExpired();
                                                                  }});
  SelfSetActive(button, true);
  AddTimerComponent(Find("AdventureInstanceBtnText"), _specialToggleActivityTimerId);
}

// Tabs are reused between refreshes, and a new one is added only past the end of the list. Callers
// must count up from 0, so that the tab pushed last really sits at the index it is named after.
Handle<InstanceEntryToggle> InstanceEntryView::ToggleAt(size_t index) {
  if (index < _InstanceEntryToggleLst.size()) {
    _InstanceEntryToggleLst[index]->GetNode()->SetActive(true);
    return _InstanceEntryToggleLst[index];
  }
  const auto tab = AddItem<InstanceEntryToggle>(kTogglePath, mToggleGroupRoot);
  tab->Init(_toggleGroup, {this, &InstanceEntryView::SelectToggle});
  tab->GetNode()->name = Format("InstanceEntryToggle{0}", index);
  _InstanceEntryToggleLst.push_back(tab);
  return tab;
}

void InstanceEntryView::SpawnToggles() {
  const InstanceEntryLayers adventures = _allInstanceParams.ToLayers(
      TimeLimitInstanceType::Adventure, TimeLimitInstanceType_Adventure::Adventure);
  if (adventures.layers.empty() && !Game::Guide()->CheckGuideIsCompleted(ENTER_INSTANCE))
    AddLockItem();
  for (size_t index = 0; index < adventures.layers.size(); ++index)
    ToggleAt(index)->SetDate(adventures.layers[index]);
  // Spare tabs are hidden, not released: going from five layers to three leaves tabs 3 and 4
  // inactive, ready for ToggleAt to show again.
  for (size_t index = adventures.layers.size(); index < _InstanceEntryToggleLst.size(); ++index)
    _InstanceEntryToggleLst[index]->GetNode()->SetActive(false);
  SizeToggleStrip();
  UpdateAwardSlider(adventures.layers);
  // A selection whose tab has just been hidden is dropped, so that the lines below look for a new
  // one.
  if (_snapEntryToggle && !_snapEntryToggle->GetNode()->ActiveInTree()) _snapEntryToggle = nullptr;
  // Once a tab accepts the island the refresh ends here, before SpawnEntities, since SelectToggle,
  // the callback each tab was given, builds the pages itself.
  if (!_snapEntryToggle && _snapInstanceId != 0 && OfferSnapToTabs()) return;
  SpawnEntities();
  if (_snapEntryToggle && _snapInstanceId != 0) return;
  if (_snapLayer && !_snapLayer->empty() && !_InstanceEntryToggleLst.empty()) {
    // The last resort is to force the first tab on, even if its layer does not hold the island.
    _InstanceEntryToggleLst.front()->Select(_snapLayer->front()->Id(), true);
  } else {
    Log::Warning("InstanceEntryView has no tab to select");
  }
}

// The bar shows how far along the strip the started duplicates reach. With 4 layers of which 3
// have started it is (3 - 1) / (4 - 1), about 0.67; with none started the negative result is cut
// to 0. A single layer takes the other branch, where count - 1 would have been a division by zero.
void InstanceEntryView::UpdateAwardSlider(const std::vector<Ref<InstanceEntryLayer>>& layers) {
  const auto slider = AwardSlider ? AwardSlider->Get<Slider>() : nullptr;
  if (!slider) return;
  const auto running = std::ranges::count_if(layers, [](const Ref<InstanceEntryLayer>& layer) {
    const auto activity = layer->empty() ? nullptr : DuplicateOf(layer->front()->Id());
    return activity && activity->GetActivityState() == ActivityState::Starting;
  });
  const auto count = static_cast<float>(layers.size());
  if (layers.size() > 1) {
    SelfSetActive(AwardSlider, true);
    slider->SetValueSilently(std::clamp((static_cast<float>(running) - 1) / (count - 1), 0.f, 1.f));
  } else {
    SelfSetActive(AwardSlider, false);
    slider->SetValueSilently(running == 0 ? 0.f : 1.f);
  }
}

bool InstanceEntryView::IsActiveTab(const Handle<InstanceEntryToggle>& tab) const {
  return tab && tab->GetNode()->ActiveInTree();
}

// The tab that holds the island the view was asked for, among the duplicates first.
bool InstanceEntryView::OfferSnapToTabs() {
  std::vector<Handle<InstanceEntryToggle>> tabs;
  for (const auto& tab : _InstanceEntryToggleLst) tabs.push_back(tab);
  tabs.push_back(InstanceEntryToggle_Main);
  tabs.push_back(InstanceEntryToggle_Special);
  for (const auto& tab : tabs) {
    // Hidden tabs are ruled out before Select is called, because a spare tab can still hold a
    // layer from an earlier refresh. Without force, only a tab that holds the island accepts.
    if (!IsActiveTab(tab) || !tab->Select(_snapInstanceId, false)) continue;
    Later(kStripScrollDelay, [this] { ScrollToSelectedToggle(); });
    return true;
  }
  return false;
}

// One locked tab serves every refresh.
void InstanceEntryView::AddLockItem() {
  const Handle<Node> node = mDuplicateTogglePath_Lock ? mDuplicateTogglePath_Lock->GetNode()
                                                      : AddItem(kToggleLockPath, mToggleGroupRoot);
  if (!node) return;
  node->SetActive(true);
  mDuplicateTogglePath_Lock = node->GetOrAdd<InstanceEntryToggleClosed>();
  node->SetAsFirstSibling();
  // PlayLockedTabUnlock leaves the lock enlarged and transparent, so a reused tab needs its scale
  // and alpha set back.
  if (const auto lock = node->FindDeep("Lock")) lock->SetLocalScale(Vec3(1));
  if (const auto lock = node->FindDeep<Image>("Lock")) lock->color.a = 1;
  SetIfThere(node->FindDeep<Text>("TimerText"), Format("LV.{0}", kLockedTabLevel));
  SetIfThere(node->FindDeep<Text>("lockTip"), Game::Localize("test_no_open"));
  if (const auto button = GetOrAddComponent<Button>(node)) {
    SetOnClick(button,
               {this, [] { Tip::T(Game::Localize("tip_uiunlock_level", kLockedTabLevel)); }});
  }
  SelfSetActive(AwardSlider, false);
}

// Every tab reports here. The pages are built for the new tab first, then the strip scrolls to it
// after a delay, and a duplicate also gets its countdown and its first-look offer.
void InstanceEntryView::SelectToggle(Handle<InstanceEntryToggle> toggle) {
  if (!toggle || toggle == _snapEntryToggle) return;
  const Ref<InstanceEntryLayer> layer = toggle->layer();
  // Refused before anything is stored, so the earlier tab stays the selected one.
  if (layer && StartsNotYet(layer)) return Tip::T(Game::Localize("Instance_Unlock_Explain"));
  // Stored before toggle->Select() below: if that call reports back here, the first line sees the
  // same tab and returns instead of building the pages again.
  _snapEntryToggle = toggle;
  Game::UI()->CloseView("WorkNodeView_ArrowGuide2");
  SpawnEntities();
  MoveStart2();
  RefreshButtonsByToggleType();
  if (!toggle->IsOn()) toggle->Select();
  Later(kStripScrollDelay, [this] { ScrollToSelectedToggle(); });
  if (layer && !layer->empty() && TableExtension::IsDuplicateInstance(layer->front()->Data())) {
    OfferFirstEntry(layer);
    CountDownDuplicate(layer);
  }
}

// The first look at a duplicate shows what finishing its first island pays.
void InstanceEntryView::OfferFirstEntry(const Ref<InstanceEntryLayer>& layer) {
  const std::string key = InstanceDataModule()->GetStorageKey(kFirstEntry, layer->front()->Data());
  const auto storage = Game::Storage();
  // A missing key loads as true, meaning not yet looked at. While the enter-game popup is up the
  // key is left alone, so the offer is still there for a later selection.
  if (GameApp::Resolve<IEnterGamePopupImpl>()->IsPopped() || !storage->UserLoad(key, true)) return;
  // Saved before the wait, so the offer is made once even if the view closes within the three
  // seconds.
  storage->UserSave(key, false);
  if (_tipTween) _tipTween->Kill();
  _tipTween = Later(kFirstEntryTipDelay, [this] {
    // The item is looked up when the delay ends, because the pages may have been rebuilt or
    // emptied meanwhile.
    if (!_InstanceEntryItemLst.empty() && _InstanceEntryItemLst.front())
      _InstanceEntryItemLst.front()->OnRewardBtnClick();
  });
}

void InstanceEntryView::CountDownDuplicate(const Ref<InstanceEntryLayer>& layer) {
  const auto activity = DuplicateOf(layer->front()->Id());
  if (!activity) return;
  Timer::CloseOneTimer(std::exchange(_duplicateTimerId, 0));
  const int seconds = TimeUtil::GetSecond(DuplicateRunEnd(*activity));
  // The action is empty because the timer is needed only for its id, from which the text shows the
  // time left.
  _duplicateTimerId = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, [] {}});
  AddTimerComponent(_timeText, _duplicateTimerId);
  SelfSetActive(_timePill, true);
}

// Finds the visible tab that holds this very layer, searching the strip first; the flag only
// decides which of the two fixed tabs is tried before the other. Null when no tab shows it.
Handle<InstanceEntryToggle> InstanceEntryView::TabOf(const Ref<InstanceEntryLayer>& layer,
                                                     bool duplicatesFirst) const {
  for (const auto& tab : _InstanceEntryToggleLst) {
    if (IsActiveTab(tab) && tab->layer() == layer) return tab;
  }
  const auto first = duplicatesFirst ? InstanceEntryToggle_Special : InstanceEntryToggle_Main;
  const auto second = duplicatesFirst ? InstanceEntryToggle_Main : InstanceEntryToggle_Special;
  for (const auto& tab : {first, second}) {
    if (IsActiveTab(tab) && tab->layer() == layer) return tab;
  }
  return nullptr;
}

// Once every island of the page is finished and paid, the next page with work left is shown.
void InstanceEntryView::TryAutoSelectNextToggle() {
  if (!_snapLayer || _snapLayer->empty()) return;
  const auto duplicates = dataModule();
  for (const auto& param : _snapLayer->params) {
    // An island that is complete but still has a finish reward waiting keeps the page, so the
    // player is not moved on before taking it.
    if (!TableExtension::IsComplete(param->Data()) || duplicates->HasFinishRewardBean(param->Id()))
      return;
  }
  for (const auto& layer : GetAllLayersInOrder()) {
    if (layer == _snapLayer) continue;
    const bool workLeft = std::ranges::any_of(layer->params, [](const auto& param) {
      return !TableExtension::IsComplete(param->Data());
    });
    if (!workLeft) continue;
    if (const auto tab = TabOf(layer, true)) {
      // Cleared so that SelectToggle can't take the tab for the one already selected and return
      // early.
      _snapEntryToggle = nullptr;
      SelectToggle(tab);
    }
    // Only the first layer with work left is considered. If no visible tab holds it, the selection
    // stays as it is.
    return;
  }
}

void InstanceEntryView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  using enum LocalMessageType;
  if (event.Is(protos::GetAllActivity_C::kId) || event.Is(RefreshAllDuplicateInfo))
    return RefreshUI();
  if (event.Is(RefreshDuplicateFinishReward)) return RefreshReward();
  if (event.Is(PlayNextCardPack)) return dataModule()->OnNextCardPack();
  if (event.Is(CloseBlindBoxReward)) {
    // When the box closes, queued reward actions go first. The page moves on only if no reward is
    // queued or flying, and otherwise stays.
    Later(0.1f, [this] {
      if (!mRewardActionQueue.empty()) return RunNextRewardAction();
      if (_rewardQueue.empty() && !_flyData) TryAutoSelectNextToggle();
    });
    return;
  }
  if (event.Is(InstanceToggetUnlcokAni)) OnUnlockTabs();
}

void InstanceEntryView::OnUnlockTabs() {
  if (_isClosed || !mDuplicateTogglePath_Lock) return;
  // The first real tab is hidden while the lock plays its animation, then comes back with the
  // others.
  if (!_InstanceEntryToggleLst.empty())
    _InstanceEntryToggleLst.front()->GetNode()->SetActive(false);
  PlayLockedTabUnlock();
  // The swap comes after 0.4 + 0.3 + 0.1 = 0.8 seconds, when the lock has finished springing open.
  // The layers are read at that point, so a refresh in between is taken into account.
  Later(kLockShakeSeconds + kLockOpenSeconds + kUnlockTabsDelay, [this] {
    for (const auto& tab : _InstanceEntryToggleLst) tab->GetNode()->SetActive(true);
    if (mDuplicateTogglePath_Lock) mDuplicateTogglePath_Lock->GetNode()->SetActive(false);
    const auto adventures = _allInstanceParams.ToLayers(TimeLimitInstanceType::Adventure,
                                                        TimeLimitInstanceType_Adventure::Adventure);
    if (adventures.layers.size() > 1) SelfSetActive(AwardSlider, true);
  });
  Later(kUnlockGuideDelay, [] { Game::Guide()->OnlySaveGuide(ENTER_INSTANCE); });
}

// Played where the player sees it, before the tabs replace the locked one.
void InstanceEntryView::PlayLockedTabUnlock() {
  const Handle<Node> lock = mDuplicateTogglePath_Lock->GetNode()->FindDeep("Lock");
  if (!lock) return;
  TweenShakeRotation(lock, Vec3(0, 0, 25), kLockShakeSeconds);
  // The node may be gone by the time the shake ends, so the handle is tested again before it is
  // used.
  Later(kLockShakeSeconds, [lock] {
    if (!lock) return;
    TweenScale(lock, kLockOpenScale, kLockOpenSeconds)->SetEase(Ease::OutBack);
    if (const auto image = lock->Get<Image>()) {
      // Only the alpha changes: the target repeats the current red, green and blue with an alpha
      // of 0.
      TweenValue(image->color, Color(image->color.r, image->color.g, image->color.b, 0),
                 kLockOpenSeconds, {lock, [image](Color color) {
                                      if (image) image->color = color;
                                    }});
    }
  });
}

// A reward still waiting keeps the view open, and GoHome follows the same rule.
void InstanceEntryView::OnCloseBtnClick() {
  if (HasReward()) return;
  CloseView();
}

void InstanceEntryView::GoHome() {
  if (HasReward()) return;
  CloseView();
  // Tested after closing, so pressing the button at home still closes the view but starts no
  // switch and sends no event.
  if (InstanceDataModule()->InstanceId() == kHome) return;
  Game::Guide()->SetQuenGuideSate(true);
  InstanceDataModule()->TrySwitchInstance(kHome);
  Game::Sdk()->ViewButtonClick("InstanceEntryView", "DuplicateJoin_回家按钮",
                               std::to_string(kHome));
  Game::Event().Dispatch(LocalMessageType::TimeLimitDuplicateView_GoHome);
}

void InstanceEntryView::onClose() {
  // Set before any cleanup, so that a refresh or a delayed action that comes in from now on does
  // nothing.
  _isClosed = true;
  BasePopup::onClose();
  dataModule()->SetShowCard({});
  dataModule()->ReleaseWaitingChestsFromTheBar();
  Timer::CloseOneTimer(std::exchange(_specialToggleActivityTimerId, 0));
  Timer::CloseOneTimer(std::exchange(_duplicateTimerId, 0));
  CloseSideTimers();
  ClearPages();
  // The list is emptied before its tabs are released, so nothing that runs during the release can
  // reach them through it.
  for (const auto& tab : std::exchange(_InstanceEntryToggleLst, {})) {
    if (!tab) continue;
    tab->OnDisable();
    ReleaseItem(tab->GetNode());
  }
  // These two tabs sit on nodes found in the view's own layout rather than added to it, so they
  // are disabled but not released.
  for (const auto& tab : {InstanceEntryToggle_Special, InstanceEntryToggle_Main}) {
    if (tab) tab->OnDisable();
  }
  InstanceEntryToggle_Special = nullptr;
  InstanceEntryToggle_Main = nullptr;
  if (mDuplicateTogglePath_Lock) ReleaseItem(mDuplicateTogglePath_Lock->GetNode());
  mDuplicateTogglePath_Lock = nullptr;
  _snapEntryToggle = nullptr;
  _snapLayer = nullptr;
  _InstanceEntryItemLst.clear();
  _allInstanceParams.clear();
  for (const Ref<Tween>& tween : {_tweener, _tipTween, _toggleScrollTweener}) {
    if (tween) tween->Kill();
  }
  _rewardQueue.clear();
  _flyData.reset();
  if (InstanceDataModule()->InstanceId() == kHome && Game::Guide()->HasGoingGuide())
    Log::Guard([] { Game::Guide()->ForceStopCurRunningGuide(); });
  GameApp::Resolve<IGestureService>()->UnlockScreen(LockType::All);
  // Runs after the block above, which may have just stopped the guide. The arrow stays open only
  // while a guide is still going.
  if (!Game::Guide()->HasGoingGuide()) Game::UI()->CloseView("WorkNodeView_ArrowGuide2");
}

}  // namespace thornvale
