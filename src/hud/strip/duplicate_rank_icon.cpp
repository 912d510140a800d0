/*
 * Runs the HUD icon of one Duplicate activity, with its award, rank, card, ticket and scraps
 * entries, their countdowns and the count of rewards ready to claim. SetActivityInfo sets
 * instanceId and binds the proxies and red point; Initialize registers under that id, so it has to
 * come afterwards. State callbacks, events and a timed check in OnUpdate then refresh the entries
 * or ask for the icon's removal, and Dispose takes the bindings down. A second class moves the
 * icon to the front of its column and later puts it back.
 */
#include "hud/strip/duplicate_rank_icon.h"

#include <charconv>

#include "activities/activity_btn_state.h"
#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/lottery_ticket_data.h"
#include "activities/scraps/scraps_data.h"
#include "activities/scraps/views/scraps_icon2.h"
#include "buildings/red/red_manager.h"
#include "core/crash_reporter.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/clock.h"
#include "engine/widgets/layout.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "instances/duplicate_ending.h"
#include "instances/instance_data_module.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "navigation/skip.h"
#include "player/utility.h"
#include "protos/activity.h"
#include "protos/duplicate.h"
#include "protos/task_records.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/CharacterStatic.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ScrapsPaper.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr int kEmamaInstance = 202001;
constexpr char kEmamaIcon[] = "Texture/Duplicate/activityIcon/activity_icon_emamadao";
constexpr int kHiddenRank = -1;
constexpr int kReadyToClaim = 2;
constexpr char kAnalytics[] = "OnDuplicateRankBtnClick_打开副本排行";

// The binder ids of an icon's buttons, for its instance n.
int AwardBinder(int n) { return n * 10; }
// For n = 202001 the award gets 2020010, the rank 2020011, the card 2020110, the scraps 20200191
// and the ticket 20200192.
int RankBinder(int n) { return n * 10 + 1; }
int CardBinder(int n) { return n * 10 + 100; }
int ScrapsBinder(int n) { return n * 100 + 91; }
int TicketBinder(int n) { return n * 100 + 92; }

Handle<Node> NodeOf(const Handle<engine::Button>& button) {
  return button ? button->GetNode() : nullptr;
}

Handle<Node> Child(const Handle<engine::Button>& button, std::string_view name) {
  return button ? button->GetNode()->FindDeep(name) : nullptr;
}

// The first text under the button, where its countdown stands.
Handle<Node> FirstText(const Handle<engine::Button>& button) {
  if (!button) return nullptr;
  for (const Handle<Text>& text : button->GetNode()->GetAllInChildren<Text>()) {
    // A text on the button's own node is passed over; only one on a node below it is taken.
    if (text->GetNode() != button->GetNode()) return text->GetNode();
  }
  return nullptr;
}

void LoadIcon(const Handle<engine::Button>& button, std::string_view child,
              const std::string& path) {
  if (const auto icon = Child(button, child)) LoadSprite(icon->Get<Image>(), path);
}

// The field to test is passed as a member pointer, so one function counts both tasks by taskState
// and gifts by giftState. Null records are skipped.
template <class Records>
int CountReady(const Records& records, auto state) {
  int count = 0;
  for (const auto& record : records) {
    if (record && (*record).*state == kReadyToClaim) ++count;
  }
  return count;
}

void LogException(std::string_view where, const std::exception& fault) {
  CrashReporter::Instance().Record(std::string("DuplicateRankIcon.") + std::string(where) + ": " +
                                   fault.what());
}

}  // namespace

// An instance without a row still shows its rank icon; only a row whose RankViewData is -1 hides
// it.
bool DuplicateRankIcon::IsShowDuplicateRankIcon(int instanceid) {
  const auto row = LimitTimeActivity_ActivityData::Get(instanceid);
  return !row || row->RankViewData != kHiddenRank;
}

