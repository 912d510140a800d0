/*
 * Builds the row of islands a player can travel to and runs each entry's state, countdown and
 * buttons. Opening gathers main line entries from the tables and deletion records, adds the
 * duplicates and their child maps, sorts open ones first, spawns one cell for each and then
 * focuses the requested island. If the duplicates disagree with the activity list, the activities
 * are requested and the row is built when the answer or the failure arrives. A rebuild passes
 * through ondispose first, because the gathering steps append to shared lists. Each entry derives
 * its looks from one SetDate call, whose steps depend on their order.
 */
#include "instances/duplicates/time_limit_duplicate_show_view.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/assets/setting.h"
#include "engine/base/parse.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "instances/entry/entry_countdown.h"
#include "instances/instance_data_module_impl.h"
#include "instances/table_extension.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/activity.h"
#include "protos/duplicate.h"
#include "protos/instance.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Guide2.h"
#include "tables/Instance.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"
#include "ui/common/tip.h"
#include "ui/lists/scroll_rect_decorator.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/text_extensions.h"
#include "util/timer_component.h"
#include "util/ui_coordinates.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

using CConst::InstanceType;
constexpr int kHome = 100000;
constexpr int kRetired = 999;
constexpr int kOpen = 1;
constexpr int kFinished = 1;
// The home entry and its button are bound under these fixed keys; the other entries are bound
// under their own island id.
constexpr int kHomeBinder = -1;
constexpr int kHomeGoBinder = -1000;
constexpr float kSelectedScale = 1.1f;
constexpr float kFocusSeconds = 0.5f;
constexpr Vec3 kDuplicatePathPos{0, -215.1f, 0};
constexpr Vec3 kIslandPathPos{0, -250, 0};
constexpr char kItem[] = "Prefab/UI/TimeLimitDuplicateShow/DuplicateItem";
constexpr char kJumpSetting[] = "Setting/BattleChapterSelectedJumpAniSetting";
constexpr char kSelectSound[] = "1068";

std::string Raw(const std::string& key) { return Game::LocalizationService()->GetRawString(key); }

std::string LevelTooLow(int level) { return Game::Localize("btn_activitylevellimit", level); }

bool IsKind(const Instance_Data& row, InstanceType kind) {
  return row.InstanceType == static_cast<int>(kind);
}

// Whole seconds left until a moment, 0 once it has passed.
int SecondsUntil(const DateTime& moment) { return std::max(0, TimeUtil::GetSecond(moment)); }
// Takes Unix milliseconds. A stamp of 0 lies in 1970 and gives 0 seconds, the same as a moment
// just passed, so callers for whom 0 means unset must test the stamp itself.
int SecondsUntil(int64_t milliseconds) {
  return SecondsUntil(DateTime::FromUnixMilliseconds(milliseconds).ToLocalTime());
}

// Returns the first activity that carries this instance id, or null when there is none, which
// callers must check.
Ref<ActivityInfo> ActivityOf(int instanceId) {
  for (const auto& info : GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfoList()) {
    if (info->ActivityData().instanceId == instanceId) return info;
  }
  return nullptr;
}

// If the setting asset does not load, the default values of JumpCellAniSetting are used.
JumpCellAniSetting CellMotion() {
  JumpCellAniSetting setting;
  if (const auto asset = engine::Setting::Load(kJumpSetting)) ReadSetting(*asset, setting);
  return setting;
}

// The main island first, then duplicates, then the main line's maps; each kind by level.
int KindRank(const Instance_Data& row) {
  if (IsKind(row, InstanceType::MajorCity)) return 0;
  return IsKind(row, InstanceType::DuplicateInstance) ? 1 : 2;
}

}  // namespace

