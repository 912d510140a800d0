/*
 * Turns the reward texts of the sign-in tables into assets, icons, counts and protocol records.
 * AssetOf reads the split fields both for the single asset of a day and for the lists of records.
 * A day's blind box takes precedence over its reward text for the asset and the count, while an
 * icon named in the row comes before both. The functions that read a day need a real row.
 */
#include "activities/sign_in/sign_utility.h"

#include <algorithm>

#include "activities/sign_in/sign_data_module.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "player/assets_extension.h"
#include "protos/assets.h"
#include "protos/sign_in.h"
#include "tables/ActivityBlindbox.h"
#include "tables/DaySign.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"

namespace thornvale::SignUtility {
namespace {

constexpr int kCalendarDays = 7;

int ParseOrZero(std::string_view text) { return TryParseInt(Trim(text)).value_or(0); }

std::vector<std::string> PartsOfFirstReward(const Ref<DaySign_Data>& day) {
  const auto items = Split(day->Reward, '|');
  return items.empty() ? std::vector<std::string>{} : Split(items.front(), '_');
}

// Type, id and count, each 0 when it is missing or not a number; a count range is drawn.
AssetsEntry AssetOf(const std::vector<std::string>& parts) {
  // For example "2_15_3-6" gives type 2, id 15 and a count drawn by ClampValue from the range 3 to
  // 6, while "2_15" gives a count of 0.
  const auto part = [&](size_t at) { return at < parts.size() ? ParseOrZero(parts[at]) : 0; };
  return {static_cast<AssetsType>(part(0)), part(1), parts.size() > 2 ? ClampValue(parts[2]) : 0};
}

std::optional<int> BlindBoxId(const Ref<DaySign_Data>& day) {
  return TryParseInt(Trim(day->BlindBoxID));
}

}  // namespace

bool IsEmpty(std::string_view text) { return Trim(text).empty(); }

// "5" gives 5 and an empty text 0; "2-5" splits into 2 and 5 and is drawn anew on each call, so
// two reads of one text may differ.
int ClampValue(std::string_view text) {
  if (text.empty()) return 0;
  const auto bounds = Split(text, '-');
  const int least = ParseOrZero(bounds.at(0));
  if (bounds.size() < 2) return least;
  return Random::Range(least, ParseOrZero(bounds[1]));
}

bool HasBlindBox(const Ref<DaySign_Data>& day) { return IsValue(day->BlindBoxID); }

std::optional<std::string> GetIcon(const Ref<DaySign_Data>& day) {
  if (!day->Icon.empty()) return day->Icon;
  if (!HasBlindBox(day)) {
    const AssetsEntry first = GetAsset(day);
    return RankingIconUtility::LoadIconName(first);
  }
  // The box id is looked up as an item here; an id that is no number or has no row gives no icon.
  const auto box = BlindBoxId(day);
  const auto item = box ? Item_items::Get(*box) : nullptr;
  if (!item) return std::nullopt;
  return item->icon;
}

// Gives the count as written, so a range such as "2-5" stays a text and is not drawn.
std::optional<std::string> GetCount(const Ref<DaySign_Data>& day) {
  if (HasBlindBox(day)) return BlindBoxId(day) ? std::optional<std::string>("1") : std::nullopt;
  const auto parts = PartsOfFirstReward(day);
  if (parts.size() < 3 || !TryParseInt(parts[0]) || !TryParseInt(parts[1])) return std::nullopt;
  return parts[2];
}

AssetsEntry GetAsset(const Ref<DaySign_Data>& day) {
  if (!HasBlindBox(day)) return AssetOf(PartsOfFirstReward(day));
  if (const auto box = BlindBoxId(day)) return {AssetsType::ItemBox, *box, 1};
  // A blind box text that is no number yields a currency asset with id 0 and count 0.
  return {AssetsType::Currency, 0, 0};
}

// Appends to `into` and keeps what it already holds.
void CovertToProtoAssets(std::string_view rewards, std::vector<Ref<protos::Assets>>& into) {
  if (IsEmpty(rewards)) return;
  for (const std::string& item : Split(rewards, '|')) {
    into.push_back(AssetsToProto(AssetOf(Split(item, '_'))));
  }
}

std::vector<Ref<protos::Assets>> CovertToProtoAssets(std::string_view rewards) {
  std::vector<Ref<protos::Assets>> assets;
  CovertToProtoAssets(rewards, assets);
  return assets;
}

Ref<protos::TrySendRewardWithSign_S> GetTrySendRewardWithSign_S(int groupId, int dayId,
                                                                int stageId) {
  const Ref<DaySign_Data> day = GameApp::Resolve<SignDataModule>()->GetDataModel(groupId, dayId);
  const auto reply = MakeRef<protos::TrySendRewardWithSign_S>();
  // Only the index in the reply is limited: day 9 is looked up as 9 but answered as 7.
  reply->gridIndex = std::clamp(dayId, 1, kCalendarDays);
  CovertToProtoAssets(day->Reward, reply->assets);
  const auto boxId = BlindBoxId(day);
  if (const auto box = boxId ? ActivityBlindbox_Data::Get(*boxId) : nullptr)
    CovertToProtoAssets(box->ShowReward, reply->blindBoxAssets);
  if (const auto stage = DaySign_Stage::Get(stageId))
    CovertToProtoAssets(stage->Rewards, reply->stageAssets);
  return reply;
}

}  // namespace thornvale::SignUtility
