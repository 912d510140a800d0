/*
 * Fills and drives the popup of a gift spread over three days: the first card is bought, the later
 * two are collected as their days come. The view hands each table row to a card, and the card
 * draws itself from the state that the gift module holds for its day. A RefreshIceGiftNew event
 * redraws the same cards in place. Once day 1 is complete, the view starts countdowns on the later
 * cards, whose end callbacks swap a lock for a collect button.
 */
#include "activities/gifts/ice/views/ice_gift_new_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/text.h"
#include "protos/gift.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/IceBreakGiftNew.h"
#include "tables/ShopMall.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "IceGiftNewView";
constexpr char kArrowGuide[] = "WorkNodeView_ArrowGuide2";
// Passed as an index, this 1 has three meanings: InitUI takes it for a card with lock and clock,
// RefreshUI for the card that sells the gift, and GetTimer for a count of a whole day. Callers
// pass -1 otherwise.
constexpr int kFreeDay = 1;
constexpr int kWholeDaySeconds = 23 * 3600 + 59 * 60 + 59;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// These are node names: the view finds the cards by them and IsDay compares them with a card's own
// node, so renaming a node breaks both.
constexpr const char* kDays[] = {"Day1", "Day2", "Day3"};

int SecondsToMidnight() {
  return std::max(0, TimeUtil::GetRestTimeStampByZero() - TimeUtil::GetNowTimeStamp());
}

int StateOf(const IIceGiftNewImp& gift, int day) {
  const auto& records = gift.AllIceBreakingDataDic();
  const auto found = records.find(day);
  return found == records.end() ? 0 : found->second->state;
}

constexpr int kLock = static_cast<int>(IceGiftState::Lock);
constexpr int kReveive = static_cast<int>(IceGiftState::Reveive);
constexpr int kComplete = static_cast<int>(IceGiftState::Complete);

}  // namespace

// ---- A day ----

void IceGiftNewItem::Awake() {
  BaseItem::Awake();
  _btn = Find<Button>("GetBtn");
  _btnTxt = Find<Text>("GetBtn/Text");
  _btnTxt1 = Find<Text>("GetBtn/Text1");
  _tipTxt = Find<Text>("Tip/Text");
  _limitSign = Find("LimitSign");
  _icon_big = Find<Image>("icon_big");
  _title = Find<Text>("bg/title");
  _allContentImg.clear();
  if (const Handle<Node> content = Find("Content")) {
    for (const Handle<Node>& child : content->Children()) {
      if (const auto image = child->Get<Image>()) _allContentImg.push_back(image);
    }
  }
  SetOnClick(_btn, {this, &IceGiftNewItem::OnBtnClick});
}

void IceGiftNewItem::InitUI(int index) {
  // Lock and clock are looked up for the later two cards only. On the first they stay null, so
  // code shared by all cards tests the handles before it calls GetNode.
  if (index != kFreeDay) return;
  _LockBtn = Find<Button>("LockBtn");
  _lockBtnText = Find<Text>("LockBtn/lockBtnText");
  _time = Find("Time");
  _clock = Find<Text>("Time/clockText");
  SelfSetActive(_time, false);
  SetOnClick(_LockBtn, {this, &IceGiftNewItem::OnLockBtnClick});
}

bool IceGiftNewItem::IsDay(int day) const { return GetNode()->name == kDays[day - 1]; }

void IceGiftNewItem::SetData(const Ref<IceBreakGiftNew_Data>& row) {
  thornvale::SetContent(_title, Game::Localize("freeBouns"));
  thornvale::SetContent(_tipTxt, Game::Localize("accountday", row->day));
  _data = row;
  _isSpecial = row->day == 1;
  SetContent(row->itemContent, row->icon);
  // With -1 a locked first card is left as it is; the view follows up with RefreshUI(kFreeDay) for
  // that card.
  RefreshUI(-1);
}

