/*
 * Draws the two kinds of cell in the scraps view, the gift cards and the milestones, and turns
 * their taps into requests or jumps. Each cell is handed the island's record plus its own row, and
 * works out its look by comparing that row with the record. The view calls the refresh methods
 * again after the record changes, since the cells do not watch it themselves. A null row is a
 * valid state in both: it hides a card and marks the start cell of the milestones.
 */
#include "activities/scraps/views/scraps_view_items.h"

#include "core/config_service.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "player/item_data_module.h"
#include "tables/GongGeGiftBag.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tables/PhotoCard.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr int kJouneryPhotos = 10;
// The InstanceType an island must have for unexchangeBtnHandler to send the player on from it.
constexpr int kDuplicateInstance = 3;
constexpr float kOneRewardSide = 200;
constexpr float kRewardSide = 128;
constexpr float kButtonIconSide = 66;
constexpr float kMilestoneSide = 100;
constexpr float kTapGuardSeconds = 1;
// The prefab has one layout for each number of rewards, exchangeParent1 to exchangeParent3.
constexpr int kLayouts = 3;

// Sizes the image to its sprite, scaled so that its longer side is `side`.
void FitLongerSide(const Handle<Image>& image, float side) {
  // A 300 by 150 sprite with a side of 200 becomes 200 by 100. Without an image or sprite nothing
  // is changed, and a size of zero is left alone to avoid dividing by it.
  if (!image || !image->sprite) return;
  image->SetNativeSize();
  const Vec2 size = image->GetNode()->SizeDelta();
  const float longer = std::max(size.x, size.y);
  if (longer > 0) image->GetNode()->SetSizeDelta(size * (side / longer));
}

}  // namespace

// Cards are reused for one gift after another, so everything that depends on the gift is set again
// here. A null gift hides the card and stops; with a gift, paperData must not be null.
void ScrapsView_GiftItem::SetData(const Ref<ScrapsPaperData>& paperData,
                                  const Ref<ScrapsPaper_ScoreData>& gift) {
  _paperData = paperData;
  giftvo = gift;
  ishandler = false;
  SelfSetActive(GetNode(), gift != nullptr);
  if (!gift) return;
  SetOnClick(Find<Button>("exchangeButton"), {this, &ScrapsView_GiftItem::iconBtnHandler});
  SetOnClick(Find<Button>("unexchangeButton"), {this, &ScrapsView_GiftItem::unexchangeBtnHandler});
  DrawRewards();
  // Both buttons get the price and icon, because RefreshData may swap one for the other later
  // without coming back here.
  for (const char* button : {"exchangeButton", "unexchangeButton"}) {
    SetContent(Find<Text>(std::string(button) + "/numText"), std::to_string(gift->Score));
    SetBtnIcon(Find(button), kButtonIconSide);
  }
  RefreshData();
}

// Hides every layout before showing one, so that a card going from three rewards to one does not
// keep the old slots. Nothing is shown if the gift has no rewards or more than three, or if the
// layout's child count differs from the number of rewards.
void ScrapsView_GiftItem::DrawRewards() {
  for (int i = 1; i <= kLayouts; ++i)
    SelfSetActive(Find("exchangeParent" + std::to_string(i)), false);
  const auto rewards = ScrapsConst::CovertToMultAssets(*giftvo, _paperData->instanceId);
  const int count = static_cast<int>(rewards.size());
  if (count < 1 || count > kLayouts) return;
  const Handle<Node> layout = Find("exchangeParent" + std::to_string(count));
  if (!layout || layout->ChildCount() != count) return;
  SelfSetActive(layout, true);
  for (int i = 0; i < count; ++i) {
    const Handle<Node> slot = layout->Child(i);
    const Handle<Image> icon = slot->Find<Image>("icon");
    const std::string path = GetIconPath(rewards[i], count);
    // An empty path means the table row was missing; the slot then keeps the sprite it had.
    if (!path.empty()) LoadSprite(icon, path, false);
    FitLongerSide(icon, count == 1 ? kOneRewardSide : kRewardSide);
    SelfSetActive(slot->Find("icon/markTip"), static_cast<int>(rewards[i].type) == kJouneryPhotos);
    SetContent(slot->Find<Text>("numText"), "x" + std::to_string(rewards[i].count));
  }
}

