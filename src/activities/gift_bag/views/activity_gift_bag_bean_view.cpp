/*
 * Shows the pack of one gift-bag activity and sells it. Opening takes the activity type, fetches
 * the server record and config row, loads the prefab that row names and fills it with title,
 * discount, timer, rewards and price. A finished purchase sends an event out; a refresh event
 * fills the same content again, or closes the popup once there is no record to offer. BuildContent
 * must have loaded the content before SetData and ShowRewards use its handles.
 */
#include "activities/gift_bag/views/activity_gift_bag_bean_view.h"

#include "activities/activity_info.h"
#include "activities/gift_bag/activity_gift_bag_bean_data_module.h"
#include "activities/limit_time_activity.h"
#include "core/log.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "tables/ActivityGiftBag.h"
#include "tables/ShopMall.h"
#include "ui/common/step_reward_icon.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "ActivityGiftBagBeanView";
constexpr char kHub[] = "OperatingCenterView";
constexpr char kContents[] = "Prefab/UI/ActivityGiftBagBean/";
constexpr int kIceBreakGrid = 55;
constexpr int kGoldExclusive = 56;

}  // namespace

void ActivityGiftBagBeanView::InitUI() {
  closeButton = Find<Button>("closeButton");
  viewRoot = Find("viewRoot");
  bg = Find("bg");
  SetOnClick(closeButton, {this, [] { CloseView(kKey); }});
}

// Only these two types have content here; for any other, BuildContent stops before loading and the
// popup shows no more than its frame.
bool ActivityGiftBagBeanView::IsCanLoadOvSit(int type) {
  return type == kIceBreakGrid || type == kGoldExclusive;
}

// Alone it blurs the screen behind itself and has its own close button; inside the hub, the hub's
// page behind it.
Handle<Node> ActivityGiftBagBeanView::ChangeRootParent() {
  const bool hosted = Game::UI()->IsOpened(kHub);
  if (!hosted) Game::UI()->CreateUIMask(gameobject, kKey, MaskType::OnlyBlur);
  SelfSetActive(closeButton ? closeButton->GetNode() : Handle<Node>(), !hosted);
  SelfSetActive(bg, hosted);
  return {};
}

// The payload must be the activity type as an int. A missing record or config row closes the popup
// before any content is loaded.
void ActivityGiftBagBeanView::onOpen(const Payload& arg) {
  if (!arg.Is<int>()) return CloseView(kKey);
  activityType = arg.Get<int>();
  _isPaying = false;
  const auto data = Injected<ActivityGiftBagBeanDataModule>();
  activityGridData = data->GetActivityGridDataByType(activityType);
  curActivityGiftBag_Config =
      ActivityGiftBagBeanDataModule::GetActivityGiftBag_ConfigByActivity(activityType);
  curActivityInfo = Injected<ILimitTimeActivityImp>()->GetActivityInfo(
      static_cast<ActivityType>(activityType), 0);
  BindEvent(LocalMessageType::ActivityGiftBagBean_GiftRefresh,
            {this, &ActivityGiftBagBeanView::OnRefresh});
  // A failed payment frees the button again; otherwise OnBuy would keep refusing taps until the
  // next opening.
  BindEvent(LocalMessageType::PayFaile, {this, [this] { _isPaying = false; }});
  if (!activityGridData || !curActivityGiftBag_Config) return CloseView(kKey);
  BuildContent();
  if (content) SetData();
}

void ActivityGiftBagBeanView::BuildContent() {
  if (!IsCanLoadOvSit(activityType)) return;
  const std::string path = kContents + curActivityGiftBag_Config->ViewPrefab;
  Log::Debug("全局三宫活动配置：  path " + path);
  // A prefab that throws while loading is logged and leaves content empty, so onOpen skips
  // SetData.
  try {
    content = AddItem(path, viewRoot);
    IsOverallSituation = true;
  } catch (const std::exception& error) {
    Log::Debug("全局配置有误 " + std::string(error.what()));
    return;
  }
  content->SetLocalPosition({0, 0, 0});
  content->SetLocalScale(1);
  viewDic.clear();
  CollectNames(content, viewDic);
  const auto named = [this](const char* name) {
    const auto found = viewDic.find(name);
    return found == viewDic.end() ? Handle<Node>() : found->second;
  };
  titletext = named("tileText") ? named("tileText")->Get<Text>() : Handle<Text>();
  timeText = named("timeText") ? named("timeText")->Get<Text>() : Handle<Text>();
  centerRoot = named("centerRoot");
  centerRoot2 = named("centerRoot2");
  unexchangeButton =
      named("unexchangeButton") ? named("unexchangeButton")->Get<Button>() : Handle<Button>();
  discountText = named("discountText") ? named("discountText")->Get<Text>() : Handle<Text>();
}

