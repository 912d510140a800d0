#include "activities/gifts/step/views/step_gift_tiles.h"

#include <algorithm>

#include "activities/blind_box/views/blind_box_activity_view.h"
#include "activities/gifts/step/views/step_gift_board_view.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/widgets/scroll_view.h"
#include "services/platform/sdk_service.h"
#include "tables/ActivityBlindbox.h"
#include "tables/GongGeGiftBag.h"
#include "tables/ShopMall.h"
#include "ui/common/step_reward_icon.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kEntryPath[] = "Prefab/UI/BlindBoxActivityView/BoxActivityRewardItem";
constexpr char kFreeText[] = "zhuanpan_free";
// The key as the tables write it ends with a blank, which text files do not keep.
constexpr char kBubbleTitle[] = "Exl_MangHe_02";
constexpr float kEntryX = 510;
constexpr float kEntryStep = 147;
constexpr float kEntryY = -163;
constexpr float kBubbleEntryWidth = 150;
constexpr float kBubblePadding = 30;
constexpr float kBubbleHeight = 233;
constexpr float kTitleX = 200;
constexpr float kTitleStep = 75;
constexpr float kTitleY = 145;

void ScaleLargerSide(const Handle<Image>& image, float side) {
  if (!image || side <= 0) return;
  const Vec2 size = image->GetNode()->Size();
  const float larger = std::max(size.x, size.y);
  if (larger > 0) image->GetNode()->SetLocalScale(side / larger);
}

}  // namespace

void StepGiftTile::Awake() {
  BaseItem::Awake();
  const TilePaths paths = Paths();
  NoBuy = Find(paths.noBuy);
  BuyBtn = Find<Button>(paths.buyBtn);
  BuyText = Find<Text>(paths.buyText);
  grayText = Find<Text>(paths.grayText);
  SetOnClick(BuyBtn, {this, &StepGiftTile::BuyClick});
  if (!Layout().box) return;
  BoxBtn = Find<Button>(paths.box);
  IntroductionBtn = Find<Button>(paths.introduction);
  for (const auto& button : {BoxBtn, IntroductionBtn})
    SetOnClick(button, {this, &StepGiftTile::OnBoxClick});
  _rewardView = Find("RewardView");
  _rewardViewBG = Find("RewardView/BG/RewardViewBG");
  RewardViewTitleText = Find<Text>("RewardView/BG/RewardViewTitleText");
  _rewardViewScroll = Find("RewardView/RewardScroll");
  BindEvent(LocalMessageType::TouchScreen);
}

void StepGiftTile::OnEnable() {
  BaseItem::OnEnable();
  SelfSetActive(_rewardView, false);
  _rewardItemList.clear();
}

void StepGiftTile::SetData(const Ref<GongGeGiftBag_Data>& step, bool isCurrent,
                           const Ref<ShopMall_Purchase>& purchase, int index) {
  _index = index;
  // Each drawing of the board makes its tiles afresh, a tile taken again from the pool too, so that
  // one that stood at this place for another step is not counted as aimed at.
  _buySeen.Forget();
  // A tile made again from the pool starts with its bubble closed.
  SelfSetActive(_rewardView, false);
  HadTouchScreenToTarget = false;
  FillDataDic(*step);
  if (!Layout().box || Layout().rewards > 0) ShowRewards();
  DataDic.clear();
  SelfSetActive(NoBuy, !isCurrent);
  SelfSetActive(BuyBtn ? BuyBtn->GetNode() : Handle<Node>(), isCurrent);
  Ispay = purchase && purchase->ID != 0;
  if (Ispay) {
    purchase_id = step->purchase_id;
    const std::string price = Game::Sdk()->GetSkuPrice(purchase_id);
    SetContent(BuyText, price);
    SetContent(grayText, price);
  } else {
    LbID = step->PaiXu;
    SetTips(BuyText, kFreeText);
    SetTips(grayText, kFreeText);
  }
  if (Layout().box && BoxBtn) LoadSprite(BoxBtn->GetNode()->Get<Image>(), step->BGName);
}

void StepGiftTile::SetBox(const Ref<ActivityBlindbox_Data>& box) { _activityBlindboxData = box; }

// One count for each picture, the first that comes.
void StepGiftTile::FillDataDic(const GongGeGiftBag_Data& step) {
  const std::vector<AssetsEntry> rewards = CovertToMultAssets(step.itemContent);
  for (const AssetsEntry& reward : rewards) {
    const std::string icon = StepRewardIcon(reward, static_cast<int>(rewards.size()));
    if (!DataDic.contains(icon)) DataDic.Add(icon, reward.count);
  }
}

void StepGiftTile::ShowRewards() {
  const TilePaths paths = Paths();
  const int shown = std::min<int>(Layout().rewards, static_cast<int>(paths.slots.size()));
  for (const auto& [icon, count] : DataDic) {
    if (num >= shown) break;
    const auto& [imagePath, textPath] = paths.slots.at(num);
    const auto image = Find<Image>(imagePath);
    LoadSprite(image, icon, false);
    SetContent(Find<Text>(textPath), "X" + std::to_string(count));
    if (image) image->SetNativeSize();
    ScaleLargerSide(image, Layout().side);
    ++num;
  }
}

