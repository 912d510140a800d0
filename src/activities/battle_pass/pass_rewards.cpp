/*
 * Answers what is taken and what can still be claimed on a pass, and flies the claimed rewards on
 * the screen. PassClaims works on the lists and flags that TakeClaims copies from a server record,
 * while _asked holds the claims still waiting for an answer. The functions of PassRewards keep no
 * state.
 */
#include "activities/battle_pass/pass_rewards.h"

#include <algorithm>

#include "ui/base_ui_view.h"
#include "ui/common/drops/drop_helper.h"

namespace thornvale::PassRewards {
namespace {

constexpr float kPayViewCloseSeconds = 2;
constexpr int kDiamonds = 2;

}  // namespace

void Drop(const std::vector<AssetsEntry>& rewards, const Handle<Node>& origin) {
  DropSetting drop(rewards, true);
  Vec2 from{};
  if (origin) {
    const Vec3 position = origin->Position();
    from = {position.x, position.y};
  }
  drop.From(from, PosType::Screen);
  drop.straightLineFlyDirection = TipDirection::Up;
  DropHelper::Drop(drop, {});
}

bool HaveDiamonds(const std::vector<AssetsEntry>& rewards) {
  return std::ranges::any_of(rewards, [](const AssetsEntry& entry) {
    // The id counts only together with the Currency type. An empty list holds no diamonds.
    return entry.type == AssetsType::Currency && entry.id == kDiamonds;
  });
}

// The key is taken by value because the coroutine goes on after its caller has returned, when a
// reference might dangle.
Task<> ClosePayViewLater(std::string viewKey) {
  co_await DelayReal(kPayViewCloseSeconds);
  BaseUIView::CloseView(viewKey);
}

}  // namespace thornvale::PassRewards

namespace thornvale {

bool PassClaims::IsPaidTaken(int bpId) const {
  return std::ranges::find(getPayRewardIds, bpId) != getPayRewardIds.end();
}

bool PassClaims::IsFreeTaken(int bpId) const {
  return std::ranges::find(getRewardIds, bpId) != getRewardIds.end();
}

void PassClaims::SetDropItemPosGO(BattlePassRewardType rewardType, Handle<Node> go) {
  dropItemPosGO[rewardType] = std::move(go);
}

bool PassClaims::BeginClaim(BattlePassRewardType rewardType, int bpId) {
  // The kind and the level form the key together: asking for the paid reward of level 4 twice
  // gives true, then false, while the free reward of level 4 still gives true.
  return _asked.emplace(rewardType, bpId).second;
}

bool PassClaims::HasDiamondReward(const std::vector<AssetsEntry>& small,
                                  const std::vector<PassLevelRewards>& levels, int score,
                                  const std::vector<AssetsEntry>& final) const {
  using PassRewards::HaveDiamonds;
  if (!isGetFreeReward && HaveDiamonds(small)) return true;
  for (const PassLevelRewards& level : levels) {
    // Skips and does not stop, so this loop needs no order. With a score of 250 and levels at 100,
    // 200 and 300, the first two are examined.
    if (level.allExperience > score) continue;
    if (!IsFreeTaken(level.id) && HaveDiamonds(level.free)) return true;
    if (isPay && !IsPaidTaken(level.id) && HaveDiamonds(level.paid)) return true;
  }
  // Here the order matters: the last element must be the highest level. In the same example the
  // final reward waits for 300 points, and a pass without levels never reaches it.
  const bool lastReached = !levels.empty() && levels.back().allExperience <= score;
  return lastReached && isPay && !isGetFinalReward && HaveDiamonds(final);
}

void PassClaims::DropReward(BattlePassRewardType rewardType,
                            const std::vector<AssetsEntry>& rewards) const {
  // TakeClaims empties this map, so a flight that is to start at the tapped node must be dropped
  // before a new record is taken. A kind with no node gets an empty handle.
  const auto origin = dropItemPosGO.find(rewardType);
  PassRewards::Drop(rewards, origin == dropItemPosGO.end() ? Handle<Node>() : origin->second);
}

}  // namespace thornvale
