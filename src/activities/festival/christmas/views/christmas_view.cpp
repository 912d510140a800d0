/*
 * Draws a card for each stage, a separate card for the current one, the train and the bottom
 * buttons, and holds helpers that the reward window shares. onOpen needs the server record, and
 * ReopenWithRecord closes the window and asks for it when it is absent. RedrawCards then walks the
 * slots, SetItemData picks a state by comparing stage indexes, and the card turns that state into
 * a normal or special look. Later events pass through handleEvent, which redraws from the data
 * module and runs the train on from the stage kept in curStageItem.
 */
#include "activities/festival/christmas/views/christmas_view.h"

#include "activities/activity_info.h"
#include "activities/festival/christmas/views/christmas_cars.h"
#include "activities/festival/christmas_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/scraps/scraps_data.h"
#include "buildings/building_picture.h"
#include "core/event_system.h"
#include "core/storage_service.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "player/item_data_module.h"
#include "services/platform/sdk_service.h"
#include "tables/FestivalActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/inner_panel.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kPrefabFolder[] = "Prefab/UI/Christmasview/";
constexpr char kFirstOpenKey[] = "christmas_view_first_open";
constexpr float kCarStepSeconds = 0.7f;
constexpr float kPlaceSeconds = 2;

Ref<ChristmasDataModule> Christmas() { return GameApp::Resolve<ChristmasDataModule>(); }

// A missing node or a node without a Text is passed over, so prefabs may leave out optional
// labels.
void SetText(Handle<Node> root, std::string_view path, const std::string& text) {
  if (const auto node = ViewTools::FindByPath(root, path)) {
    if (const auto label = node->Get<Text>()) label->SetText(text);
  }
}

void Show(Handle<Node> root, std::string_view path, bool active) {
  SelfSetActive(ViewTools::FindByPath(root, path), active);
}

}  // namespace

// Closes the windows together, because either of the two main ones may receive the state change
// while the other is open as well.
void CloseChristmasViews() {
  for (const char* key : {"ChristmasView", "ChristmasTipView", "ChristmasRewardView"})
    BaseUIView::CloseView(key);
}

// Keeps at most one prefab under the parent and returns it, or an empty handle when there is no
// parent or no name. A child that already bears the name is reused, so reopening the window does
// not load it again.
Handle<Node> LoadChristmasPrefab(BaseUIView& view, Handle<Node> parent,
                                 const std::string& prefabName) {
  if (!parent || prefabName.empty()) return {};
  if (parent->ChildCount() > 0) {
    const Handle<Node> held = parent->Child(0);
    if (held->name == prefabName) return held;
    held->Destroy();
  }
  const Handle<Node> copy = view.AddItem(kPrefabFolder + prefabName, parent);
  // The name is what the next call compares; without it the copy might not be recognised and would
  // be destroyed and loaded anew.
  if (copy) copy->name = prefabName;
  return copy;
}

// Leaves the tips hidden and returns the same handle, so that the caller can bind and store them
// in one step. The tips' own button only hides them; the window stays open.
Handle<Node> BindChristmasTips(BaseUIView& view, Handle<Node> tips) {
  if (const auto close = ViewTools::FindByPath<Button>(tips, "closeBtn2"))
    SetOnClick(close, {&view, [tips] { SelfSetActive(tips, false); }});
  SelfSetActive(tips, false);
  return tips;
}

void ShowChristmasCountdown(Handle<Node> text) {
  const auto info =
      GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(ChristmasDataModule::kType, 0);
  if (info) AddTimerComponent(text, info->ActivityData().timerID);
}

