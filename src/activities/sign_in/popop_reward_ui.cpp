// The reward views that a claimed day of the sign-in calendars opens.
#include "activities/sign_in/action_sequence.h"
#include "activities/sign_in/sign_factory.h"
#include "activities/sign_in/sign_utility.h"
#include "engine/base/text.h"
#include "player/assets_extension.h"
#include "protos/assets.h"
#include "protos/sign_in.h"
#include "tables/DaySign.h"
#include "tables/ItemBox.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/open_chest_box_view.h"
#include "ui/common/rewards/reward_module.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kRewardView[] = "RewardView";
constexpr char kElfView[] = "GetElfView";

// The lambda holds its own copy of the gains, so it stays valid after the caller's list is gone,
// however long the view remains open.
Callback<> DropOnClose(std::vector<AssetsEntry> gains) {
  return {kNoOwner, [gains] { DropHelper::Drop(DropSetting(gains), {}); }};
}

// Closing the view flies what it shows.
RewardModule FlyingModule(const std::vector<AssetsEntry>& gains) {
  return RewardModule(gains, DropOnClose(gains), true);
}

// The items of a reward text, each range drawn; those left empty are skipped.
std::vector<AssetsEntry> ReadRewards(std::string_view rewards) {
  std::vector<Ref<protos::Assets>> records;
  for (const std::string& item : Split(rewards, '|', EmptyParts::kSkip)) {
    SignUtility::CovertToProtoAssets(item, records);
  }
  return ProtoToAssets(records);
}

// What a box holds, each count drawn from its range.
std::optional<std::vector<AssetsEntry>> BoxContent(const AssetsEntry& asset) {
  // A reward of another type and a box id without a table row both come back as nullopt, so
  // callers handle one kind of failure.
  if (asset.type != AssetsType::ItemBox) return std::nullopt;
  const auto box = ItemBox_Data::Get(asset.id);
  if (!box) return std::nullopt;
  return ReadRewards(box->content);
}

std::vector<PopupRewardData> PopupEntries(const std::vector<AssetsEntry>& assets) {
  // The iterator pair selects the vector's range constructor, which builds one PopupRewardData
  // from each entry, in order.
  return {assets.begin(), assets.end()};
}

std::vector<AssetsEntry> ToEntries(const std::vector<Ref<protos::Assets>>& assets) {
  std::vector<AssetsEntry> entries;
  for (const auto& asset : assets) {
    // Null records are left out, so the result can be shorter than the input.
    if (asset) entries.push_back(ProtoToAssets(*asset));
  }
  return entries;
}

}  // namespace

// The cases are tried in order: blind box gains win over everything, then the first asset alone
// decides between the hero view, the box view and no view. With a hero first and a box second, the
// hero view is chosen and the box is not looked at.
std::optional<PopopRewardUI::Params> PopopRewardUI::GetParams(
    const protos::TrySendRewardWithSign_S& data) {
  if (!data.blindBoxAssets.empty())
    return Params{kRewardView, GetRewardModule(data.blindBoxAssets)};
  if (data.assets.empty() || !data.assets.front()) return std::nullopt;
  const AssetsEntry first = ProtoToAssets(*data.assets.front());
  // The view takes the hero's id together with a completion, which is empty here.
  if (first.type == AssetsType::Hero)
    return Params{kElfView, std::pair<int, Callback<>>(first.id, {})};
  if (!SignFactory::IsBox(first)) return std::nullopt;
  // The id is wrapped as an ItemBox entry because BoxContent turns down other types, while IsBox
  // may also accept an item that is a box.
  Payload box = GetRewardModule(AssetsEntry{AssetsType::ItemBox, first.id, 1});
  // IsBox can hold although the box table has no row for the id; an empty payload must not reach
  // the view.
  if (!box.HasValue()) return std::nullopt;
  return Params{kRewardView, std::move(box)};
}

Payload PopopRewardUI::GetRewardModule(const std::vector<Ref<protos::Assets>>& protoAssets) {
  return FlyingModule(ToEntries(protoAssets));
}

// A stage prize is read as a box whose contents fly. A stage that gives no box, such as the
// currencies of our stages, flies its own prizes rather than showing an empty view.
Payload PopopRewardUI::GetRewardModule(const protos::TrySendRewardWithSign_S& data) {
  // The empty payload makes a PopopRewardUI step unavailable, so a chain leaves it out.
  if (data.stageAssets.empty() || !data.stageAssets.front()) return {};
  // The first prize alone decides: if its id has a box row, that box's content is shown instead of
  // the stage list.
  const auto box = ItemBox_Data::Get(data.stageAssets.front()->AssetsCid);
  if (!box) return FlyingModule(ToEntries(data.stageAssets));
  return FlyingModule(CovertToMultAssets(box->content));
}

Payload PopopRewardUI::GetRewardModule(const std::vector<AssetsEntry>& assets) {
  return RewardModule(assets, {}, true);
}

Payload PopopRewardUI::GetRewardModule(int signDays) {
  for (const auto& stage : DaySign_Stage::All()) {
    // The calendar's group is not compared, so with two calendars that both have a stage at 7 days
    // the row that comes first in the table wins. A count between stages, such as 5 with stages at
    // 3 and 7, matches nothing.
    if (stage->Days == signDays) return FlyingModule(CovertToMultAssets(stage->Rewards));
  }
  return {};
}

Payload PopopRewardUI::GetRewardModule(const AssetsEntry& asset) {
  const auto content = BoxContent(asset);
  if (!content) return {};
  return RewardModule(*content, {}, true);
}

std::optional<PopupRewardViewData> PopopRewardUI::GetPopupRewardViewData(const AssetsEntry& asset) {
  const auto content = BoxContent(asset);
  if (!content) return std::nullopt;
  // The empty last field is where the overload for claimed records passes its drop, so closing
  // this view flies nothing.
  return PopupRewardViewData{PopupEntries(*content), false, {}};
}

PopupRewardViewData PopopRewardUI::GetPopupRewardViewData(
    const std::vector<Ref<protos::Assets>>& protoAssets) {
  const std::vector<AssetsEntry> gains = ToEntries(protoAssets);
  return PopupRewardViewData{PopupEntries(gains), false, DropOnClose(gains)};
}

std::optional<OpenChestBoxViewParam> PopopRewardUI::GetOpenChestBoxViewParam(
    const AssetsEntry& asset, Vec2 from) {
  // Tested before the lookup, because the table is searched by id alone and does not tell what
  // type the reward has.
  if (!SignFactory::IsBox(asset)) return std::nullopt;
  const auto box = ItemBox_Data::Get(asset.id);
  if (!box) return std::nullopt;
  return GetOpenChestBoxViewParam(box->content, from);
}

OpenChestBoxViewParam PopopRewardUI::GetOpenChestBoxViewParam(std::string_view rewards, Vec2 from) {
  // Read once and used for both the chest and the drop. A second reading would draw the ranges
  // again, and the counts that fly could differ from those shown.
  const std::vector<AssetsEntry> gains = ReadRewards(rewards);
  return OpenChestBoxViewParam{from, gains, {}, {}, DropOnClose(gains)};
}

}  // namespace thornvale
