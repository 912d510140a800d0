/*
 * Drives the holiday window and its three gift cells from the state held in HolidayDataModule.
 * Opening binds the events, sets texts and backgrounds, then fills the cells from
 * uiRewardsDataList; later events either refill the cells in place or play the shift that follows
 * a removed gift. The shift ends by reordering the cell nodes, so a cell's index is its place
 * among its siblings and not a fixed object. While isplayEffect is set, neither the close button
 * nor a background click closes the window.
 */
#include "activities/festival/holiday/views/holiday_view.h"

#include "activities/activity_info.h"
#include "activities/festival/holiday_data_module.h"
#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/serializable_data.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "core/zero_refresh_data_module.h"
#include "net/net_manager.h"
#include "protos/festival.h"
#include "services/platform/sdk_service.h"
#include "tables/GongGeGiftBag.h"
#include "tables/HolidayActivity.h"
#include "tables/Item.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kPrefabFolder[] = "Prefab/UI/HolidayView/";
constexpr float kTipsScaleSeconds = 0.3f;

Ref<HolidayDataModule> Holiday() { return GameApp::Resolve<HolidayDataModule>(); }

// A currency's picture differs for a gift of one item and a gift of several.
std::string IconOf(const AssetsEntry& item, int itemsInGift) {
  // Only currencies depend on itemsInGift; other items have a single icon. A missing row in either
  // table gives an empty name instead of an error.
  if (item.type != AssetsType::Currency) {
    const auto row = Item_items::Get(item.id);
    return row ? row->icon : "";
  }
  const auto row = GongGeGiftBag_Icon::Get(item.id);
  if (!row) return "";
  return itemsInGift == 1 ? row->ItemNum1 : row->ItemNum2;
}

// "month/day" without leading zeros.
std::string MonthDay(DateTime time) { return Format("{0}/{1}", time.Month(), time.Day()); }

}  // namespace

// Refills the whole cell, so it also works on one that showed another gift or an empty place.
// endSecond is the countdown's length in seconds from now, and isfirst marks the current gift. The
// gift must not be null, since its rewards are read without a test.
void HolidayView_GiftItem::SetData(Ref<HolidayActivity_RewardGroups> data, int endSecond,
                                   bool isfirst) {
  rewardDatas = std::move(data);
  isHandler = false;
  SelfSetActive(dataRoot, true);
  SelfSetActive(leftRoot, false);
  SelfSetActive(rightRoot, false);
  SetOnClick(freeButton, {this, &HolidayView_GiftItem::freeButtonHandler});
  if (tileText) tileText->SetText(Game::Localize(rewardDatas->Title));
  ShowRewards();
  // The old timer is closed and its id zeroed before the next one opens; otherwise each refill
  // would leave another countdown running for the same cell.
  Timer::CloseOneTimer(std::exchange(timerid, 0));
  timerid = Timer::OpenOneTimerWithSecond(static_cast<float>(endSecond), {});
  SelfSetActive(freeButton->GetNode(), false);
  SelfSetActive(prepareParent, false);
  const auto freeTime = freeButton->GetNode()->FindDeep("freeTimeText");
  const auto prepareTime = prepareParent ? prepareParent->FindDeep("prepareTimeText") : nullptr;
  // Both labels start with id 0, the value timerid has while no timer is held. Only prepareTime
  // receives the real timer, and only when the cell is waiting.
  AddTimerComponent(freeTime, 0);
  AddTimerComponent(prepareTime, 0);
  if (freeTime) freeTime->Get<Text>()->SetText(Game::Localize("Account_Ui_xinnian_zhunbei"));
  // Both conditions are needed: a later gift keeps its countdown even while the current one can be
  // claimed.
  if (isfirst && Holiday()->IsClaimable()) {
    SelfSetActive(freeButton->GetNode(), true);
  } else {
    SelfSetActive(prepareParent, true);
    AddTimerComponent(prepareTime, timerid);
  }
  TripleRefresh();
}

