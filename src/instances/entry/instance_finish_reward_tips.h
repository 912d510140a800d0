#pragma once

#include <variant>
#include <vector>

#include "heroes/photos/card_pack_tip.h"
#include "tables/fwd.h"
#include "ui/common/tips/reward_tips.h"

namespace thornvale {

class InstanceFinishRewardTips;

// The rewards of finishing an island, or of one blind box in it, beside what was tapped.
class InstanceFinishRewardTipsParams : public RewardTipsParams {
 public:
  // An island; a blind box's contents as text; entries; or a card pack.
  using Rewards = std::variant<Ref<Instance_Data>, std::string, std::vector<AssetsEntry>,
                               JouneryPhotosShopView_TipData>;

  InstanceFinishRewardTipsParams(TipDirection direction, Vec3 position, Vec3 offset,
                                 Rewards rewards, float duration);
  InstanceFinishRewardTipsParams(TipDirection direction, Handle<engine::Node> node, Vec3 offset,
                                 Rewards rewards, float duration);

  Rewards rewards;
  AssetsType rewardType = AssetsType::Currency;  // BlindBox marks a blind box's contents.
};

namespace InstanceFinishRewardTipsExtension {
// Opens the tips beside the node, or rebuilds the open ones there.
void Open(Handle<engine::Node> node, TipDirection direction, Vec3 offset,
          InstanceFinishRewardTipsParams::Rewards rewards, float duration);
}  // namespace InstanceFinishRewardTipsExtension

// One layout of the tips: the reward list, a blind box's bubble, or a card pack's.
class IRewardTipsComponent {
 public:
  virtual ~IRewardTipsComponent() = default;
  virtual void Open(InstanceFinishRewardTips& rewardTips, Ref<RewardTipsParams> params) = 0;
  virtual void Close() = 0;
  virtual void UpdateArrow() = 0;
};

// The bubble of a card pack: its stars, description, icon and count.
class InstanceFinishCardTipsComponent : public Component, public IRewardTipsComponent {
 public:
  void Open(InstanceFinishRewardTips& rewardTips, Ref<RewardTipsParams> params) override;
  void Close() override { GetNode()->SetActive(false); }
  void UpdateArrow() override;

 private:
  void FindParts(InstanceFinishRewardTips& rewardTips);

  Handle<Node> _tipsRoot, _cardRoot, _starRoot, _cardImg, _numTxt, _descTxt, _arrowRoot, _upArrow,
      _downArrow;
  Ref<InstanceFinishRewardTipsParams> _params;
};

// The bubble of a blind box's contents.
class InstanceFinishItemTipsComponent : public Component, public IRewardTipsComponent {
 public:
  void Open(InstanceFinishRewardTips& rewardTips, Ref<RewardTipsParams> params) override;
  void Close() override { GetNode()->SetActive(false); }
  void UpdateArrow() override;

 private:
  void FindParts(InstanceFinishRewardTips& rewardTips);
  void ShowBlindBox(const std::string& contents);
  void ShowItems(const std::vector<AssetsEntry>& items);

  Handle<Node> _tipsRoot, _itemRoot, _arrowRoot, _upArrow, _downArrow;
  Ref<InstanceFinishRewardTipsParams> _params;
};

// The list of what an island pays: blind boxes of running duplicates, the finish reward with the
// entrance buff, and the extra rewards of the lucky oar and the lottery.
class InstanceFinishRewardTipsComponent : public Component, public IRewardTipsComponent {
 public:
  void Open(InstanceFinishRewardTips& rewardTips, Ref<RewardTipsParams> params) override;
  void Close() override;
  void UpdateArrow() override {}

 private:
  void FindParts(InstanceFinishRewardTips& rewardTips);
  std::vector<AssetsEntry> RewardsOf(const Instance_Data& island) const;
  void ShowList(const std::vector<AssetsEntry>& entries);
  void OnCellTap(const AssetsEntry& entry, Handle<Node> cell);
  void PlaceArrow();
  void RestartTimer();
  void CloseByItself();
  void CloseOnto();

  Handle<Node> _closeBtn, _tipsRoot, _itemRoot, _arrowRoot, _upArrow, _downArrow;
  Handle<InstanceFinishCardTipsComponent> _cardTip;
  Handle<InstanceFinishItemTipsComponent> _itemTip;
  Ref<InstanceFinishRewardTips> goDic;
  Ref<InstanceFinishRewardTipsParams> _params;
  int _timerId = 0;
};

// The popup of an island's finish rewards.
class InstanceFinishRewardTips : public BasePopup {
 public:
  bool OnBgClick() override { return false; }
  // The popup's child of that key.
  Handle<engine::Node> Item(std::string_view key) const { return GetDict(key); }
  void OnCloseBtn(IRewardTipsComponent& component);
  // Rebuilds the open tips for other params, in place.
  void Rebuild(const Ref<RewardTipsParams>& params) { onOpen(params); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  Handle<InstanceFinishRewardTipsComponent> _component;
};

}  // namespace thornvale