// False when either side has no activity, so two unbound icons do not count as equal.
bool DuplicateRankIcon::EqualsInstanceId(const Ref<ActivityInfo>& other) const {
  if (!other || !_activityInfo) return false;
  return other->ActivityData().instanceId == _activityInfo->ActivityData().instanceId;
}

bool DuplicateRankIcon::EqualsInstanceId(int otherInstanceId) const {
  return _activityInfo && _activityInfo->ActivityData().instanceId == otherInstanceId;
}

// Both delay states count as open without an unlock check; a running activity must also be
// unlocked.
bool DuplicateRankIcon::IsOpen() const {
  const ActivityState state =
      ActivityDataService->GetActivityState(ActivityType::Duplicate, instanceId);
  if (state == ActivityState::DelayShow || state == ActivityState::Delaying) return true;
  return state == ActivityState::Starting && IsUnlock(ActivityType::Duplicate, instanceId);
}

void DuplicateRankIcon::SetActivityInfo(Ref<ActivityInfo> activityinfo,
                                        Handle<Node> hudgiftandActivityView) {
  _activityInfo = std::move(activityinfo);
  _hudgiftandActivityView = std::move(hudgiftandActivityView);
  // The activity is dereferenced here without a test, so callers must pass one that is not null.
  const ActivityDataInfo data = _activityInfo->ActivityData();
  // Season 0 stands in when the activity carries no server info.
  seasonId = data.severinfo ? data.severinfo->seasonId : 0;
  instanceId = data.instanceId;
  localActivityData = LimitTimeActivity_ActivityData::Get(instanceId);
  if (!localActivityData) {
    Log::Error(fmt::format("{0}.SetActivityInfo() localActivityData is null, instanceId:{1}",
                           "DuplicateRankIcon", instanceId));
    return;
  }
  LoadIcon(awardBtn, "Icon", localActivityData->activityIcon);
  LoadIcon(rankBtn, "Icon", localActivityData->rankIcon);
  SelfSetActive(NodeOf(rankBtn), ShowsRankButton());
  // This island's award icon is drawn from another picture than its row names.
  if (instanceId == kEmamaInstance) {
    localActivityData->activityIcon = kEmamaIcon;
    LoadIcon(awardBtn, "Icon", localActivityData->activityIcon);
  }
  // The id from activityData is preferred and may differ from instanceId. It is kept in a field so
  // that Dispose unbinds exactly the ids bound here.
  _binderInstance = data.activityData ? data.activityData->instanceId : instanceId;
  BindProxies(true);
  RegisterRed();
  SelfSetActive(NodeOf(ticketBtn), false);
  // Set last, once there are proxies and a red point for Dispose to take down.
  _bound = true;
}

// Away from home the row alone decides. At home the instance must also be first in its season's
// group, so the later ones of a group show no rank button there.
bool DuplicateRankIcon::ShowsRankButton() const {
  if (!IsShowDuplicateRankIcon(instanceId)) return false;
  return !InstanceDataModule->ExistMajorCity() ||
         DuplicateService->IsFirstInGroup(seasonId, instanceId);
}

// Binding and unbinding walk the same table, so an entry added here is handled in both directions.
void DuplicateRankIcon::BindProxies(bool bind) {
  const int n = _binderInstance;
  const std::pair<int, Handle<Node>> proxies[] = {
      {AwardBinder(n), NodeOf(awardBtn)},   {RankBinder(n), NodeOf(rankBtn)},
      {CardBinder(n), NodeOf(cardBtn)},     {ScrapsBinder(n), scrapsIcon2},
      {TicketBinder(n), NodeOf(ticketBtn)},
  };
  for (const auto& [id, node] : proxies) {
    if (bind) {
      UIDataBinder::DynamicBindProxy(id, _hudgiftandActivityView, node);
    } else {
      UIDataBinder::DynamicUnBindProxy(id, _hudgiftandActivityView, node);
    }
  }
}