// Counts as the row gives them: the triple shows beside them.
void HolidayView_GiftItem::ShowRewards() {
  const auto rewards = Holiday()->RewardsOf(*rewardDatas, false);
  const int count = static_cast<int>(rewards.size());
  for (const auto& layout : rewardParentList) SelfSetActive(layout, false);
  // The layouts are picked by the number of rewards: one reward uses entry 0, three use entry 2.
  // With no rewards, or more than there are layouts, nothing is shown, as all layouts were hidden
  // just above.
  if (count < 1 || count > static_cast<int>(rewardParentList.size())) return;
  const Handle<Node> layout = rewardParentList[count - 1];
  SelfSetActive(layout, true);
  // One slot number indexes both the layout's children and the rewards, so the two counts have to
  // agree before the loop.
  if (layout->ChildCount() != count) return;
  for (int slot = 0; slot < count; ++slot) {
    const auto place = layout->Child(slot);
    if (const auto icon = place->FindDeep<Image>("icon"))
      LoadSprite(icon, IconOf(rewards[slot], count));
    if (const auto number = place->FindDeep<Text>("numText"))
      number->SetText("x" + std::to_string(rewards[slot].count));
  }
}

void HolidayView_GiftItem::ShowEmpty(Handle<Node> look) {
  // TripleRefresh and freeButtonHandler test this reference, so clearing it is what makes them
  // treat the cell as empty.
  rewardDatas = nullptr;
  if (freeButton) freeButton->onClick.RemoveAll(Owner(this));
  SelfSetActive(dataRoot, false);
  SelfSetActive(leftRoot, false);
  SelfSetActive(rightRoot, false);
  SelfSetActive(look, true);
  // The empty place shows nothing either.
  SelfSetActive(look, false);
}

void HolidayView_GiftItem::SetFirstNull() { ShowEmpty(leftRoot); }

void HolidayView_GiftItem::SetLastNull() { ShowEmpty(rightRoot); }

void HolidayView_GiftItem::TripleRefresh() {
  if (!rewardDatas) return;
  const auto& held = Holiday()->holidaySeverData;
  // Missing server data counts as 0, and a factor of 1 or less hides the badge. A factor of 3
  // shows "x3".
  const int triple = held ? held->rewardTriple : 0;
  SelfSetActive(tripleParent, triple > 1);
  if (triple <= 1 || !tripleParent) return;
  if (const auto text = tripleParent->FindDeep<Text>("tripleText"))
    text->SetText("x" + std::to_string(triple));
}

void HolidayView_GiftItem::ShowBackground(bool tripled) {
  // Both looks sit under the first child of bgParent, which is the prefab added by AddBackground.
  // Until that child exists there is nothing to switch.
  if (!bgParent || bgParent->ChildCount() == 0) return;
  const auto background = bgParent->Child(0);
  SelfSetActive(background->FindDeep("tripleBg"), tripled);
  SelfSetActive(background->FindDeep("commonBg"), !tripled);
}

// One claim a fill of the cell; the reply moves the gifts.
void HolidayView_GiftItem::freeButtonHandler() {
  // The flag stays set until the next SetData, so repeated presses before the reply send a single
  // request.
  if (isHandler || !rewardDatas) return;
  isHandler = true;
  protos::TryGetHolidayGift_C request;
  request.GiftId = rewardDatas->ID;
  NetManager::Post(request);
}

void HolidayView::InitUI() {
  OnClick("maskImage", {this, &HolidayView::closeButtonHandler});
  OnClick("maskButton", {this, &HolidayView::maskButtonHandler});
  OnClick("tipsButton", {this, &HolidayView::tipsButtonHandler});
  OnClick("closeButton", {this, &HolidayView::closeButtonHandler});
  OnClick("tripleButton", {this, &HolidayView::tripleButtonHandler});
  // The places are recorded as numbers because the shift moves the nodes themselves;
  // DeleteGiftEffect takes its targets from here.
  for (int index = 0; index < 3; ++index) {
    if (const auto cell = Cell(index)) giftitemXList[index] = cell->GetNode()->LocalPosition().x;
  }
}

// Looks a cell up by its present order under centerRoot, so the same index names another object
// once FinishShift has reordered the nodes. Too few children give an empty handle, which callers
// have to test; index must not be negative.
Handle<HolidayView_GiftItem> HolidayView::Cell(int index) const {
  const auto root = Find("centerRoot");
  if (!root || index >= root->ChildCount()) return {};
  return root->Child(index)->Get<HolidayView_GiftItem>();
}

bool HolidayView::Tripled() const { return _holidayDataModule->IsTripled(); }