// Checks status, level, task, region and group in that order and stops at the first that fails, so
// the text names one obstacle even when several stand. The describe pointer may be null when the
// caller wants just the answer; otherwise it is cleared first and stays empty for an open island.
bool IsDuplicateShowEntryOpen(int status, const Instance_Data& row, std::string* describe) {
  // Returns false so that a refusal and its text fit in one return statement.
  const auto say = [describe](std::string text) {
    if (describe) *describe = std::move(text);
    return false;
  };
  if (describe) describe->clear();
  // A player below the level is told the level even though the status already closes the island:
  // with a required level of 12 and a player at 9, the text carries 12 rather than the general
  // notice.
  if (status != kOpen)
    return say(SelfLevel() < row.Level ? LevelTooLow(row.Level)
                                       : Game::Localize("btn_activitynotopen"));
  // A level of 0 or less sets no requirement.
  if (row.Level >= 1 && SelfLevel() < row.Level) return say(LevelTooLow(row.Level));
  if (!row.Task.empty() && !GameApp::Resolve<IMainTaskModule>()->IsCompleteTask(row.Task))
    return say(Raw("btn_finishtask"));
  // A row with a region is decided by that region alone; the group test below is not reached.
  if (row.Region != 0) return TableExtension::IsRegionUnlocked(row) || say(Raw("btn_finishregion"));
  const auto islands = GameApp::Resolve<IInstanceDataModule>();
  if (islands->IsOpenInInstanceGroup(row.Id)) return true;
  // The refusal names the group's current island, or this row itself when that id has no table
  // row.
  const auto current = Instance_Data::Get(islands->GetCurrentInstanceIdInGroup(row.Id));
  return say(Game::Localize("UI_huodongfuben_langlangdao_chuansong3",
                            Game::Localize(TableExtension::Title(current ? *current : row))));
}

// ----------------------------------------------------------------------------------------------
// One island.

Ref<InstanceDataModuleImpl> TimeLimitDuplicateItem::InstanceService() const {
  return GameApp::Resolve<InstanceDataModuleImpl>();
}

bool TimeLimitDuplicateItem::IsHere() const { return InstanceService()->InstanceId() == _data.Id; }

// False until SetDate has stored a table row.
bool TimeLimitDuplicateItem::IsDuplicate() const {
  return _instanceData && IsKind(*_instanceData, InstanceType::DuplicateInstance);
}

void TimeLimitDuplicateItem::FindParts() {
  // Runs its body once for each item, however often SetDate is called.
  if (std::exchange(_isInit, true)) return;
  _waitingTimeTextColor = *Color::Parse("#09FF3D");
  _root = Find("Root");
  _badge = Find("Root/Image");
  _badgeIcon = Find("Root/Image/jbIcon");
  _icon = Find("Root/Icon");
  _bg = Find("Root/bg");
  _name = Find("Root/Name");
  _btn = Find("Root/Btn");
  _btnText = Find("Root/Btn/Text");
  _disBtn = Find("Root/DisBtn");
  _disText = Find("Root/DisBtn/Text");
  _activities = Find("Root/Activities");
  _tileText = Find("Root/Activities/tileText");
  _activityTimer = Find("Root/ActivityTimer");
  _activityTimerText = Find("Root/ActivityTimer/Text");
  _closeSign = Find("Root/closeSign");
  _closeText = Find("Root/Tip/CloseText");
  _pathP = Find("Root/PathP");
  _pathed = Find("Root/Tip/Pathed");
  _sign = Find("Root/Sign");
  _activityItem = Find("Root/ActivityItem");
  _selectImg = Find("Root/SelectImg");
  _shadow = Find("Root/Shadow");
  _delayRoot = Find("Root/delayRoot");
  _posUp = Find("Root/ActivityPos_up");
  _posDown = Find("Root/ActivityPos_down");
  // The resting size is read before any selection enlarges the node. Reading it again while
  // selected would compound the scale, 1.1 and then 1.21 times the original.
  _selfSizeDate = GetNode()->Size();
  _selfSeleceSize = _selfSizeDate * kSelectedScale;
  const auto bind = [this](const char* path, void (TimeLimitDuplicateItem::*handler)()) {
    if (const auto button = Find<Button>(path)) SetOnClick(button, {this, handler});
  };
  bind("Root/Btn", &TimeLimitDuplicateItem::OnBtnClick);
  bind("Root/DisBtn", &TimeLimitDuplicateItem::OnDisBtnClick);
  bind("Root/delayRoot/payDelayBtn", &TimeLimitDuplicateItem::payDelayBtnHandler);
}

