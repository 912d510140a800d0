#include "core/game.h"
#include "core/local_message_type.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "player/item_const.h"
#include "tables/KillTime.h"
#include "ui/common/tip.h"
#include "world/beach/beach_controller.h"
#include "world/regions/unlock_manager.h"
#include "world/world.h"
#include "world/world_util.h"

namespace thornvale {
namespace {

constexpr char kFeaturesView[] = "FeaturesView";
constexpr int kSearchButton = -3;
constexpr int kSpecialItem = 5124022;
constexpr int kSpecialItemBuilding = 802001;
constexpr int kGoldPropLack = 5;

std::vector<int> BeachKinds(int itemId) {
  std::vector<int> kinds;
  for (const auto& row : KillTime_Level::All()) {
    if (itemId == 0 || row->id == itemId) kinds.push_back(row->id);
  }
  return kinds;
}

}  // namespace

void SkipHelper::SkipGoldProp(int itemId, int itemNum) { Tip::ItemNotEnough(itemId, itemNum); }

void SkipHelper::GotoFeature(int itemId) {
  const Handle<World> world = World::Current();
  if (UnlockManager::Instance().IsUnLock(UnlockConst::UnlockID::Search)) {
    ArrowHelper::Handle_To_UI_Only(kFeaturesView, kSearchButton,
                                   ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
  } else if (itemId == kSpecialItem && world &&
             world->GetBuildingGameObject(kSpecialItemBuilding)) {
    Game::Event().Dispatch(LocalMessageType::EVENT_REPAIRE_FINISH_SPECIALITEM,
                           Ref<SkipHelper>(this));
  } else if (ItemConst::IsGoldProp(itemId)) {
    SkipGoldProp(itemId, kGoldPropLack);
  } else {
    skip_moves::TipKey("tip_no_channel_get");
  }
}

bool SkipHelper::SkipBanchWithItemID(int itemId, bool) {
  if (skip_moves::GuideHoldsJumps()) return true;
  const std::vector<int> kinds = BeachKinds(itemId);
  if (kinds.empty()) {
    GotoFeature(-1);
    return true;
  }
  for (const int kind : kinds) {
    Vec3i cell;
    if (!BeachController::Instance().GetBeachObjCellPos(kind, cell)) continue;
    skip_moves::GlideTo(
        WorldUtil::CellPos2WorldPos(cell),
        {kNoOwner, [cell] { BeachController::Instance().TapDownBeachObjFromPos(cell); }});
    return true;
  }
  skip_moves::TipKey("Exl_ErrorCode_NOT_FIND_OBJECT");
  return false;
}

void SkipHelper::SkipGodKeyAndProp(const std::vector<int>& itemIds) {
  for (const int id : itemIds) {
    if (!ItemConst::IsGoldProp(id)) continue;
    SkipGoldProp(id, kGoldPropLack);
    return;
  }
}

}  // namespace thornvale