// Opened before the data has come, as from the calendar, the window asks for it and opens again
// once the gifts are known.
void HolidayView::onOpen(const Payload&) {
  _holidayDataModule = Holiday();
  // Both records are tested here because SetBgPrefab reads them without a check of its own.
  if (!_holidayDataModule->holidaySeverData || !_holidayDataModule->holidayLocalData) {
    CloseView();
    _holidayDataModule->ReopenViewWithData();
    return;
  }
  BindEvent(LocalMessageType::LimitActivityStateChange);
  BindEvent(LocalMessageType::HolidayView_GiftDeleteRefresh);
  BindEvent(LocalMessageType::HolidayView_GiftRefresh);
  SetBgPrefab();
  // Only this first fill creates the cell backgrounds; the later refreshes pass false so that they
  // are not added twice.
  SetGiftData(true);
}

void HolidayView::SetBgPrefab() {
  const auto row = _holidayDataModule->holidayLocalData;
  const auto bg = AddItem(kPrefabFolder + row->BgPrefab, Find("bgRoot"));
  if (bg) {
    bg->SetLocalPosition({0, 0, 0});
    bg->SetLocalScale({1, 1, 1});
  }
  Find<Text>("uiTileText")->SetText(Game::Localize(row->Title));
  Find<Text>("tipsDescText")->SetText(Game::Localize(row->Desc));
  Find<Text>("triplePriceText")
      ->SetText(GameApp::Resolve<ISdkService>()->GetSkuPrice(row->PurchaseId));
  Find<Text>("tripleDescText")->SetText(Game::Localize("Account_Ui_xinnian_3_shuoming"));
  // This factor comes from the table row and tells what the purchase offers. The button below goes
  // by the factor held from the server, so it shows at 0 or 1 and is hidden from 2 on.
  Find<Text>("tripleNumText")
      ->SetText(Game::Localize("Account_Ui_xinnian_3_shuoming2", row->RewardTriple));
  SelfSetActive(Find("tripleButton"), _holidayDataModule->holidaySeverData->rewardTriple < 2);
  const auto& info = _holidayDataModule->_activityInfo;
  const std::string start = info ? MonthDay(info->ActivityData().startTime) : "";
  const std::string end = info ? MonthDay(info->ActivityData().endTime) : "";
  Find<Text>("activityTimeText")
      ->SetText(Game::Localize("Account_Ui_xinnian_Title_Time", start, end));
}

void HolidayView::AddBackground(Handle<HolidayView_GiftItem> cell, bool withTriple) {
  if (!cell || !cell->bgParent) return;
  AddItem(kPrefabFolder + _holidayDataModule->holidayLocalData->GridBgPrefab, cell->bgParent);
  if (withTriple) cell->ShowBackground(Tripled());
}

void HolidayView::SetGiftData(bool isCreateBg) {
  const auto& gifts = _holidayDataModule->uiRewardsDataList;
  const int t = GameApp::Resolve<ZeroRefreshDataModule>()->zeroTime();
  const bool claimable = _holidayDataModule->IsClaimable();
  if (gifts.size() < 3) {
    NotEnoughThree(t, claimable, isCreateBg);
  } else {
    for (int index = 0; index < 3; ++index) {
      // A claimable gift lasts until the coming reset, which is also when the second one is due,
      // so both count to the same moment. With t = 3600 the waits are 3600, 3600 and 90000
      // seconds; if the current gift is still waiting they are 3600, 90000 and 176400.
      const int wait = claimable ? (index < 2 ? t : t + oneDaySecond) : t + index * oneDaySecond;
      const auto cell = Cell(index);
      if (!cell) continue;
      cell->SetData(gifts[index], wait, index == 0);
      if (isCreateBg) AddBackground(cell, true);
    }
  }
  showArrow(static_cast<int>(gifts.size()));
}

