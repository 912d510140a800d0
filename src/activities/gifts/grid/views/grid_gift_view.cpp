/*
 * Shows one grid gift, alone or inside the hub: a row of steps, a payment bar with boxes, and a
 * countdown to the end. onOpen finds the grid and its theme, BuildContent loads the layout, and
 * SetData fills it; these must run in that order, since filling uses nodes found while building.
 * Taps go out through the cells, and results come back as events in handleEvent, which moves the
 * row on and opens the reward popups. Card packs and automatic boxes make some popups wait, so
 * their entries are parked in fields until the step before them is done. onClose stops every timer
 * and tween and clears what was parked.
 */
#include "activities/gifts/grid/views/grid_gift_view.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/grid_gift_ids.h"
#include "activities/gifts/grid/views/grid_gift_bar.h"
#include "activities/gifts/grid/views/grid_gift_items.h"
#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/slider.h"
#include "protos/activity_records.h"
#include "protos/gift_grid.h"
#include "services/platform/sdk_service.h"
#include "tables/GiftGrid.h"
#include "tables/ShopMall.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr const char* kKey = GridGiftViewKeys::KeyGridGiftView;
constexpr char kHub[] = "OperatingCenterView";
constexpr char kRewardView[] = "RewardView";
constexpr char kGridFolder[] = "Prefab/UI/GridGiftView/";
constexpr char kOverallFolder[] = "Prefab/UI/OverallSituationView/";
// Distance from the last step at which the row stops sliding and is refreshed in place.
constexpr int kStepsFromEnd = 2;

int PurchaseIdOf(const GiftGrid_Data& step) { return engine::TryParseInt(step.param).value_or(0); }

void OpenRewards(std::vector<RewardTemplate> entries, Callback<> closed = {}) {
  OpenView(kRewardView, RewardModule(std::move(entries), std::move(closed), true));
}

}  // namespace

// The x of the row's three places, 435 apart. RebuildLayout takes its middle and spacing from
// them, and PlayAdvance its targets.
GridGiftView::GridGiftView() : giftitemXList{243, 678, 1113} {}

// These keys try the themed layout first; any other key goes straight to the plain one.
bool GridGiftView::IsCanLoadOvSit(int key) {
  using enum ActivityType;
  for (const ActivityType themed :
       {Holiday, TurnTable, GlobalGiftGrid, GiftGrid_Turntable, Overlay, Buy2or3DiscountsGift}) {
    if (key == static_cast<int>(themed)) return true;
  }
  return false;
}

void GridGiftView::InitUI() {
  closeButton = Find<Button>("closeButton");
  viewRoot = Find("viewRoot");
  bg = Find("bg");
  SetOnClick(closeButton, {this, &GridGiftView::OnCloseButton});
}

// Alone it darkens the screen behind itself and has a close button; in the hub it has a
// background of its own instead.
Handle<Node> GridGiftView::ChangeRootParent() {
  const bool inHub = Game::UI()->IsOpened(kHub);
  // Kept in a field because onClose must remove the mask only if this view made it, and by then
  // the hub may have been opened or closed.
  _ownMask = !inHub;
  if (_ownMask) Game::UI()->CreateUIMask(gameobject, kKey, MaskType::OnlyBlur);
  SelfSetActive(closeButton ? closeButton->GetNode() : Handle<Node>(), !inHub);
  SelfSetActive(bg, inHub);
  return {};
}

void GridGiftView::onOpen(const Payload& arg) {
  const std::optional<int> key = GridKeyOfArgument(arg);
  activityGridData =
      key ? Injected<GridGiftDataModule>()->GetActivityGridDataByType(*key) : nullptr;
  // Without a grid of that key there is nothing to show.
  if (!activityGridData || !activityGridData->localConfigData) return CloseView();
  giftGrid_ThemeConfig = Injected<GridGiftDataModule>()->GetThemeConfig(
      activityGridData->activityinfo, activityGridData->localConfigData);
  // BuildContent and the fill steps read the theme without testing it, so the page can't go on
  // without one.
  if (!giftGrid_ThemeConfig) return CloseView();
  using enum LocalMessageType;
  for (const LocalMessageType id :
       {LimitActivityStateChange, ActivityGift_GetGift, ActivityGift_GetReward,
        ActivityGift_Refresh, JouneryPhotoOpenPackageComplete, GridGiftData_BugFinished}) {
    BindEvent(id);
  }
  // The layout must stand before SetData runs, and the theme must be known before the layout is
  // chosen.
  BuildContent(*key);
  SetData();
}