// A step taken slides the row on and draws it anew, the next step's button where the last one's
// was: a click that finds it only just come there was aimed at the step that went.
void StepGiftTile::LateUpdate() { _buySeen.Watch(BuyBtn ? BuyBtn->GetNode() : Handle<Node>()); }

void StepGiftTile::BuyClick() {
  if (_board && _buySeen.WasAimedAt()) _board->BuyStep(Ispay, LbID, purchase_id);
}

void StepGiftTile::OnBoxClick() {
  if (Layout().toggles) {
    if (HadTouchScreenToTarget) return;
    if (_rewardView && _rewardView->ActiveSelf()) return CloseBubble();
  }
  OpenBubble();
}

void StepGiftTile::OpenBubble() {
  if (!_rewardView || !_activityBlindboxData) return;
  // The bubble stands over the neighbouring tiles.
  GetNode()->SetAsLastSibling();
  _rewardView->SetActive(true);
  _openedInFrame = Clock::FrameCount();
  SetTips(RewardViewTitleText, kBubbleTitle);
  std::vector<DisplayAssetsEntry> shown = CovertToMultAssets2(_activityBlindboxData->ShowReward);
  std::ranges::reverse(shown);
  for (const auto& entry : _rewardItemList) {
    if (entry) entry->GetNode()->SetActive(false);
  }
  // The entries stand in the scroll's content, or in the node itself when it does not scroll.
  const auto scroll =
      _rewardViewScroll ? _rewardViewScroll->Get<ScrollView>() : Handle<ScrollView>();
  const Handle<Node> entries = scroll ? scroll->content : _rewardViewScroll;
  for (int i = 0; i < std::ssize(shown); ++i) {
    if (i >= std::ssize(_rewardItemList)) {
      if (!entries) break;
      _rewardItemList.push_back(AddItem<BlindBoxItem>(kEntryPath, entries));
    }
    const Handle<BlindBoxItem> entry = _rewardItemList.at(i);
    entry->GetNode()->SetActive(true);
    const DisplayAssetsEntry& reward = shown.at(i);
    entry->SetData(static_cast<int>(reward.type), reward.id,
                   engine::TryParseInt(reward.count).value_or(0));
    entry->GetNode()->SetLocalPosition({kEntryX - kEntryStep * static_cast<float>(i), kEntryY, 0});
  }
  const float n = static_cast<float>(shown.size());
  if (_rewardViewBG)
    _rewardViewBG->SetSize({kBubbleEntryWidth * n + kBubblePadding, kBubbleHeight});
  if (RewardViewTitleText)
    RewardViewTitleText->GetNode()->SetLocalPosition({kTitleX - kTitleStep * n, kTitleY, 0});
  if (_board) SelfSetActive(_board->ArrowOf(_index), false);
}

void StepGiftTile::CloseBubble() {
  SelfSetActive(_rewardView, false);
  if (_board) SelfSetActive(_board->ArrowOf(_index), true);
}

void StepGiftTile::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::TouchScreen)) OnTouchScreen();
}

// The touch that closes the bubble does not open it again through the same tap.
void StepGiftTile::OnTouchScreen() {
  // The press that opened the bubble is announced as a touch too: in the frame of its click, or
  // for a press and a release in one frame, in the next.
  if (!_rewardView || Clock::FrameCount() - _openedInFrame <= 1) return;
  const bool open = _rewardView->ActiveSelf();
  if (Layout().toggles) HadTouchScreenToTarget = open;
  if (open) CloseBubble();
}

TilePaths ThreegridactivityItem::Paths() const {
  return {.noBuy = "NoBuy",
          .buyBtn = "BuyBtn",
          .buyText = "BuyBtn/BuyText",
          .grayText = "NoBuy/Text",
          .box = "Bg/Box",
          .introduction = "Bg/Box/IntroductionBtn",
          .slots = {{"Bg/icon1/iconIma", "Bg/icon1/Text"},
                    {"Bg/icon2/iconIma2", "Bg/icon2/Text2"},
                    {"Bg/icon3/iconIma3", "Bg/icon3/Text3"}}};
}

TilePaths SixgridactivityItem::Paths() const {
  return {.noBuy = "BJ/NoBuy",
          .buyBtn = "BJ/BuyBtn",
          .buyText = "BJ/BuyBtn/BuyText",
          .grayText = "BJ/NoBuy/BuyText",
          .box = "BJ/Box",
          .introduction = "BJ/Box/IntroductionBtn",
          .slots = {{"BJ/icon1/iconima", "BJ/icon1/Text"},
                    {"BJ/icon2/iconima", "BJ/icon2/Text"},
                    {"BJ/icon3/iconima", "BJ/icon3/Text"}}};
}

TilePaths SixgridactivityItem1::Paths() const {
  TilePaths paths = SixgridactivityItem::Paths();
  paths.slots = {{"BJ/icon1", "BJ/icon1/Text"}};
  return paths;
}

}  // namespace thornvale
