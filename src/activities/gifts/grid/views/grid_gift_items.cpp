/*
 * Draws and drives the two kinds of cell on a grid's page: a step with its rewards and its free or
 * pay button, and a box on the payment bar. The page hands each cell the shared grid data and a
 * table row through SetData, and calls RefreshData or RefreshState whenever the grid changes. A
 * tap posts a request or starts a purchase, but the cell doesn't mark itself as taken: its look is
 * worked out again from the grid data at the next refresh. Flags hold back a second tap while the
 * first is under way.
 */
#include "activities/gifts/grid/views/grid_gift_items.h"

#include <glm/gtx/norm.hpp>

#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/grid_gift_ids.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "protos/gift_grid.h"
#include "services/platform/sdk_service.h"
#include "tables/GiftGrid.h"
#include "tables/ShopMall.h"
#include "ui/common/step_reward_icon.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr const char* kView = GridGiftViewKeys::KeyGridGiftView;
// There is one layout per number of rewards, from exchangeParent1 to exchangeParent4, so a step
// can show at most four.
constexpr int kLayouts = 4;
constexpr float kClickPause = 1;
constexpr float kOtherBoxScale = 0.7f;
// Compared with a squared length, so it allows a distance of about 0.00001 from full scale.
constexpr float kScaleTolerance = 1e-10f;
constexpr Color kTakenOutline{0.5f, 0.5f, 0.5f, 1};
constexpr Color kPayOutline = Color::FromHex(0xE99F26);
constexpr int kBuyOnceGrid = static_cast<int>(ActivityType::Buy2or3DiscountsGift);

// A step whose param isn't a number gets purchase id 0 rather than failing.
int PurchaseIdOf(const GiftGrid_Data& step) { return engine::TryParseInt(step.param).value_or(0); }

void ShowNotCurrent() { Tip::TL("ScrapsView_NotCur"); }

void SetOutline(const Handle<Text>& text, Color color) {
  if (!text) return;
  text->outlineColor = color;
}

}  // namespace

void GridGiftView_GiftItem::Awake() {
  BaseItem::Awake();
  freeButton = Find<Button>("freeButton");
  payButton = Find<Button>("payButton");
  suoIcon = Find("suoIcon");
  // A failed payment never reaches OnBought, so without this the pay button would stay blocked.
  BindEvent(LocalMessageType::PayFaile, {this, [this] { _isPaying = false; }});
  exchangeParentList.clear();
  for (int count = 1; count <= kLayouts; ++count)
    exchangeParentList.push_back(Find("exchangeParent" + std::to_string(count)));
}

// May be called again on a living cell, as the page's advance does when it gives its first cell a
// new step. That is why the handlers are set again and every layout is hidden before one is
// chosen; otherwise the old step's layout could stay on beneath the new one.
void GridGiftView_GiftItem::SetData(const Ref<ActivityGridData>& grid,
                                    const Ref<GiftGrid_Data>& step) {
  griddata = grid;
  giftvo = step;
  ishandler = false;
  SetOnClick(freeButton, {this, &GridGiftView_GiftItem::freeHandler});
  SetOnClick(payButton, {this, &GridGiftView_GiftItem::payBtnHandler});
  for (const auto& layout : exchangeParentList) SelfSetActive(layout, false);
  ShowRewards();
  RefreshData();
}