void DuplicateRankIcon::RegisterRed() {
  RedManager& reds = RedManager::Instance();
  // The instance id travels as text: it keys the red point and comes back to ReadyToClaim as its
  // argument.
  const std::string sid = std::to_string(instanceId);
  reds.RegisterRedType(kRedPath, {this, &DuplicateRankIcon::ReadyToClaim}, sid);
  reds.SetRedCallBack(kRedPath, {this, &DuplicateRankIcon::OnRedChange}, sid);
}

// Adds the claimable tasks and gifts of the instance named by sid: two ready tasks and one ready
// gift give 3, which OnRedChange then writes into the text.
int DuplicateRankIcon::ReadyToClaim(const std::string& sid) {
  int instance = 0;
  const auto [end, error] = std::from_chars(sid.data(), sid.data() + sid.size(), instance);
  // The whole text has to be a number; an empty sid or one like 202001x counts as 0.
  if (error != std::errc() || end != sid.data() + sid.size()) return 0;
  return CountReady(DuplicateService->GetInstanceTaskList(instance),
                    &protos::DuplicateItem::taskState) +
         CountReady(DuplicateService->GetInstanceGiftList(instance),
                    &protos::DuplicateGiftItem::giftState);
}

// A failure while updating the text or the root is recorded here and does not travel on to the red
// manager.
void DuplicateRankIcon::OnRedChange(const RedNode& node) {
  try {
    SetContent(completenumText, std::to_string(node.pointNum));
    SelfSetActive(redRoot, node.pointNum > 0);
  } catch (const std::exception& fault) {
    LogException("OnRedChange", fault);
  }
}

void DuplicateRankIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  SetOnClick(rankBtn, {this, &DuplicateRankIcon::OnRankClick});
  SetOnClick(awardBtn, {this, &DuplicateRankIcon::OnAwardClick});
  SetOnClick(cardBtn, {this, &DuplicateRankIcon::OnCardClick});
  SetOnClick(ticketBtn, {this, &DuplicateRankIcon::OnTicketClick});
  // Has to precede the registration below, whose callback may activate the node again.
  GetNode()->SetActive(false);
  // Starts the interval now, so OnUpdate makes its first check only after more than kCheckSeconds
  // have passed.
  _lastTime = static_cast<float>(engine::Clock::RealTime());
  _started = true;
  // Registered with the award button's node and instanceId; Dispose passes the same node, handler
  // and id to undo it.
  ActivityDataService->RegistActivity(ActivityType::Duplicate, NodeOf(awardBtn),
                                      {this, &DuplicateRankIcon::OnDuplicateChangeState},
                                      instanceId);
}

void DuplicateRankIcon::SubscribeEvents(EventSystem& events) {
  using enum LocalMessageType;
  // The rank and character kinds are handled whatever they carry, while the last two must carry
  // this icon's instance id.
  for (const auto kind : {DuplicateRankChange, AddCharacter, UpdateCharacter, RemoveCharacter,
                          TimeLimitDuplicateDelay, PassCustom_Refresh_DuplicateRankIcon}) {
    events.subscribeEvent(kind, this);
  }
}

void DuplicateRankIcon::UnSubscribeEvents(EventSystem& events) { events.UnsubscribeAll(this); }

// Entry point for the registry's state changes, also called by handleEvent to replay the current
// state. States not listed leave the icon as it is.
void DuplicateRankIcon::OnDuplicateChangeState(ActivityState state) {
  switch (state) {
    case ActivityState::Starting:
      ShowRunning();
      break;
    case ActivityState::DelayShow:
    case ActivityState::Delaying:
      ShowDelay();
      break;
    case ActivityState::Close:
      OnClosed();
      break;
    default:
      break;
  }
}

