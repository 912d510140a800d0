/*
 * Drives the board of account tasks: its cells, day headers, score bar, chests and marks are
 * filled from the account task data and follow the server's replies. Opening binds the events and
 * calls Initialize, which pairs the items placed in the template with their data and throws where
 * the two do not match. A tap on a claimable cell or chest travels through a callback to a claim
 * routine, which waits for the answer and shows the rewards, while handleEvent redraws the items
 * from the reply. A refresh disposes all cells and chests before it binds them again.
 */
#include "account/tasks/views/account_task_view.h"

#include "account/tasks/views/account_task_grid_tip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "activities/regist_activity.h"
#include "core/event_system.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "guide/arrow_helper.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "net/net_response_package.h"
#include "player/user_data_module.h"
#include "protos/account_task.h"
#include "protos/activity.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountTask.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/effects/spine_tools.h"
#include "ui/lists/scroll_rect_decorator.h"
#include "ui/view_kit.h"
#include "util/timer_component.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr int kBoard = static_cast<int>(RegistActivityType::AccountTask);
constexpr int kNoInstance = 0;
// A share of the strip's normalized position, so a press of the right arrow at 0.35 asks for 0.45.
constexpr float kArrowStep = 0.1f;
constexpr char kFirstOpenKey[] = "first_open_account_task_view_{0}";
constexpr char kBarkSound[] = "1059";
constexpr int kBarks = 5;
constexpr float kBarkGap = 0.5f;
constexpr float kArrowDelay = 4;

Ref<IRegistActivityImp> Regist() { return Injected<IRegistActivityImp>(); }

ActivityState BoardState() { return Regist()->GetActivityState(kBoard, kNoInstance); }

Vec2 PlaceOf(const Handle<Node>& node) { return Vec2(node->Position()); }

void Show(const Handle<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void ShowIcon(const Handle<Image>& icon, const std::string& sprite) {
  if (!icon) return;
  icon->GetNode()->SetActive(true);
  LoadSprite(icon, sprite);
}

// Once through the clip; a dog without it waits for ever, logged, rather than running on.
Task<> PlayClip(Handle<Node> spine, const char* clip) {
  co_await SpineTools::PlayAsync(spine, clip);
}

// The wait comes before each sound, so the barks fall about 0.5, 1, 1.5, 2 and 2.5 seconds after
// the start. The flows start this beside the clip and do not await it.
Task<> Bark() {
  for (int bark = 0; bark < kBarks; ++bark) {
    co_await Delay(kBarkGap);
    PlayUISound(kBarkSound);
  }
}

}  // namespace

// Only the header right after the current day counts down: with wipDay 3, day 4 shows the timer,
// while days 1 to 3 and 5 onwards show their names.
void AccountTaskDayItem::SetData(int wipDay, int layRefreshTimer) {
  if (!dayTex) return;
  if (day == wipDay + 1) {
    TimerComponent::Spawn(dayTex->GetNode())->SetTimer(layRefreshTimer);
    return;
  }
  // The header may still carry the countdown from the time before its day opened, so that is taken
  // off before the name is written.
  TimerComponent::DeSpawn(dayTex->GetNode());
  dayTex->SetText(Game::Localize("accountday", day));
}

// The form for first binding: it adds the click listener, which Dispose takes off again. Later
// redraws use the form without a callback, so that the listener is not added a second time.
void AccountTaskGridItem::SetData(const Ref<IAccountGrid>& grid, Clicked callback) {
  _onGridClickedCallBack = std::move(callback);
  SetData(grid);
  if (mainBtn) mainBtn->onClick.Add({this, &AccountTaskGridItem::OnMainBtnClicked});
}

void AccountTaskGridItem::SetData(const Ref<IAccountGrid>& grid) {
  _accountGrid = grid;
  const AccountTaskStatus status = grid->Status();
  using enum AccountTaskStatus;
  // Relies on Lock being the lowest status and Get the highest. A value outside them throws before
  // any part of the cell is switched.
  if (status < Lock || status > Get) throw std::out_of_range("status");
  Show(lockRoot, status == Lock);
  Show(unlockRoot, status != Lock);
  Show(finishIcon, status == Get);
  Show(receiveIcon, status == Receive);
  Show(particle, status == Receive);
  // The picture is shown while the task is in progress and after its claim. A cell ready to claim
  // hides it, as the same cell may have shown it while in progress, and the receive icon stands
  // there instead.
  if (status == Wip || status == Get) ShowIcon(icon, grid->Data()->Icon);
  if (status == Receive && icon) icon->GetNode()->SetActive(false);
}

