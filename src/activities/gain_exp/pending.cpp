#include "activities/gain_exp/gain_exp_skip_item.h"
#include "tables/ItemSkip.h"
#include "ui/view_kit.h"

namespace thornvale {

// Describes the way, and leads nowhere.
void GainExpSkipView_Item::SetData(const Ref<ItemSkip_GetExp>& row) {
  LoadSprite(Find<Image>("icon"), row->Icon);
  SetTips(Find<Text>("nameText"), row->SkipTile);
  SetTips(Find<Text>("descText"), row->SkipDesc);
}

}  // namespace thornvale
