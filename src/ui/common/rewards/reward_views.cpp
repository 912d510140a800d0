/*
 * Shows granted rewards in several views and sends them flying to the HUD. RewardView, RewardView1
 * and JouneryPhotoPackageRewardView share RewardRowsView: TakeRewards stores and filters the
 * payload, AddRow fills animationData.viewList, and Reveal animates what was added, so it comes
 * last. RareRewardView stands apart and shows a single item. Closing ends with _waiting.ShowNext,
 * which may open the same view again, so whatever a close handler needs from the old opening has
 * to be read or copied before that.
 */
#include "ui/common/rewards/reward_views.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/ranking/show_rank_reward_data_module.h"
#include "engine/anim/skeleton.h"
#include "engine/base/parse.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "player/item_data.h"
#include "player/item_type.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "ui/binders/reward_binders.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_cells.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kOpeningSound[] = "1112";
// From the take-off to the closing.
constexpr float kFlightSeconds = 1;
// Both box times count from the opening: contents appear at 2 seconds and fly at 5, and the view
// closes one flight later, at 6.
constexpr float kBoxOpensAfter = 2;
constexpr float kBoxEmptiesAfter = 5;

// Discounts count in minutes and ignore the given format: 30 becomes "30 Min" even where "X{0}"
// turns 5 of an item into "X5".
std::string CountText(const RewardTemplate& reward, std::string_view format = "{0}") {
  return Format(reward.rewardType == RewardDataType::DiscountBuff ? "{0} Min" : format,
                reward.rewardCount);
}

Ref<Item_items> ItemOf(const RewardTemplate& reward) {
  return reward.rewardType == RewardDataType::Item ? Item_items::Get(reward.rewardId) : nullptr;
}

// An item of the box type stays put, as does an item without a row; the other kinds can fly.
bool CanFly(const RewardTemplate& reward) {
  if (reward.rewardType != RewardDataType::Item) return true;
  const auto item = ItemOf(reward);
  return item && item->type != static_cast<int>(ItemType::ItemBox);
}

void FlyFrom(Handle<Node> icon, const RewardTemplate& reward) {
  DropSetting drop(static_cast<AssetsType>(reward.rewardType), reward.rewardId, reward.rewardCount,
                   true);
  // Without an icon the drop starts from the origin.
  DropHelper::DropSync(drop.From(icon ? Vec2(icon->Position()) : Vec2(0)));
}

}  // namespace

// Returns false when the view was opened without a payload; callers then skip the setup, and the
// back key and closing behave as in a plain toast.
bool RewardRowsView::TakeRewards(const Payload& arg) {
  _showsRewards = arg.HasValue();
  if (!_showsRewards) return false;
  _seenOff = false;
  _rewardData = arg.Get<RewardModule>();
  _rewardData.RewardLst = ShowableRewards(std::move(_rewardData.RewardLst));
  // The old entries point at rows of the previous opening and would otherwise be animated along
  // with the new ones.
  animationData = {};
  PlayUISound(kOpeningSound);
  return true;
}

void RewardRowsView::OnEscape() {
  if (_showsRewards) {
    Confirm();
  } else {
    BaseToast::OnEscape();
  }
}

// The HUD holds a gain back until its drop lands. Rewards that the game took away with their view
// unconfirmed, as a guide's start does, fly nowhere: the HUD shows them at once, or the level bar
// would wait for them until the next experience.
void RewardRowsView::onClose() {
  if (_showsRewards && !_seenOff) DispatchEvent(LocalMessageType::ForceSyncCurrenciesOnHudView);
  // Cleared before ShowNext, since a following opening sets it anew.
  _showsRewards = false;
  BaseToast::onClose();
  _waiting.ShowNext(*this);
}

// Exactly one area is used per opening: the scroll view's content if the module asks for
// scrolling, else the fixed row, with the scroll view switched off.
Handle<Node> RewardRowsView::ChooseRowArea() {
  const Handle<ScrollView> scroll = RegBinder<ViewBinderRewardView>(gameobject)->scrollReward();
  SetActive(scroll, _rewardData.SupportScroll);
  return _rewardData.SupportScroll ? scroll->content : Find("awardContent_1");
}

RewardItemViewData RewardRowsView::AddRow(Handle<Node> area, const RewardTemplate& reward,
                                          const std::string& countText) {
  // Entries are appended in the order of the calls; RewardView1 pairs them with its rewards by
  // index.
  return animationData.viewList.emplace_back(
      AddItem<RewardItem>(RewardItem::kPath, area)->SetItemDate(reward, countText));
}