// Sets up the entry from scratch and may be called again on the same item. The open state must be
// known before the countdown is chosen and before the buttons are set, since both read it. The
// selection reset comes near the end because it checks whether the extension offer was shown and
// has the final say on the Go button, which therefore stays hidden until the entry is selected.
void TimeLimitDuplicateItem::SetDate(const TimeLimitDuplicateItemParam& param,
                                     Ref<Instance_Data> row) {
  _activityInfo = nullptr;
  CloseCountdown();
  FindParts();
  // Without a table row only the old activity and countdown are dropped; the rest of the entry
  // stays as it was.
  if (!row) return;
  _data = param;
  _instanceData = std::move(row);
  _tableLevel = _instanceData->Level;
  const Instance_Data& data = *_instanceData;
  ShowLooks(data);
  isOpen = IsDuplicateShowEntryOpen(_data.Status, data, &describe);
  if (IsDuplicate()) ChooseCountdown(data);
  ShowWhereThePlayerIs();
  ShowRemoval();
  SelfSetActive(_activityItem, IsDuplicate());
  SelectHandler(false);
  // The home island carries no path markers. This has to follow ShowWhereThePlayerIs, which turns
  // them on when the player is at home.
  if (_data.Id == kHome) {
    SelfSetActive(_pathP, false);
    SelfSetActive(_pathed, false);
  }
}

void TimeLimitDuplicateItem::ShowLooks(const Instance_Data& row) {
  const auto islands = InstanceService();
  const bool grouped = islands->IsInInstanceGroup(row.Id);
  SelfSetActive(_badge, grouped);
  if (grouped)
    LoadSprite(_badgeIcon ? _badgeIcon->Get<Image>() : nullptr, islands->GetGroupIcon(row.Id));
  SetIfThere(_btnText ? _btnText->Get<Text>() : nullptr,
             Game::Localize(IsKind(row, InstanceType::MajorCity) ? "Go back home" : "btn_go"));
  SetIfThere(_name ? _name->Get<Text>() : nullptr, Game::Localize(TableExtension::Title(row)));
  LoadSprite(_icon ? _icon->Get<Image>() : nullptr, TableExtension::Icon(row));
  LoadSprite(_bg ? _bg->Get<Image>() : nullptr, row.Bg);
  SelfSetActive(_activities, IsDuplicate());
  // These three start hidden, and the later steps of SetDate turn on just what applies, so nothing
  // from an earlier set-up lingers.
  SelfSetActive(_activityTimer, false);
  SelfSetActive(_closeText, false);
  SelfSetActive(_delayRoot, false);
}

void TimeLimitDuplicateItem::Phase(const char* key) {
  SetIfThere(_tileText ? _tileText->Get<Text>() : nullptr, Game::Localize(key));
}

// The duplicate's next moment: its start, the end of the offer to extend it, the end of its
// extension, or its end.
void TimeLimitDuplicateItem::ChooseCountdown(const Instance_Data& row) {
  // A child map has no activity under its own id, so the lookup goes through the head of its
  // chain.
  _activityInfo = ActivityOf(TableExtension::MainInstance(row));
  if (!_activityInfo) return;
  const ActivityDataInfo data = _activityInfo->ActivityData();
  const int start = SecondsUntil(data.startTime);
  const int end = SecondsUntil(data.endTime);
  const int offer = SecondsUntil(data.delayShowTime);
  const int extension = SecondsUntil(data.delayingTime);
  // The order of the tests sets the priority. With 3600 seconds of offer left and no extension, an
  // open entry shows the offer button; with 600 seconds of extension as well, it counts those 600.
  // An entry that is not open counts down to its end first, and counts the 3600 only once that end
  // has passed.
  if (start > 0) {
    Count(start, _waitingTimeTextColor, &TimeLimitDuplicateItem::OnActivityStartTime);
  } else if (offer >= 1 && extension == 0 && isOpen) {
    Phase("TimeLimitDuplicateItem_delayshow");
    SelfSetActive(_delayRoot, true);
  } else if (extension >= 1) {
    Phase("TimeLimitDuplicateItem_delaying");
    Count(extension, std::nullopt, &TimeLimitDuplicateItem::OnActivityDealyEndTime);
    // Sent at each set-up that finds an extension running, with the id from the activity, which
    // for a child map is that of its chain's head.
    Game::Event().Dispatch(LocalMessageType::TimeLimitDuplicateDelay, data.instanceId);
  } else if (end > 0) {
    Count(end, _runingTimeTextColor, &TimeLimitDuplicateItem::OnActivityEndTime);
  } else if (offer >= 1) {
    Phase("TimeLimitDuplicateItem_delayshow");
    Count(offer, _runingTimeTextColor, &TimeLimitDuplicateItem::OnActivityDealyEndTime);
  }
}

