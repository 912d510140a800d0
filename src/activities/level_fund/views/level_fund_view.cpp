/*
 * Shows the level fund as a horizontal list: a head cell, one cell for each reward level, and a
 * wall between the levels reached and those still ahead. `ReloadDates` lays the list out for a
 * given level, which need not be the player's real one, and `FillCell` draws each cell from that
 * layout. After a level gain, `Jump` takes the wall away at the old level and sets it up again at
 * the new one. Claims and purchases go to the data module or the SDK, and the list is redrawn when
 * their replies or events come back.
 */
#include "activities/level_fund/views/level_fund_view.h"

#include <limits>

#include "activities/level_fund/views/reward_half.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "engine/widgets/recycling_list.h"
#include "instances/instance_data_module.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/level_fund.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/LevelFund.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/effects/spine_tools.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/widget_extensions.h"
#include "world/screen_hold.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "LevelFundViewModule";
constexpr char kLastLevelKey[] = "LastLevelKey";
constexpr char kPanelGuide[] = "tongxingzheng";
constexpr int kConfigRow = 1;
// Counted in cells between the wall's old and new index. From this distance on, the list scrolls
// along to the new place.
constexpr int kScrollingJump = 4;
constexpr float kStraightJumpSeconds = 0.1f;
// What the wall waits, beyond the cells' slide, before it goes back into its cell.
constexpr float kSettleSeconds = 0.05f;
constexpr float kGuideSweepSeconds = 3;

// 0 stands for a missing config row.
int FundPurchaseId() {
  const auto config = LevelFund_Config::Get(kConfigRow);
  return config ? config->PurchaseID : 0;
}

// The last row of the fund at that level.
Ref<LevelFund_Data> RowOfLevel(const std::vector<Ref<LevelFund_Data>>& rows, int level) {
  Ref<LevelFund_Data> found;
  for (const auto& row : rows) {
    if (row->Level == level) found = row;
  }
  return found;
}

// Stops at the first row above the level, so the rows must be in level order. Levels 1 to 5 with
// level 3 give 3, and a level past the last row gives all 5.
int RowsReached(const std::vector<Ref<LevelFund_Data>>& rows, int level) {
  int count = 0;
  for (const auto& row : rows) {
    if (row->Level > level) break;
    ++count;
  }
  return count;
}

// The content of a cell, lifted out to its grandparent where it keeps its place on screen while the
// cells move, and put back.
void Lift(Handle<Node> root, Handle<Node> cell) {
  // Content already lifted is left alone, so a second call cannot carry it further up the tree.
  if (root && root->Parent() == cell) root->SetParent(cell->Parent()->Parent());
}

void PutBack(Handle<Node> root, Handle<Node> cell) {
  if (!root || root->Parent() == cell) return;
  // A slide still running would go on moving the content after it is back at the cell's origin.
  KillTweens(root);
  root->SetParent(cell, Keep::Local);
  root->SetLocalPosition({0, 0, 0});
}

}  // namespace

void PartitionWallItem::SetData() {
  // A pooled cell may still have its content lifted or out of place from an earlier use.
  Reset();
  ShowParticles(false, false);
  SpineTools::Play(ViewTools::FindByPath(Root(), "spin"), IdleSpine, true);
}

void PartitionWallItem::ShowParticles(bool locked, bool unlocked) {
  SelfSetActive(Find("lockParticle"), locked);
  SelfSetActive(Find("unlockParticle"), unlocked);
}

// Waits for the given time, not for the animation's end, whereas `PlayShow` waits for its
// animation and only then lights the locked particles.
Task<> PartitionWallItem::PlayHide(float seconds) {
  ShowParticles(false, true);
  SpineTools::Play(ViewTools::FindByPath(Root(), "spin"), HideSpine, false);
  co_await Delay(seconds);
}

Task<> PartitionWallItem::PlayShow() {
  co_await SpineTools::PlayAsync(ViewTools::FindByPath(Root(), "spin"), ShowSpine, false);
  ShowParticles(true, false);
}

void PartitionWallItem::ClearParent() { Lift(Root(), GetNode()); }

void PartitionWallItem::Reset() {
  const Handle<Node> root = Root();
  PutBack(root, GetNode());
  // `PutBack` returns early when the content is already in its cell, so position and scale are set
  // here for that case too.
  root->SetLocalPosition({0, 0, 0});
  root->SetLocalScale({1, 1, 1});
}

Handle<Node> PartitionWallItem::Root() {
  // Kept from the first lookup on, because lifted content is no longer below the cell and a search
  // from there would miss it.
  if (!_root) _root = Find("root");
  return _root;
}

