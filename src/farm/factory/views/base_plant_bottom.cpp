/*
 * Turns a press on a collect button into either a local grant or a collect sent through the data
 * module. Both routes end in the same two events, so the recipe list and the guide react alike
 * whichever was taken.
 */
#include "farm/factory/views/base_plant_bottom.h"

#include "core/game.h"
#include "farm/factory/plant_view2_data_module.h"
#include "farm/factory/views/plant_view2.h"
#include "player/item_data_module.h"
#include "services/guide/guide_service.h"
#include "tables/Goods.h"
#include "ui/common/drops/drop_helper.h"

namespace thornvale {
namespace {

void AnnounceCollect() {
  Game::Event().Dispatch(LocalMessageType::RefreshPlantView2Right);
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_PLANT_VIEW_Collect_Bread);
}

}  // namespace

void BasePlantBottom::CollectFrom(const Ref<FactoryFieldData>& slot, Vec3 from) {
  const int goodsId = slot->gridData->item_id;
  // A running guide alone does not choose the local grant: a slot in GuideWaitingReceive still
  // goes through the data module.
  if (Game::Guide()->HasGoingGuide() && !slot->Is(BakeryBoxState::GuideWaitingReceive)) {
    const auto added = [from, goodsId](bool) {
      AnnounceCollect();
      if (const Ref<Goods_goods> goods = Goods_goods::Get(goodsId))
        PlantView2DataModule::Get()->CollectExp("", *goods, from, 0);
      DropHelper::Drop(DropSetting(goodsId, 1).From(Vec2(from.x, from.y), PosType::World), {});
    };
    return Game::DataItem()->AddItem(goodsId, 1, {kNoOwner, added});
  }
  PlantView2DataModule::Get()->SeverUpdateFieldState(
      slot, BoxBehave::Get, goodsId, from,
      {kNoOwner, [](const auto&, const auto&) { AnnounceCollect(); }});
}

}  // namespace thornvale