void RewardRowsView::Reveal() {
  animationData.tileSpine = Find<Skeleton>("tileSpine");
  animationData.tileImage = Find("tileImage");
  animationData.buttonobj = Find("confirmBtn");
  UIUtil::PlayRewardAnimation(animationData);
}

void RewardView::InitUI() {
  OnClick("confirmBtn", {this, &RewardView::OnBtnClick});
  OnClick("jumpAniBtn", {this, [this] { UIUtil::StopAllAnimations(animationData); }});
}

void RewardView::onOpen(const Payload& arg) {
  _confirmed = false;
  if (!TakeRewards(arg)) return;
  UpdateFeatureItems();
  Reveal();
}

// Builds the rows and notes which of them fly. The flyers need a list of their own because one
// reward can become several rows and some rows stay: 2 boxes holding 5 and 10 give two rows of 10
// and 20, both flying, while a box that is not shown opened gets one row and no flight.
void RewardView::UpdateFeatureItems() {
  const Handle<Node> area = ChooseRowArea();
  _flyers.clear();
  const auto show = [&](const RewardTemplate& reward, bool flies) {
    const Handle<Node> icon = AddRow(area, reward, CountText(reward)).iconobj;
    if (flies) _flyers.push_back({reward, icon});
  };
  for (const RewardTemplate& reward : _rewardData.RewardLst) {
    if (IsShownOpened(reward)) {
      for (const RewardTemplate& content : BoxContents(reward)) show(content, true);
    } else {
      show(reward, CanFly(reward));
    }
  }
}

void RewardView::OnBtnClick() {
  // The view stays open during the flight, so a second tap must not launch the drops again.
  if (std::exchange(_confirmed, true)) return;
  SeeOff();
  PlayNormalUIBtnSound();
  // Without a flight there is nothing to wait for, and the view closes at once.
  if (!_rewardData.isFlyReward) return OnBtnClickFun();

  std::vector<Handle<Node>> icons;
  for (const Flyer& flyer : _flyers) icons.push_back(flyer.icon);
  // Everything but the flying icons disappears; onClose undoes this.
  UIUtil::HideAllExceptTargets(gameobject, icons);
  for (const Flyer& flyer : _flyers) FlyFrom(flyer.icon, flyer.reward);
  RegTimerOneWithSecond(kFlightSeconds, {this, &RewardView::OnBtnClickFun});
}

void RewardView::OnBtnClickFun() {
  // Closing may bring up the next reward in this very view.
  const Callback<> action = _rewardData.cb;
  Game::Guide()->Next();
  CloseView();
  action();
  DispatchEvent(LocalMessageType::PlayNextCardPack);
  Injected<HeroPhotosShopDataModule>()->PlayOpenCardPack(0, true);
  DispatchEvent(LocalMessageType::ShowActivity3and1GiftEndBoxNoJouneryPto);
  DispatchEvent(LocalMessageType::RewardHoed, 0);
}