// Rewards and icon names pair with the images by position: three images and two rewards leave the
// third image hidden. The text calls need their thornvale:: prefix, because this method hides the
// free function of the same name.
void IceGiftNewItem::SetContent(const std::string& content, const std::string& icons) {
  std::vector<AssetsEntry> rewards = CovertToMultAssets(content);
  const auto names = engine::Split(icons, '|');
  if (!rewards.empty() && !_allContentImg.empty()) {
    TipControlExtension::Tip(_allContentImg.front()->GetNode(), TipDirection::Up,
                             "ui_levelup_Reward", rewards.front());
  }
  for (size_t i = 0; i < _allContentImg.size(); ++i) {
    const Handle<Image> image = _allContentImg.at(i);
    image->GetNode()->SetActive(i < rewards.size());
    if (i < names.size()) LoadSprite(image, names.at(i));
    if (i < rewards.size())
      thornvale::SetContent(image->GetNode()->FindDeep<Text>("Text"),
                            Format("{0}", rewards.at(i).count));
  }
  // The big picture takes the last name that has an image: four names and three images give index
  // 3 - 1 = 2. Without the checks for empty lists, 0 - 1 would wrap round to a huge index.
  if (_icon_big && !names.empty() && !_allContentImg.empty())
    LoadSprite(_icon_big, names.at(std::min(names.size(), _allContentImg.size()) - 1));
}

void IceGiftNewItem::RefreshUI(int index) {
  const auto record = _dataModule->GetGiftDataFromId(_data ? _data->day : 0);
  _curState = static_cast<IceGiftState>(record ? record->state : kLock);
  const Handle<Image> look = _btn ? _btn->Get<Image>() : Handle<Image>();
  switch (_curState) {
    case IceGiftState::Complete:
      SetGray(look, true);
      if (IsDay(1)) {
        SelfSetActive(_btnTxt1 ? _btnTxt1->GetNode() : Handle<Node>(), true);
        SetTips(_btnTxt1, "AlreadyGet_1");
        SelfSetActive(_btnTxt ? _btnTxt->GetNode() : Handle<Node>(), false);
      }
      SetTips(_btnTxt, "AlreadyGet_1");
      break;
    case IceGiftState::Reveive:
      SetGray(look, false);
      SetTips(_btnTxt, "IceGiftGet_1");
      if (!IsDay(1)) SetTimerState();
      break;
    case IceGiftState::Lock:
      // A first card in Lock is still to be bought, so it gets a live button; a later card in Lock
      // hides its button behind the grey lock button.
      if (index == kFreeDay) {
        if (!IsDay(1)) break;
        SetGray(look, false);
        SelfSetActive(_btnTxt ? _btnTxt->GetNode() : Handle<Node>(), true);
        SetTips(_btnTxt, "IceGiftGet_1");
        SelfSetActive(_btnTxt1 ? _btnTxt1->GetNode() : Handle<Node>(), false);
      } else if (IsDay(2) || IsDay(3)) {
        SelfSetActive(_btn ? _btn->GetNode() : Handle<Node>(), false);
        SelfSetActive(_LockBtn ? _LockBtn->GetNode() : Handle<Node>(), true);
        if (_LockBtn) SetSaturationMaterial(_LockBtn->Get<Image>(), true);
        SelfSetActive(_lockBtnText ? _lockBtnText->GetNode() : Handle<Node>(), true);
        SetTips(_lockBtnText, IsDay(2) ? "TheDay2Get" : "TheDay3Get");
      }
      break;
  }
}

// Shows the collect button whatever the state. _curState is not touched, so after a countdown it
// may still be Lock; OnBtnClick then asks to collect, as _isSpecial holds for day 1 only.
void IceGiftNewItem::SetTimerState() {
  SelfSetActive(_LockBtn ? _LockBtn->GetNode() : Handle<Node>(), false);
  SelfSetActive(_time, false);
  SelfSetActive(_lockBtnText ? _lockBtnText->GetNode() : Handle<Node>(), false);
  SelfSetActive(_btn ? _btn->GetNode() : Handle<Node>(), true);
}

void IceGiftNewItem::TheDayCanReceive() {
  SelfSetActive(_time, false);
  RefreshUI(-1);
}

void IceGiftNewItem::SetCountDown(Callback<> action, int index) {
  GetTimer(std::move(action), index);
}

// Starts one tick of the countdown, and DelayTime comes back here for the next. Closing an earlier
// timer first keeps a refresh in mid-count from running two chains on one card.
void IceGiftNewItem::GetTimer(Callback<> action, int index) {
  _lerpSeconds = index == kFreeDay ? kWholeDaySeconds : SecondsToMidnight();
  ShowClock();
  if (_tick != 0) Timer::CloseOneTimer(_tick);
  _tick = Timer::OpenOneTimerWithSecond(
      1, {this, [this, action](const Payload&) { DelayTime(action); }});
}

