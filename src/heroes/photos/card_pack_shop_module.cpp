/*
 * Keeps the state that card-pack shops share and the steps that change it. A derived class
 * supplies the activity, pack kind and view name, then passes its replies on: TakeShopData
 * replaces the points and bought rows and opens the shop, while TakeExchange adds one row.
 * OnActivityState empties the bought rows when the activity closes.
 */
#include "heroes/photos/card_pack_shop_module.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity_records.h"
#include "tables/PhotoCard.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"

namespace thornvale {

CardPackShopModule::CardPackShopModule(ActivityType activity, int packKind, std::string shopView)
    : _activity(activity), _packKind(packKind), _shopView(std::move(shopView)) {}

// CardNum holds parts split by '|', each a count and a second piece that is not read: "1_50|3_50"
// gives "1-3" and "2_100" gives "2". Malformed parts are skipped.
std::string CardPackShopModule::GetNumStr(const Ref<PhotoCard_CardPack>& cardPack) {
  int smallest = 0;
  int largest = 0;
  for (const std::string& part : engine::Split(cardPack ? cardPack->CardNum : "", '|')) {
    const auto pieces = engine::Split(part, '_');
    if (pieces.size() != 2) continue;
    const auto count = engine::TryParseInt(pieces.front());
    if (!count) continue;
    // Until a count is seen the smallest is 0, and the range starts afresh.
    largest = smallest == 0 ? *count : std::max(largest, *count);
    smallest = smallest == 0 ? *count : std::min(smallest, *count);
  }
  if (smallest == largest) return std::to_string(smallest);
  return std::to_string(smallest) + "-" + std::to_string(largest);
}

bool CardPackShopModule::IsOpen(int) const {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(_activity) != ActivityState::Close &&
         GetIsUnlock(_activity);
}

bool CardPackShopModule::GetIsUnlock(ActivityType activityType) const {
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(activityType, 0);
}

// The state is set before the view opens, so the view can read it at once.
void CardPackShopModule::TakeShopData(int curPoint, const std::vector<int>& exchangeIds) {
  _getShopIds = exchangeIds;
  _curScore = curPoint;
  OpenView(_shopView);
}

void CardPackShopModule::TakeExchange(int exchangeId, int curPoint,
                                      const std::vector<Ref<protos::Assets>>& boxed) {
  // Recorded even when nothing was boxed; the reward view opens only for boxed assets.
  _getShopIds.push_back(exchangeId);
  _curScore = curPoint;
  if (boxed.empty()) return;
  std::vector<RewardTemplate> rewards;
  for (const auto& asset : boxed) {
    if (asset) rewards.emplace_back(*asset);
  }
  OpenView("RewardView1", RewardModule(std::move(rewards), {}, true));
}

void CardPackShopModule::OnActivityState(const EventObject& event) {
  const auto info = event.m_eventData.GetOr<Ref<ActivityInfo>>();
  if (!info || !info->activityDataInfo) return;
  // Events of other activities must not clear this shop's rows.
  if (info->activityDataInfo->activityType != static_cast<int>(_activity)) return;
  // The points stay until the next reply sets them.
  if (info->GetActivityState() == ActivityState::Close) _getShopIds.clear();
}

std::vector<Ref<protos::PhotoCardPackBean>> CardPackShopModule::PacksOfMyKind(
    const std::vector<Ref<protos::PhotoCardPackBean>>& list) const {
  std::vector<Ref<protos::PhotoCardPackBean>> mine;
  for (const auto& pack : list) {
    const auto row = PhotoCard_CardPack::Get(pack->cardPackId);
    // A pack without a table row has no known kind and is left out.
    if (row && row->PackKind == _packKind) mine.push_back(pack);
  }
  return mine;
}

// The zero vector stands for a pack whose position was never saved.
Vec3 CardPackShopModule::StartOf(int cardPackId) const {
  const auto saved = posDic.find(cardPackId);
  return saved == posDic.end() ? Vec3(0) : saved->second;
}

}  // namespace thornvale