// Picks the table by asset type: card packs, currency icons, and the item table for the rest. A
// currency has two pictures, ItemNum1 for a gift with a single reward and ItemNum2 for one with
// several. A missing row is logged and gives an empty path, which DrawRewards accepts.
std::string ScrapsView_GiftItem::GetIconPath(const AssetsEntry& entry, int assetsCount) {
  const int type = static_cast<int>(entry.type);
  if (type == kJouneryPhotos) {
    if (const auto pack = PhotoCard_CardPack::Get(entry.id)) return pack->Icon;
    Log::Error("{0}.GetIconPath() cardPack is null, id={1}, type={2}", "ScrapsView_GiftItem",
               entry.id, type);
    return {};
  }
  if (entry.type == AssetsType::Currency) {
    if (const auto icon = GongGeGiftBag_Icon::Get(entry.id))
      return assetsCount < 2 ? icon->ItemNum1 : icon->ItemNum2;
    Log::Error("{0}.GetIconPath() icon is null, id={1}, type={2}", "ScrapsView_GiftItem", entry.id,
               type);
    return {};
  }
  if (const auto item = Item_items::Get(entry.id)) return item->icon;
  Log::Error("{0}.GetIconPath() item is null, id={1}, type={2}", "ScrapsView_GiftItem", entry.id,
             type);
  return {};
}

void ScrapsView_GiftItem::SetBtnIcon(const Handle<Node>& button, float width) const {
  // The icon sits under numText, so it disappears with the price when ShowPrice marks the gift as
  // free.
  const Handle<Image> icon = button ? button->Find<Image>("numText/scoreIcon") : nullptr;
  if (!icon) return;
  LoadSprite(icon, _paperData->scrapsItemId);
  FitLongerSide(icon, width);
}

// Read afresh on each call, so the amount is current whenever a card is redrawn or tapped.
int ScrapsView_GiftItem::Held() const {
  return Injected<IItemDataModule>()->getItemNumById(_paperData->scrapsItemId);
}

void ScrapsView_GiftItem::ShowPrice(const Handle<Node>& button) const {
  // A Score of 0 swaps the number for the free label.
  SelfSetActive(button->Find("numText"), giftvo->Score > 0);
  SelfSetActive(button->Find("freeText"), giftvo->Score == 0);
}

// Chooses one of three looks. For a current gift costing 50, holding 60 shows the exchange button
// and holding 40 shows the other one in normal colours. A gift that is not current has the lock
// and the greyed button, whatever is held.
void ScrapsView_GiftItem::RefreshData() {
  ishandler = false;
  if (!giftvo || !_paperData) return;
  const Handle<Node> exchange = Find("exchangeButton");
  const Handle<Node> unexchange = Find("unexchangeButton");
  // Matched by ID, not by reference; with no current gift every card counts as locked.
  isCurScore = _paperData->curGiftData && _paperData->curGiftData->ID == giftvo->ID;
  SelfSetActive(Find("suoIcon"), !isCurScore);
  if (isCurScore) {
    const bool affordable = Held() >= giftvo->Score;
    SelfSetActive(exchange, affordable);
    SelfSetActive(unexchange, !affordable);
    // The same button may have been greyed while this card was still locked, so the grey has to be
    // taken off.
    SetGray(unexchange->Get<Button>(), false, true);
    ShowPrice(affordable ? exchange : unexchange);
    return;
  }
  SelfSetActive(exchange, false);
  SelfSetActive(unexchange, true);
  SetGray(unexchange->Get<Button>(), true, true);
  ShowPrice(unexchange);
}

void ScrapsView_GiftItem::iconBtnHandler() {
  if (ishandler) return;
  // Blocks further taps while a request may be on its way. The delayed call below lifts it after a
  // second, and RefreshData lifts it sooner if the card is redrawn.
  ishandler = true;
  if (!_paperData || !_paperData->curGiftData) {
    Log::Error("{0}.iconBtnHandler() _paperData?.curGiftData is null", "ScrapsView_GiftItem");
    return;
  }
  if (!giftvo) {
    Log::Error("{0}.iconBtnHandler() giftvo is null", "ScrapsView_GiftItem");
    return;
  }
  if (!Injected<IConfigService>()->IsPublish()) {
    Log::Error("{0}.iconBtnHandler() {1}, {2}, {3}, ID={4}", "ScrapsView_GiftItem",
               _paperData->scrapsItemId, Held(), _paperData->curGiftData->Score, giftvo->ID);
  }
  // The amount is checked again on the tap, since the scraps may have been spent after the card
  // was drawn.
  if (Held() < _paperData->curGiftData->Score) {
    Tip::TL("CurrencyToScoreView_ScoreNotEnough");
  } else {
    Injected<IScrapsDataImpl>()->RequestGift(giftvo->ID);
  }
  DelayedCall(kTapGuardSeconds, {this, [this] { ishandler = false; }});
}