// Lays out one or two gifts: the left place is emptied, the current gift goes to the middle and
// the next one to the right. No countdown runs past the end of the holiday.
void HolidayView::NotEnoughThree(int timeCount, bool isget, bool iscreateBg) {
  const auto& gifts = _holidayDataModule->uiRewardsDataList;
  const int toEnd = _holidayDataModule->GetActivityEndTime();
  // With 3600 seconds to the reset but only 1000 to the end of the holiday, the wait is 1000.
  const int first = std::min(toEnd, timeCount);
  if (const auto cell = Cell(0)) cell->SetFirstNull();
  const auto middle = Cell(1);
  const auto last = Cell(2);
  if (!gifts.empty() && middle) {
    middle->SetData(gifts[0], first, true);
    if (iscreateBg) AddBackground(middle, false);
  }
  if (!last) return;
  if (gifts.size() < 2) return last->SetLastNull();
  // The same rule as for three gifts, but capped. With timeCount 3600 and 50000 seconds to the
  // end, the last cell waits 3600 if the current gift is claimable, otherwise 50000 instead of
  // 90000.
  last->SetData(gifts[1], isget ? first : std::min(timeCount + oneDaySecond, toEnd), false);
  if (iscreateBg) AddBackground(last, false);
}

// Three gifts show both arrows. Two gifts show only the second one, as NotEnoughThree leaves the
// left place empty; fewer hide the root.
void HolidayView::showArrow(int valuecount) {
  const auto arrows = Find("arrowRoot");
  SelfSetActive(arrows, valuecount >= 2);
  if (!arrows || valuecount < 2) return;
  if (arrows->ChildCount() > 0) SelfSetActive(arrows->Child(0), valuecount > 2);
  if (arrows->ChildCount() > 1) SelfSetActive(arrows->Child(1), true);
}

void HolidayView::DeleteGift(const Ref<HolidayActivity_RewardGroups>& getrewaddata) {
  // Without a gift in the event nothing drops, yet the cells still move on. The drop asks for the
  // multiplied rewards, while the cells show the row's own counts.
  if (getrewaddata)
    DropHelper::Drop(DropSetting(_holidayDataModule->RewardsOf(*getrewaddata, true)), {});
  DeleteGiftEffect();
}

// The first cell shrinks, moves to the far end with the new third gift and grows back, while the
// other two slide left.
void HolidayView::DeleteGiftEffect() {
  const auto& gifts = _holidayDataModule->uiRewardsDataList;
  const int t = GameApp::Resolve<ZeroRefreshDataModule>()->zeroTime();
  const bool claimable = _holidayDataModule->IsClaimable();
  // With fewer than three gifts there is no new third one to bring in, so the cells are refilled
  // at once without the animation.
  if (gifts.size() < 3) {
    NotEnoughThree(t, claimable, false);
    return showArrow(static_cast<int>(gifts.size()));
  }
  const auto first = Cell(0), second = Cell(1), third = Cell(2);
  if (!first || !second || !third) return;
  // Blocks closing while the cells are in motion; FinishShift clears it at the end, and onClose
  // when the sequence is cut short.
  isplayEffect = true;
  SelfSetActive(Find("arrowRoot"), false);
  const auto tuning = gameobject;
  const float removeSeconds = SerializableData::GetFloat(tuning, "removeScaleTime", 0.5f);
  const float addSeconds = SerializableData::GetFloat(tuning, "addScaleTime", 0.5f);
  const float addDelay = SerializableData::GetFloat(tuning, "addScaleDelayTime", 0.4f);
  const float moveSeconds = SerializableData::GetFloat(tuning, "moveTime", 0.7f);
  const Curve removeCurve = SerializableData::GetCurve(tuning, "removeCurve").value_or(Curve());
  const Handle<HolidayView_GiftItem> moved = first;
  const Ref<HolidayActivity_RewardGroups> newThird = gifts[2];
  // Matches the wait SetGiftData gives the third cell: one day past the reset if the current gift
  // is claimable, otherwise two.
  const int wait = claimable ? t + oneDaySecond : t + 2 * oneDaySecond;
  const float farEnd = giftitemXList[2];
  effectSequence = TweenSequence(gameobject);
  // Append waits for the step before it, Join runs beside it. With the default times the shrink
  // takes 0.5 seconds, the two slides run from 0.5 to 1.2, and the growth from 0.9 to 1.4;
  // FinishShift comes last.
  effectSequence
      ->Append(TweenScale(first->GetNode(), 0.f, removeSeconds)
                   ->SetEase(removeCurve)
                   ->OnComplete({moved,
                                 [moved, newThird, wait, farEnd] {
                                   // The jump and the refill happen at scale 0, so the player sees
                                   // neither. Only x changes.
                                   const Vec3 place = moved->GetNode()->LocalPosition();
                                   moved->GetNode()->SetLocalPosition({farEnd, place.y, place.z});
                                   moved->SetData(newThird, wait, false);
                                 }}))
      ->Append(TweenLocalMoveX(second->GetNode(), giftitemXList[0], moveSeconds))
      ->Join(TweenLocalMoveX(third->GetNode(), giftitemXList[1], moveSeconds))
      ->Join(TweenScale(first->GetNode(), 1.f, addSeconds)->SetDelay(addDelay))
      ->AppendCallback({this, &HolidayView::FinishShift});
}

