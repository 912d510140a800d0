/*
 * Shows ranking rewards one after another and claims them. Show is the hub: it receives the reward
 * from the opening payload, from the timer after a claim or from OnCompleted, offers it to the
 * subviews and otherwise fills the popup's own page. A null reward ends the chain and closes the
 * popup, and onClose then lets other popups follow. The instruction dialog at the end is separate
 * and only fills in its steps.
 */
#include "activities/ranking/views/show_rank_reward_view.h"

#include "activities/enter_game/reward_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/champion_data_module.h"
#include "activities/ranking/show_rank_reward_data_module.h"
#include "activities/ranking/show_rank_reward_item.h"
#include "engine/anim/tween.h"
#include "hud/strip/icon_view.h"
#include "protos/activity_records.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr float kNextSeconds = 1;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopFrom = 0.8f;
constexpr float kDropScale = 1.2f;
// Steps are numbered from 1, both in the node paths and in the lookups of icon and text.
constexpr int kInstructionSteps = 3;

std::string ActivityName(const Ref<protos::ActivityReward>& reward) {
  const auto row = Injected<ILimitTimeActivityImp>()->GetLocalActivitydata(reward);
  return row ? Game::Localize(row->name) : ";";
}

}  // namespace

void ShowRankRewardView::InitUI() {
  _itemRoot = Find("ItemRoot");
  _titleTxt = Find<Text>("TitleTxt");
  _rankTxt = Find<Text>("RankTxt");
  DescTxt = Find<Text>("DescTxt");
  _people = Find("People");
  _gameObject = Find("Root/GameObject");
  collectButton = Find<Button>("collectButton");
  SetOnClick(collectButton, {this, &ShowRankRewardView::Collect});
  Handle<Component> component;
  // The raw interface pointer and the handle of its component are stored at the same index of two
  // lists, so both have to be added together.
  if (auto* ranking = ContractOf<IRewardSubview>(Find("Ranking"), component)) {
    _subviews.push_back(ranking);
    _subviewComponents.push_back(component);
  }
  _subviewIndex = 0;
}

void ShowRankRewardView::onOpen(const Payload& arg) {
  Show(arg.GetOr<Ref<protos::ActivityReward>>());
}

// The first page that takes the reward shows it; without one the popup's own page does.
void ShowRankRewardView::Show(Ref<protos::ActivityReward> reward) {
  _data = std::move(reward);
  // Undoes the hiding done by Collect for the previous reward. It stands before the null check so
  // that the nodes are also restored when the popup is about to close.
  UIUtil::RestoreAllExceptTargets();
  if (!_data) {
    Log::Debug(" 七日排行榜  open _data == null  close");
    return CloseView();
  }
  Log::Debug(" 七日排行榜  open");
  SelfSetActive(_gameObject, false);
  // Every subview is closed first, so the one that showed the last reward does not stay up beside
  // the next.
  for (IRewardSubview* page : _subviews) page->Close();
  // The member itself is the loop counter: it ends on the subview that took the reward, or on the
  // size of the list when none did.
  for (_subviewIndex = 0; _subviewIndex < static_cast<int>(_subviews.size()); ++_subviewIndex) {
    if (_subviews[_subviewIndex]->Open(*this)) return;
  }
  SelfSetActive(_gameObject, true);
  // Allows a claim again, and only for the popup's own page; a reward taken by a subview has
  // returned above.
  _isClicked = false;
  Fill();
}