void GridGiftView::BuildContent(int key) {
  // Drops what an earlier build added, and the label handles below are reset so that none points
  // into the old layout.
  ClearItem();
  content = {};
  titletext = timeText = {};
  IsOverallSituation = false;
  if (IsCanLoadOvSit(key)) {
    try {
      LoadOverallSituation(key);
    } catch (const std::exception& error) {
      Log::Debug("全局配置有误 {0}", error.what());
      // The themed load can fail after adding some of its parts, so these are cleared before the
      // plain layout goes in.
      ClearItem();
      LoadError();
    }
  } else {
    LoadError();
  }
  content->SetLocalPosition({0, 0, 0});
  content->SetLocalScale(1);
  // In the hub the page's own background stands in for the layout's wooden frame.
  if (const Handle<Image> wood = content->Get<Image>())
    wood->SetEnabled(!Game::UI()->IsOpened(kHub));
  centerRoot = content->FindDeep("centerRoot");
  scoreSlider = content->FindDeep<Slider>("scoreSlider");
  rewardParent = content->FindDeep("rewardParent");
  rewardRoot = content->FindDeep("rewardRoot");
  arrowRoot = content->FindDeep("arrowRoot");
  // The first four of these are used later without a test, so a layout lacking one is refused
  // here. The nodes looked up below are optional and are tested where they are used.
  if (!centerRoot || !scoreSlider || !rewardParent || !rewardRoot || !arrowRoot)
    throw std::runtime_error("the grid gift's layout lacks a required node");
  rewardRoot2 = content->FindDeep("rewardRoot2");
  bgText = content->FindDeep<Text>("Text");
  SelfSetActive(bgText ? bgText->GetNode() : Handle<Node>(), false);
  SelfSetActive(content->FindDeep("buyDiscountsGift"), false);
}

void GridGiftView::LoadOverallSituation(int key) {
  // Both turntable keys load their layout from the overall folder, the remaining themed keys from
  // the grid folder.
  const bool turntable = key == static_cast<int>(ActivityType::TurnTable) ||
                         key == static_cast<int>(ActivityType::GiftGrid_Turntable);
  const std::string path =
      (turntable ? kOverallFolder : kGridFolder) + giftGrid_ThemeConfig->ViewPrefab;
  Log::Debug("全局三宫活动配置：{0}  path {1}", activityGridData->localConfigData->ID, path);
  Log::Debug("全局三宫活动配置：  Bjpath{0}", giftGrid_ThemeConfig->viewBgPrefab);
  Log::Debug("全局三宫活动配置：  BjFrontpath{0}", giftGrid_ThemeConfig->BgFrontPrefab);
  content = AddItem(path, viewRoot);
  if (!content) throw std::runtime_error("no layout " + path);
  if (!giftGrid_ThemeConfig->viewBgPrefab.empty())
    AddItem(giftGrid_ThemeConfig->viewBgPrefab, content->FindDeep("BGRoot"));
  // The title and the countdown label live in the front prefab. Without one both stay empty: no
  // title is set, and the end timer runs without showing itself.
  if (!giftGrid_ThemeConfig->BgFrontPrefab.empty()) {
    const Handle<Node> front =
        AddItem(giftGrid_ThemeConfig->BgFrontPrefab, content->FindDeep("BGFrontRoot"));
    if (front) {
      titletext = front->FindDeep<Text>("tileText");
      timeText = front->FindDeep<Text>("timeText");
    }
  }
  // Set last, so a load that throws partway leaves it false, as BuildContent set it.
  IsOverallSituation = true;
}

void GridGiftView::LoadError() {
  content = AddItem(kGridFolder + giftGrid_ThemeConfig->ViewPrefab, viewRoot);
  IsOverallSituation = false;
}