void TimeLimitDuplicateItem::ShowWhereThePlayerIs() {
  const bool here = IsHere();
  for (const Handle<Node>& marker : {_pathP, _pathed, _sign}) SelfSetActive(marker, here);
  // The player's own island needs neither button, and its icon keeps whatever colour it has, since
  // the return skips the graying.
  if (here) {
    SelfSetActive(_disBtn, false);
    SelfSetActive(_btn, false);
    if (_pathP) _pathP->SetLocalPosition(IsDuplicate() ? kDuplicatePathPos : kIslandPathPos);
    return;
  }
  SelfSetActive(_btn, isOpen);
  SelfSetActive(_disBtn, !isOpen);
  if (!isOpen) SetIfThere(_disText ? _disText->Get<Text>() : nullptr, describe);
  // Set for both outcomes, so a repeated set-up gives an island that has opened its colour back.
  if (const auto image = _icon ? _icon->Get<Image>() : nullptr) SetGray(image, !isOpen);
}

// Marks an island due to disappear. A completed finish task shows the sign alone; an end time adds
// the closing text and a countdown. A FinishTask of 0 means there is no such task. The end time is
// filled in CreateLocalInstance, so this concerns main line entries.
void TimeLimitDuplicateItem::ShowRemoval() {
  const int finishTask = _instanceData->FinishTask;
  const bool finished = finishTask != 0 && GameApp::Resolve<IMainTaskModule>()->GetTaskStatus(
                                               finishTask) == MainTaskStatus::Completed;
  SelfSetActive(_closeSign, _data.endTIme > 0 || finished);
  if (_data.endTIme <= 0) return;
  SelfSetActive(_closeText, true);
  Count(SecondsUntil(_data.endTIme), _waitingTimeTextColor,
        &TimeLimitDuplicateItem::OnDeleteEndTime);
}

// Applies or undoes the selected look: the frame, the size, the Go button and the place of the
// timer. A node 200 wide becomes 220 when selected and returns to 200 from the stored resting
// size.
void TimeLimitDuplicateItem::SelectHandler(bool isSelect) {
  SelfSetActive(_selectImg, isSelect);
  if (isSelect) PlayUISound(kSelectSound);
  GetNode()->SetSize(isSelect ? _selfSeleceSize : _selfSizeDate);
  // The Go button stays hidden where the player already is, and while the extension offer takes
  // its place.
  if ((_delayRoot && _delayRoot->ActiveSelf()) || IsHere()) {
    SelfSetActive(_btn, false);
  } else {
    SelfSetActive(_btn, isSelect);
    // On an island due for removal the closing text gives way to the Go button while the entry is
    // selected.
    if (!IsDuplicate() && _data.endTIme > 0) SelfSetActive(_closeText, !isSelect);
  }
  if (!_activityTimer) return;
  // Reads the button state set just above, so this must stay after it: a duplicate's timer is
  // turned on here only if its Go button is showing.
  if (isSelect && IsDuplicate() && _btn && _btn->ActiveSelf()) SelfSetActive(_activityTimer, true);
  if (const Handle<Node> place = isSelect ? _posUp : _posDown)
    _activityTimer->SetLocalPosition(place->LocalPosition());
}

void TimeLimitDuplicateItem::Count(int seconds, std::optional<Color> color,
                                   void (TimeLimitDuplicateItem::*then)()) {
  // An entry has one timer node and one timer id, so the running countdown is closed before the
  // next takes over. A later Count within the same set-up therefore replaces an earlier one.
  CloseCountdown();
  activityTimerid =
      StartEntryCountdown(_activityTimer, _activityTimerText, seconds, color, {this, then});
}

void TimeLimitDuplicateItem::CloseCountdown() {
  CloseEntryCountdown(_activityTimerText, activityTimerid);
  // Cleared so that a later close does not name a timer that has already ended.
  activityTimerid = 0;
}