void ShowRankRewardView::Fill() {
  // The list is emptied together with the cells it points to, since Collect would otherwise look
  // for icons in the cells of the last reward.
  _showRankRewardItemLst.clear();
  ClearItem();
  if (_titleTxt) _titleTxt->SetText(Game::Localize("pailian_common_title", ActivityName(_data)));
  if (_rankTxt)
    _rankTxt->SetText(Game::Localize(
        _data->is_group != 0 ? "pailian_common_des_per1" : "pailian_common_des_team1",
        _data->ranking));
  if (DescTxt) DescTxt->SetText(Game::Localize("pailian_common_des"));
  for (const AssetsEntry& entry : CovertToMultAssets(_data->reward)) {
    const auto cell = AddItem<ShowRankRewardItem>(_itemPath, _itemRoot);
    cell->SetData(entry.type, entry.id, entry.count);
    // Cells are stored in the order of the parsed entries, and Collect pairs the two by index.
    _showRankRewardItemLst.push_back(cell);
  }
  PlayTweens();
}

// Pops each part from 0.8 of its size to full in a quarter of a second. Running tweens are killed
// first, so that an earlier one does not work against the new start. Parts that were not found are
// skipped.
void ShowRankRewardView::PlayTweens() {
  const auto nodeOf = [](const auto& widget) {
    return widget ? widget->GetNode() : Handle<Node>();
  };
  for (const Handle<Node>& node : {nodeOf(_titleTxt), _people, _itemRoot, nodeOf(_rankTxt),
                                   nodeOf(DescTxt), nodeOf(collectButton)}) {
    if (!node) continue;
    KillTweens(node);
    node->SetLocalScale(Vec3(kPopFrom));
    TweenScale(node, 1, kPopSeconds)->SetTarget(node);
  }
}

// One claim for each reward: its rewards fly from their cells, and the next reward follows.
void ShowRankRewardView::Collect() {
  if (_isClicked || !_data) return;
  // Set before the request, so a second tap during the one-second wait cannot claim the same
  // reward twice.
  _isClicked = true;
  _dataModule->RequestReward(_data);
  std::vector<Handle<Node>> icons;
  for (const auto& cell : _showRankRewardItemLst) icons.push_back(cell->Find("Icon"));
  // Everything but the icons disappears while they fly; the next Show brings it back.
  UIUtil::HideAllExceptTargets(gameobject, icons);
  const auto entries = CovertToMultAssets(_data->reward);
  // Bounded by both lists, and an entry whose cell has no icon gets no drop; the claim has already
  // been sent for the whole reward.
  for (size_t i = 0; i < entries.size() && i < icons.size(); ++i) {
    if (!icons[i]) continue;
    DropSetting drop(entries[i].type, entries[i].id, entries[i].count, true);
    const Vec3 at = icons[i]->Position();
    drop.From({at.x, at.y}, PosType::Screen);
    drop.straightLineFlyDirection = TipDirection::Up;
    drop.ScreenOriginScale = kDropScale;
    DropHelper::Drop(drop, {});
  }
  // The wait leaves the drops a second to fly before the page is refilled. When the queue hands
  // back null, Show closes the popup.
  RegTimerOneWithSecond(kNextSeconds, {this, [this] { Show(_dataModule->DequeueReward()); }});
}

// Moves on without the wait and without sending a claim, unlike Collect.
void ShowRankRewardView::OnCompleted() { Show(_dataModule->DequeueReward()); }

void ShowRankRewardView::onClose() {
  _showRankRewardItemLst.clear();
  BaseDialog::onClose();
  // Both follow-ups run after the base close, with the reward popup asked before the login one.
  Injected<IRewardPopupModule>()->PopupRewardView();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

void ActRankInstructionView::onOpen(const Payload& arg) {
  // Any other payload leaves the dialog as it was laid out.
  if (!arg.Is<ActivityRankType>()) return;
  const auto kind = arg.GetOr<ActivityRankType>();
  for (int step = 1; step <= kInstructionSteps; ++step) {
    const std::string path = fmt::format("SepContainer/Step{}/", step);
    LoadSprite(Find<Image>(path + "Icon"), ChampionDataModule::GetInstructionIcon(kind, step));
    if (const auto desc = Find<Text>(path + "Desc"))
      desc->SetText(Game::Localize(ChampionDataModule::GetInstructionDesc(kind, step)));
  }
}

}  // namespace thornvale