// The steps shown, and the bargain after them, stand side by side about the row's middle, a place
// apart: a step that was taken hides itself, and the others close up rather than leave its place
// empty.
void GridGiftView::RebuildLayout() {
  std::vector<Handle<Node>> row;
  for (const Handle<Node>& slot : centerRoot->Children()) {
    if (slot->ActiveSelf()) row.push_back(slot);
  }
  const Handle<Node> pack = content->FindDeep("buyDiscountsGift");
  const bool packShown = pack && pack->ActiveSelf();
  const float middle = giftitemXList.at(1);
  const float pitch = giftitemXList.at(1) - giftitemXList.at(0);
  // With the middle at 678 and a pitch of 435, three items start at 243, two at 460.5 and 895.5,
  // and a single one stands at 678. A visible bargain counts as one more item.
  const float first = middle - pitch * static_cast<float>(row.size() + (packShown ? 1 : 0) - 1) / 2;
  for (size_t place = 0; place < row.size(); ++place) {
    const Vec2 at = row[place]->AnchoredPosition();
    row[place]->SetAnchoredPosition({first + pitch * static_cast<float>(place), at.y});
  }
  if (!packShown) return;
  // The bargain is placed from the middle of the view, which is the row's middle.
  const Vec2 at = pack->AnchoredPosition();
  // After two steps the bargain's place is 243 + 870 = 1113, which is 435 from the middle.
  pack->SetAnchoredPosition({first + pitch * static_cast<float>(row.size()) - middle, at.y});
}

void GridGiftView::RefreshSteps() {
  // The cells go first because refreshing hides the taken ones, and the layout counts only active
  // slots.
  for (const auto& cell : StepCells()) cell->RefreshData();
  RebuildLayout();
}

void GridGiftView::SetData() {
  if (titletext) SetTips(titletext, giftGrid_ThemeConfig->tileName);
  SetEndTime();
  FillSteps();
  const int style = activityGridData->localConfigData->ShowStyle;
  // Style 0 uses the first reward root and style 1 the second. A negative style shows neither and
  // builds no boxes.
  SelfSetActive(rewardRoot, style == 0);
  SelfSetActive(rewardRoot2, style == 1);
  if (style >= 0) FillBoxes();
}

void GridGiftView::SetEndTime() {
  // The old timer is closed before its id is overwritten; otherwise it would run on and call
  // OnEndTime later.
  if (activityTimerid > 0) Timer::CloseOneTimer(activityTimerid);
  activityTimerid = ArmGridCountdown(*activityGridData, timeText,
                                     {this, [this](const Payload&) { OnEndTime(); }});
}

void GridGiftView::FillSteps() {
  // A copy, because the bargain is taken off it below while the grid's own list must keep that
  // step for BuyDiscountedPack.
  std::vector<Ref<GiftGrid_Data>> window = activityGridData->uigiftDataList;
  // A step of this type is no cell of the row: as the last of the window it becomes the bargain
  // beside it.
  if (!window.empty() && window.back()->type == static_cast<int>(GridGiftType::noShowRewardType)) {
    ShowDiscountedPack(window.back());
    window.pop_back();
  }
  bool arrows = true;
  const auto grids = Injected<GridGiftDataModule>();
  for (int p = 0; p < std::ssize(window) && p < centerRoot->ChildCount(); ++p) {
    const Handle<Node> slot = centerRoot->Child(p);
    // The slots belong to the layout, so a cell component is added only where there is none yet.
    const auto cell = slot->GetOrAdd<GridGiftView_GiftItem>();
    cell->SetParent(Ref<BaseUIView>(this));
    // The arrows point on to later steps, so they go once the window holds the last gift.
    if (grids->CheckIsLastGift(window.at(p))) arrows = false;
    cell->CheckOneselfScale();
    cell->SetData(activityGridData, window.at(p));
    if (IsOverallSituation && !giftGrid_ThemeConfig->giftBgPrefab.empty())
      cell->LoadItemBj(giftGrid_ThemeConfig->giftBgPrefab);
    // Measured against the grid's full list, not the shortened copy. With two steps and a bargain
    // the list has three entries and p stops at 1, so the closing text isn't shown from here.
    const bool lastOfWindow = p == std::ssize(activityGridData->uigiftDataList) - 1;
    if (lastOfWindow && !slot->ActiveSelf() && bgText &&
        activityGridData->FinishesWithItsLastStep())
      bgText->GetNode()->SetActive(true);
  }
  for (int p = static_cast<int>(window.size()); p < centerRoot->ChildCount(); ++p)
    centerRoot->Child(p)->SetActive(false);
  // Runs after every slot and the bargain have been switched on or off, since positions depend on
  // how many are visible.
  RebuildLayout();
  SelfSetActive(arrowRoot, arrows);
}