// Stores the stage before any look is drawn, since the drawing methods and the tap handlers read
// rewarddata. The last stage gets the special looks, which also show the finished building.
// Without a festival row buildingid is 0, and setbuildPrefab then does nothing.
void ChristmasView_CardItem::SetData(Ref<FestivalActivity_RewardGroups> data,
                                     ChristmasCardState state, bool islast) {
  rewarddata = std::move(data);
  cardState = state;
  const auto group = Christmas()->localFestivalData();
  buildingid = group ? group->BuildingId : 0;
  switch (state) {
    case ChristmasCardState::CurState:
      return islast ? SpecialCurState(false) : NormalCurState();
    case ChristmasCardState::CompleteState:
      return islast ? SpecialCompleteState() : NormalCompleteState();
    case ChristmasCardState::NextState:
      return islast ? SpecialNextState() : NormalNextState();
  }
}

// Hides the three looks of the chosen type before showing one, because the same card is reused as
// its stage moves from next to current to complete.
void ChristmasView_CardItem::ShowLook(Handle<Node> type, Handle<Node> card) {
  const bool special = type == specialType;
  SelfSetActive(normalType, !special);
  SelfSetActive(specialType, special);
  for (const auto& look : special ? std::vector{specialCard1, specialCard2, specialCard3}
                                  : std::vector{normalCard1, normalCard2, normalCard3})
    SelfSetActive(look, false);
  SelfSetActive(card, true);
}

// The reward of the stage, its cost against what the player holds, and the way to pay it.
void ChristmasView_CardItem::FillCurrent(Handle<Node> card, const std::string& rewardRoot) {
  const AssetsEntry reward = CovertToAssets(rewarddata->StageLevelReward);
  if (const auto icon = ViewTools::FindByPath(card, rewardRoot + "/rewardIcon"))
    LoadSprite(icon->Get<Image>(), reward.type, reward.id);
  SetText(card, rewardRoot + "/rewardNumText", std::to_string(reward.count));
  consumeasset = CovertToAssets(rewarddata->StageLevelUpCost);
  const int owned = GameApp::Resolve<IItemDataModule>()->getItemNumById(consumeasset.id);
  if (const auto icon = ViewTools::FindByPath(card, "consumeParent/consumeIcon"))
    LoadSprite(icon->Get<Image>(), consumeasset.type, consumeasset.id);
  SetText(card, "consumeParent/consumeNumText", Format("{0}/{1}", owned, consumeasset.count));
  // Decides both the label and what buyButtonHandler will do. Holding 30 of 50 shows "30/50" and
  // the price; holding exactly 50 makes the stage free. The value is from the time of drawing and
  // changes only when the card is filled again.
  isfree = owned >= consumeasset.count;
  Show(card, "buyButton/freeUpText", isfree);
  Show(card, "buyButton/payUpText", !isfree);
  Show(card, "buyButton/payNumText", !isfree);
  SetText(card, "buyButton/payNumText",
          GameApp::Resolve<ISdkService>()->GetSkuPrice(rewarddata->UnlockStagePurchaseId));
  SetOnClick(ViewTools::FindByPath<Button>(card, "consumeParent/skipBtn"),
             {this, &ChristmasView_CardItem::skipButtonHandler});
  SetOnClick(ViewTools::FindByPath<Button>(card, "buyButton"),
             {this, &ChristmasView_CardItem::buyButtonHandler});
  SetIconAndTile(ViewTools::FindByPath(card, "centerParent/buildingIcon1"),
                 ViewTools::FindByPath(card, "centerParent/buildingnameTxt1"));
}

void ChristmasView_CardItem::NormalCurState() {
  ShowLook(normalType, normalCard1);
  FillCurrent(normalCard1, "centerParent");
}

// Serves two moments of the last card: the stage still to be raised, and everything done with the
// big reward waiting. FillCurrent runs in both, and the loop then hides the cost, the buy button
// and the stage reward when iscomplete is true, leaving the receive button in their place.
void ChristmasView_CardItem::SpecialCurState(bool iscomplete) {
  ShowLook(specialType, specialCard1);
  FillCurrent(specialCard1, "centerParent/topRoot");
  for (const char* part : {"consumeParent", "buyButton", "centerParent/topRoot"})
    Show(specialCard1, part, !iscomplete);
  // Grey in both cases; only SpecialCompleteState asks for the coloured building.
  setbuildPrefab(ViewTools::FindByPath(specialCard1, "centerParent/buildingIcon1"), false);
  const auto receive = ViewTools::FindByPath<Button>(specialCard1, "receiveButton");
  SelfSetActive(ViewTools::FindByPath(specialCard1, "receiveButton"), iscomplete);
  if (iscomplete && receive) SetOnClick(receive, {this, [] { OpenView("ChristmasRewardView"); }});
}

