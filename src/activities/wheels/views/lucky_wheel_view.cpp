/*
 * Runs the lucky wheel's dialog, its list of wins and its gift package popup. A tap asks the data
 * module for a spin, the answer reaches OnSpin, and StartSpin locks the screen and works out the
 * end angle. OnUpdate then takes _curState from SpeedUp through SpeedDown to None, and ShowPrize
 * unlocks the screen and opens the reward. The list keeps its lines in _allRightItems over the
 * slots of _allPoints; wins that come during a scroll wait in _waitQueue. InitializeRewards must
 * come before the first spin, since it fills the cell angles.
 */
#include "activities/wheels/views/lucky_wheel_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "activities/limit_time_activity.h"
#include "activities/wheels/wheel_ids.h"
#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/widgets/layout.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "protos/luck_wheel.h"
#include "services/input/gesture_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "tables/LuckyWheel.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr ActivityType kType = ActivityType::LuckyWheel;
constexpr char kLinePath[] = "Prefab/UI/LuckyWheelView/RightItem";
constexpr char kGiftView[] = "LuckyWheelGiftView";
constexpr float kFullSpeed = 1500;  // Degrees a second.
// Two whole turns in degrees, from which StartSpin takes off the place of the drawn cell.
constexpr float kEndTurns = 720;
// Degrees kept free at both borders of a cell, so that the wheel does not stop on the line between
// two prizes.
constexpr float kEdgeDegrees = 4;
// Degrees from the end angle at which the wheel counts as stopped. It must stay below
// kEdgeDegrees, or the wheel could rest in the neighbouring cell.
constexpr float kArrived = 1;
const Vec3 kOutOfSight{-5000, -5000, -5000};

void SetText(Handle<Node> node, const std::string& text) {
  if (const auto label = node ? node->Get<Text>() : nullptr) label->SetText(text);
}

}  // namespace

void LuckyWheelRightItem::SetData(const std::string& name, int rewardId, bool, int) {
  const auto row = LuckyWheel_Reward::Get(rewardId);
  // An unknown reward leaves the line as its prefab has it.
  if (!row) return;
  const AssetsEntry prize = CovertToAssets(row->Reward);
  std::string count = std::to_string(prize.count);
  if (!row->RobotBroadColor.empty())
    count = "<color=#" + row->RobotBroadColor + ">" + count + "</color>";
  const Handle<Node> describe = Find("describe");
  SetText(describe, Game::Localize("lucky_wheel_list", name, count));
  if (const auto icon = Find<Image>("icon")) LoadSprite(icon, prize.type, prize.id);
  if (describe) RebuildLayout(describe);
}

void LuckyWheelRightItem::ResetParent(Handle<Node> parent) {
  GetNode()->SetParent(parent, Keep::Local);
  GetNode()->SetLocalPosition({0, 0, 0});
  GetNode()->SetLocalScale(Vec3(1));
}

float LuckyWheelViewModule::SlowDownStart(float angle) {
  // fmod keeps the sign of the angle, so the result lies above -360 and is at most 0: 270 gives
  // -90, -450 gives -90, and 360 gives 0.
  const float within = std::fmod(angle, 360.0f);
  return within > 0 ? within - 360.0f : within;
}

void LuckyWheelViewModule::InitUI() {
  _dynamic = Find("Dynamic");
  _particles = Find("zhuanpan-b1");
  _content = Find("Content");
}