void GridGiftView_GiftItem::ShowRewards() {
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(giftvo->Item);
  const int count = static_cast<int>(rewards.size());
  // No rewards, or more than four, leaves all layouts hidden; the buttons are still set up by
  // RefreshData.
  if (count < 1 || count > kLayouts) return;
  // Three rewards, for example, use index 2, which is exchangeParent3, and fill its children 0 to
  // 2.
  const Handle<Node> layout = exchangeParentList.at(count - 1);
  if (!layout) return;
  layout->SetActive(true);
  // Cleared first so that a layout with more children than rewards shows no leftover slots.
  for (int i = 0; i < layout->ChildCount(); ++i) layout->Child(i)->SetActive(false);
  const auto icons = engine::IsBlank(giftvo->ItemIcon) ? std::vector<std::string>()
                                                       : engine::Split(giftvo->ItemIcon, '|');
  for (int i = 0; i < count && i < layout->ChildCount(); ++i) {
    const AssetsEntry& reward = rewards.at(i);
    const Handle<Node> slot = layout->Child(i);
    slot->SetActive(true);
    const auto icon = slot->FindDeep<Image>("icon");
    // A picture listed for this place in the step's row wins; places beyond the list use the
    // reward's usual icon, which is chosen with the number of rewards in mind.
    LoadSprite(icon, i < std::ssize(icons) ? icons.at(i) : GetIconPath(reward, count));
    const bool cardPack = reward.type == AssetsType::JouneryPhotos;
    const Handle<Node> prompt = slot->FindDeep("promptBtn");
    SelfSetActive(prompt, cardPack);
    if (cardPack) {
      // The tip opens from the picture as well as from the prompt, and either of them may be
      // absent from the layout.
      for (const Handle<Node>& target : {icon ? icon->GetNode() : Handle<Node>(), prompt}) {
        if (target)
          TipControlExtension::JouneryPhotosCardPackageTip(target, reward.id, TipDirection::Up);
      }
    }
    SetContent(slot->FindDeep<Text>("numText"), std::to_string(reward.count));
  }
}

std::string GridGiftView_GiftItem::GetIconPath(const AssetsEntry& asset, int assetsCount) const {
  return StepRewardIcon(asset, assetsCount);
}

bool GridGiftView_GiftItem::IsCurrent() const { return griddata->CanTake(giftvo->ID); }

// Works out the step's state from the grid alone. In an ordered ladder the ID decides: with step
// 12 current, 12 is live, 13 is grey and locked, and 11 is taken and hidden. IDs must therefore
// rise along the ladder. When no step is current, every step falls through to taken.
void GridGiftView_GiftItem::RefreshData() {
  ishandler = false;
  // Shown first, since an earlier refresh may have hidden the cell and only the taken cases below
  // hide it again.
  GetNode()->SetActive(true);
  // Here there is no current step to compare with, so each step stands on its own received mark.
  if (griddata->GetsInAnyOrder()) {
    if (!griddata->IsReceived(giftvo->ID)) {
      isCurScore = true;
      return SetFunButton(false, false, false);
    }
    SetFunButton(true, true, false);
    return ShowAsTaken();
  }
  const auto& current = griddata->curGiftData;
  if (current && giftvo->ID == current->ID) {
    isCurScore = true;
    return SetFunButton(false, false, false);
  }
  if (current && giftvo->ID > current->ID) {
    isCurScore = false;
    return SetFunButton(true, true, false);
  }
  isCurScore = false;
  SetFunButton(true, false, true);
  ShowAsTaken();
}

// A taken step leaves the row; the last of an activity's ladder tells the view it is finished, but
// a ladder taken in any order only once nothing of it is left, or its thanks would stand over the
// steps still to take.
void GridGiftView_GiftItem::ShowAsTaken() {
  GetNode()->SetActive(false);
  if (griddata->kindtype == GridKindType::ActivityType && griddata->FinishesWithItsLastStep() &&
      Injected<GridGiftDataModule>()->CheckIsLastThreeGift(giftvo)) {
    EventSystem::Instance().Dispatch(LocalMessageType::GridGiftData_BugFinished);
  }
}