void ChristmasView_CardItem::NormalNextState() {
  ShowLook(normalType, normalCard2);
  SetIconAndTile(ViewTools::FindByPath(normalCard2, "buildingIcon2"),
                 ViewTools::FindByPath(normalCard2, "buildingnameTxt2"));
  // The locked card does not open anything; a tap on its background only explains why.
  SetOnClick(ViewTools::FindByPath<Button>(normalCard2, "bgButton"),
             {this, [] { Tip::T(Game::Localize("christmas_piaozi_suodingjieduan")); }});
}

void ChristmasView_CardItem::SpecialNextState() {
  ShowLook(specialType, specialCard2);
  SetIconAndTile(ViewTools::FindByPath(specialCard2, "buildingIcon2"),
                 ViewTools::FindByPath(specialCard2, "buildingnameTxt2"));
  SetOnClick(ViewTools::FindByPath<Button>(specialCard2, "bgButton"),
             {this, [] { Tip::T(Game::Localize("christmas_piaozi_zuihoujieduan")); }});
  setbuildPrefab(ViewTools::FindByPath(specialCard2, "buildingIcon2"), false);
}

void ChristmasView_CardItem::NormalCompleteState() {
  ShowLook(normalType, normalCard3);
  SetIconAndTile(ViewTools::FindByPath(normalCard3, "buildingIcon3"),
                 ViewTools::FindByPath(normalCard3, "buildingnameTxt3"));
}

// Until the big reward is collected the last card stays current, so that it offers the collection.
void ChristmasView_CardItem::SpecialCompleteState() {
  const auto& held = Christmas()->festivalSeverData();
  // With an uncollected reward, IsUpgradeComplete decides between the receive button and the buy
  // button. A collected reward, or no record, goes on to the finished look.
  if (held && !held->isGet) return SpecialCurState(Christmas()->IsUpgradeComplete());
  ShowLook(specialType, specialCard3);
  SetIconAndTile(ViewTools::FindByPath(specialCard3, "buildingIcon3"),
                 ViewTools::FindByPath(specialCard3, "buildingnameTxt3"));
  setbuildPrefab(ViewTools::FindByPath(specialCard3, "buildingIcon3"), true);
}

// Either node may be missing. An icon with a Button also becomes a way into the reward window,
// whichever state the card is in.
void ChristmasView_CardItem::SetIconAndTile(Handle<Node> icon, Handle<Node> name) {
  if (icon) {
    if (const auto button = icon->Get<Button>())
      SetOnClick(button, {this, &ChristmasView_CardItem::openrewardBtnHandler});
    if (const auto image = icon->Get<Image>()) LoadSprite(image, rewarddata->icon);
  }
  if (name) {
    if (const auto label = name->Get<Text>()) label->SetText(Game::Localize(rewarddata->Title));
  }
}

// The finished building, in colour once everything is done and in grey before.
void ChristmasView_CardItem::setbuildPrefab(Handle<Node> buildingicon, bool iscomplete) {
  if (!buildingicon || buildingid == 0) return;
  // Cards are redrawn many times, so the building from the last drawing is released before another
  // is loaded into the same node.
  ReleaseBuildingInRectTran(buildingicon);
  // The final level is one above the last stage's index: a last StageIndex of 5 asks for level 6.
  // The reward list must not be empty here.
  const int finalLevel = Christmas()->GetRewardList(0).back()->StageIndex + 1;
  LoadBuildingInRectTran(buildingicon, buildingid, finalLevel, -1, false, SkinUseType::Building);
  for (int index = 0; index < buildingicon->ChildCount(); ++index) {
    const auto child = buildingicon->Child(index);
    const Vec3 place = child->LocalPosition();
    // Only x is set to 0, which centres the picture sideways; its height and depth stay as loaded.
    child->SetLocalPosition({0, place.y, place.z});
    // Inactive parts are included, so that a part switched on later has the right colouring too.
    for (const auto& graphic : child->GetAllInChildren<Graphic>(Include::Inactive))
      graphic->SetGrey(!iscomplete);
  }
}