void LuckyWheelViewModule::onOpen(const Payload&) {
  const Injected<ILimitTimeActivityImp> activities;
  // When the activity is not in its Starting state, the dialog closes before anything is bound.
  if (activities->GetActivityState(kType, 0) != ActivityState::Starting) return CloseView();
  _isAllTips = true;
  _accelerateTime = SerializableData::GetFloat(gameobject, "AccelerateTime", 1);
  _speedUpTime = SerializableData::GetFloat(gameobject, "SpeedUpTime", 3);
  _speedDownTime = SerializableData::GetFloat(gameobject, "SpeedDownTime", 2);
  _rightMoveUpTime = SerializableData::GetFloat(gameobject, "RightUpTime", 1);
  AddTimerComponent(Find("Time"), activities->ActivityTimeID(kType, 0), true, "");
  OnClick("MainBtn", {this, &LuckyWheelViewModule::OnMainClick});
  OnClick("All", {this, [this] { OnTab(true); }});
  OnClick("Self", {this, [this] { OnTab(false); }});
  OnClick("GiftBtn", {this, &LuckyWheelViewModule::OnGiftClick});
  using enum LocalMessageType;
  BindEvent(protos::LuckWheel::Turn_C::kId, {this, &LuckyWheelViewModule::OnSpin});
  // Bound without a handler of their own, these three arrive in handleEvent.
  BindEvent(protos::LuckWheel::GetAllSelfDates_C::kId);
  BindEvent(WheelIds::RefreshLuckyWheelRobot);
  BindEvent(ITEM_CHANGED);
  _curRewardIndex = 0;
  InitializeRewards();
  // The slots must be gathered before InitializeRightRoleList, which counts its room from them.
  _allPoints.clear();
  if (_content) {
    for (const Handle<Node>& slot : _content->Children()) _allPoints.push_back(slot);
  }
  RefreshTabs();
  InitializeRightRoleList();
  RefreshTickets();
  _curState = RollState::None;
  _spinAsked = false;
  LuckyWheelDataModule->TryGetDataFromServer();
  if (_particles) _particles->SetLocalPosition(kOutOfSight);
}

// Fills the cells in table order and skips the row with Id 0. StartSpin takes the reward id less
// one as the cell's index, so the other ids must run 1, 2, 3 and on in that same order. More rows
// than cells throws, and a missing ItemRoot counts as no cells.
void LuckyWheelViewModule::InitializeRewards() {
  const Handle<Node> root = Find("ItemRoot");
  _allTextArray.clear();
  int k = 0;
  for (const auto& row : LuckyWheel_Reward::All()) {
    if (row->Id == 0) continue;
    if (!root || k >= root->ChildCount())
      throw std::runtime_error(Format("Turn table number error. child :{0} index :{1}.",
                                      root ? root->ChildCount() : 0, k));
    const Handle<Node> cell = root->Child(k);
    const AssetsEntry prize = CovertToAssets(row->Reward);
    if (const auto icon = cell->FindDeep("Icon") ? cell->FindDeep("Icon")->Get<Image>() : nullptr) {
      if (!row->Icon.empty()) {
        LoadSprite(icon, row->Icon);
      } else {
        LoadSpriteChangedRect(icon, prize.type, prize.id);
      }
    }
    const Handle<Node> count = cell->FindDeep("Count");
    SetText(count, std::to_string(prize.count));
    // OnLateUpdate keeps these parents level, so the number and whatever shares its parent stay
    // upright.
    if (count && count->Parent()) _allTextArray.push_back(count->Parent());
    ++k;
  }
  _rewardSumCount = k;
  _rotateArr.assign(k + 1, 0);
  // With 8 prizes the cells lie 45 degrees apart, at 0, 45, 90 and on to 315, and _lastAngle is
  // half a cell, 22.5.
  for (int i = 0; i < k; ++i) _rotateArr[i] = 360.0f / k * i;
  _lastAngle = k > 0 ? 360.0f / k * 0.5f : 0;
}

// The prizes stay level while the wheel turns.
void LuckyWheelViewModule::OnLateUpdate() {
  for (const Handle<Node>& cell : _allTextArray) {
    if (cell) cell->SetAngles({0, 0, 0});
  }
}

void LuckyWheelViewModule::RefreshTabs() {
  for (const auto& [name, on] : {std::pair{"All", _isAllTips}, std::pair{"Self", !_isAllTips}}) {
    const Handle<Node> tab = Find(name);
    if (!tab) continue;
    SelfSetActive(tab->FindDeep("Front"), on);
    SelfSetActive(tab->FindDeep("Back"), !on);
  }
}

void LuckyWheelViewModule::RefreshTickets() {
  const auto data = LuckyWheelDataModule->LuckyWheelData();
  if (!data) return;
  if (const auto icon = Find<Image>("LeftItemIcon")) LoadSprite(icon, data->UseItemId);
  SetText(Find("LeftItemCount"),
          Format(" {0}", Injected<IItemDataModule>()->getItemNumById(data->UseItemId)));
}

void LuckyWheelViewModule::OnMainClick() {
  PlayNormalUIBtnSound();
  // Taps are dropped from the moment a spin is asked for until the wheel has stopped: _spinAsked
  // covers the wait for the answer, _curState the turning.
  if (_curState != RollState::None || _spinAsked) return;
  if (LuckyWheelDataModule->Turn()) {
    _spinAsked = true;
  } else {
    OnGiftClick();
  }
}