void GridGiftView::ShowDiscountedPack(const Ref<GiftGrid_Data>& step) {
  const Handle<Node> pack = content->FindDeep("buyDiscountsGift");
  if (!pack) return;
  pack->SetActive(true);
  const int purchaseId = PurchaseIdOf(*step);
  // An id without a purchase row leaves the layout's own title in place.
  if (const auto row = ShopMall_Purchase::Get(purchaseId))
    SetContent(pack->FindDeep<Text>("buyDiscountsGiftTileText"), Game::Localize(row->name));
  SelfSetActive(pack->FindDeep("buyDiscountsGiftDisText"), false);
  const auto buy = pack->FindDeep<Button>("buyDiscountsGiftUnexchangeButton");
  if (!buy) return;
  SetContent(buy->GetNode()->FindDeep<Text>("numText"), Game::Sdk()->GetSkuPrice(purchaseId));
  SetOnClick(buy, {this, &GridGiftView::BuyDiscountedPack});
}

void GridGiftView::BuyDiscountedPack() {
  if (activityGridData->uigiftDataList.empty()) return;
  // ShowDiscountedPack was given the window's last step, and the same step is taken here. The
  // callback holds it by value, so the purchase is booked to the step that was bought even if the
  // window has changed by then.
  const Ref<GiftGrid_Data> step = activityGridData->uigiftDataList.back();
  Game::Sdk()->ViewButtonClick(kKey, "PayBtn_购买按钮", std::to_string(step->ID));
  Game::Sdk()->Purchase(PurchaseIdOf(*step),
                        Callback<>{this, [this, step] { OnDiscountedPackBought(step); }});
}

void GridGiftView::OnDiscountedPackBought(Ref<GiftGrid_Data> step) {
  // Counted and refreshed before the views close, while the grid is still at hand.
  activityGridData->CountPurchase();
  RefreshGridGiftData(activityGridData->GridKey(), step);
  CloseView(kKey);
  if (Game::UI()->IsOpened(kHub)) CloseView(kHub);
}

void GridGiftView::RefreshGridGiftData(int key, const Ref<GiftGrid_Data>& step) {
  Injected<GridGiftDataModule>()->RefreshGridGiftData(key, step);
}

void GridGiftView::FillBoxes() {
  const int style = activityGridData->localConfigData->ShowStyle;
  // Style 0 hangs the boxes under the bar's own parent; other styles use iconParent and also fill
  // the description. If iconParent is missing, FillGridBar returns no cells.
  const Handle<Node> parent = style == 0 ? rewardParent : content->FindDeep("iconParent");
  if (style != 0) {
    if (const auto desc = content->FindDeep<Text>("descText"))
      SetTips(desc, giftGrid_ThemeConfig->tileName2);
  }
  rewardItemList = FillGridBar(*this, parent, activityGridData);
  if (IsOverallSituation) {
    for (size_t i = 0; i < rewardItemList.size(); ++i)
      rewardItemList.at(i)->SetSize(i + 1 == rewardItemList.size());
  }
  // Only an activity's grid sets the bar when the page is filled, and does so at once; later
  // changes glide.
  if (activityGridData->kindtype == GridKindType::ActivityType) SetSlider(false);
}