// A child map names its duplicate by the head of its chain, as its set-up does.
void TimeLimitDuplicateItem::OnActivityStartTime() {
  // The activity is looked up anew rather than taken from set-up, so the end time is the one the
  // activity list holds now. If it has gone from the list, no further countdown starts.
  const auto info = ActivityOf(TableExtension::MainInstance(*_instanceData));
  if (!info) return;
  _activityInfo = info;
  Count(SecondsUntil(info->ActivityData().endTime), _runingTimeTextColor,
        &TimeLimitDuplicateItem::OnActivityEndTime);
}

// Serves the end of the extension and also the end of the offer, as ChooseCountdown passes it for
// both.
void TimeLimitDuplicateItem::OnActivityDealyEndTime() {
  CloseCountdown();
  SelfSetActive(_activityTimer, false);
}

void TimeLimitDuplicateItem::ShrinkAway() {
  OnActivityDealyEndTime();
  // The tween is kept so that OnDisable can stop it if the entry goes away before the shrinking is
  // done.
  endtween = ShrinkEntryAway(GetNode());
}

// Travel is immediate unless it would give up earlier maps. CreateLocalInstance lists those in
// deleteInstanceid, and then the player is shown their titles and EnterInstance is left to the
// prompt's callback.
void TimeLimitDuplicateItem::OnBtnClick() {
  if (_data.deleteInstanceid.empty()) return EnterInstance();
  const std::string titles = TableExtension::ReadTitles(_data.deleteInstanceid);
  Tip::P2(Game::Localize("CloseTipsDsc2", titles), {this, &TimeLimitDuplicateItem::EnterInstance},
          {}, "btn_ok", "16", Game::Localize("CloseTipsDsc1"));
}

void TimeLimitDuplicateItem::EnterInstance() {
  Game::Guide()->SetQuenGuideSate(true);
  InstanceService()->TrySwitchInstance(_data.Id);
  Game::Sdk()->ViewButtonClick("TimeLimitDuplicateAwardView", "DuplicateJoin_进入副本",
                               std::to_string(_data.Id));
  if (_data.Id == kHome) Game::Event().Dispatch(LocalMessageType::TimeLimitDuplicateView_GoHome);
}

// Repeats as a tip the reason that the last set-up stored for the entry being closed.
void TimeLimitDuplicateItem::OnDisBtnClick() {
  PlayNormalUIBtnSound();
  if (!isOpen) Tip::T(describe);
}

void TimeLimitDuplicateItem::payDelayBtnHandler() {
  BaseUIView::CloseView(TimeLimitDuplicateShowView::kKey);
  OpenView("TimeLimitDuplicateDelayView",
           TimeLimitDuplicateDelayViewData{_activityInfo, _instanceData});
}

// Reached from the row's ondispose as well, so the countdown and the tween end before the cell is
// cleared.
void TimeLimitDuplicateItem::OnDisable() {
  BaseItem::OnDisable();
  if (endtween) endtween->Kill();
  CloseCountdown();
}

// ----------------------------------------------------------------------------------------------
// The row.

bool TimeLimitDuplicateShowView::IsOpen(int status, int id) {
  const auto row = Instance_Data::Get(id);
  return row && IsDuplicateShowEntryOpen(status, *row, nullptr);
}

void TimeLimitDuplicateShowView::InitUI() {
  dataModule = GameApp::Resolve<TimeLimitDuplicateDataModule>();
  InstanceDataModule = GameApp::Resolve<IInstanceDataModule>();
  // The motion settings are read once here and used again for each rebuild of the row.
  _jumpCellAniSetting = CellMotion();
  _duplicateRoot = Find("DuplicateRoot");
  _scrollRect = Find("Scroll View");
  // Without the scroll view the decorator stays empty, which is why later uses of either one test
  // it first.
  if (!_scrollRect) return;
  CalibrationScreen(_scrollRect);
  _scrollRectDecorator = _scrollRect->GetOrAdd<ScrollRectDecorator>();
}

void TimeLimitDuplicateShowView::onOpen(const Payload& arg) {
  // Allows one activity request for this opening; rebuilds do not reset it.
  _activitiesAsked = false;
  // Bound before openhandler, which may send that very request.
  BindEvent(protos::GetAllActivity_C::kId,
            {this, [this](const EventObject&) { OnActivitiesReply(); }});
  openhandler(arg);
}