// A second tap waits for the answer to the first.
void ChristmasView_CardItem::buyButtonHandler() {
  const auto christmas = Christmas();
  if (!rewarddata || christmas->IsWaiting()) return;
  // A free stage is paid with the items held, any other through the store. Both carry UpOneState,
  // as either raises a single stage.
  if (isfree) return christmas->PostReward(rewarddata, ChristmasHandlerState::UpOneState);
  christmas->PostPay(rewarddata->UnlockStagePurchaseId, ChristmasHandlerState::UpOneState);
}

void ChristmasView_CardItem::skipButtonHandler() {
  const auto scraps = GameApp::Resolve<IScrapsDataImpl>();
  int instance = 0;
  // IsRunning also fills instance, which the call below needs. When no such activity runs, the tap
  // does nothing and the window stays open.
  if (!scraps->IsRunning(consumeasset.id, instance)) return;
  BaseUIView::CloseView("ChristmasView");
  scraps->OpenView(instance);
}

void ChristmasView_CardItem::openrewardBtnHandler() { OpenView("ChristmasRewardView"); }

void ChristmasView::InitUI() {
  OnClick("closeBtn", {this, [] { BaseUIView::CloseView("ChristmasView"); }});
  openRewardBtn = OnClick("openrewardBtn", {this, [] { OpenView("ChristmasRewardView"); }});
  OnClick("viewRewardBtn", {this, [] { OpenView("ChristmasRewardView"); }});
  OnClick("tipButton", {this, [this] { SelfSetActive(_tipsGo, true); }});
}

// Gives an empty handle for an index outside the children, so callers must test it. RefreshCollect
// relies on this: with no stages it asks for slot -1 and never reaches stages.back().
Handle<ChristmasView_CardItem> ChristmasView::Slot(int index) const {
  const auto parent = Find("cardParent");
  if (!parent || index < 0 || index >= parent->ChildCount()) return {};
  return parent->Child(index)->GetOrAdd<ChristmasView_CardItem>();
}

// Opened before the record has come, as from the calendar, the window asks for it and opens
// again once it is there.
bool ReopenWithRecord(BaseUIView& view, const std::string& key) {
  // Returns true when the caller has to stop, as the view has just been closed.
  const auto christmas = Christmas();
  if (christmas->HasFestivalSeverData()) return false;
  view.CloseView();
  // The request has no owner because the view that asked is closing. The record is tested again in
  // the callback; opening without it would only close the window and send another request.
  christmas->TryRequestFestivalData({kNoOwner, [key] {
                                       if (Christmas()->HasFestivalSeverData()) OpenView(key);
                                     }});
  return true;
}

void ChristmasView::OnEscape() {
  if (!HideIfShown(_tipsGo)) BasePopup::OnEscape();
}