// With the grid gone, a click that still arrives does nothing, because OnMainBtnClicked returns on
// a null grid.
void AccountTaskGridItem::Dispose() {
  _accountGrid = nullptr;
  _onGridClickedCallBack = {};
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

// Only a cell ready to claim reaches the view's callback. One in progress or already claimed opens
// the task's tip at the cell's place, and a locked one ignores the tap.
void AccountTaskGridItem::OnMainBtnClicked() {
  if (!_accountGrid) return;
  switch (_accountGrid->Status()) {
    case AccountTaskStatus::Lock:
      return;
    case AccountTaskStatus::Receive:
      if (_onGridClickedCallBack) _onGridClickedCallBack(id, PlaceOf(GetNode()));
      return;
    case AccountTaskStatus::Wip:
    case AccountTaskStatus::Get:
      OpenView("AccountTaskGridTip", AccountTaskGridTip::Param{id, PlaceOf(GetNode())});
      return;
  }
}

// The plain SetData runs first, since it stores the box that the click handlers read. For the
// dog's cell this form also starts the idle loop, and the arrow on the first visit.
void AccountTaskGiftItem::SetData(const Ref<IAccountGiftBox>& box,
                                  AccountTaskGridItem::Clicked callback) {
  _onClickedCallBack = std::move(callback);
  SetData(box);
  if (mainBtm) mainBtm->onClick.Add({this, &AccountTaskGiftItem::OnBtnClicked});
  if (spine) {
    if (const auto button = spine->Get<Button>()) {
      // Dispose unhooks only mainBtm, so the listener on the spine's button is cleared here before
      // it is added, or each refresh of the board would add one more.
      button->onClick.RemoveAll(Owner(this));
      button->onClick.Add({this, &AccountTaskGiftItem::OnSpineClicked});
    }
  }
  if (!IsSpineMode()) return;
  ChangeSpineFlow(false);
  // The key holds the user's id, so each account on the device gets the arrow once. A key not
  // stored yet loads as true, and false is saved before the arrow is started.
  const std::string key = Format(kFirstOpenKey, Injected<IUserDataModule>()->UiD);
  if (Game::Storage()->ConfigureLoad(key, true)) {
    Game::Storage()->ConfigureSave(key, false);
    ArrowGuide(0);
  }
}

// Safe to repeat for redraws as far as clicks go: it touches no listener and leaves the dog's
// animation running.
void AccountTaskGiftItem::SetData(const Ref<IAccountGiftBox>& box) {
  _accountGiftBox = box;
  if (!IsSpineMode()) ShowIcon(icon, box->Data()->Icon);
  Show(finishedIcon, box->Status() == AccountTaskStatus::Get);
  if (score) score->SetText(std::to_string(box->Data()->Score));
  Show(rewardParticle, box->Status() == AccountTaskStatus::Receive);
  StartRoutine(AttachRewardTip());
}

Task<> AccountTaskGiftItem::AttachRewardTip() {
  co_await NextFrame();
  // The box is looked at after the frame's wait, as it may have been replaced or dropped
  // meanwhile. The dog's cell gets no tip, for its taps open the dog's view.
  if (IsSpineMode() || !_accountGiftBox) co_return;
  TipControlExtension::TipBox(GetNode(), TipDirection::Up, "ui_levelup_Reward",
                              _accountGiftBox->Assets(), TipTrigger::Click, {}, {}, TipBg::TipBg1);
}

void AccountTaskGiftItem::Dispose() {
  _accountGiftBox = nullptr;
  _onClickedCallBack = {};
  if (mainBtm) mainBtm->onClick.RemoveAll(Owner(this));
  StopRoutines();
  // Stopping the routines can cut TapFlow off before it clears this flag, and a flag left set
  // would make ClickedAnimation ignore every later tap.
  _isClicking = false;
}

// A chest ready to claim goes to the view's callback, and that includes the dog's. In other states
// the dog's cell opens the dog's view, while a plain chest does nothing here and leaves the tap to
// its reward tip.
void AccountTaskGiftItem::OnBtnClicked() {
  if (!_accountGiftBox) return;
  if (_accountGiftBox->Status() == AccountTaskStatus::Receive) {
    if (_onClickedCallBack) _onClickedCallBack(_accountGiftBox->Data()->id, PlaceOf(GetNode()));
  } else if (IsSpineMode()) {
    OpenView("AccountTaskDogView");
  }
}

// The dog itself is only presented; its chest is claimed at the cell around it.
void AccountTaskGiftItem::OnSpineClicked() { OpenView("AccountTaskDogView"); }

Task<> AccountTaskGiftItem::ClickedAnimation() {
  if (_isClicking) co_return;
  // The idle loop never ends by itself, so it is stopped before the tap's clips start; otherwise
  // both flows would play on the same spine.
  StopRoutines();
  ChangeSpineFlow(true);
}

// Starts one of the two flows without stopping the other. A caller that switches over from a
// running idle loop has to stop the routines first, as ClickedAnimation does.
void AccountTaskGiftItem::ChangeSpineFlow(bool isClickBehaviour) {
  if (!isClickBehaviour) {
    StartRoutine(IdleFlow());
    return;
  }
  _isClicking = true;
  StartRoutine(TapFlow());
}

Task<> AccountTaskGiftItem::TapFlow() {
  StartRoutine(Bark());
  co_await PlayClip(spine, AnimalBark);
  co_await PlayClip(spine, AnimalIdle2);
  // The flag falls only after both clips, so taps during them are dropped, and the idle loop then
  // starts afresh.
  _isClicking = false;
  ChangeSpineFlow(false);
}

// Idles, then barks and pants, then idles twice or three times before the next bark.
Task<> AccountTaskGiftItem::IdleFlow() {
  co_await PlayClip(spine, AnimalIdle);
  while (true) {
    StartRoutine(Bark());
    co_await PlayClip(spine, AnimalBark);
    co_await PlayClip(spine, AnimalIdle2);
    for (int i = 0; i < engine::Random::Range(1, 3); ++i) co_await PlayClip(spine, AnimalIdle);
    co_await PlayClip(spine, AnimalIdle);
  }
}

void AccountTaskGiftItem::ArrowGuide(int) { StartRoutine(PointAtCell()); }

Task<> AccountTaskGiftItem::PointAtCell() {
  co_await NextFrame();
  ArrowHelper::Handle_To_UI_Only(GetNode(), ArrowSetting::DelayedTimeSetting(kArrowDelay),
                                 "AccountTaskView");
}

// Sets the mark's state without the claim animation, so a board opened later shows tasks claimed
// earlier as already working. A selectIndex without a task throws with that index as the message.
void AccountTaskSpineItem::Initialize() {
  const Ref<IAccountGrid> grid = Injected<IAccountTask>()->GetGrid(selectIndex);
  if (!grid) throw std::runtime_error(std::to_string(selectIndex));
  PlaySpine(grid->Status() == AccountTaskStatus::Get ? SpineWork : SpineIdle, false);
}

// The mark is a flat picture, so a clip shows only as its glow, which the working clip lights.
void AccountTaskSpineItem::PlaySpine(const std::string& name, bool, Callback<> callBack) {
  Show(particle, name == SpineWork);
  // Without a spine there is no clip to wait for, so the callback runs before this returns.
  if (callBack && !spine) callBack();
}

// The view offers a claimed id to all marks, and a mark answers only to its own. Without a spine
// the step to the working clip follows at once, which leaves the glow lit.
void AccountTaskSpineItem::TryPlayAnimation(int index) {
  if (index != selectIndex) return;
  PlaySpine(SpineActive, false, {this, [this] { PlaySpine(SpineWork, false); }});
}

void AccountTaskView::InitUI() {
  _spineRoot = Find("SpineRoot");
  _gridRoot = Find("GridRoot");
  _dayRoot = Find("DayRoot");
  _giftRoot = Find("GiftRoot");
  _slider = Find<Slider>("Slider");
  curScoreText = Find<Text>("curScoreText");
  if (const auto scroll = Find<ScrollView>("Scroll")) {
    scroll->onValueChanged.RemoveAll(Owner(this));
    scroll->onValueChanged.Add({this, [](Vec2) {
                                  // Only a strip moved by hand closes the open tip. Movement
                                  // without a finger or pointer down, such as that from the
                                  // arrows' MoveTo after the press, leaves it open.
                                  if (Input::PointerHeld() || Input::TouchCount() > 0)
                                    TipControl::CloseTip();
                                }});
  }
  OnClick("CloseBtn", {this, [this] {
                         // The button does nothing while a guide is going on, so the guide does
                         // not lose the view it points into.
                         if (!Game::Guide()->HasGoingGuide()) CloseView();
                       }});
  CalibrationScreen(Find("TopLeftNode"));
}

void AccountTaskView::onOpen(const Payload&) {
  // A closed board is left before anything is bound or filled. The cleanup in onClose then finds
  // empty maps and has nothing to dispose.
  if (BoardState() == ActivityState::Close) return CloseView();
  BindEvent(protos::TryGetGridReward_C::kId);
  BindEvent(protos::TryGetBoxReward_C::kId);
  BindEvent(protos::TryRefreshRegistrationActivities_C::kId);
  BindEvent(LocalMessageType::RegistActivityTimer);
  BindEvent(LocalMessageType::AccountTaskDogView_Close);
  BindEvent(LocalMessageType::Skip);
  Initialize();
  TimerComponent::Spawn(Find("TimerTex"))->SetTimer(Regist()->ActivityTimeID(kBoard, kNoInstance));
  OnClick("LeftArrow", {this, &AccountTaskView::OnLeftBtnClicked});
  OnClick("RightArrow", {this, &AccountTaskView::OnRightBtnClicked});
  // Without the major city the strip stays as the template set it, until the closing of the dog's
  // view enables it in handleEvent.
  if (Injected<IInstanceDataModule>()->ExistMajorCity()) EnableScroll();
}

void AccountTaskView::onClose() {
  BaseDialog::onClose();
  Close();
  // Their routines end with the view.
  _gridsClaiming.clear();
  _boxesClaiming.clear();
}

// Expects the maps of cells to be empty, which holds on opening and after Close in Refresh. The
// order matters further down: the list of scores must be complete before UpdateSolider reads it.
void AccountTaskView::Initialize() {
  _allSpineItems.clear();
  for (const auto& marker : _spineRoot->GetAllInChildren<AccountTaskSpineItem>(Include::Inactive)) {
    marker->Initialize();
    _allSpineItems.push_back(marker);
  }
  for (const auto& cell : _gridRoot->GetAllInChildren<AccountTaskGridItem>(Include::Inactive)) {
    const Ref<IAccountGrid> grid = AccountTask->GetGrid(cell->Id());
    if (!grid) throw std::runtime_error(Format("Null grid data id : {0}", cell->Id()));
    cell->SetData(grid, {this, &AccountTaskView::OnGridClickedCallBack});
    _allGridItems[cell->Id()] = cell;
  }
  if (!LimitTimeActivity_Regist::Get(kBoard)) throw std::runtime_error(std::to_string(kBoard));
  const int days = _dayRoot->ChildCount();
  // The headers must match the last day of the task table exactly. With 7 days in the table and 6
  // headers in the template this throws instead of leaving a day without a header.
  if (days != GetMaxDays()) {
    throw std::runtime_error(
        Format("Day item count '{0}' not equal max days '{1}'", days, GetMaxDays()));
  }
  for (int position = 0; position < days; ++position) {
    const auto header = _dayRoot->Child(position)->Get<AccountTaskDayItem>();
    if (!header) throw std::runtime_error("Must load script : [AccountTaskDayItem].");
    header->SetData(AccountTask->Day(), Regist()->ActivityRefreshNextTimeID(kBoard));
    _allDayItems[position + 1] = header;
  }
  if (const auto decorator = Find<ScrollRectDecorator>("Scroll")) {
    decorator->SetLeftAndRightArrow(Find("LeftArrow"), Find("RightArrow"));
  }
  // A 0 in front and the full score at the end frame the chests' scores, so each stretch of the
  // bar has a lower and an upper bound. Chests at 10 and 30 with a full score of 50 give 0, 10,
  // 30, 50.
  _allScoreGiftScore = {0};
  for (const auto& row : AccountTask_Score::All()) _allScoreGiftScore.push_back(row->Score);
  _allScoreGiftScore.push_back(MaxScore());
  UpdateSolider(AccountTask->Score());
  const auto cells = _giftRoot->GetAllInChildren<AccountTaskGiftItem>();
  const auto boxes = AccountTask->GetGiftBoxes();
  // Cells and chests are paired by position, the first cell with the first chest, and then filed
  // under the chest's id, by which claims and replies find them.
  const size_t paired = std::min(cells.size(), boxes.size());
  for (size_t index = 0; index < paired; ++index) {
    cells[index]->SetData(boxes[index], {this, &AccountTaskView::OnGiftClickedCallBack});
    _allGiftItems[boxes[index]->Data()->id] = cells[index];
  }
  // A cell without a chest would stand on the board with no data, so this is an error.
  if (cells.size() > paired) {
    throw std::runtime_error(
        Format("{0} chest cells for {1} chests of the board", cells.size(), paired));
  }
}

// Disposes each cell and chest before forgetting it, since that is what unhooks their clicks. The
// sets of waiting claims are left alone: a Refresh in the middle of a claim must not let the same
// id be claimed twice.
void AccountTaskView::Close() {
  for (const auto& [id, cell] : _allGridItems) {
    if (cell) cell->Dispose();
  }
  _allGridItems.clear();
  _allDayItems.clear();
  _allScoreGiftScore.clear();
  for (const auto& [id, cell] : _allGiftItems) {
    if (cell) cell->Dispose();
  }
  _allGiftItems.clear();
  _allSpineItems.clear();
}

void AccountTaskView::Refresh() {
  Close();
  Initialize();
}

// The sum of all task scores, worked out once and kept. A sum of 0 is not taken as kept and is
// added up again at the next call.
int AccountTaskView::MaxScore() {
  if (_maxScore > 0) return _maxScore;
  _maxScore = 0;
  for (const auto& row : AccountTask_Data::All()) _maxScore += row->Score;
  return _maxScore;
}

int AccountTaskView::GetMaxDays() {
  const auto& rows = AccountTask_Data::All();
  // An empty table gives a number that no count of headers can equal, so the check in Initialize
  // fails there.
  if (rows.empty()) return std::numeric_limits<int>::min();
  return std::ranges::max(rows, {}, [](const auto& row) { return row->BelongDay; })->BelongDay;
}

// The chests stand at equal steps along the bar, whatever their scores.
void AccountTaskView::UpdateSolider(int score) {
  const int value = std::clamp(score, 0, MaxScore());
  int reached = 0;
  for (const auto& row : AccountTask_Score::All()) {
    if (row->id < 1) continue;
    // Stops at the first chest out of reach, so the rows have to stand in rising order of score.
    if (row->Score > value) break;
    ++reached;
  }
  // The list holds two entries more than there are chests, the 0 and the full score. With no
  // chests the bar is left as it is, which also avoids dividing by zero.
  const int chests = static_cast<int>(_allScoreGiftScore.size()) - 2;
  if (chests > 0 && _slider) {
    const float lower = static_cast<float>(GetBeforeScore(reached));
    const float upper = static_cast<float>(
        GetBeforeScore(std::min(reached + 1, static_cast<int>(_allScoreGiftScore.size()) - 1)));
    // The share of the way from the last chest reached to the next one. With 0, 10, 30, 50 and a
    // score of 20, one chest is reached and this is (20 - 10) / (30 - 10) = 0.5, so the slider
    // gets 1/2 + 0.5/2 = 0.75. Equal bounds give 0 instead of a division by zero.
    const float within = upper > lower ? (static_cast<float>(value) - lower) / (upper - lower) : 0;
    _slider->SetValue(static_cast<float>(reached) / static_cast<float>(chests) +
                      within / static_cast<float>(chests));
  }
  if (curScoreText) curScoreText->SetText(std::to_string(value));
}

// A second tap while the first claim waits would be refused by the server, with a word saying so.
void AccountTaskView::OnGridClickedCallBack(int id, Vec2 position) {
  if (_gridsClaiming.insert(id).second) StartRoutine(ClaimGrid(id, position));
}

Task<> AccountTaskView::ClaimGrid(int id, Vec2 position) {
  const bool claimed = co_await AccountTask->TryGetGrid(id);
  // Taken out before the result is looked at, so that a refused claim can be tried again.
  _gridsClaiming.erase(id);
  if (!claimed) co_return;
  const Ref<IAccountGrid> grid = AccountTask->GetGrid(id);
  // Only the drop is shown here. The cell itself is redrawn by OnGridClaimed when the reply's
  // event arrives.
  DropHelper::Drop(DropSetting(grid->Assets()).From(position, PosType::Screen), {});
}

void AccountTaskView::OnGiftClickedCallBack(int id, Vec2 position) {
  if (_boxesClaiming.insert(id).second) StartRoutine(ClaimBox(id, position));
}

Task<> AccountTaskView::ClaimBox(int id, Vec2 position) {
  const bool claimed = co_await AccountTask->TryGetBox(id);
  _boxesClaiming.erase(id);
  if (!claimed) co_return;
  const std::vector<AssetsEntry>& assets = AccountTask->GetGiftBox(id)->Assets();
  std::vector<AssetsEntry> shown;
  bool dropped = false;
  for (const AssetsEntry& asset : assets) {
    if (asset.type == AssetsType::Hero) {
      // The drop shows the whole list, so it runs for the first hero only, while each hero still
      // gets a view of its own.
      if (!std::exchange(dropped, true))
        DropHelper::Drop(DropSetting(assets).From(position, PosType::Screen), {});
      OpenView("GetElfView", asset.id);
    } else if (asset.type != AssetsType::JouneryPhotos) {
      // Heroes and journey photos are kept out of the common reward view. A chest with nothing
      // else opens no such view.
      shown.push_back(asset);
    }
  }
  // One reward view holds them all: a second one would not open over the first.
  if (!shown.empty()) OpenView("RewardView", RewardModule(shown));
}

void AccountTaskView::OnLeftBtnClicked() { MoveStrip(-kArrowStep); }
void AccountTaskView::OnRightBtnClicked() { MoveStrip(kArrowStep); }

void AccountTaskView::MoveStrip(float by) {
  PlayNormalUIBtnSound();
  const auto scroll = Find<ScrollView>("Scroll");
  const auto decorator = Find<ScrollRectDecorator>("Scroll");
  if (scroll && decorator) decorator->MoveTo(scroll->NormalizedPosition().x + by);
}

// One claim touches more than its cell: the score rises, which moves the bar and may make chests
// claimable, so these are all drawn again from the data. An id without a cell or a task is
// ignored.
void AccountTaskView::OnGridClaimed(int gridId) {
  const auto cell = _allGridItems.find(gridId);
  const Ref<IAccountGrid> grid = AccountTask->GetGrid(gridId);
  if (cell == _allGridItems.end() || !grid) return;
  cell->second->SetData(grid);
  UpdateSolider(AccountTask->Score());
  for (const auto& [id, chest] : _allGiftItems) chest->SetData(AccountTask->GetGiftBox(id));
  for (const auto& marker : _allSpineItems) marker->TryPlayAnimation(gridId);
}

void AccountTaskView::OnBoxClaimed(int boxId) {
  const auto cell = _allGiftItems.find(boxId);
  const Ref<IAccountGiftBox> box = AccountTask->GetGiftBox(boxId);
  if (cell != _allGiftItems.end() && box) cell->second->SetData(box);
}

// Replies that carry an error or no data change nothing on the board. The base class sees each
// event first.
void AccountTaskView::handleEvent(const EventObject& eventObject) {
  BaseDialog::handleEvent(eventObject);
  if (eventObject.Is(protos::TryGetGridReward_C::kId)) {
    const auto& package = eventObject.Data<NetResponsePackage>();
    if (const auto reply = package.GetData<protos::TryGetGridReward_S>();
        reply && !package.HasError())
      OnGridClaimed(reply->gridId);
  } else if (eventObject.Is(protos::TryGetBoxReward_C::kId)) {
    const auto& package = eventObject.Data<NetResponsePackage>();
    if (const auto reply = package.GetData<protos::TryGetBoxReward_S>();
        reply && !package.HasError())
      OnBoxClaimed(reply->boxId);
  } else if (eventObject.Is(protos::TryRefreshRegistrationActivities_C::kId)) {
    Refresh();
  } else if (eventObject.Is(LocalMessageType::RegistActivityTimer)) {
    // The timer event carries the type of the activity it is for, so those of other activities are
    // passed over, and the view closes only once this board's state is Close.
    if (eventObject.Data<int>() == kBoard && BoardState() == ActivityState::Close) CloseView();
  } else if (eventObject.Is(LocalMessageType::Skip)) {
    CloseView();
    CloseView("TaskSignCollectionView");
  } else if (eventObject.Is(LocalMessageType::AccountTaskDogView_Close)) {
    EnableScroll();
  }
}

void AccountTaskView::EnableScroll() {
  if (const auto scroll = Find<ScrollView>("Scroll")) scroll->SetEnabled(true);
}

}  // namespace thornvale