void GridGiftView::SetSlider(bool animate) {
  // Two tweens on one slider would pull it to different values, so the running one is stopped
  // first.
  if (sliderTween) sliderTween->Kill();
  sliderTween = SetGridSlider(scoreSlider, *activityGridData, animate);
}

void GridGiftView::RefreshRewardState() {
  for (const auto& cell : rewardItemList) {
    // A cell without a box has nothing to compare with the paid sum and is passed over.
    if (cell && cell->Box()) cell->RefreshState();
  }
  SetSlider(true);
}

// Answers of both kinds arrive here: a taken step goes to OnGetGift, a claimed box to OnGetReward.
void GridGiftView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  using enum LocalMessageType;
  switch (event.Type()) {
    case ActivityGift_GetGift:
      if (const auto step = event.m_eventData.GetOr<Ref<GiftGrid_Data>>()) OnGetGift(step);
      break;
    case ActivityGift_GetReward:
      OnGetReward(event.Data<int>());
      break;
    case ActivityGift_Refresh: {
      const auto activity = activityGridData->ActivityRecord();
      // Only a grid backed by an activity record is closed this way; one without a record stays
      // open.
      if (activity && !Injected<GridGiftDataModule>()->IsOpen(activity->activityType)) {
        CloseView(kKey);
        if (Game::UI()->IsOpened(kHub)) CloseView(kHub);
      }
      break;
    }
    case JouneryPhotoOpenPackageComplete:
      // The list is emptied as it is handed over, so a second completion event finds nothing to
      // do. No step goes along, so AfterStep moves the row but opens no popup for a step.
      if (!catchtemplateList.empty()) AfterStep(std::exchange(catchtemplateList, {}), nullptr);
      break;
    case GridGiftData_BugFinished:
      if (bgText) bgText->GetNode()->SetActive(true);
      break;
    default:
      break;
  }
  // Runs after every event, including those with no case of their own, since any of them may
  // change whether gifts are waiting.
  RedManager::Instance().Refresh(RedConst::farm_holidayBuilding, "");
}

bool GridGiftView::IsFarFromEnd(const Ref<GiftGrid_Data>& step) const {
  const auto& last = activityGridData->maxGiftData;
  // With a last UnlockIndex of 9, a step at 6 is far from the end (6 < 7) but one at 7 isn't, so
  // the last three steps never slide the row.
  return step && last && step->UnlockIndex < last->UnlockIndex - kStepsFromEnd;
}

void GridGiftView::OnGetGift(const Ref<GiftGrid_Data>& step) {
  // The event can carry a step of another grid; one that this grid doesn't know is ignored.
  if (!activityGridData->GetGiftGridDataBygiftId(step->ID)) return;
  // Remembered because AfterStep may run later, without the step, once the card packs have been
  // opened.
  lastgiftdata = step;
  auto [entries, cardPacks] = SplitRewards(step->Item, engine::Split(step->ItemIcon, '|'));
  // Nothing is left for the popup, as when the step holds card packs alone. The row moves on at
  // once, and a step that isn't of the pay type gets its drop effect here.
  if (entries.empty()) {
    if (IsFarFromEnd(step)) {
      PlayAdvance();
    } else {
      RefreshStepsInPlace();
    }
    if (step->type != static_cast<int>(GridGiftType::payType))
      DropHelper::Drop(DropSetting(CovertToMultAssets(step->Item)), {});
    return;
  }
  // Packs mixed with other rewards open first, so the row and its rewards wait for the completion
  // event.
  if (cardPacks) {
    catchtemplateList = std::move(entries);
    return;
  }
  AfterStep(std::move(entries), step);
}

void GridGiftView::RefreshStepsInPlace() {
  RefreshSteps();
  RefreshRewardState();
}