void ChristmasView::onOpen(const Payload&) {
  dataModule = Christmas();
  if (ReopenWithRecord(*this, "ChristmasView")) return;
  const auto group = dataModule->localFestivalData();
  if (!group) return Log::Error("{0}.onOpen() the festival's row is missing", getName());
  LoadChristmasPrefab(*this, Find("BgRoot"), group->BgPrefab);
  LoadChristmasPrefab(*this, Find("FgRoot"), group->FgPrefab);
  _tipsGo =
      BindChristmasTips(*this, LoadChristmasPrefab(*this, Find("TipsRoot"), group->TipsPrefab));
  const auto cars = ViewTools::FindByPath(gameobject, "Cars");
  _cars = cars ? cars->Get<ChristmasCars>() : Handle<ChristmasCars>();
  giftBoxView = cars;
  ShowChristmasCountdown(Find("timeText"));
  Find<Text>("titleText")->SetText(Game::Localize(group->Title));
  // Both start empty because RedrawCards only sets them when it meets the current stage. With all
  // stages done, the separate card stays hidden and curStageItem stays unset.
  SelfSetActive(Find("CurRoot"), false);
  curStageItem = {};
  RedrawCards(0);
  // Places the train without animation, one car for each step up to the current stage index.
  if (_cars) _cars->MoveToIndex(dataModule->GetStageIndex(0), false, kPlaceSeconds, {});
  RefreshBottomBtn();
  // The key defaults to true, so a player without a saved value sees the tips once; saving false
  // keeps them closed on later openings.
  if (Game::Storage()->UserLoad<bool>(kFirstOpenKey, true)) {
    Game::Storage()->UserSave(kFirstOpenKey, false);
    SelfSetActive(_tipsGo, true);
  }
  BindEvent(LocalMessageType::LimitActivityStateChange);
  BindEvent(LocalMessageType::ChristmasView_UpOne);
  BindEvent(LocalMessageType::ChristmasView_UpAll);
  BindEvent(LocalMessageType::ChristmasView_CollectAll);
}

// The cards from that slot on, as the server's stages stand.
void ChristmasView::RedrawCards(int from) {
  const auto& stages = dataModule->GetRewardList(0);
  // The current card is drawn over its slot, which must have its place already.
  RebuildLayout(gameobject);
  for (int index = from; index < static_cast<int>(stages.size()); ++index) {
    const auto card = Slot(index);
    if (!card) {
      Log::Error("{0}.handleEvent() stageId={1}, index={2}", getName(), stages[index]->ID, index);
      break;
    }
    // Remembers the card in the slot, not the larger one under CurRoot. If no stage is current,
    // the old value stays, and the callers use it as the place where the train last stood.
    if (SetItemData(card, stages[index], index + 1 == static_cast<int>(stages.size())))
      curStageItem = card;
    card->SetIndex(index);
  }
}

// Returns whether this is the current stage. With a current index of 3, stage 2 is complete, stage
// 3 current and stage 4 next.
bool ChristmasView::SetItemData(Handle<ChristmasView_CardItem> cardItem,
                                const Ref<FestivalActivity_RewardGroups>& cardData, bool isLast) {
  SelfSetActive(cardItem->root, true);
  const int current = dataModule->GetStageIndex(0);
  const bool isCurrent = cardData->StageIndex == current;
  if (isCurrent) {
    SelfSetActive(cardItem->root, false);
    const auto curRoot = Find("CurRoot");
    SelfSetActive(curRoot, true);
    // The card under CurRoot stands in for the hidden slot card and takes over its position and
    // angle, which is why the layout has to be rebuilt first.
    if (curRoot->ChildCount() > 0) {
      const auto big = curRoot->Child(0)->GetOrAdd<ChristmasView_CardItem>();
      big->SetData(cardData, ChristmasCardState::CurState, isLast);
      big->GetNode()->SetPosition(cardItem->GetNode()->Position());
      big->GetNode()->SetLocalAngles(cardItem->GetNode()->LocalAngles());
    }
  }
  const auto state = isCurrent                        ? ChristmasCardState::CurState
                     : current < cardData->StageIndex ? ChristmasCardState::NextState
                                                      : ChristmasCardState::CompleteState;
  // The slot card is filled even while hidden, because curStageItem points to it and its
  // rewarddata is read when the next stage is raised.
  cardItem->SetData(cardData, state, isLast);
  return isCurrent;
}