void IceGiftNewItem::ShowClock() {
  SelfSetActive(_time, true);
  thornvale::SetContent(_clock, GetSecondToString(_lerpSeconds));
}

// Each second counts one off; while the countdown may go on it is taken again from the clock, and
// at its end the action runs once.
void IceGiftNewItem::DelayTime(Callback<> action) {
  _tick = 0;
  if (_lerpSeconds != 0) --_lerpSeconds;
  if (_lerpSeconds > 0) {
    // The lowered value only decides whether to go on: 86399 falls to 86398, then GetTimer with -1
    // replaces it by the seconds to midnight, so the count follows the clock.
    if (_isTimerEnd) GetTimer(action, -1);
    return;
  }
  action();
  // Lowered after the action, so a later countdown on this card keeps ticking only if
  // SetIsTimerEnd has raised the flag again.
  _isTimerEnd = false;
}

std::string IceGiftNewItem::GetSecondToString(int seconds) {
  // For 3725 seconds this takes 3725 / 3600 = 1, then 125 / 60 = 2, with 5 left: 01:02:05.
  return Format("{0:D2}:{1:D2}:{2:D2}", seconds / kSecondsPerHour,
                seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void IceGiftNewItem::OnBtnClick() {
  PlayNormalUIBtnSound();
  if (!_data || _curState == IceGiftState::Complete) return;
  // Lock on day 1 means not yet bought, so the same button buys there and asks to collect in the
  // remaining cases.
  if (_curState == IceGiftState::Lock && _isSpecial) {
    _dataModule->ReqBuyGift();
  } else {
    _dataModule->ReqReceiveGift(_data->day);
  }
  Game::Event().Dispatch(LocalMessageType::ClickedIceGiftItemReceiveButton, _data);
}

void IceGiftNewItem::OnLockBtnClick() {
  if (!_dataModule->IsBuy() || _curState != IceGiftState::Lock || !_data) return;
  Tip::TL(_data->day == 3 ? "TheThirdDayNoGet" : "TheSecondDayNoGet");
}

// ---- The view ----

void IceGiftNewView::InitUI() {
  _iceGiftNewItemLst.clear();
  // The order counts: index 0 is day 1, and CountDownFreeDays takes 1 and 2 for the second and
  // third day.
  for (const char* day : kDays) _iceGiftNewItemLst.push_back(Find(day)->GetOrAdd<IceGiftNewItem>());
  _btn = Find<Button>("BuyBtn");
  _btnTxt = Find<Text>("BuyTxt");
  _closeBtn = Find<Button>("close");
  _signTxt = Find<Text>("SignTxt");
  _timerTxt = Find<Text>("TimerText");
  _isLoop = _isLoopThree = true;
}

void IceGiftNewView::onOpen(const Payload&) {
  // Lets the first pass below look up the lock and clock of the later cards. SetIceGiftItemData
  // clears it, so a later refresh does not run that lookup again, which would also hide the clock.
  _isInitUI = true;
  areadyBuy = IceGiftNewImp->IsBuy();
  const auto rows = IceGiftNewImp->IceGiftTableData();
  // The first row's purchase stands for the whole gift, here for the discount and in SetBtnState
  // for the price. Without a row or a purchase the sign shows 0%.
  const auto purchase = rows.empty() ? nullptr : ShopMall_Purchase::Get(rows.front()->PurchaseID);
  SetContent(_signTxt, Format("{0}%", purchase ? purchase->Discount : 0));
  SetOnClick(_btn, {this, &IceGiftNewView::OnBuyBtnClick});
  SetOnClick(_closeBtn, {this, [] { CloseView(kKey); }});
  BindEvent(LocalMessageType::RefreshIceGiftNew);
  SetIceGiftItemData();
  SetBtnState();
  Broadcast(LocalMessageType::RefreshIceGiftNew);
  IceGiftNewImp->AddTimerListener({this, &IceGiftNewView::OnTimer});
}

void IceGiftNewView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  if (event.Type() != LocalMessageType::RefreshIceGiftNew) return;
  SetIceGiftItemData();
  SetBtnState();
  IceGiftNewImp->RemoveTimerListener({this, &IceGiftNewView::OnTimer});
  IceGiftNewImp->AddTimerListener({this, &IceGiftNewView::OnTimer});
}

void IceGiftNewView::SetIceGiftItemData() {
  const auto rows = IceGiftNewImp->IceGiftTableData();
  for (size_t i = 0; i < rows.size() && i < _iceGiftNewItemLst.size(); ++i) {
    const Handle<IceGiftNewItem> item = _iceGiftNewItemLst.at(i);
    item->InitUI(-1);
    if (_isInitUI && i > 0) item->InitUI(kFreeDay);
    item->SetData(rows.at(i));
    if (i == 0) item->RefreshUI(kFreeDay);
  }
  _isInitUI = false;
  if (IceGiftNewImp->AllIceBreakingDataDic().empty()) return;
  // No countdown starts before day 1 is collected; until then the later cards stay as SetData drew
  // them.
  if (StateOf(*IceGiftNewImp, 1) != kComplete) return;
  CountDownFreeDays();
}

// After the purchase the second day comes at the next reset, the third a day later.
void IceGiftNewView::CountDownFreeDays() {
  if (_iceGiftNewItemLst.size() < 3) return;
  const Handle<IceGiftNewItem> day2 = _iceGiftNewItemLst.at(1);
  const Handle<IceGiftNewItem> day3 = _iceGiftNewItemLst.at(2);
  const auto thirdComes = Callback<>(this, [this, day3] {
    day3->SetTimerState();
    _isLoopThree = false;
  });
  const int second = StateOf(*IceGiftNewImp, 2);
  const int third = StateOf(*IceGiftNewImp, 3);
  if (second == kLock && third == kLock) {
    // Day 2's count has already ended in this view while the records still say Lock. SetData has
    // just put its lock back, so the button is shown again and only day 3 counts.
    if (!_isLoop) {
      day2->SetTimerState();
      return day3->SetCountDown(thirdComes, -1);
    }
    day2->SetCountDown({this,
                        [this, day2, day3, thirdComes] {
                          _isLoop = false;
                          day2->SetTimerState();
                          // Midnight has just passed, so day 3 starts at 23:59:59, with its flag
                          // raised first to let the count go beyond one tick.
                          day3->SetIsTimerEnd();
                          day3->SetCountDown(thirdComes, kFreeDay);
                        }},
                       -1);
    return;
  }
  // With day 2 open or collected only day 3 counts, unless its count has already ended in this
  // view; then its button is shown again.
  if ((second == kReveive || second == kComplete) && third == kLock) {
    if (second == kReveive) day2->TheDayCanReceive();
    if (_isLoopThree) return day3->SetCountDown(thirdComes, -1);
    return day3->SetTimerState();
  }
  if (second == kReveive && third == kReveive) {
    day2->TheDayCanReceive();
    day3->TheDayCanReceive();
  }
}

void IceGiftNewView::SetBtnState() {
  const bool bought = IceGiftNewImp->IsBuy();
  if (bought) {
    SetTips(_btnTxt, "tip_icegiftnewitem_yijihuo");
    areadyBuy = true;
    return;
  }
  const auto rows = IceGiftNewImp->IceGiftTableData();
  if (!rows.empty()) SetContent(_btnTxt, Game::Sdk()->GetSkuPrice(rows.front()->PurchaseID));
}

void IceGiftNewView::OnBuyBtnClick() {
  PlayNormalUIBtnSound();
  if (!IceGiftNewImp->IsBuy()) return IceGiftNewImp->ReqBuyGift();
  Tip::TL("tip_icegiftnewbtn");
}

// As on the gift's icon, the countdown shows timers that it does not own, and closes none of them.
void IceGiftNewView::OnTimer(int timerId) {
  if (!_timerTxt) return;
  AddTimerComponent(_timerTxt->GetNode(), timerId, false);
  SelfSetActive(_timerTxt->GetNode()->Parent(), timerId != 0);
}

void IceGiftNewView::onClose() {
  IceGiftNewImp->RemoveTimerListener({this, &IceGiftNewView::OnTimer});
  if (Game::UI()->IsOpened(kArrowGuide)) CloseView(kArrowGuide);
  BasePopup::onClose();
  // Asks the enter-game popups for the next one, after the base class has done its own closing.
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
