#pragma once

#include <string>
#include <variant>
#include <vector>

#include "ui/layer_bases.h"
#include "ui/tip_direction.h"
#include "util/assets_entry.h"

namespace thornvale {

// Where and for how long a reward tooltip shows, and its entries.
class RewardTipsParams : public RefCounted {
 public:
  RewardTipsParams(TipDirection direction, Vec3 position, Vec3 offset,
                   std::vector<AssetsEntry> assets, float duration);
  RewardTipsParams(TipDirection direction, Handle<Node> node, Vec3 offset,
                   std::vector<AssetsEntry> assets, float duration);
  virtual ~RewardTipsParams() = default;

  float Duration = 0;  // Seconds until it closes; 0 or less: it stays.
  Handle<Node> Node;
  Vec3 Position{};  // In the space of the host's root canvas.
  Vec3 Offset{};
  TipDirection Direction = TipDirection::Up;
  std::vector<AssetsEntry> Assets;
};

// The second layout's: a short list of entries, or with a key, one description.
class RewardTips2Params : public RewardTipsParams {
 public:
  using RewardTipsParams::RewardTipsParams;
  RewardTips2Params(TipDirection direction, Vec3 position, Vec3 offset, std::string descKey,
                    float duration);

  std::string DescKey;
};

// The tooltip of a reward in a ranking's or a track's list of prizes.
class RewardTips {
 public:
  // A list of entries, a reward text, or for RewardTips2Params a description key.
  using Rewards = std::variant<std::vector<AssetsEntry>, std::string>;

  // Shows the bubble beside the node, or moves and refills the one that shows.
  template <class Params>
  static void Open(Handle<Node> node, TipDirection direction, Vec3 offset, const Rewards& rewards,
                   float duration);
  // Puts away the tooltip that shows, if any.
  static void Close();
  // A single card pack shows its own tip; anything else loses it.
  static void SetJouneryPhotos(Handle<Node> node, const std::string& rewardText);
  static void SetJouneryPhotos(Handle<Node> node, const std::vector<AssetsEntry>& rewards);
};

// The host of the reward tooltip, with its two layouts: a grid of entries, and above it a list or
// a description.
class RankingActivityRewardTips : public BasePopup {
 private:
  struct Layout {
    Handle<Node> root, tipsRoot, itemRoot, descRoot, arrowRoot, up, down, left, right;
    float duration = 0;
    int timerId = 0;
  };

  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnOpenAgain(const Payload& arg) override;
  void onClose() override;
  void OpenMain(const Ref<RewardTipsParams>& params);
  void OpenSecond(const Ref<RewardTips2Params>& params);
  void StartTimer(Layout& layout, bool isMain);
  static void StopTimer(Layout& layout);
  static void HideLayout(Layout& layout);
  void CloseLayout(Layout& layout, bool isMain);
  void FillItems(const Layout& layout, const std::vector<AssetsEntry>& entries, bool withClicks);
  void ShowDescription(const AssetsEntry& entry, Handle<Node> item);
  void UpdateArrow(const Layout& layout, TipDirection direction, Vec3 position);

  Layout _main;
  Layout _second;
};

}  // namespace thornvale