// Without a record the reward counts as not collected. Collecting removes the train and the open
// button and leaves viewRewardBtn as the way to the reward window.
void ChristmasView::RefreshBottomBtn() {
  const auto& held = dataModule->festivalSeverData();
  const bool collected = held && held->isGet;
  SelfSetActive(Find("unCollectParent"), !collected);
  if (openRewardBtn) SelfSetActive(openRewardBtn->GetNode(), !collected);
  SelfSetActive(giftBoxView, !collected);
  SelfSetActive(Find("viewRewardBtn"), collected);
}

// Each arrival starts the next step until sindex passes eindex: (2, 4) asks for 3, 4 and then 5
// cars. An empty range, such as (3, 2), moves nothing.
void ChristmasView::UpdateGiftBoxItem(int sindex, int eindex) {
  if (eindex < sindex || !_cars) return;
  _cars->MoveToIndex(sindex + 1, true, kCarStepSeconds,
                     {this, [this, sindex, eindex] { UpdateGiftBoxItem(sindex + 1, eindex); }});
}

// The stage just raised flies its reward; the cards and the train then follow the server's
// stage, wherever the card shown as current stood.
void ChristmasView::OnUpOne() {
  const auto& held = dataModule->festivalSeverData();
  if (!held) return;
  // The reward comes from the server's last unlocked stage, while the drop starts from the card
  // shown as current, so its position is read before the redraw.
  const auto done = FestivalActivity_RewardGroups::Get(held->unlockStageId);
  if (done && curStageItem) {
    const Vec3 from = curStageItem->GetNode()->Position();
    DropHelper::Drop(DropSetting(CoverToMultassetsT(done->StageLevelReward)).From({from.x, from.y}),
                     {});
  }
  // Read before RedrawCards, which moves curStageItem to the new stage. Going from stage 2 to 3
  // gives UpdateGiftBoxItem(2, 2), a single step to three cars.
  const int before = curStageItem ? curStageItem->rewarddata->StageIndex : 1;
  // Hidden first, since the redraw shows it again only if some stage is current.
  SelfSetActive(Find("CurRoot"), false);
  RedrawCards(0);
  if (dataModule->IsUpgradeComplete()) SelfSetActive(Find("CurRoot"), false);
  UpdateGiftBoxItem(before, dataModule->GetStageIndex(0) - 1);
}

// Cards before the old current one were complete already, so the redraw starts at its slot. With
// stage 2 before and 6 now, the range (2, 5) runs the train through 3, 4, 5 and 6 cars. The reward
// may have been collected in the same visit to the reward window, so isGet is checked as well.
void ChristmasView::UpdateAllStage() {
  const int before = curStageItem ? curStageItem->rewarddata->StageIndex : 1;
  RedrawCards(curStageItem ? curStageItem->Index : 0);
  UpdateGiftBoxItem(before, dataModule->GetStageIndex(0) - 1);
  const auto& held = dataModule->festivalSeverData();
  if (held && held->isGet) RefreshCollect();
}

// Besides the buttons only the last card depends on isGet, so that one alone is drawn again.
void ChristmasView::RefreshCollect() {
  RefreshBottomBtn();
  const auto& stages = dataModule->GetRewardList(0);
  if (const auto last = Slot(static_cast<int>(stages.size()) - 1))
    SetItemData(last, stages.back(), true);
}

void ChristmasView::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  switch (event.Type()) {
    case LimitActivityStateChange: {
      const auto info = event.m_eventData.As<ActivityInfo>();
      if (info && info->ActivityData().activityType == static_cast<int>(ChristmasDataModule::kType))
        CloseChristmasViews();
      return;
    }
    case ChristmasView_UpOne:
      return OnUpOne();
    case ChristmasView_UpAll:
      UpdateAllStage();
      // Hidden after the update, because SetItemData may have shown it again during the redraw.
      return SelfSetActive(Find("CurRoot"), false);
    case ChristmasView_CollectAll:
      return RefreshCollect();
    default:
      return;
  }
}

void ChristmasTipView::InitUI() {
  OnClick("closeBtn", {this, [] { BaseUIView::CloseView("ChristmasTipView"); }});
}

}  // namespace thornvale