void DuplicateRankIcon::ShowRunning() {
  // Read first, because the countdowns below are attached to timerId.
  timerId = ActivityDataService->ActivityTimeID(ActivityType::Duplicate, instanceId);
  GetNode()->SetActive(true);
  SelfSetActive(NodeOf(rankBtn), ShowsRankButton());
  ShowAwardCountdown();
  AddTimerComponent(Child(rankBtn, "TimeTxt"), timerId);
  SetRankText();
  refreshIcon();
  RefreshScrapsIcon2();
  RebuildIcon();
}

// The timer is now that of the offered delay.
void DuplicateRankIcon::ShowDelay() {
  timerId = ActivityDataService->ActivityTimeID(ActivityType::Duplicate, instanceId);
  GetNode()->SetActive(true);
  SelfSetActive(NodeOf(rankBtn), false);
  ShowAwardCountdown();
  refreshIcon();
  RefreshScrapsIcon2();
  RebuildIcon();
}

void DuplicateRankIcon::ShowAwardCountdown() {
  SelfSetActive(NodeOf(awardBtn), true);
  AddTimerComponent(FirstText(awardBtn), timerId);
}

bool DuplicateRankIcon::IsInsideThisDuplicate() const {
  const int current = InstanceDataModule->InstanceId();
  // The home map never matches directly, even if its id were equal to instanceId.
  if (current == instanceId && current != static_cast<int>(CConst::MapVersion::MyCity)) return true;
  // An instance whose row names this one as its MainInstance also counts as inside: for an icon of
  // 206001, that is any instance whose row has MainInstance 206001.
  const auto row = InstanceDataModule->InstanceData();
  return row && row->MainInstance == instanceId;
}

// An island that ends under the player's feet sends them home once they have read why.
void DuplicateRankIcon::OnClosed() {
  if (IsInsideThisDuplicate()) {
    Tip::P1Mask(Game::Localize("tip_duplicateending"),
                {this, [this] {
                   InstanceDataModule->TrySwitchInstance(Utility::GetMajorCityId());
                   Game::Guide()->ForceStopCurRunningGuide();
                 }});
  }
  AskForRemoval();
}

// The strip disposes the icon and gives its node back to the pool.
void DuplicateRankIcon::AskForRemoval() {
  // Carries a handle to this icon, so the listener knows which one to remove.
  Game::Event().Dispatch(LocalMessageType::TimeLimitDuplicateEndDeleteRankIcon,
                         Handle<DuplicateRankIcon>(this));
}

void DuplicateRankIcon::SetRankText() {
  const int rank = DuplicateService->MineRankValue(instanceId);
  // Rank 0 means no rank yet and is shown as a question mark; OnRankClick likewise treats values
  // below 1 as no rank.
  SetContent(ranking, rank == 0 ? std::string("?") : std::to_string(rank));
}

void DuplicateRankIcon::OnUpdate(float, float) {
  // Keeps the check from running before Initialize or after Dispose.
  if (!_started) return;
  const auto now = static_cast<float>(engine::Clock::RealTime());
  // Uses the real-time clock instead of the frame arguments, and returns on most frames without
  // asking the registry anything.
  if (now - _lastTime <= kCheckSeconds) return;
  _lastTime = now;
  CheckActivity();
}

// The registry may lose the duplicate without a word, or give it a new timer.
void DuplicateRankIcon::CheckActivity() {
  const auto info = ActivityDataService->GetActivityInfo(ActivityType::Duplicate, instanceId);
  // While the activity stays lost or closed, the request is repeated at each check until Dispose
  // clears _started.
  if (!info || info->GetActivityState() == ActivityState::Close) return AskForRemoval();
  const int timer = info->ActivityData().timerID;
  // The texts are attached again only when the id has changed, not at every check.
  if (timer != timerId) RebindCountdowns(timer);
}

void DuplicateRankIcon::RebindCountdowns(int timer) {
  timerId = timer;
  AddTimerComponent(FirstText(awardBtn), timerId);
  AddTimerComponent(Child(rankBtn, "TimeTxt"), timerId);
  AddTimerComponent(Child(cardBtn, "TimeTxt"), timerId);
  AddTimerComponent(Child(ticketBtn, "Text"), timerId);
}