// `index` is the reward's own level, `level` the one the list is drawn for. During a jump from 5
// to 8 the list is first drawn for 5, so reward 7 shows as locked although the player has reached
// it.
void level_fund::RewardItem::SetData(int index, int level, ClickCallBack clickCallBack) {
  PutBack(Root(), GetNode());
  _index = index;
  _clickCallBack = std::move(clickCallBack);
  const LevelFundStatus freeStatus = LevelFundDataModule->GetStatus(index, level, false);
  UpdatePayAndFreeStatus(index, freeStatus, LevelFundDataModule->GetStatus(index, level, true));
  const bool locked = freeStatus == LevelFundStatus::Lock;
  SelfSetActive(Find("centerHideIndex"), locked);
  SelfSetActive(Find("centerShowIndex"), !locked);
  SelfSetActive(Find("centerShowIcon"), !locked);
  SetContent(Find<Text>(locked ? "centerHideIndex" : "centerShowIndex"), std::to_string(index));
}

void level_fund::RewardItem::UpdatePayAndFreeStatus(int index, LevelFundStatus freeStatus,
                                                    LevelFundStatus payStatus) {
  const auto row = RowOfLevel(LevelFundDataModule->LevelFundDatas(), index);
  // Without a row for this level the whole content is hidden, and the halves keep what they had.
  SelfSetActive(Root(), row != nullptr);
  if (!row) return;
  FillRewardHalf(
      *this, "bottom",
      {CovertToAssets(row->NormalReward), row->NormalIcon, row->NormalLight > 0, freeStatus},
      {this, [this] { OnHalfClicked(false); }});
  FillRewardHalf(*this, "top",
                 {CovertToAssets(row->PayReward), row->PayIcon, row->PayLight > 0, payStatus},
                 {this, [this] { OnHalfClicked(true); }});
  SelfSetActive(Find("lightBg"), row->PayLight > 0 && payStatus != LevelFundStatus::AlreadyReceive);
}

void level_fund::RewardItem::OnHalfClicked(bool isPay) {
  if (_clickCallBack) _clickCallBack(_index, isPay);
}

// Works as a switch. Content in its cell is lifted out; lifted content slides home if `seconds` is
// given and otherwise stays where it is. The two calls around a relayout thus make the cells glide
// instead of jumping to their new places.
void level_fund::RewardItem::RefreshCellView(std::optional<float> seconds) {
  const Handle<Node> root = Root();
  if (!root) return;
  if (root->Parent() == GetNode()) return Lift(root, GetNode());
  if (!seconds) return;
  KillTweens(root);
  // The new parent leaves the content where it is on screen, and the slide starts from there
  // toward the cell's origin.
  root->SetParent(GetNode());
  TweenLocalMove(root, {0, 0, 0}, *seconds);
}

Handle<Node> level_fund::RewardItem::Root() {
  if (!_root) _root = Find("root");
  return _root;
}

// Runs when the list recycles the cell. Content left with the grandparent would stay on screen
// without its cell, and an old callback would claim for the wrong level.
void level_fund::RewardItem::Dispose() {
  PutBack(Root(), GetNode());
  _clickCallBack = {};
  _index = 0;
  SetOnClick(Find<Button>("topBtn"), {});
  SetOnClick(Find<Button>("bottomBtn"), {});
}

void LevelFundViewModule::InitUI() {
  _scroller = Find<engine::RecyclingList>("ItemsRoot");
  _firstCellViewTemplate = Find("FirstItem");
  _dataCellViewTemplate = Find("RewardItem");
  _wallCellViewTemplate = Find("PartitionWallItem");
  for (const Handle<Node>& cell :
       {_firstCellViewTemplate, _dataCellViewTemplate, _wallCellViewTemplate})
    cell->SetActive(false);
  _scroller->templateOf = {this, [this](int index) { return TemplateOf(index); }};
  // Lengths come from the template, so the list can measure cells that have no node yet. The
  // wall's width moves with `_wallIndex`.
  _scroller->lengthOf = {this, [this](int index) { return TemplateOf(index)->SizeDelta().x; }};
  _scroller->onRecycle.Set({this, [](Handle<Node> cell) {
                              if (const auto reward = cell->Get<level_fund::RewardItem>())
                                reward->Dispose();
                            }});
  _startWaitTime = SerializableData::GetFloat(gameobject, "StartWaitTime", _startWaitTime);
  _waitSpineAnimation = SerializableData::GetFloat(gameobject, "WaitSpine", _waitSpineAnimation);
  _moveSpeed = SerializableData::GetFloat(gameobject, "MoveSpeed", _moveSpeed);
  _cellMoveSpeed = SerializableData::GetFloat(gameobject, "CellMoveSpeed", _cellMoveSpeed);
}

