/*
 * Shows the tip for one farm row: the name is the food's, while the icon, the amount and the time
 * are those of the product it yields.
 */
#include "farm/pasture/views/feed_cow_view_goods_tips_script.h"

#include "config/item_cfg.h"
#include "tables/Farm.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {

void FeedCowView_GoodsTipsScript::Show(const Farm_FarmData& farm) {
  GetNode()->SetActive(true);
  SetContent(Find<Text>("goodsNameText"), ItemCfg::Instance().GetName(farm.AnimalFoodId));
  LoadSprite(Find<Image>("goodsIcon"), farm.ProductGoodId);
  SetContent(Find<Text>("goodsNum"), farm.ProductGoodNum);
  ToTimeShowForSecond(Find<Text>("needTime"), farm.ProductTime);
}

}  // namespace thornvale