void TimeLimitDuplicateShowView::openhandler(const Payload& arg) {
  // The island to focus may come as text or as a number: "1203" gives 1203, while text that does
  // not parse, or any other payload, gives 0, meaning no island was asked for.
  _snapInstanceid = 0;
  if (arg.Is<std::string>()) _snapInstanceid = TryParseInt(arg.Get<std::string>()).value_or(0);
  if (arg.Is<int>()) _snapInstanceid = arg.Get<int>();
  if (const auto close = Find<Button>("CloseBtn")) {
    // A rebuild runs this again on the same button, so the old handler is removed first; otherwise
    // one tap would close the view several times.
    close->onClick.RemoveAll(Owner(this));
    SetOnClick(close, {this, &TimeLimitDuplicateShowView::OnCloseBtnClick});
  }
  if (_scrollRectDecorator)
    _scrollRectDecorator->onScrollingChangedCallBack = {
        this, &TimeLimitDuplicateShowView::ScrollingChangedCallBack};
  // The local entries must be gathered first: the remote step inserts the duplicates among them
  // and then spawns the cells.
  CreateLocalInstance();
  CreateRemoteInstance();
}

// One entry for each map version of the main line, named by its largest id.
void TimeLimitDuplicateShowView::CreateLocalInstance() {
  const auto& records = InstanceDataModule->GetinstanceDeleyeTime();
  const auto record = [&](int id) -> const protos::MainLineInstance* {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second.get();
  };
  // An island is gone when its record says finished or its end time has passed. The test for an
  // end time above 0 matters, because an unset 0 would also leave no seconds and would drop an
  // island that has no removal date. An island without a record is not gone.
  const auto gone = [&](int id) {
    const auto* known = record(id);
    return known && (known->instanceState == kFinished ||
                     (known->endTime > 0 && SecondsUntil(known->endTime) < 1));
  };
  OrderedMap<int, std::vector<Ref<Instance_Data>>> byVersion;
  for (const auto& row : Instance_Data::All()) {
    // Duplicates are left to CreateRemoteInstance, and rows at the retired level get no entry at
    // all.
    if ((!IsKind(*row, InstanceType::MajorCity) && !IsKind(*row, InstanceType::NormalInstance)) ||
        row->Level == kRetired)
      continue;
    if (auto* group = byVersion.Find(row->MapVersion)) {
      group->push_back(row);
    } else if (!gone(row->Id)) {
      byVersion[row->MapVersion].push_back(row);
    }
  }
  for (auto& [version, group] : byVersion) {
    // A group is created together with its first row, so it is never empty and the maximum can be
    // dereferenced. Rows 101 and 103 of one version give an entry with id 103.
    const Ref<Instance_Data> largest =
        *std::ranges::max_element(group, {}, [](const auto& row) { return row->Id; });
    TimeLimitDuplicateItemParam param{.Id = largest->Id, .Status = kOpen};
    // Collects the earlier maps that are neither finished nor already due to be removed. If 101
    // and 102 precede this one and 102 has an end time, only 101 is listed. OnBtnClick asks for
    // confirmation when the list is not empty.
    for (const int before : ToInts(largest->PreInstanceID)) {
      if (const auto* known = record(before);
          known && known->instanceState == 0 && known->endTime <= 0)
        param.deleteInstanceid.push_back(before);
    }
    if (const auto* known = record(param.Id)) param.endTIme = known->endTime;
    _allTimeLimitParams.push_back(std::move(param));
  }
}

