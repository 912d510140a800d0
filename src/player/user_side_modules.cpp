/*
 * Keeps the tags and the visitor counts that the server sends. The warehouse offer's tag is
 * special: its countdown is worked out from a start time in the preferences, and while it runs
 * GetUserTagBeanByType answers with a frozen value instead of the latest one.
 */
#include "player/user_side_modules.h"

#include <algorithm>

#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/device/preferences.h"

namespace thornvale {
namespace {

constexpr int kWarehouseOfferTag = 1;
constexpr int kOfferSeconds = 1800;
constexpr char kOfferStartKey[] = "WareHouseGiftTime";
constexpr char kOfferTagKey[] = "WareHouseGiftTimeTag";

}  // namespace

int UserTagDataModuleImpl::GetUserTagBeanByType(int type) {
  const auto held = userTagBeanDic.find(type);
  if (held == userTagBeanDic.end()) return 1;
  if (type != kWarehouseOfferTag) return held->second;
  // With no countdown running, the frozen tag follows the latest and is stored, so that a restart
  // during an offer can bring it back.
  if (hasCountDownTime() <= 0) {
    tag1Value = held->second;
    Game::Storage()->UserSave(kOfferTagKey, tag1Value);
  }
  return tag1Value;
}

int UserTagDataModuleImpl::hasCountDownTime() const {
  const int start = Preferences::GetInt(kOfferStartKey, -1);
  if (start == -1) return -1;
  const int passed = TimeUtil::GetNowTimeStamp() - start;
  // A start 600 seconds ago leaves 1200; from 1800 seconds on the result stays 0.
  return passed == 0 ? 0 : std::max(kOfferSeconds - passed, 0);
}

void UserTagDataModuleImpl::UpdateData(const std::vector<Ref<protos::UserTagBean>>& tags, bool) {
  for (const auto& bean : tags) {
    const bool isNew = userTagBeanDic.insert_or_assign(bean->type, bean->tag).second;
    // Only the first arrival of the tag restores the stored one; later arrivals change the map
    // alone.
    if (isNew && bean->type == kWarehouseOfferTag) {
      tag1Value = Game::Storage()->UserLoad(kOfferTagKey, bean->tag);
    }
  }
}

void UserVisitDataModuleImpl::UpdateData(const Ref<protos::UserVisitBean>& bean, bool) {
  // Both counters start from the same number but are cleared separately.
  NewLikeCount = MyLikeNum = bean->likeNum;
  NewMsgNum = bean->msgNum;
  Broadcast(LocalMessageType::UserVisitDataRefresh);
}

}  // namespace thornvale