void LevelFundViewModule::onOpen(const Payload&) {
  _cellsNumber = MathfCellNumber();
  GuideService->StartPanelGuide(kPanelGuide);
  BindEvent(protos::TryReceiveLevelFundReward_C::kId, {this, &LevelFundViewModule::OnReceivedAll});
  BindEvent(protos::TryReceiveOneceLevelFuncReward_C::kId,
            {this, &LevelFundViewModule::OnReceivedOnce});
  // Bound without a handler of its own; `handleEvent` picks it out by type.
  BindEvent(LocalMessageType::RefreshLevelFundPay);
  Find<Button>("ReceiveBtn")->interactable = true;
  OnClick("CloseBtn", {this, &LevelFundViewModule::OnCloseBtnClicked});
  OnClick("ReceiveBtn", {this, &LevelFundViewModule::OnReceiveBtnClicked});
  OnClick("PayBtn", {this, &LevelFundViewModule::OnPayBtnClicked});
  _scroller->Show(0, {this, &LevelFundViewModule::FillCell});
  // Read before the save further down, which overwrites it. In the other order the two levels
  // would be equal and the wall would not be seen to move.
  const int lastLevel = GetLastLevel();
  if (GuideRuns()) {
    StartRoutine(GuideJump());
  } else if (lastLevel == RealLevel()) {
    ReloadDates(RealLevel(), 0);
    // Nothing was gained since the last opening, so the list just scrolls to the wall.
    StartRoutine(JumpTo(GetIndex(RealLevel()), kStraightJumpSeconds));
  } else {
    StartRoutine(Jump(lastLevel, RealLevel()));
  }
  StorageService->UserSave(kLastLevelKey, RealLevel());
  RefreshReceiveBtn();
  RefreshPayBtn();
  RefreshTotalDescribe();
}

void LevelFundViewModule::onClose() {
  BaseDialog::onClose();
  _cellsNumber = 0;
  _wallIndex = 0;
  _cacheDates.clear();
  _reloadUseLevel = 0;
  for (const char* button : {"CloseBtn", "ReceiveBtn", "PayBtn"})
    SetOnClick(Find<Button>(button), {});
  _scroller->Clear();
}

bool LevelFundViewModule::OnBgClick() { return !GuideRuns(); }

bool LevelFundViewModule::GuideRuns() const { return GuideService->HasGoingGuide(); }

int LevelFundViewModule::RealLevel() const { return UserDataModule->GetSelfUser()->ExpLevel; }

// Without a saved level the start is 1, so a level 5 player's first opening moves the wall from 1
// to 5.
int LevelFundViewModule::GetLastLevel() const { return StorageService->UserLoad(kLastLevelKey, 1); }

// One cell for each row, plus the head cell and the wall.
int LevelFundViewModule::MathfCellNumber() const {
  return static_cast<int>(LevelFundDataModule->LevelFundDatas().size()) + 2;
}

// The wall's index when the list is laid out for `level`: the head cell takes 0 and the reached
// rows follow. With rows 1 to 5, level 3 gives 4.
int LevelFundViewModule::GetIndex(int level) const {
  return 1 + RowsReached(LevelFundDataModule->LevelFundDatas(), level);
}

Handle<Node> LevelFundViewModule::TemplateOf(int index) const {
  if (index == 0) return _firstCellViewTemplate;
  return index == _wallIndex + 1 ? _wallCellViewTemplate : _dataCellViewTemplate;
}

// Maps each cell to its reward level, with -1 for the head and the wall. Rows 1 to 5 at level 3
// give -1, 1, 2, 3, -1, 4, 5. `rows` must not be used after the list's reload, because filling the
// cells refills that shared vector.
void LevelFundViewModule::ReloadDates(int level, float scrollPositionFactor) {
  const auto& rows = LevelFundDataModule->LevelFundDatas();
  _reloadUseLevel = level;
  _wallIndex = RowsReached(rows, level);
  _cacheDates.assign(1, -1);
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (i == _wallIndex) _cacheDates.push_back(-1);
    _cacheDates.push_back(rows.at(i)->Level);
  }
  // With all rows reached, the loop never comes to the wall's place, so the wall goes at the end:
  // -1, 1, 2, 3, 4, 5, -1.
  if (_wallIndex == std::ssize(rows)) _cacheDates.push_back(-1);
  _cellsNumber = static_cast<int>(_cacheDates.size());
  // The wall may have moved, so each cell is made again from the template of its index.
  _scroller->Reload(_cellsNumber);
  _scroller->SetPosition(scrollPositionFactor);
}