void GridGiftView::AfterStep(std::vector<RewardTemplate> entries, const Ref<GiftGrid_Data>& step) {
  if (!activityGridData || !activityGridData->maxGiftData || !lastgiftdata) return;
  // Judged by the remembered step rather than the argument, which is null after card packs.
  if (IsFarFromEnd(lastgiftdata)) {
    PlayAdvance();
  } else {
    RefreshSteps();
    SelfSetActive(arrowRoot, false);
    RefreshRewardState();
  }
  // Emptied as it is opened, so the parked box rewards aren't shown again by the next step.
  if (!catchtemplateList2.empty()) OpenRewards(std::exchange(catchtemplateList2, {}));
  if (!step) return;
  if (step->type == static_cast<int>(GridGiftType::freeType)) {
    // A box reward waiting behind a free step opens from the popup's closing callback, so the two
    // don't lie on top of each other. Other types open no popup here and go straight on to the
    // box.
    OpenRewards(std::move(entries), {this, &GridGiftView::ShowDeferredBoxReward});
  } else {
    ShowDeferredBoxReward();
  }
}

// Shown while still deferred, so that it is not put off once more.
void GridGiftView::ShowDeferredBoxReward() {
  if (!isShowGetReward) return;
  OnGetReward(showGetRewardId);
  isShowGetReward = false;
  showGetRewardId = 0;
}

// Redraws the claimed box, then either puts its reward off or shows it. A box belongs to automatic
// claiming if a config with the same activity type and group has AutoReceive 1; such a box waits
// for ShowDeferredBoxReward.
void GridGiftView::OnGetReward(int boxId) {
  const auto row = GiftGrid_Reward::Get(boxId);
  if (!row) return;
  for (const auto& cell : rewardItemList) {
    if (cell && cell->Box() && cell->Box()->ID == boxId) cell->SetData(activityGridData, row);
  }
  // Only one id can wait. While it does, the reward of another box is shown at once instead of
  // replacing it.
  if (!isShowGetReward) {
    for (const auto& config : GiftGrid_Config::All()) {
      if (config->ActivityType == row->ActivityType && config->GroupID == row->GroupID &&
          config->AutoReceive == 1) {
        isShowGetReward = true;
        showGetRewardId = boxId;
        return;
      }
    }
  }
  auto [entries, cardPacks] = SplitRewards(row->Reward);
  if (entries.empty()) return;
  if (!cardPacks && activityGridData->localConfigData->ShowStyle == 0) return OpenRewards(entries);
  catchtemplateList2 = entries;
  OpenRewards(std::move(entries));
}

std::vector<Handle<GridGiftView_GiftItem>> GridGiftView::StepCells() const {
  std::vector<Handle<GridGiftView_GiftItem>> cells;
  if (!centerRoot) return cells;
  for (int i = 0; i < centerRoot->ChildCount(); ++i) {
    // Slots that never received a step have no cell component and are left out, so an index here
    // needn't equal the child's place.
    if (const auto cell = centerRoot->Child(i)->Get<GridGiftView_GiftItem>()) cells.push_back(cell);
  }
  return cells;
}