// The type in the step's row picks the button: the free type shows the free one, every other type
// the pay one. Only a paid step shows a price and a discount.
void GridGiftView_GiftItem::SetFunButton(bool btnIsGray, bool islcok, bool isget) {
  SelfSetActive(suoIcon, islcok);
  const bool free = giftvo->type == static_cast<int>(GridGiftType::freeType);
  SelfSetActive(freeButton ? freeButton->GetNode() : Handle<Node>(), free);
  SelfSetActive(payButton ? payButton->GetNode() : Handle<Node>(), !free);
  for (const auto& button : {freeButton, payButton}) {
    if (button) SetSaturationMaterial(button->GetNode(), btnIsGray);
  }
  // Only a taken step disables the button. A locked one is grey but can still be tapped, so that
  // payBtnHandler can tell the player the step isn't current.
  if (payButton) payButton->interactable = !isget;
  const bool paid = giftvo->type == static_cast<int>(GridGiftType::payType);
  if (paid && payButton) {
    const auto price = payButton->GetNode()->FindDeep<Text>("numText");
    SetContent(price, isget ? Game::Localize("already_get")
                            : Game::Sdk()->GetSkuPrice(PurchaseIdOf(*giftvo)));
    SetOutline(price, isget ? kTakenOutline : kPayOutline);
  }
  const Handle<Node> discount = GetNode()->FindDeep("purchaseParent");
  if (!discount) return;
  // A free step has no purchase row, and so no badge. A row with Discount 30 shows "30%", and one
  // with 0 keeps the badge hidden.
  const auto row = paid ? ShopMall_Purchase::Get(PurchaseIdOf(*giftvo)) : nullptr;
  discount->SetActive(row && row->Discount > 0);
  if (row)
    SetContent(discount->FindDeep<Text>("discountText"), std::to_string(row->Discount) + "%");
}

void GridGiftView_GiftItem::freeHandler() {
  // Drops repeated taps until the pause of one second is over or RefreshData clears the flag, so a
  // double tap sends one request.
  if (ishandler) return;
  ishandler = true;
  if (IsCurrent()) {
    Game::Sdk()->ViewButtonClick(kView, "ItemFreeBtn_免费按钮", std::to_string(giftvo->ID));
    protos::TryGetGridGift_C request;
    griddata->FillRequest(request.activityType, request.instanceId);
    request.getGiftId = giftvo->ID;
    NetManager::Post(request);
  } else {
    ShowNotCurrent();
  }
  DelayedCall(kClickPause, {this, [this] { ishandler = false; }});
}

// A row taken down starts no purchase, so it holds back none that follows.
void GridGiftView_GiftItem::payBtnHandler() {
  if (_isPaying) return;
  if (!IsCurrent()) return ShowNotCurrent();
  // The flag is raised only for an id that has a purchase row, and comes down in OnBought or on
  // the payment failure event.
  _isPaying = ShopMall_Purchase::Get(PurchaseIdOf(*giftvo)) != nullptr;
  Game::Sdk()->ViewButtonClick(kView, "ItemPayBtn_购买按钮", std::to_string(giftvo->ID));
  Game::Sdk()->Purchase(PurchaseIdOf(*giftvo), Callback<>{this, &GridGiftView_GiftItem::OnBought});
}

void GridGiftView_GiftItem::OnBought() {
  _isPaying = false;
  griddata->CountPurchase();
  // The module is given the step as well as the key, so that it knows which step was paid for.
  RefreshGridGiftData(griddata->GridKey());
  // On a grid of this type one purchase closes both the page and the hub; on others the page stays
  // for the next step.
  if (griddata->severgiftdata->activityType == kBuyOnceGrid) {
    BaseUIView::CloseView(kView);
    BaseUIView::CloseView("OperatingCenterView");
  }
}

void GridGiftView_GiftItem::RefreshGridGiftData(int key) {
  Injected<GridGiftDataModule>()->RefreshGridGiftData(key, giftvo);
}

void GridGiftView_GiftItem::LoadItemBj(const std::string& path) {
  // The cell is reused for later steps, so the old background has to go or they would pile up
  // under the same parent.
  if (_background) ReleaseItem(_background);
  _background = AddItem(path, Find("Root/bgParent"));
}