// Cells are named for what they show, whichever pooled node shows it.
void LevelFundViewModule::FillCell(Handle<Node> cell, int index) {
  if (index == 0) {
    cell->name = "FirstItem";
    return;
  }
  if (index == _wallIndex + 1) {
    cell->name = "PartitionWallItem";
    // During a jump the wall's cell stays inactive until `ShowLock` brings it in.
    cell->SetActive(!_wallWaits);
    return cell->GetOrAdd<PartitionWallItem>()->SetData();
  }
  cell->name = "Level" + std::to_string(_cacheDates.at(index));
  cell->GetOrAdd<level_fund::RewardItem>()->SetData(_cacheDates.at(index), _reloadUseLevel,
                                                    {this, &LevelFundViewModule::OnClickCallBack});
}

// Null when the list has no cell at that index at the moment, or when the cell there is not a
// wall. The wall animations are then skipped.
Handle<PartitionWallItem> LevelFundViewModule::WallAt(int index) const {
  const Handle<Node> cell = _scroller->CellAt(index);
  return cell ? cell->Get<PartitionWallItem>() : Handle<PartitionWallItem>();
}

Task<> LevelFundViewModule::JumpTo(int index, float tweenTime) {
  co_await ScrollToDataIndex(_scroller, index, tweenTime);
}

// The wall opens where the level was, and closes again where it is now.
Task<> LevelFundViewModule::Jump(int fromLevel, int toLevel) {
  if (fromLevel == toLevel) co_return;
  {
    // The block ends the hold before the button is refreshed.
    const ScreenHold hold(GestureService.Get());
    ReloadDates(fromLevel, 0);
    const int fromIndex = GetIndex(fromLevel);
    co_await JumpTo(fromIndex, 0);
    co_await Delay(_startWaitTime);
    co_await HideLock(fromIndex);
    // Must be set before the reload, which fills the new wall's cell and would otherwise show it
    // at once.
    _wallWaits = true;
    ReloadDates(toLevel, _scroller->Position());
    const int toIndex = GetIndex(toLevel);
    // With rows 1 to 10, going from 3 to 8 moves the wall from index 4 to 9, so the list scrolls;
    // from 3 to 5 it moves by 2 and the list stays.
    if (toIndex - fromIndex >= kScrollingJump) co_await JumpTo(toIndex, _moveSpeed);
    co_await ShowLock(toIndex);
  }
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) RefreshReceiveBtn();
}

void LevelFundViewModule::RefreshVisibleCells(std::optional<float> seconds) {
  // The head and the wall have no `RewardItem` and are passed over.
  for (const Handle<Node>& cell : _scroller->Cells()) {
    if (const auto reward = cell->Get<level_fund::RewardItem>()) reward->RefreshCellView(seconds);
  }
}

Task<> LevelFundViewModule::HideLock(int index) {
  const Handle<PartitionWallItem> wall = WallAt(index);
  if (!wall) co_return;
  // The order matters: contents are lifted first so they hold their place on screen, then the
  // wall's cell is switched off and the cells close up underneath. A frame later the contents
  // slide into the moved cells.
  RefreshVisibleCells();
  wall->ClearParent();
  co_await wall->PlayHide(_waitSpineAnimation);
  wall->GetNode()->SetActive(false);
  _scroller->Relayout();
  co_await NextFrame();
  RefreshVisibleCells(_cellMoveSpeed);
  // The wall's content goes back only after the slide has ended, with a small margin.
  co_await Delay(_cellMoveSpeed + kSettleSeconds);
  wall->Reset();
}

Task<> LevelFundViewModule::ShowLock(int index) {
  // Cleared even if no wall cell is found, so that a later fill shows the wall again.
  _wallWaits = false;
  const Handle<PartitionWallItem> wall = _scroller ? WallAt(index) : Handle<PartitionWallItem>();
  if (!wall) co_return;
  co_await NextFrame();
  // The reverse of `HideLock`: contents are lifted, the wall's cell opens a gap beneath them, and
  // they slide apart.
  RefreshVisibleCells();
  co_await NextFrame();
  wall->GetNode()->SetActive(true);
  _scroller->Relayout();
  // Started without waiting, so the wall appears while the cells slide.
  StartRoutine(wall->PlayShow());
  co_await NextFrame();
  RefreshVisibleCells(_cellMoveSpeed);
}