void DuplicateRankIcon::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  // Rank and character events have to be handled before the payload test below, which would drop
  // those that do not carry this instance's id.
  if (event.Is(DuplicateRankChange)) return SetRankText();
  if (event.Is(AddCharacter) || event.Is(UpdateCharacter) || event.Is(RemoveCharacter)) {
    return refreshIcon();
  }
  // The type is tested before the value is read; a payload of another type or another instance is
  // ignored.
  if (!event.m_eventData.Is<int>() || event.Data<int>() != instanceId) return;
  if (event.Is(TimeLimitDuplicateDelay)) {
    refreshIcon();
    // The delay may have brought another timer, so the id is fetched again before the award
    // countdown is attached.
    timerId = ActivityDataService->ActivityTimeID(ActivityType::Duplicate, instanceId);
    AddTimerComponent(FirstText(awardBtn), timerId);
  } else if (event.Is(PassCustom_Refresh_DuplicateRankIcon)) {
    const auto info = ActivityDataService->GetActivityInfo(ActivityType::Duplicate, instanceId);
    if (!info) return;
    _activityInfo = info;
    // Replays the activity's current state as if the registry had just reported it, so the entries
    // are rebuilt or the icon is closed by the same path.
    OnDuplicateChangeState(info->GetActivityState());
  }
}

// Clicks on the award and the rank button both pass through the ActivityBtnState on the award
// button, which is handed the action to run. Without that button or component the action is
// dropped.
void DuplicateRankIcon::TryThroughAwardButton(Callback<> action) {
  if (const auto state = NodeOf(awardBtn) ? NodeOf(awardBtn)->Get<ActivityBtnState>() : nullptr) {
    state->TryClick(action, "0", false);
  }
}

void DuplicateRankIcon::OpenAward(int type, Ref<TimeLimitDuplicateAwardViewData> data) {
  OpenView("TimeLimitDuplicateAwardView",
           TimeLimitDuplicateAwardArgs{static_cast<DuplicateEntryType>(type), std::move(data), 0});
}

void DuplicateRankIcon::OnAwardClick() {
  PlayNormalUIBtnSound();
  // The rewards are requested inside the action, so nothing is requested if TryClick does not run
  // it.
  TryThroughAwardButton({this, [this] {
                           OpenAward(static_cast<int>(DuplicateEntryType::TaskRewards),
                                     DuplicateService->RequestTaskRewards(localActivityData));
                         }});
  // Runs whether or not the action did, so a click always ends the button's adjustment.
  RestoreAdjustment(awardBtn);
  SdkService->ViewButtonClick("CommonView", kAnalytics, "");
}

// With no rank yet, the way to a rank is the duplicate itself.
void DuplicateRankIcon::OnRankClick() {
  PlayNormalUIBtnSound();
  TryThroughAwardButton(
      {this, [this] {
         // Requested before the rank is looked at, so the request goes out even when the player is
         // sent to the duplicate instead.
         const auto rankings = DuplicateService->RequestGroupRankings(localActivityData);
         if (DuplicateService->MineRankValue(instanceId) < 1) {
           Skip::ByActivity(ActivityType::Duplicate, localActivityData->instanceId, true, true);
           return;
         }
         OpenAward(static_cast<int>(DuplicateEntryType::GroupRankings), rankings);
       }});
  RestoreAdjustment(rankBtn);
  SdkService->ViewButtonClick("CommonView", kAnalytics, "");
}

void DuplicateRankIcon::OnCardClick() {
  const int elf = ElfOnSale(instanceId);
  // With no elf on sale no view opens, but the adjustment is still restored.
  if (elf != -1) OpenView("BuyElvesBuildingView", elf);
  RestoreAdjustment(cardBtn);
}