// The current gift, too dear: the player is sent where the scraps are earned.
void ScrapsView_GiftItem::unexchangeBtnHandler() {
  if (!isCurScore) return Tip::TL("ScrapsView_NotCur");
  const auto instances = Injected<IInstanceDataModule>();
  // Both ids are copied out before the view is closed, so that nothing below has to read the card
  // afterwards.
  const int paperIsland = _paperData->instanceId;
  const int scrapsItem = _paperData->scrapsItemId;
  BaseUIView::CloseView("ScrapsView");
  if (instances->ExistMajorCity()) {
    if (const auto row = Instance_Data::Get(paperIsland))
      OpenView("InstanceEntryView", row->MainInstance);
    return;
  }
  const auto row = Instance_Data::Get(instances->InstanceId());
  // From an island of any other type, or one without a row, the tap only closes the view.
  if (!row || row->InstanceType != kDuplicateInstance) return;
  if (row->MainInstance == paperIsland) {
    Skip::Helper()->SkipWithItemId(scrapsItem, true, true, false);
  } else {
    OpenView("InstanceEntryView", row->MainInstance);
  }
}

// Sets up the cell at the bar's left end: the scraps icon, no tap and no effects. The null reward
// makes RefreshState return early on it.
void ScrapsView_RewardItem::SetDataDefault(const Ref<ScrapsPaperData>& paperData) {
  _paperData = paperData;
  rewardvo = nullptr;
  const auto button = Find<Button>("iconBtn");
  button->interactable = false;
  LoadSprite(Find<Image>("iconBtn"), paperData->scrapsItemId);
  Find("iconBtn")->SetSizeDelta({kMilestoneSide, kMilestoneSide});
  SelfSetActive(Find("uitx_tongyong_shengjijiemian3"), false);
  SelfSetActive(Find("completeIcon"), false);
}

// The reward must not be null, as its contents are read for the tip box.
void ScrapsView_RewardItem::SetData(const Ref<ScrapsPaperData>& paperData,
                                    const Ref<ScrapsPaper_ScoreReward>& reward) {
  _paperData = paperData;
  rewardvo = reward;
  Find<Button>("iconBtn")->interactable = true;
  RefreshState();
  TipControlExtension::TipBox(Find("iconBtn"), TipDirection::Up, "ui_levelup_Reward",
                              ScrapsConst::CovertToMultAssets(*reward));
  Find("iconBtn")->SetSizeDelta({kMilestoneSide, kMilestoneSide});
}

// Being on the received list is tested first and outranks the count. Otherwise a milestone at 6 is
// UnFinished with 5 exchanges and UnReceive from 6 on, which also turns the effect on.
void ScrapsView_RewardItem::RefreshState() {
  if (!rewardvo) return;
  const auto& received = _paperData->getrewardIdList();
  const Handle<Image> icon = Find<Image>("iconBtn");
  if (std::ranges::find(received, rewardvo->ID) != received.end()) {
    rewardstate = ScrapsRewardState::GetState;
    SelfSetActive(Find("uitx_tongyong_shengjijiemian3"), false);
    LoadSprite(icon, rewardvo->AfterIcon);
    SelfSetActive(Find("completeIcon"), true);
    // An empty handler takes the request off a milestone that was already received.
    SetOnClick(Find<Button>("iconBtn"), {});
    return;
  }
  rewardstate = _paperData->getMaxGiftIndex < rewardvo->UnlockCount ? ScrapsRewardState::UnFinished
                                                                    : ScrapsRewardState::UnReceive;
  SelfSetActive(Find("completeIcon"), false);
  LoadSprite(icon, rewardvo->Icon);
  SelfSetActive(Find("uitx_tongyong_shengjijiemian3"), rewardstate == ScrapsRewardState::UnReceive);
  // Set for unfinished milestones as well; the handler checks the state itself and ignores them.
  SetOnClick(Find<Button>("iconBtn"), {this, &ScrapsView_RewardItem::iconBtnHandler});
}

// A milestone asked for waits for its answer, which draws it again.
void ScrapsView_RewardItem::iconBtnHandler() {
  if (rewardstate != ScrapsRewardState::UnReceive) return;
  // Makes a second tap fail the check above. The next RefreshState works the state out anew, so a
  // milestone still not on the received list can be asked for again.
  rewardstate = ScrapsRewardState::UnFinished;
  Injected<IScrapsDataImpl>()->RequestReward(rewardvo->ID);
}

}  // namespace thornvale