Task<> LevelFundViewModule::GuideJump() {
  ReloadDates(1, 0);
  // The largest level counts all rows as reached, which gives the last cell's index. The list is
  // put there at once and then sweeps back to the start in 3 seconds.
  StartRoutine(JumpTo(GetIndex(std::numeric_limits<int>::max()), 0));
  co_await JumpTo(0, kGuideSweepSeconds);
  // Returns at once for a player at level 1, and the guide moves on.
  co_await Jump(1, RealLevel());
  GuideService->Next();
}

void LevelFundViewModule::RefreshReceiveBtn() {
  const bool claimable = LevelFundDataModule->GetCanReceiveCount() > 0;
  const auto button = Find<Button>("ReceiveBtn");
  button->interactable = claimable;
  button->Get<Image>()->SetGrey(!claimable);
}

void LevelFundViewModule::RefreshPayBtn() {
  const bool bought = LevelFundDataModule->IsPay();
  const auto button = Find<Button>("PayBtn");
  button->interactable = !bought;
  button->Get<Image>()->SetGrey(bought);
  SelfSetActive(Find("StaticPay"), bought);
  SelfSetActive(Find("PayTex"), !bought);
  if (!bought) SetContent(Find<Text>("PayTex"), Game::Sdk()->GetSkuPrice(FundPurchaseId()));
}

// Adds up the paid side's `Di` rewards over all rows, whatever the player's level, purchase or
// claims.
void LevelFundViewModule::RefreshTotalDescribe() {
  int diamonds = 0;
  for (const auto& row : LevelFundDataModule->LevelFundDatas()) {
    const AssetsEntry reward = CovertToAssets(row->PayReward);
    if (reward.Is(CurrencyType::Di)) diamonds += reward.count;
  }
  SetTips(Find<Text>("TotalDiamonds"), "level_fund_total", diamonds);
}

void LevelFundViewModule::OnCloseBtnClicked() {
  if (!GuideRuns()) CloseView(kKey);
}

void LevelFundViewModule::OnPayBtnClicked() {
  PlayNormalUIBtnSound();
  if (LevelFundDataModule->IsPay()) return;
  // The callback is empty because the page changes only when `RefreshLevelFundPay` arrives, after
  // the data module has recorded the purchase.
  Game::Sdk()->Purchase(FundPurchaseId(), Callback<>{});
}

void LevelFundViewModule::OnReceiveBtnClicked() {
  PlayNormalUIBtnSound();
  // Blocks a second tap while the claim is on its way; `OnReceivedAll` turns the button on again.
  Find<Button>("ReceiveBtn")->interactable = false;
  LevelFundDataModule->TryReceiveAll();
}

void LevelFundViewModule::OnClickCallBack(int index, bool isPay) {
  if (!GuideRuns()) LevelFundDataModule->TryReceiveOnce(index, isPay);
}

void LevelFundViewModule::handleEvent(const EventObject& event) {
  BaseDialog::handleEvent(event);
  if (event.Type() != LocalMessageType::RefreshLevelFundPay) return;
  // Same level and scroll position: the reload is there to redraw the paid halves, whose status
  // depends on the purchase.
  ReloadDates(RealLevel(), _scroller->Position());
  RefreshReceiveBtn();
  RefreshPayBtn();
}

void LevelFundViewModule::OnReceivedOnce(const EventObject& event) {
  const auto reply =
      event.Data<NetResponsePackage>().GetData<protos::TryReceiveOneceLevelFuncReward_S>();
  if (!reply) return;
  if (reply->assets) OpenView("RewardView", RewardModule(ProtoToAssets(*reply->assets), {}, true));
  RefreshReceiveBtn();
  // The cells take their status from the data module, not from this reply, which only supplies the
  // rewards to show.
  ReloadDates(RealLevel(), _scroller->Position());
}

void LevelFundViewModule::OnReceivedAll(const EventObject& event) {
  // Done before the reply is checked, so an answer without data leaves the button usable.
  // Otherwise `RefreshReceiveBtn` below sets it by what is still claimable.
  Find<Button>("ReceiveBtn")->interactable = true;
  const auto reply =
      event.Data<NetResponsePackage>().GetData<protos::TryReceiveLevelFundReward_S>();
  if (!reply) return;
  GuideService->Next();
  // The guide advances once for the reply and once more through the callback handed to the reward
  // view.
  OpenView("RewardView", RewardModule(ProtoToAssets(reply->assets),
                                      {this, [this] { GuideService->Next(); }}, true));
  RefreshReceiveBtn();
  ReloadDates(RealLevel(), _scroller->Position());
}

}  // namespace thornvale