void TimeLimitDuplicateShowView::CreateRemoteInstance() {
  std::vector<TimeLimitDuplicateItemParam> duplicates;
  for (const auto& duplicate : dataModule->DuplicateInfoItems()) {
    // Added before the table row is checked, so a duplicate without one still gets an entry, which
    // sorts to the end of the row.
    duplicates.push_back({.Id = duplicate->duplicateID, .Status = duplicate->duplicateState});
    const auto row = Instance_Data::Get(duplicate->duplicateID);
    if (!row) continue;
    // Child maps have no state of their own in the duplicate list and take that of their
    // duplicate; ids without a table row are skipped.
    for (const int child : ToInts(row->ChildInstance)) {
      if (Instance_Data::Get(child))
        duplicates.push_back({.Id = child, .Status = duplicate->duplicateState});
    }
  }
  const auto home = std::ranges::find_if(_allTimeLimitParams, [](const auto& param) {
    const auto row = Instance_Data::Get(param.Id);
    return row && IsKind(*row, InstanceType::MajorCity);
  });
  // Places the duplicates right after the home island, or at the front if it is absent.
  // SortOpenFirst orders the row again, but its sort is stable, so this order still decides
  // between entries of equal kind and level.
  const auto at = home == _allTimeLimitParams.end() ? _allTimeLimitParams.begin() : home + 1;
  _allTimeLimitParams.insert(at, duplicates.begin(), duplicates.end());
  // On a disagreement nothing is spawned yet; the row stays empty until OnActivitiesReply builds
  // it.
  if (AgreesWithActivities() || _activitiesAsked) return SpawnEntities();
  // A disagreement that lasts is asked about once for each opening, not at every rebuild.
  _activitiesAsked = true;
  // The success callback is empty because the handler bound in onOpen rebuilds the row. A failure
  // has to call the rebuild itself, or the row would never appear; with the request already marked
  // as made, that rebuild spawns from the data at hand.
  NetManager::Post(protos::GetAllActivity_C(), {this, [](const Ref<protos::GetAllActivity_S>&) {}},
                   {this, [this](int code) {
                      Log::Debug("TimeLimitDuplicateShowView could not refresh the activities: {0}",
                                 code);
                      OnActivitiesReply();
                    }});
}

// Each running duplicate has its activity, in the same state or in its extension's phases.
bool TimeLimitDuplicateShowView::AgreesWithActivities() const {
  for (const auto& duplicate : dataModule->DuplicateInfoItems()) {
    const auto activity = ActivityOf(duplicate->duplicateID);
    if (!activity) return false;
    const ActivityState state = activity->GetActivityState();
    if (static_cast<int>(state) != duplicate->duplicateState && state != ActivityState::Delaying &&
        state != ActivityState::DelayShow)
      return false;
  }
  return true;
}

void TimeLimitDuplicateShowView::OnActivitiesReply() {
  // Disposal comes first, since openhandler appends to the parameter list and would otherwise show
  // each island twice.
  ondispose();
  openhandler({});
}

// Splits the entries by whether they are open, sorts each half by kind and then level, and joins
// them again.
void TimeLimitDuplicateShowView::SortOpenFirst() {
  std::vector<TimeLimitDuplicateItemParam> open, closed;
  for (auto& param : _allTimeLimitParams)
    (IsOpen(param.Status, param.Id) ? open : closed).push_back(std::move(param));
  // An open duplicate of level 20 yields (1, 20) and comes before an open main line map of level 5
  // with (2, 5). An id without a table row yields (3, 0) and falls behind the known kinds.
  const auto order = [](const TimeLimitDuplicateItemParam& param) {
    const auto row = Instance_Data::Get(param.Id);
    return row ? std::pair(KindRank(*row), row->Level) : std::pair(3, 0);
  };
  std::ranges::stable_sort(open, {}, order);
  std::ranges::stable_sort(closed, {}, order);
  _allTimeLimitParams = std::move(open);
  _allTimeLimitParams.insert(_allTimeLimitParams.end(), std::make_move_iterator(closed.begin()),
                             std::make_move_iterator(closed.end()));
}

void TimeLimitDuplicateShowView::SpawnEntities() {
  if (_allTimeLimitParams.empty() || !_duplicateRoot) return;
  SortOpenFirst();
  // The cells and the item list are filled in the same order, because Focus finds an index in the
  // item list and passes it to the animation built from the cells.
  std::vector<Handle<Node>> cells;
  for (const auto& param : _allTimeLimitParams) {
    const auto row = Instance_Data::Get(param.Id);
    const auto item = AddItem<TimeLimitDuplicateItem>(kItem, _duplicateRoot);
    item->SetDate(param, row);
    if (row && IsKind(*row, InstanceType::MajorCity)) {
      UIDataBinder::DynamicBindProxy(kHomeBinder, gameobject, item->GetNode());
      UIDataBinder::DynamicBindProxy(kHomeGoBinder, gameobject, item->GoButton());
    } else {
      UIDataBinder::DynamicBindProxy(param.Id, gameobject, item->GetNode());
    }
    _timeLimitDuplicateItemLst.push_back(item);
    cells.push_back(item->GetNode());
  }
  _jumpRootAni =
      JumpRootAni::CreateRootAni(_jumpCellAniSetting, cells, JumpAnimType::EveryHandleAll);
  if (_scrollRectDecorator) _scrollRectDecorator->UpdateItem(cells);
  Focus();
}