void LuckyWheelViewModule::OnGiftClick() {
  PlayNormalUIBtnSound();
  if (LuckyWheelDataModule->HasRequestInfo()) OpenView(kGiftView);
}

void LuckyWheelViewModule::OnTab(bool all) {
  PlayNormalUIBtnSound();
  // A tap on the tab already open must not rebuild the list, which would drop the wins waiting to
  // scroll in.
  if (_isAllTips == all) return;
  _isAllTips = all;
  RefreshTabs();
  InitializeRightRoleList();
}

void LuckyWheelViewModule::OnSpin(const EventObject& event) {
  // Cleared before the answer is looked at, so that an answer without a reward leaves the button
  // usable.
  _spinAsked = false;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::LuckWheel::Turn_S>();
  if (!reply || !reply->LuckWheelReward) return;
  _curRewardIndex = reply->LuckWheelReward->reawrdId;
  if (_curRewardIndex < 0 || _curRewardIndex > _rewardSumCount)
    throw std::runtime_error(Format("Server count out of range. {0}", _curRewardIndex));
  StartSpin();
}

void LuckyWheelViewModule::StartSpin() {
  // Reward ids count from 1 and the array from 0: reward 3 reads _rotateArr[2].
  const int k = _curRewardIndex - 1;
  if (k < 0 || k >= static_cast<int>(_rotateArr.size()))
    throw std::runtime_error(Format("Index error :{0}", k));
  if (_particles) _particles->SetLocalPosition({0, 0, 0});
  // The screen is locked once a spin, however many answers start it again.
  if (_curState == RollState::None) Injected<IGestureService>()->LockScreen(LockType::All);
  _curState = RollState::SpeedUp;
  _allTime = 0;
  _tmpAngle = 0;
  // The stop falls at a random place inside the drawn cell. With 8 prizes r lies between 4 and 41;
  // for reward 3 and r = 20 the end angle is -(720 - 110) = -610, the same place as 110. A cell
  // must be wider than 8 degrees to leave any range, so the wheel can have at most 44 prizes.
  const float r = Random::Range(kEdgeDegrees, 2 * _lastAngle - kEdgeDegrees);
  _endAngle = -(kEndTurns - (_rotateArr[k] + r));
}

// Speeds up, runs at full speed, then closes in on the end angle by a share of what is left.
void LuckyWheelViewModule::OnUpdate(float elapseSeconds, float) {
  if (_curState == RollState::None || !_dynamic) return;
  _allTime += elapseSeconds;
  if (_curState == RollState::SpeedUp) {
    // The speed grows evenly over _accelerateTime: with the default of 1 second the wheel turns at
    // 750 degrees a second after half a second. The floor of 0.001 keeps a time of 0 from dividing
    // by zero.
    _factor = std::min(_allTime / std::max(_accelerateTime, 0.001f), 1.0f);
    const Vec3 at = _dynamic->LocalAngles();
    _dynamic->SetLocalAngles({at.x, at.y, at.z - kFullSpeed * _factor * elapseSeconds});
    if (_allTime >= _speedUpTime) {
      _curState = RollState::SpeedDown;
      // The start now lies between -360 and 0 and the end angle below -360, so the wheel goes on
      // in the same direction.
      _tmpAngle = SlowDownStart(_dynamic->LocalAngles().z);
    }
  }
  if (_curState != RollState::SpeedDown) return;
  // The share depends on the frame time: with the default of 2, a frame of 0.1 seconds covers 0.2
  // of what is left. The clamp makes a very long frame land on the end angle instead of passing
  // it.
  _tmpAngle += (_endAngle - _tmpAngle) * std::clamp(_speedDownTime * elapseSeconds, 0.0f, 1.0f);
  _dynamic->SetLocalAngles({0, 0, _tmpAngle});
  if (std::abs(_tmpAngle - _endAngle) > kArrived) return;
  _curState = RollState::None;
  if (_particles) _particles->SetLocalPosition(kOutOfSight);
  ShowPrize();
}

