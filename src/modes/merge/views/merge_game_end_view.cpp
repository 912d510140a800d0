/*
 * Plays the end of a merge round and pays out what is left on the board. Opening the view starts
 * one coroutine that shows the banner, lists the totals per currency, turns the pieces into reward
 * icons one by one and finally opens the reward view. Each step waits for the one before, and the
 * timings come from the MergeGameAnimArgs component fetched in InitUI. The board module supplies
 * both the pieces and the totals. Closing the view hides the icons, destroys the tally entries and
 * empties both collections.
 */
#include "modes/merge/views/merge_game_end_view.h"

#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_item_model.h"
#include "modes/merge/views/merge_game_item.h"
#include "modes/merge/views/merge_game_main_view.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Merge.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr float kHomeDelay = 1;

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

}  // namespace

void MergeGameRewardIcon::SetData(const Ref<MergeGameItemModel>& reward, float offsetY,
                                  float iconMoveValue, float iconMoveTime) {
  // Only the first entry of the model's reward string is shown on the icon.
  const AssetsEntry first = CovertToAssets(reward->GetRewardStr());
  RewardId = first.id;
  RewardCount = first.count;
  GetNode()->SetLocalPosition(Vec3(WorldUtil::CellPos2ScreenPos(reward->GetV3Int()), 0) +
                              Vec3(0, offsetY, 0));
  const auto icon = Find<Image>("Icon");
  if (!icon) return;
  if (const auto row = Currency_currency::Get(RewardId)) LoadSprite(icon, row->ImageUrl, false);
  const Handle<Node> node = icon->GetNode();
  // The resting height is noted before the tween starts, since the second half returns to it.
  // iconMoveValue is a height and not a distance: with rest at 10 and a value of 60 the icon goes
  // from 10 to 60 and back to 10, in twice iconMoveTime.
  _iconY = node->LocalPosition().y;
  TweenSequence(node)
      ->Append(TweenLocalMoveY(node, iconMoveValue, iconMoveTime)->SetEase(Ease::OutQuad))
      ->Append(TweenLocalMoveY(node, _iconY, iconMoveTime)->SetEase(Ease::InQuad));
  // The icon is made transparent at once, so it does not flash at full strength before the fade
  // begins. The fade takes iconMoveTime, so it is complete when the icon reaches the top.
  icon->color = kWhite.WithAlpha(0);
  // The icon is captured as a handle and tested on each step, because it may be destroyed while
  // the tween still runs.
  TweenValue(0.f, 1.f, iconMoveTime, {this, [icon](float alpha) {
                                        if (icon) icon->color = kWhite.WithAlpha(alpha);
                                      }});
}

void MergeGameEndView::InitUI() {
  CurveGo = transform->GetOrAdd<MergeGameAnimArgs>();
  // The click handler captures nothing from the view, so it needs no owner.
  OnClick("GetBtn", {kNoOwner, [] {
                       PlayNormalUIBtnSound();
                       GoBackToIsland();
                     }});
}

void MergeGameEndView::onOpen(const Payload&) {
  Find("Mask")->SetActive(false);
  Find("GetBtn")->SetActive(false);
  Find("Bg")->SetActive(false);
  StartRoutine(EndSequence());
}

void MergeGameEndView::onClose() {
  BaseDialog::onClose();
  // The reward icons are only switched off, while the tally entries below are destroyed. Both
  // collections are emptied, so the next opening starts from nothing.
  for (const auto& icon : _mergeGameRewardLst) {
    if (icon) icon->GetNode()->SetActive(false);
  }
  _mergeGameRewardLst.clear();
  for (const auto& [currency, entry] : _showItemDic) {
    if (entry) entry->Destroy();
  }
  _showItemDic.clear();
}

Task<> MergeGameEndView::EndSequence() {
  PlayUISound("1057");
  const Handle<Node> banner = Find("End");
  const auto image = banner->Get<Image>();
  banner->SetActive(true);
  // The scale starts at 0 so that the banner can grow. The colour is put back too, because the
  // fade of an earlier run leaves it transparent.
  banner->SetLocalScale(Vec3(0));
  if (image) image->color = kWhite;
  Find("sanhe-gameend")->SetActive(true);
  co_await TweenScale(banner, 1, CurveGo->ShowEnd)->Finished();
  co_await TweenValue(1.f, 0.f, CurveGo->DisEnd,
                      {this,
                       [image](float alpha) {
                         if (image) image->color = kWhite.WithAlpha(alpha);
                       }})
      ->Finished();
  Find("sanhe-gameend")->SetActive(false);
  // The banner's words fade with its picture.
  banner->SetActive(false);
  // The tally goes up before the payout starts taking items off the board, and the rewards open
  // only after the last piece and the extra wait.
  ShowTally();
  co_await PayOutItems();
  co_await DelayReal(CurveGo->WaitFly);
  OpenRewards();
}