// Brings back a cell left at another scale, for instance by an advance that was stopped while the
// cell was shrinking or growing.
void GridGiftView_GiftItem::CheckOneselfScale() {
  const Vec3 scale = GetNode()->LocalScale();
  if (glm::length2(scale - Vec3(1)) < kScaleTolerance) return;
  GetNode()->SetLocalScale(Vec3(1));
  Log::Debug("检测状态异常重置");
}

void GridGiftView_RewardItem::Awake() {
  BaseItem::Awake();
  iconBtn = Find<Button>("iconBtn");
  completeIcon = Find("completeIcon");
  uitx_tongyong_shengjijiemian3 = Find("uitx_tongyong_shengjijiemian3");
}

// Also used to redraw a box after its reward has come, which ends the wait begun by
// iconBtnHandler.
void GridGiftView_RewardItem::SetData(const Ref<ActivityGridData>& grid,
                                      const Ref<GiftGrid_Reward>& box) {
  griddata = grid;
  rewardvo = box;
  isrequest = false;
  if (iconBtn) iconBtn->interactable = true;
  RefreshState();
  if (!iconBtn) return;
  TipControlExtension::TipBox(iconBtn->GetNode(), TipDirection::Up, "ui_levelup_Reward",
                              CovertToMultAssets(box->Reward));
  SetOnClick(iconBtn, {this, &GridGiftView_RewardItem::iconBtnHandler});
}

void GridGiftView_RewardItem::RefreshState() {
  isrequest = false;
  const auto icon = iconBtn ? iconBtn->GetNode()->Get<Image>() : Handle<Image>();
  if (griddata->IsRewardReceived(rewardvo->ID)) {
    SelfSetActive(uitx_tongyong_shengjijiemian3, false);
    rewardstate = GridRewardState::GetState;
    LoadSprite(icon, rewardvo->AfterIcon);
    SelfSetActive(completeIcon, true);
    // The same image shows the claimed and unclaimed pictures, and a claimed box drops its tap
    // handlers.
    if (iconBtn) iconBtn->onClick.Clear();
    return;
  }
  // Reaching the sum exactly is enough: with payNum 30, a rounded total of 30 makes the box ready,
  // while 29 leaves it unfinished.
  rewardstate = rewardvo->payNum <= griddata->RoundedPayMoney() ? GridRewardState::UnReceive
                                                                : GridRewardState::UnFinished;
  SelfSetActive(completeIcon, false);
  LoadSprite(icon, rewardvo->Icon);
  SelfSetActive(uitx_tongyong_shengjijiemian3, rewardstate == GridRewardState::UnReceive);
}

void GridGiftView_RewardItem::iconBtnHandler() {
  // The state is checked at the tap because SetData binds this handler to boxes that aren't ready
  // too.
  if (rewardstate != GridRewardState::UnReceive || isrequest) return;
  const std::string id = std::to_string(rewardvo->ID);
  Game::Sdk()->ViewButtonClick(kView, "ReciveRewardBtn_阶段性奖励领取按钮", id);
  protos::TryGetGridBox_C request;
  griddata->FillRequest(request.activityType, request.instanceId);
  // Must follow FillRequest, which writes instanceId: a box on a gift-type grid is asked for with
  // instance 0.
  if (griddata->kindtype == GridKindType::GiftType) request.instanceId = 0;
  request.rewardId = rewardvo->ID;
  NetManager::Post(request);
  // Stays set until the box is refreshed, so further taps send nothing while the answer is
  // awaited.
  isrequest = true;
  Game::Sdk()->ViewButtonClick(kView, "RewardGetBtnClick_领取礼包宝箱按钮",
                               "GiftGrid_Reward表id:" + id);
}

void GridGiftView_RewardItem::SetSize(bool isLast) {
  // On a themed page the last box stands at full size and the others at 0.7, which marks it out as
  // the end of the bar.
  GetNode()->SetLocalScale(Vec3(isLast ? 1 : kOtherBoxScale));
}

}  // namespace thornvale
