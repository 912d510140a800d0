/*
 * Applies the effects found for a plot to the growing time and the yield of its crop.
 */
#include "farm/crops/crop_buffs.h"

#include <cmath>

#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_effect.h"
#include "core/game_app.h"
#include "tables/Crop.h"

namespace thornvale {
namespace {

Ref<IBuffEffect> EffectOn(const std::string& plotSid) {
  return GameApp::Resolve<IBuffDataModule>()->GetBuildingEffectAndCardSlotRoleEffect(plotSid);
}

}  // namespace

int BuffedGrowingSeconds(const std::string& plotSid, const Crop_Crop& crop) {
  // Growing time is matched against the crop's type too, unlike the yield. A fraction of a second
  // is rounded up: 90.2 becomes 91.
  const BuffCriteria criteria =
      BuffCriteria::CreateBuffScopeAll().AndBuffScopeEqualTo(crop.CropType);
  return static_cast<int>(std::ceil(MathRemainSecond(EffectOn(plotSid), criteria, crop.Time)));
}

int BuffedHarvestCount(const std::string& plotSid, int count) {
  const Ref<IBuffEffect> effect = EffectOn(plotSid);
  // The percentage works on the count that MathIncreaseCount has already raised.
  return MathIncreaseCountPercentage(effect, BuffCriteria::CreateBuffScopeAll(),
                                     MathIncreaseCount(effect, count));
}

}  // namespace thornvale