void RewardView::onClose() {
  std::exchange(onComplete, {})();
  // The same two conditions under which OnBtnClick hid the nodes. The test comes before the base
  // call, because a next opening would overwrite both _rewardData and _confirmed.
  if (_rewardData.isFlyReward && _confirmed) UIUtil::RestoreAllExceptTargets();
  RewardRowsView::onClose();
  Injected<IShowRankRewardDataModule>()->PopupRewardView();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

void RewardView1::InitUI() { OnClick("jumpAniBtn", {this, &RewardView1::StraightLineFlyFun}); }

void RewardView1::onOpen(const Payload& arg) {
  if (!TakeRewards(arg)) return;
  // Stays false until the contents appear, so a tap in the first 2 seconds has no effect.
  isCanJump = false;
  Find("Box")->SetActive(true);
  UIUtil::PlayParticleSystem(Find("ui_baoxiang_baokai"));
  RegTimerOneWithSecond(kBoxOpensAfter, {this, &RewardView1::ShowContents});
  _flightTimer = RegTimerOneWithSecond(kBoxEmptiesAfter, {this, &RewardView1::StraightLineFlyFun});
}

// The closed box waits whole, its burst put away, for the next opening.
void RewardView1::onClose() {
  RewardRowsView::onClose();
  Find("Box")->SetActive(true);
  Find("ui_baoxiang_baokai")->SetActive(false);
}

// Adds exactly one row per reward, in list order and without opening boxes, which
// StraightLineFlyFun depends on.
void RewardView1::ShowContents() {
  isCanJump = true;
  Find("Box")->SetActive(false);
  for (const RewardTemplate& reward : _rewardData.RewardLst) {
    AddRow(Find("awardContent_1"), reward, std::to_string(reward.rewardCount));
  }
}

// Reached by a tap or by the timer, whichever is first. A tap at 3 seconds cancels the timer due
// at 5, and the view closes at 4.
void RewardView1::StraightLineFlyFun() {
  // Taking the flag down here lets the rewards fly once per opening.
  if (!std::exchange(isCanJump, false)) return;
  SeeOff();
  RemoveOneTimer(_flightTimer);
  for (size_t i = 0; i < animationData.viewList.size(); ++i) {
    // Indexes match because the list was filtered before the rows were added.
    FlyFrom(animationData.viewList[i].iconobj, _rewardData.RewardLst[i]);
  }
  RegTimerOneWithSecond(kFlightSeconds, {this, [this] {
                                           _rewardData.cb();
                                           CloseView();
                                         }});
}

void JouneryPhotoPackageRewardView::InitUI() {
  OnClick("confirmBtn", {this, &JouneryPhotoPackageRewardView::OnBtnClick});
}

void JouneryPhotoPackageRewardView::onOpen(const Payload& arg) {
  if (!TakeRewards(arg)) return;
  const Handle<Node> area = ChooseRowArea();
  const int count = std::ssize(_rewardData.RewardLst);
  // Up to 5 rewards use five columns. From 6 on, the columns are half the count rounded up, which
  // keeps the grid to two rows: 6 gives 3, 7 gives 4, 11 gives 6.
  area->Get<GridLayout>()->columns = count < 6 ? 5 : (count + 1) / 2;
  for (const RewardTemplate& reward : _rewardData.RewardLst) {
    const bool isPack = reward.rewardType == RewardDataType::JouneryPhotos;
    // A photo pack shows no number; other rewards read like "X5", or minutes for a discount.
    AddRow(area, reward, isPack ? "" : CountText(reward, "X{0}"));
  }
  Reveal();
}

void JouneryPhotoPackageRewardView::OnBtnClick() {
  // Copied because closing may bring in the next opening, whose module replaces _rewardData.
  const Callback<> action = _rewardData.cb;
  PlayNormalUIBtnSound();
  Game::Guide()->Next();
  CloseView();
  action();
  DispatchEvent(LocalMessageType::RewardHoed, 1);
}

void JouneryPhotoPackageRewardView::onClose() {
  std::exchange(onComplete, {})();
  RewardRowsView::onClose();
  Injected<IShowRankRewardDataModule>()->PopupRewardView();
  DispatchEvent(LocalMessageType::JouneryPhotoPackageRewardViewClose);
}

void RareRewardView::InitUI() { OnClick("confirmBtn", {this, &RareRewardView::OnBtnClick}); }

void RareRewardView::onOpen(const Payload& arg) {
  // No payload leaves the data empty; nothing is filled in, and the button then just closes the
  // view.
  _data = arg.HasValue() ? arg.Get<RareRewardData>() : RareRewardData{};
  if (!_data.itemdata) return;
  PlayUISound(kOpeningSound);
  Find<Skeleton>("tileSpine")->SetAnimation(0, "reward", false);
  const Ref<Item_items> item = _data.itemdata->localItemData;
  LoadSprite(Find<Image>("Icon"), item->icon);
  SetTips(Find<Text>("nameText"), item->name);
  SetTips(Find<Text>("descText"), item->describe);
}

void RareRewardView::onClose() {
  BaseToast::onClose();
  _waiting.ShowNext(*this);
}

void RareRewardView::OnBtnClick() {
  // Moved out so that a second tap finds no item and only closes, and so that the callback
  // survives a next opening that CloseView may bring up.
  const RareRewardData data = std::exchange(_data, {});
  if (!data.itemdata) return CloseView();
  PlayNormalUIBtnSound();
  DropSetting drop(AssetsType::Item, data.itemdata->id, data.itemdata->itemNum);
  drop.isflyRare = true;
  DropHelper::DropSync(drop);
  CloseView();
  data.callback();
}

}  // namespace thornvale
