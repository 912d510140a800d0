/*
 * Looks up the goods that a building can make and remembers which goods have been produced. A
 * lookup by id also sets the current building, which GetCanMakeGoods, GetNextGoods and
 * GetBuildModel then read, so one must come first; without it they give an empty or null result.
 */
#include "farm/factory/goods_catalogue.h"

#include <algorithm>

#include "config/tile_cfg.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/Build.h"
#include "tables/Goods.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

std::vector<int> ProducibleIds(const Build_buliding& building) {
  std::vector<int> ids;
  // Empty parts and entries that are not numbers are skipped: "12||x|7" gives 12 and 7.
  for (const std::string& entry : Split(building.Producible, '|', EmptyParts::kSkip)) {
    if (const auto id = TryParseInt(entry)) ids.push_back(*id);
  }
  return ids;
}

}  // namespace

std::vector<AssetsEntry> RecipeAssets(std::string_view text) {
  std::vector<AssetsEntry> entries = CovertToMultAssets(text);
  std::erase_if(entries, [](const AssetsEntry& entry) { return entry.id == 0; });
  return entries;
}

void PlantDataModule::Fill(int id) {
  // The old goods go first, so an unknown id leaves an empty dictionary and no building.
  goodsDic.clear();
  build_buliding = Build_buliding::Get(id);
  if (!build_buliding) return;
  for (const int goodsId : ProducibleIds(*build_buliding)) {
    if (!goodsDic.contains(goodsId)) goodsDic[goodsId] = Goods_goods::Get(goodsId);
  }
}

PlantDataModule::GoodsDic& PlantDataModule::GetCanMakeGoodsByBuildId(int id) {
  Fill(id);
  return goodsDic;
}

std::vector<Ref<Goods_goods>> PlantDataModule::GetCanMakeGoodesListByBuildId(int id) {
  build_buliding = Build_buliding::Get(id);
  std::vector<Ref<Goods_goods>> goods;
  if (!build_buliding) return goods;
  for (const int goodsId : ProducibleIds(*build_buliding))
    goods.push_back(Goods_goods::Get(goodsId));
  return goods;
}

PlantDataModule::GoodsDic& PlantDataModule::GetCanMakeGoods() {
  // GetBuildNameById sets the building but empties the dictionary, so it is filled here on demand.
  if (goodsDic.empty() && build_buliding) Fill(build_buliding->bulidId);
  return goodsDic;
}

void PlantDataModule::SortGoodsByLevel(GoodsDic& dic) {
  std::vector<std::pair<int, Ref<Goods_goods>>> entries(dic.begin(), dic.end());
  // Goods without a row count as level 0. The result lies in the order of insertion, which is why
  // dic is rebuilt below.
  std::ranges::stable_sort(entries, std::greater{}, [](const auto& entry) {
    return entry.second ? entry.second->PeoLev : 0;
  });
  GoodsDic sorted;
  for (auto& [id, goods] : entries) sorted[id] = goods;
  dic = std::move(sorted);
}

Ref<Goods_goods> PlantDataModule::GetNextGoods() const {
  const Ref<Build_buliding> next =
      build_buliding ? Build_buliding::Get(build_buliding->NextId) : nullptr;
  if (!next) return nullptr;
  const std::vector<int> ids = ProducibleIds(*next);
  return ids.empty() ? nullptr : Goods_goods::Get(ids.front());
}

std::string PlantDataModule::GetBuildNameById(int id) {
  goodsDic.clear();
  build_buliding = Build_buliding::Get(id);
  return build_buliding ? TileCfg::Instance().GetName(build_buliding->bulidId) : std::string();
}

std::string PlantDataModule::GetBuildModel() const {
  return build_buliding ? build_buliding->Model : std::string();
}

bool FactoryGoodRecordModule::GoodsHasBeenProduct(int gooid) const {
  return std::ranges::find(_gooids, gooid) != _gooids.end();
}

void FactoryGoodRecordModule::SetGoodAlreadyProduct(int goodid) {
  // A second call for the same goods changes nothing.
  if (!GoodsHasBeenProduct(goodid)) _gooids.push_back(goodid);
}

}  // namespace thornvale