void LuckyWheelViewModule::ShowPrize() {
  // Pairs with the lock taken in StartSpin, and comes before the throw below, so that a missing
  // row does not leave the screen locked.
  Injected<IGestureService>()->UnlockScreen(LockType::All);
  const auto row = LuckyWheel_Reward::Get(_curRewardIndex);
  if (!row) throw std::runtime_error(std::to_string(_curRewardIndex));
  OpenView("RewardView", RewardModule(CoverToMultassetsT(row->Reward), {}, true));
  const auto& own = LuckyWheelDataModule->GetSelfRewardDates();
  if (own.empty()) return;
  const auto won = LuckyWheel_Reward::Get(own.back().RewardID);
  // The player's own list takes the win in any case; the list of all takes it if its reward is
  // marked for broadcast.
  if (!_isAllTips || (won && won->RobotBroadcast >= 1)) AppendOneAnimation(own.back());
}

void LuckyWheelViewModule::handleEvent(const EventObject& event) {
  switch (static_cast<LocalMessageType>(event.m_eventId)) {
    case LocalMessageType::ITEM_CHANGED:
      RefreshTickets();
      break;
    case WheelIds::RefreshLuckyWheelRobot:
      if (_isAllTips && event.m_eventData.Is<LuckyWheelRewardData>())
        AppendOneAnimation(event.m_eventData.Get<LuckyWheelRewardData>());
      break;
    default:
      if (event.m_eventId == protos::LuckWheel::GetAllSelfDates_C::kId && !_isAllTips)
        RefreshRightSelfList(LuckyWheelDataModule->GetSelfRewardDates());
      break;
  }
}

// Two slots stay free, above and below, for the scroll.
int LuckyWheelViewModule::MaxShowCount() const {
  // 7 slots hold 5 lines, in slots 1 to 5; fewer than 3 slots hold none.
  return std::max(static_cast<int>(_allPoints.size()) - 2, 0);
}

// Must run before the lines are released or forgotten: a timer left running would call
// MoveSuccessful, which removes the first line of whatever list stands by then.
void LuckyWheelViewModule::StopList() {
  _waitQueue.clear();
  if (_moveTimer != 0) RemoveOneTimer(_moveTimer);
  _moveTimer = 0;
  for (const auto& line : _allRightItems) {
    if (line) KillTweens(line->GetNode());
  }
}

void LuckyWheelViewModule::InitializeRightRoleList() {
  StopList();
  for (const auto& line : _allRightItems) {
    if (line) ReleaseItem(line->GetNode());
  }
  _allRightItems.clear();
  RefreshRightSelfList(_isAllTips ? LuckyWheelDataModule->GetAllRewardDates()
                                  : LuckyWheelDataModule->GetSelfRewardDates());
}

Handle<LuckyWheelRightItem> LuckyWheelViewModule::NewLine(const LuckyWheelRewardData& win) {
  const auto line = AddItem<LuckyWheelRightItem>(kLinePath, _content);
  if (line) line->SetData(win.Name, win.RewardID);
  return line;
}

// The newest win sits lowest.
void LuckyWheelViewModule::RefreshRightSelfList(const std::vector<LuckyWheelRewardData>& source) {
  if (source.empty() || _allPoints.empty()) return;
  // The source runs from oldest to newest. It is walked from its end and each line is put in
  // front, so the latest wins stay in order: with room for 3, A B C D becomes B C D in slots 1 to
  // 3.
  for (auto win = source.rbegin(); win != source.rend(); ++win) {
    if (static_cast<int>(_allRightItems.size()) >= MaxShowCount()) break;
    if (const auto line = NewLine(*win)) _allRightItems.insert(_allRightItems.begin(), line);
  }
  for (size_t i = 0; i < _allRightItems.size(); ++i)
    _allRightItems[i]->ResetParent(_allPoints.at(i + 1));
}

void LuckyWheelViewModule::AppendOneAnimation(const LuckyWheelRewardData& win) {
  _waitQueue.push_back(win);
  // While a scroll runs the win just waits; MoveSuccessful takes the queue on.
  if (_moveTimer == 0) AnimationNext();
}

