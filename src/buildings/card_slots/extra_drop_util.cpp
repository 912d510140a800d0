/*
 * Rolls the extra drops of a building by narrowing the request step by step: the first overload
 * fetches the buffs for the sid, the second turns the sid into a cid, and the third reads the
 * table row and draws. Nothing is kept between calls, so asking twice rolls twice and may give
 * different drops.
 */
#include "buildings/card_slots/extra_drop_util.h"

#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_effect.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "tables/BuildingCardSlot.h"

namespace thornvale {

OrderedMap<int, int> ExtraDropUtil::MathExtraDrop(const std::string& buildingSid) {
  return MathExtraDrop(
      buildingSid,
      GameApp::Resolve<IBuffDataModule>()->GetBuildingEffectAndCardSlotRoleEffect(buildingSid));
}

OrderedMap<int, int> ExtraDropUtil::MathExtraDrop(const std::string& buildingSid,
                                                  const Ref<IBuffEffect>& buffEffect) {
  const auto building = GameApp::Resolve<IBuildingDataModule>()->GetBuilding(buildingSid);
  if (!building) return {};
  return MathExtraDrop(building->cid, buffEffect);
}

// An item drops when a draw from 0 to 99 falls below its chance: a chance of p drops p times in a
// hundred, so 0 never drops and 100 always does.
OrderedMap<int, int> ExtraDropUtil::MathExtraDrop(int buildingCid,
                                                  const Ref<IBuffEffect>& buffEffect) {
  OrderedMap<int, int> drops;
  const auto row = BuildingCardSlot_buliding::Get(buildingCid);
  if (!row || row->BuildingExtraDrop.empty()) return drops;
  for (const std::string& entry : Split(row->BuildingExtraDrop, '|')) {
    const std::vector<std::string> parts = Split(entry, ':');
    // An entry such as 7:25 means item 7 at chance 25. Any other number of parts throws, and the
    // drops already drawn in this call are lost with it.
    if (parts.size() != 2) throw FormatError("an extra drop without ':': " + entry);
    const int itemId = ParseInt(parts[0]);
    int chance = ParseInt(parts[1]);
    // The buffs are asked for each item separately, with the item's id as the scope.
    if (buffEffect) {
      chance = MathExtraDropPercentage(
          buffEffect, BuffCriteria::CreateBuffScopeAll().AndBuffScopeEqualTo(itemId), chance);
    }
    // Each entry has its own draw, so one call can yield several items or none.
    const int draw = Random::Range(0, 100);
    // The count stays 1 even if an item is listed twice; the second entry only gives it another
    // chance.
    if (draw < chance) drops.try_emplace(itemId, 1);
  }
  return drops;
}

}  // namespace thornvale