// The first cell shrinks away, the other two move one place left, and the first comes back at the
// right end with the window's last step.
void GridGiftView::PlayAdvance() {
  const auto cells = StepCells();
  // The slide needs all three places filled; a shorter row is only refreshed.
  if (cells.size() < 3) return RefreshStepsInPlace();
  SelfSetActive(arrowRoot, false);
  const Handle<Node> root = gameobject;
  const float removeScaleTime = SerializableData::GetFloat(root, "removeScaleTime", 0.5f);
  const float addScaleTime = SerializableData::GetFloat(root, "addScaleTime", 0.5f);
  const float addScaleDelayTime = SerializableData::GetFloat(root, "addScaleDelayTime", 0.4f);
  const float moveTime = SerializableData::GetFloat(root, "moveTime", 0.7f);
  const Curve removeCurve = SerializableData::GetCurve(root, "removeCurve").value_or(Ease::Linear);
  SerializableData::GetCurve(root, "addCurve");
  const Handle<GridGiftView_GiftItem> first = cells.at(0);
  // The refresh gives the cell its taken look and hides it, so it is switched on again below to be
  // seen shrinking.
  first->RefreshData();
  first->CheckOneselfScale();
  first->GetNode()->SetActive(true);
  // From here until the last callback the close button does nothing, and the hub is told that an
  // effect is playing.
  SetIsEffect(true);
  const Handle<Node> firstNode = first->GetNode();
  auto sequence = TweenSequence(Owner(this));
  sequence->Append(TweenScale(firstNode, 0, removeScaleTime)->SetEase(removeCurve));
  // Runs while the cell is at scale 0, so its jump from the left end to x 1113 and its change of
  // step go unseen.
  sequence->AppendCallback({this, [this, first] {
                              if (!first) return;
                              const Vec2 at = first->GetNode()->AnchoredPosition();
                              first->GetNode()->SetAnchoredPosition({giftitemXList.at(2), at.y});
                              if (!activityGridData->uigiftDataList.empty())
                                first->SetData(activityGridData,
                                               activityGridData->uigiftDataList.back());
                              if (IsOverallSituation && !giftGrid_ThemeConfig->giftBgPrefab.empty())
                                first->LoadItemBj(giftGrid_ThemeConfig->giftBgPrefab);
                            }});
  // The second cell goes to 243 and the third to 678 while the first grows back. With the default
  // times the growth ends 0.4 + 0.5 = 0.9 seconds in, after the 0.7 seconds of the moves.
  sequence->Append(TweenAnchoredMoveX(cells.at(1)->GetNode(), giftitemXList.at(0), moveTime));
  sequence->Join(TweenAnchoredMoveX(cells.at(2)->GetNode(), giftitemXList.at(1), moveTime));
  sequence->Join(TweenScale(firstNode, 1, addScaleTime)->SetDelay(addScaleDelayTime));
  sequence->AppendCallback({this, [this, first] {
                              SelfSetActive(arrowRoot, true);
                              // Brings the child order back in line with the order on screen. The
                              // next advance takes the first child as the leftmost cell, so
                              // without this it would shrink the wrong one.
                              if (first) first->GetNode()->SetAsLastSibling();
                              // The cells that moved hold the steps after the one taken, which are
                              // now current.
                              RefreshSteps();
                              RefreshRewardState();
                              SetIsEffect(false);
                            }});
  // Kept so that onClose can stop it; its callbacks use the content and the grid of this opening.
  effectSequence = sequence;
}

void GridGiftView::SetIsEffect(bool playing) {
  isplayEffect = playing;
  Injected<IOperatingCenterImp>()->SetOperatingCenterViewEffect(playing);
}

void GridGiftView::OnEndTime() {
  // A zero id means that the timer was already dealt with, so a late call doesn't close the views
  // again.
  if (activityTimerid <= 0) return;
  if (timeText) TimerComponent::DeSpawn(timeText->GetNode());
  Timer::CloseOneTimer(activityTimerid);
  activityTimerid = 0;
  CloseView(kKey);
  if (Game::UI()->IsOpened(kHub)) CloseView(kHub);
}

void GridGiftView::OnCloseButton() {
  // A tap during the slide is dropped rather than remembered; the player taps again once it is
  // over.
  if (!isplayEffect) CloseView(kKey);
}

void GridGiftView::onClose() {
  BasePopup::onClose();
  if (_ownMask) Game::UI()->DestroyUIMask(kKey);
  rewardItemList.clear();
  // Stopping the sequence also drops its last callback, the one that ends the effect, so
  // SetIsEffect(false) is called here. Otherwise the hub would go on believing that an effect is
  // playing.
  if (effectSequence) effectSequence->Kill();
  if (sliderTween) sliderTween->Kill();
  effectSequence = sliderTween = nullptr;
  SetIsEffect(false);
  if (timeText) TimerComponent::DeSpawn(timeText->GetNode());
  if (activityTimerid > 0) Timer::CloseOneTimer(activityTimerid);
  activityTimerid = 0;
  // Parked rewards belong to this opening; kept, they would turn up in the popups of the next one.
  catchtemplateList.clear();
  catchtemplateList2.clear();
  isShowGetReward = false;
  showGetRewardId = 0;
  const auto director = Injected<DirectionGiftDataModule>();
  // The flag is cleared as it is read, so the fund's page is shown once for each time it was made
  // to wait.
  if (std::exchange(director->IsWaitProsperityFund, false)) director->ShowProsperityFund();
  // Comes last, after this page has put its own state away, to let the next popup in the queue
  // open.
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