void LuckyWheelViewModule::AnimationNext() {
  if (_waitQueue.empty() || _allPoints.empty()) return;
  const LuckyWheelRewardData win = _waitQueue.front();
  _waitQueue.pop_front();
  const auto line = NewLine(win);
  if (!line) return;
  // With room left, the line goes straight to the next free slot without a scroll, and the next
  // waiting win is taken at once.
  if (static_cast<int>(_allRightItems.size()) < MaxShowCount()) {
    line->ResetParent(_allPoints.at(_allRightItems.size() + 1));
    _allRightItems.push_back(line);
    return AnimationNext();
  }
  // The list is full: the new line enters at the last slot and the lines move up by one. With 7
  // slots the oldest goes from slot 1 to slot 0 and the new one from 6 to 5.
  line->ResetParent(_allPoints.back());
  _allRightItems.push_back(line);
  for (size_t i = 0; i < _allRightItems.size() && i < _allPoints.size(); ++i) {
    const Handle<Node> node = _allRightItems[i]->GetNode();
    // Keep::World holds the line where it stands while its parent changes, so the tween to zero is
    // a visible slide.
    node->SetParent(_allPoints[i], Keep::World);
    TweenLocalMove(node, {0, 0, 0}, _rightMoveUpTime)->SetEase(Ease::Linear);
  }
  // Lasts as long as the tweens, so the top line is taken away when it has reached slot 0. Until
  // then the nonzero timer holds back further scrolls.
  _moveTimer = RegTimerOneWithSecond(_rightMoveUpTime, {this, [this](const Payload&) {
                                                          _moveTimer = 0;
                                                          MoveSuccessful();
                                                        }});
}

void LuckyWheelViewModule::MoveSuccessful() {
  if (!_allRightItems.empty()) {
    if (_allRightItems.front()) ReleaseItem(_allRightItems.front()->GetNode());
    // With the first line gone, line i stands in slot i + 1 again, as the next scroll expects.
    _allRightItems.erase(_allRightItems.begin());
  }
  if (!_waitQueue.empty()) AnimationNext();
}

void LuckyWheelViewModule::onClose() {
  // A spin still going has not reached ShowPrize, so its lock is given back here.
  if (_curState != RollState::None) Injected<IGestureService>()->UnlockScreen(LockType::All);
  _curState = RollState::None;
  _curRewardIndex = 0;
  StopList();
  _allRightItems.clear();
  BaseDialog::onClose();
}

void LuckyWheelGiftView::InitUI() {}

void LuckyWheelGiftView::onOpen(const Payload&) {
  OnClick("PayGiftBtn", {this, &LuckyWheelGiftView::OnPay});
  const auto package = LuckyWheelDataModule->LuckyWheelGiftPackageData();
  if (!package) return;
  const int bought = LuckyWheelDataModule->PayCount();
  const bool atLimit = bought >= package->MaxCount;
  SetText(Find("PayGiftCount"),
          Game::Localize("lucky_wheel_gift_surplus", Format("{0}/{1}", bought, package->MaxCount)));
  // At the limit the button turns grey and another text takes the place of the price.
  if (const auto image = Find<Image>("PayGiftBtn")) image->SetGrey(atLimit);
  SetText(Find("Price"), atLimit ? Game::Localize("lucky_wheel_gift_null")
                                 : Injected<ISdkService>()->GetSkuPrice(package->PurchaseId));
  const auto contents = CoverToMultassetsT(package->Reward);
  const Handle<Node> root = Find("ItemRoot");
  if (!root) return;
  if (static_cast<int>(contents.size()) > root->ChildCount())
    throw std::runtime_error(
        Format("Lucky wheel gift reward count  '{0}'less than child count '{1}'.", contents.size(),
               root->ChildCount()));
  // All cells are hidden first, so those beyond the package's contents stay out of sight.
  for (const Handle<Node>& cell : root->Children()) cell->SetActive(false);
  for (size_t i = 0; i < contents.size(); ++i) {
    const Handle<Node> cell = root->Child(static_cast<int>(i));
    cell->SetActive(true);
    if (const auto icon = cell->FindDeep("Icon") ? cell->FindDeep("Icon")->Get<Image>() : nullptr)
      LoadSprite(icon, contents[i].type, contents[i].id);
    SetText(cell->FindDeep("Count"), std::to_string(contents[i].count));
  }
}

void LuckyWheelGiftView::OnPay() {
  PlayNormalUIBtnSound();
  const auto package = LuckyWheelDataModule->LuckyWheelGiftPackageData();
  // The limit is tested again here, since onOpen binds the click even when it greys the button's
  // image.
  if (!package || LuckyWheelDataModule->PayCount() >= package->MaxCount) return;
  LuckyWheelDataModule->TryPurchase({this, [this] { CloseView(); }});
}

void LuckyWheelGiftView::onClose() {
  // onOpen binds the click on every opening, so the handler is taken off again here.
  if (const auto button = Find<Button>("PayGiftBtn")) button->onClick.Clear();
  BasePopup::onClose();
}

}  // namespace thornvale