void TimeLimitDuplicateShowView::Focus() {
  // The requested island may have been replaced within its group, so the focus goes to the group's
  // current one. A running guide tied to a known island overrides the request.
  if (_snapInstanceid != 0)
    _snapInstanceid = InstanceDataModule->GetCurrentInstanceIdInGroup(_snapInstanceid);
  if (const auto guide = Game::Guide(); guide->HasGoingGuide()) {
    const auto data = guide->GetCurRunningGuideData();
    if (data && data->BelongActivity > 0 && Instance_Data::Get(data->BelongActivity))
      _snapInstanceid = data->BelongActivity;
  }
  if (_snapInstanceid == 0) return;
  // The target is searched for when the delay fires, among the items standing then, and the event
  // goes out only if it was found. The callback uses _jumpRootAni without a test, so ondispose has
  // to stop the delay before dropping it.
  _focusDelay = DelayedCall(
      kFocusSeconds,
      {this, [this] {
         const auto found = std::ranges::find(_timeLimitDuplicateItemLst, _snapInstanceid,
                                              &TimeLimitDuplicateItem::Id);
         if (found == _timeLimitDuplicateItemLst.end()) return;
         SnapTo((*found)->GetNode());
         _jumpRootAni->ClickOne(static_cast<int>(found - _timeLimitDuplicateItemLst.begin()));
         DispatchEvent(LocalMessageType::EVENT_OPEN_TIMELIMITDUPLICATESHOWVIEW);
       }});
}

void TimeLimitDuplicateShowView::SnapTo(const Handle<Node>& target) {
  if (!_scrollRect || !_duplicateRoot || !target) return;
  // Both positions are taken in the scroll view's space, so the current scroll cancels out of
  // their difference. With the content at -500, the target at 300 and a screen 1920 wide, the
  // target lies 800 into the content, and the content moves to -500 - 300 + 960 = 160. The height
  // is kept.
  const float contentX = _scrollRect->WorldToLocal(_duplicateRoot->Position()).x;
  const float targetX = _scrollRect->WorldToLocal(target->Position()).x;
  const Vec2 at = _duplicateRoot->AnchoredPosition();
  _duplicateRoot->SetAnchoredPosition(
      {contentX - targetX + static_cast<float>(engine::Screen::Width() / 2), at.y});
}

void TimeLimitDuplicateShowView::ScrollingChangedCallBack(bool scrolling) {
  // Acts when scrolling starts and ignores its end. The animation object is null between ondispose
  // and the next spawn, hence the test.
  if (scrolling && _jumpRootAni) _jumpRootAni->ResetAllCellView();
}

// Takes down the cells and the gathered entries, for closing and for a rebuild alike. The delayed
// focus is stopped first, as it refers to the items, and each item is disabled while it still
// exists, before ClearItem. The binding made in onOpen is left alone, since a rebuild does not
// pass through onOpen again.
void TimeLimitDuplicateShowView::ondispose() {
  if (_focusDelay) _focusDelay->Kill();
  for (const auto& item : _timeLimitDuplicateItemLst) {
    if (item) item->OnDisable();
  }
  ClearItem();
  if (const auto close = Find<Button>("CloseBtn")) close->onClick.RemoveAll(Owner(this));
  _timeLimitDuplicateItemLst.clear();
  if (_scrollRectDecorator) _scrollRectDecorator->onScrollingChangedCallBack = {};
  if (_jumpRootAni) _jumpRootAni->Dispose();
  _jumpRootAni = nullptr;
  _allTimeLimitParams.clear();
}

void TimeLimitDuplicateShowView::onClose() {
  BasePopup::onClose();
  ondispose();
  // The arrow is left in place while a guide is still going.
  if (!Game::Guide()->HasGoingGuide()) Game::UI()->CloseView("WorkNodeView_ArrowGuide2");
}

}  // namespace thornvale