void DuplicateRankIcon::OnTicketClick() {
  // The view opens only when there is ticket data for this instance.
  if (Injected<ILotteryTicketDataImpl>()->GetTicketBean(instanceId)) {
    OpenView("LotteryTicketView", instanceId);
  }
}

void DuplicateRankIcon::RestoreAdjustment(const Handle<engine::Button>& button) {
  if (const auto node = NodeOf(button)) {
    if (const auto adjustment = node->Get<DuplicateRankIconAdjustment>()) adjustment->Restore();
  }
}

// The first elf whose row sells it on this island; -1 for none.
int DuplicateRankIcon::ElfOnSale(int instance) {
  for (const auto& row : CharacterStatic_Data::All()) {
    if (row->InstanceSales.empty()) continue;
    int sold = 0;
    const std::string& cell = row->InstanceSales;
    // The cell must hold exactly one number: 202001 matches that instance, while a list such as
    // 202001,202002 stops the parse at the comma and the row is passed over.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), sold);
    if (error == std::errc() && end == cell.data() + cell.size() && sold == instance)
      return row->ID;
  }
  return -1;
}

// The card stays hidden, but keeps its countdown and the elf's expiry as the island sells it.
void DuplicateRankIcon::refreshIcon() {
  const int cid = ElfOnSale(instanceId);
  // Null when no elf is on sale here or the player does not have it. An owned elf counts down to
  // its own expiry, one still to be had to the activity's end, and without an elf the card is only
  // hidden.
  _playerData = cid == -1 ? nullptr : CharacterDataModule->GetPlayerDataByCidNotLevel(cid);
  if (_playerData) {
    ShowOwnedElf(*_playerData);
  } else if (cid != -1 && localActivityData) {
    LoadIcon(cardBtn, "Icon", localActivityData->CharacterGetIcon);
    timerId = ActivityDataService->ActivityTimeID(ActivityType::Duplicate, instanceId);
    AddTimerComponent(Child(cardBtn, "TimeTxt"), timerId);
  }
  SelfSetActive(NodeOf(cardBtn), false);
  RebuildIcon();
}

void DuplicateRankIcon::ShowOwnedElf(const PlayerData& elf) {
  // refreshIcon runs on every character event, so the previous expiry timer is closed first;
  // otherwise several would pile up for the same elf.
  Timer::CloseOneTimer(std::exchange(_elvestimeid, 0));
  const int64_t left = elf.EndTime() - TimeUtil::GetServerSeconds();
  // An elf already past its end gets neither a countdown nor a removal timer.
  if (left <= 0 || !localActivityData) return;
  LoadIcon(cardBtn, "Icon", localActivityData->CharacterProbasyonIcon);
  // The id is copied because the timer fires long after this call, when the elf reference may no
  // longer be valid.
  const int sid = elf.ID;
  // The difference is divided by 1000 to get seconds, so 90000 left gives a timer of 90 seconds,
  // at whose end the elf is deleted.
  _elvestimeid = Timer::OpenOneTimerWithSecond(
      static_cast<float>(left) / 1000, {this, [this, sid] { CharacterDataModule->DelHero(sid); }});
  AddTimerComponent(Child(cardBtn, "TimeTxt"), _elvestimeid);
}

void DuplicateRankIcon::RefreshScrapsIcon2() {
  const auto scraps = Injected<IScrapsDataImpl>();
  const auto sub = scrapsIcon2 ? scrapsIcon2->Get<ScrapsIcon2>() : nullptr;
  // Becomes true only when the scraps are running, have paper data and a config row, and the node
  // carries a ScrapsIcon2. In every other case the entry is hidden.
  bool shown = false;
  if (scraps->IsRunning(instanceId)) {
    if (!scraps->GetPaperData(instanceId)) {
      Log::Error(fmt::format("{0}.RefreshScrapsIcon2() paperData is null, instanceId:{1}",
                             "DuplicateRankIcon", instanceId));
    } else if (ScrapsPaper_Config::Get(scraps->GetGroupIdByInstanceId(instanceId)) && sub) {
      // This method does not activate the node itself; on success it only initializes the sub-icon
      // for the instance.
      sub->Initialize(instanceId);
      shown = true;
    }
  }
  if (!shown) SelfSetActive(scrapsIcon2, false);
  RebuildIcon();
}