void HolidayView::FinishShift() {
  SelfSetActive(Find("arrowRoot"), true);
  // The moved cell already stands at the far end but is still child 0. Making it the last child
  // brings the order of Cell back in line with the places from left to right, which the fills
  // below rely on.
  if (const auto moved = Cell(0)) moved->GetNode()->SetAsLastSibling();
  const auto& gifts = _holidayDataModule->uiRewardsDataList;
  // Time has passed since the shift began, so the waits are worked out afresh. The third cell got
  // its gift during the shift; the first two are refilled because the gift now in front becomes
  // the current one and may show the claim button.
  const int s = HolidayDataModule::SecondsToReset();
  const bool claimable = _holidayDataModule->IsClaimable();
  if (gifts.size() >= 2) {
    if (const auto cell = Cell(0)) cell->SetData(gifts[0], s, true);
    if (const auto cell = Cell(1)) cell->SetData(gifts[1], claimable ? s : s + oneDaySecond, false);
  }
  isplayEffect = false;
  showArrow(static_cast<int>(gifts.size()));
}

void HolidayView::tripleButtonHandler() {
  const auto row = _holidayDataModule->holidayLocalData;
  if (!row) return;
  GameApp::Resolve<ISdkService>()->Purchase(row->PurchaseId,
                                            Callback<>{this, [this] {
                                                         SelfSetActive(Find("tripleButton"), false);
                                                         // Goes before the loop because the badge and the
                                                         // background both read the factor from the module.
                                                         _holidayDataModule->PayTriple();
                                                         for (int index = 0; index < 3; ++index) {
                                                           const auto cell = Cell(index);
                                                           if (!cell) continue;
                                                           cell->TripleRefresh();
                                                           cell->ShowBackground(Tripled());
                                                         }
                                                         RedManager::Instance().Refresh(
                                                             RedConst::farm_holidayBuilding, "");
                                                       }});
}

void HolidayView::tipsButtonHandler() {
  SelfSetActive(Find("tipsRoot"), true);
  const auto board = Find("tipsBoard");
  // Each opening starts from zero width and height, so the tween has the full way to grow.
  board->SetLocalScale({0, 0, 1});
  tipscaleTween = TweenScale(board, 1.f, kTipsScaleSeconds);
}

// Also called by onClose, so it has to work when the tips were never opened; hence the null tests.
void HolidayView::maskButtonHandler() {
  if (closeTipTween) closeTipTween->Kill();
  SelfSetActive(Find("tipsRoot"), false);
  if (tipscaleTween) tipscaleTween->Kill();
}

void HolidayView::closeButtonHandler() {
  if (!isplayEffect) CloseView();
}

void HolidayView::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  switch (event.Type()) {
    case HolidayView_GiftRefresh:
      return SetGiftData(false);
    case HolidayView_GiftDeleteRefresh:
      return DeleteGift(event.m_eventData.As<HolidayActivity_RewardGroups>());
    case LimitActivityStateChange:
      // The event itself is not examined for which activity changed. The holiday's own state is
      // asked for instead, and the window closes only if that is Close.
      if (GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityState(HolidayDataModule::kType,
                                                                      0) == ActivityState::Close)
        CloseView();
      return;
    default:
      return;
  }
}

void HolidayView::onClose() {
  BasePopup::onClose();
  maskButtonHandler();
  ClearItem();
  // A killed sequence no longer reaches FinishShift, so the flag has to be cleared here too; left
  // set, it would keep the close button from working at the next opening.
  if (effectSequence) effectSequence->Kill();
  effectSequence = nullptr;
  isplayEffect = false;
}

}  // namespace thornvale
