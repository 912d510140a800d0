// The reward views that a claimed day of the sign-in calendars opens.
#include "activities/sign_in/action_sequence.h"
#include "activities/sign_in/sign_factory.h"
#include "player/assets_extension.h"
#include "protos/assets.h"
#include "protos/sign_in.h"
#include "tables/ItemBox.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kRewardView[] = "RewardView";
constexpr char kElfView[] = "GetElfView";

// Closing the view flies what it shows.
RewardModule FlyingModule(std::vector<AssetsEntry> gains) {
  RewardModule module(gains, {kNoOwner, [gains] { DropHelper::Drop(DropSetting(gains), {}); }});
  module.isFlyReward = true;
  return module;
}

Payload BoxModule(int boxId) {
  const auto box = ItemBox_Data::Get(boxId);
  if (!box) return {};
  return RewardModule(CovertToMultAssets(box->content), {}, true);
}

std::vector<AssetsEntry> ToEntries(const std::vector<Ref<protos::Assets>>& assets) {
  std::vector<AssetsEntry> entries;
  for (const auto& asset : assets) {
    if (asset) entries.push_back(ProtoToAssets(*asset));
  }
  return entries;
}

}  // namespace

std::optional<PopopRewardUI::Params> PopopRewardUI::GetParams(
    const protos::TrySendRewardWithSign_S& data) {
  if (!data.blindBoxAssets.empty())
    return Params{kRewardView, GetRewardModule(data.blindBoxAssets)};
  if (data.assets.empty() || !data.assets.front()) return std::nullopt;
  const AssetsEntry first = ProtoToAssets(*data.assets.front());
  if (first.type == AssetsType::Hero)
    return Params{kElfView, std::pair<int, Callback<>>(first.id, {})};
  if (!SignFactory::IsBox(first)) return std::nullopt;
  Payload box = BoxModule(first.id);
  if (!box.HasValue()) return std::nullopt;
  return Params{kRewardView, std::move(box)};
}

Payload PopopRewardUI::GetRewardModule(const std::vector<Ref<protos::Assets>>& protoAssets) {
  return FlyingModule(ToEntries(protoAssets));
}

// A stage prize is read as a box whose contents fly. A stage that gives no box, such as the
// currencies of our stages, flies its own prizes rather than showing an empty view.
Payload PopopRewardUI::GetRewardModule(const protos::TrySendRewardWithSign_S& data) {
  if (data.stageAssets.empty() || !data.stageAssets.front()) return {};
  const auto box = ItemBox_Data::Get(data.stageAssets.front()->AssetsCid);
  if (!box) return FlyingModule(ToEntries(data.stageAssets));
  return FlyingModule(CovertToMultAssets(box->content));
}

}  // namespace thornvale