void ActivityGiftBagBeanView::SetData() {
  // Just the first bag of the record is sold here, so its list must not be empty.
  curShopMall_Purchase =
      ShopMall_Purchase::Get(activityGridData->activityGiftBagList.front()->purchaseId);
  if (!curShopMall_Purchase) return;
  SetContent(titletext, Game::Localize(curActivityGiftBag_Config->name));
  SetContent(discountText, std::to_string(curShopMall_Purchase->Discount) + "%");
  // The label's parent is hidden along with it: a Discount of 30 reads "30%", while 0 shows
  // nothing.
  if (discountText)
    SelfSetActive(discountText->GetNode()->Parent(), curShopMall_Purchase->Discount > 0);
  if (timeText)
    AddTimerComponent(timeText->GetNode(), Injected<ILimitTimeActivityImp>()->ActivityTimeID(
                                               static_cast<ActivityType>(activityType), 0));
  ShowRewards();
}

// Picks the row of cells by reward count: three rewards use centerRoot2 if the prefab has it, two
// use centerRoot, and kGoldExclusive uses centerRoot for any count. Other cases are logged and
// show no cells, while price and button are still set.
void ActivityGiftBagBeanView::ShowRewards() {
  SelfSetActive(centerRoot, false);
  SelfSetActive(centerRoot2, false);
  const auto rewards = CovertToMultAssets(curShopMall_Purchase->reward);
  const int count = static_cast<int>(rewards.size());
  Handle<Node> cells;
  if (activityType == kGoldExclusive) {
    cells = centerRoot;
    // The reward count is not checked for this type, so spare cells start hidden: 2 rewards in 4
    // cells leave the last 2 off.
    for (const Handle<Node>& child : cells->Children()) child->SetActive(false);
  } else if (count == 3 && centerRoot2) {
    cells = centerRoot2;
  } else if (count == 2) {
    cells = centerRoot;
  } else {
    Log::Error("curShopMall_Purchase.reward.CovertToMultAssets 奖励数量有问题");
  }
  if (cells) {
    cells->SetActive(true);
    for (int i = 0; i < count && i < cells->ChildCount(); ++i) {
      cells->Child(i)->SetActive(true);
      FillCell(cells->Child(i), rewards.at(i), count);
    }
  }
  SetContent(unexchangeButton->GetNode()->FindDeep<Text>("numText"),
             Game::Sdk()->GetSkuPrice(curShopMall_Purchase->ID));
  SetOnClick(unexchangeButton, {this, &ActivityGiftBagBeanView::OnBuy});
}

// count is how many rewards the pack has and only influences the icon; the amount shown is
// reward.count.
void ActivityGiftBagBeanView::FillCell(Handle<Node> cell, const AssetsEntry& reward, int count) {
  const Handle<Node> icon = cell->FindDeep("icon");
  LoadSprite(icon->Get<Image>(), StepRewardIcon(reward, count));
  const bool pack = reward.type == AssetsType::JouneryPhotos;
  const Handle<Node> prompt = icon->FindDeep("promptBtn");
  SelfSetActive(prompt, pack);
  if (pack) {
    TipControlExtension::JouneryPhotosCardPackageTip(icon, reward.id, TipDirection::Up);
    if (prompt)
      TipControlExtension::JouneryPhotosCardPackageTip(prompt, reward.id, TipDirection::Up);
  }
  SetContent(cell->FindDeep<Text>("numText"), std::to_string(reward.count));
}

// A second tap while the store is still asked would order the pack twice.
void ActivityGiftBagBeanView::OnBuy() {
  if (_isPaying) return;
  Game::Sdk()->ViewButtonClick(kKey, "PayBtn_购买按钮", "");
  _isPaying = true;
  // Copied so the event names the activity that was paid for, even if activityType has changed
  // when the store answers.
  const int type = activityType;
  Game::Sdk()->Purchase(curShopMall_Purchase->ID,
                        {this, [this, type] {
                           _isPaying = false;
                           EventSystem::Instance().Dispatch(
                               LocalMessageType::ActivityGiftBagBean_GiftEndTime, type);
                         }});
}

// An empty record means there is nothing left to sell; an open hub is then closed first, followed
// by this view.
void ActivityGiftBagBeanView::OnRefresh() {
  activityGridData =
      Injected<ActivityGiftBagBeanDataModule>()->GetActivityGridDataByType(activityType);
  if (activityGridData && content) return SetData();
  if (Game::UI()->IsOpened(kHub)) CloseView(kHub);
  CloseView(kKey);
}

void ActivityGiftBagBeanView::onClose() {
  BasePopup::onClose();
  ClearItem();
  // BuildContent can return without setting content, so a handle left here would pass for loaded
  // content at the next opening.
  content = {};
  if (timeText) TimerComponent::DeSpawn(timeText->GetNode());
}

}  // namespace thornvale