// Called after entries have been shown or hidden, so the remaining ones are laid out anew.
void DuplicateRankIcon::RebuildIcon() { RebuildLayout(GetNode()); }

void DuplicateRankIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  // Stops the timed check, which could otherwise ask for the removal of an icon already disposed.
  _started = false;
  try {
    // Only this icon's own listeners are taken off the rank and award buttons, while the ticket
    // and card buttons below lose all of theirs.
    if (rankBtn) rankBtn->onClick.RemoveAll(Owner(this));
    if (awardBtn) awardBtn->onClick.RemoveAll(Owner(this));
    if (ticketBtn) ticketBtn->onClick.Clear();
    if (cardBtn) cardBtn->onClick.Clear();
    RestoreAdjustment(cardBtn);
  } catch (const std::exception& fault) {
    // Recorded and swallowed, so a failure among the buttons does not keep the bindings below from
    // being undone.
    LogException("Dispose", fault);
  }
  if (!_bound) return;
  // Cleared before the work starts, so a second Dispose does not unbind again, even if this one
  // fails halfway.
  _bound = false;
  try {
    ActivityDataService->UnRegisterActivity(ActivityType::Duplicate, NodeOf(awardBtn),
                                            {this, &DuplicateRankIcon::OnDuplicateChangeState},
                                            instanceId);
    // Relies on _binderInstance and _hudgiftandActivityView still holding what SetActivityInfo
    // stored.
    BindProxies(false);
    RedManager::Instance().UnRegister(kRedPath, std::to_string(instanceId));
  } catch (const std::exception& fault) {
    LogException("Dispose", fault);
  }
}

Handle<Node> DuplicateRankIconAdjustment::Cell() const {
  // The adjustment sits on a button of the icon; the icon is the cell of the column.
  Handle<Node> node = GetNode();
  while (node && !node->Get<DuplicateRankIcon>()) node = node->Parent();
  // Null when no ancestor carries a DuplicateRankIcon; Adjust and Restore then move nothing.
  return node;
}

Handle<Node> DuplicateRankIconAdjustment::Content() const {
  const Handle<Node> cell = Cell();
  return cell ? cell->Parent() : nullptr;
}

// Last step of both Adjust and Restore: returns the column to its origin and lays it out in the
// new order.
void DuplicateRankIconAdjustment::Settle() const {
  const Handle<Node> content = Content();
  if (!content) return;
  content->SetAnchoredPosition({0, 0});
  RebuildLayout(content);
}

void DuplicateRankIconAdjustment::Adjust() {
  const Handle<Node> cell = Cell();
  if (!cell || !Content()) return;
  if (cell->SiblingIndex() != 0) {
    // A cell at index 3 stores 3 and moves to 0. A second Adjust finds it at 0 and keeps the 3, so
    // the original place is not lost.
    _siblingIndex = cell->SiblingIndex();
    cell->SetAsFirstSibling();
  }
  Settle();
}

// One place after where it stood, as the guide's step expects.
void DuplicateRankIconAdjustment::Restore() {
  // -1 means there is no move to undo, so the click handlers can call this each time.
  if (_siblingIndex == -1) return;
  // A stored index of 3 puts the cell at 4.
  if (const Handle<Node> cell = Cell()) cell->SetSiblingIndex(_siblingIndex + 1);
  // Cleared even when no cell was found, so the same move is not undone twice.
  _siblingIndex = -1;
  Settle();
}

}  // namespace thornvale