void MergeGameEndView::ShowTally() {
  for (const auto& icon : _mergeGameRewardLst) {
    if (icon) icon->GetNode()->SetActive(false);
  }
  // Every entry is hidden first, so a currency that is no longer in the totals does not stay on
  // screen.
  for (const auto& [currency, entry] : _showItemDic) {
    if (entry) entry->SetActive(false);
  }
  // A new entry shows its amount too: the entries go with each closing, so every end would
  // otherwise show its worth without a number.
  for (const auto& [currency, amount] : Board()->AllRewardDic()) {
    // The lookup adds an empty handle for a new currency, and the reference lets the entry made
    // below be stored in the map directly.
    Handle<Node>& entry = _showItemDic[currency];
    if (!entry) {
      entry = Instantiate(Find("ShowItem"), Find("ShowRoot"));
      if (const auto row = Currency_currency::Get(currency)) {
        LoadSprite(entry->FindDeep<Image>("Icon"), row->ImageUrl, false);
      }
    }
    SetContent(entry->FindDeep<Text>("Txt"), std::to_string(amount));
    entry->SetActive(true);
  }
}

// Each piece grows, fades and leaves its reward rising over its cell.
Task<> MergeGameEndView::PayOutItems() {
  const auto board = Board();
  // The list of views is a copy that lives as long as the loop, so RemoveItem can change the board
  // between waits without upsetting the iteration.
  for (const Handle<MergeGameItem>& view : board->GetCurItemModel()) {
    if (!view) continue;
    const Handle<Node> node = view->GetNode();
    const Vec3 scale = node->LocalScale();
    const auto sprite = node->GetInChildren<SpriteRenderer>();
    if (sprite) sprite->color = kWhite;
    // Both factors apply to the scale that the piece had at the start. A piece at 0.5 with factors
    // of 0.8 and 1.2 jumps to 0.4 and grows to 0.6.
    node->SetLocalScale({scale.x * CurveGo->ItemSScaleX, scale.y * CurveGo->ItemSScaleY, 1});
    TweenScale(node, Vec3(scale.x * CurveGo->ItemBScaleX, scale.y * CurveGo->ItemBScaleY, 1),
               CurveGo->animTimes);
    if (sprite) {
      TweenValue(1.f, 0.f, CurveGo->animTimes, {this, [sprite](float alpha) {
                                                  if (sprite)
                                                    sprite->color = kWhite.WithAlpha(alpha);
                                                }});
    }
    PlayUISound("1054");
    co_await DelayReal(CurveGo->CreatRewardDely);
    // The view is tested again because it may have gone during the wait. The model is held by
    // reference count, so it outlives the removal below.
    const Ref<MergeGameItemModel> model = view ? view->Model() : nullptr;
    if (model) {
      const auto icon = AddItem<MergeGameRewardIcon>(_rewardIconPath, Find("Root"));
      // The icon takes its reward and its cell from the model, so it is filled before the item
      // leaves the board.
      icon->SetData(model, CurveGo->CreatRewardOffsetY, CurveGo->RewardIconFly,
                    CurveGo->RewardIconFlyTime);
      _mergeGameRewardLst.push_back(icon);
      board->RemoveItem(model);
    }
    co_await Delay(CurveGo->ChangeDely);
  }
}

void MergeGameEndView::OpenRewards() {
  for (const auto& icon : _mergeGameRewardLst) {
    if (icon) icon->GetNode()->SetActive(false);
  }
  std::vector<AssetsEntry> rewards;
  for (const auto& [currency, amount] : Board()->AllRewardDic()) {
    // Amounts of zero or less are left out: totals of 50 and 0 give a single reward.
    if (amount > 0) rewards.push_back({AssetsType::Currency, currency, amount});
  }
  // An empty board has nothing to show, and goes home all the same.
  if (rewards.empty()) {
    DelayedCall(kHomeDelay, {kNoOwner, [] { GoBackToIsland(); }});
    return;
  }
  OpenView(
      "RewardView",
      RewardModule(
          rewards,
          {kNoOwner, [] { DelayedCall(kHomeDelay, {kNoOwner, [] { GoBackToIsland(); }}); }}, true));
}

}  // namespace thornvale
