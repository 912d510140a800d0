/*
 * Turns the two prize columns of a grid row into one value and draws it. PrizeOf settles which
 * kind of prize it is, and the icon and tip functions branch on that, so callers need not look at
 * the columns again.
 */
#include "activities/lottery/views/grid_prize.h"

#include "config/item_cfg.h"
#include "engine/base/parse.h"
#include "tables/ActivityBlindbox.h"
#include "tables/ItemBox.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kBoxTipTitle[] = "Exl_MangHe_02";

}  // namespace

// A blind box leaves the asset at its default, so it is ruled out before the asset's type and id
// are looked at.
bool GridPrize::IsBox() const {
  return !IsBlindBox() && asset.type == AssetsType::Item && ItemCfg::Instance().ItemIsBox(asset.id);
}

// Assets win when a row fills both columns. A row with only the blind box text "7" gives id 7 and
// a count of 1.
GridPrize PrizeOf(std::string_view assets, std::string_view blindBoxId) {
  if (!assets.empty()) return {.asset = CovertToAssets(assets)};
  if (!blindBoxId.empty()) return {.blindBoxId = ParseInt(blindBoxId)};
  return {};
}

void LoadPrizeIcon(const Handle<Image>& icon, const GridPrize& prize) {
  if (!prize.IsBlindBox()) return LoadSprite(icon, prize.asset.type, prize.asset.id);
  const auto row = ActivityBlindbox_Data::Get(prize.blindBoxId);
  if (row && !row->Icon.empty()) {
    LoadSprite(icon, row->Icon);
  } else {
    LoadSprite(icon, prize.blindBoxId);
  }
}

bool AttachPrizeTip(const Handle<Node>& node, const GridPrize& prize) {
  using namespace TipControlExtension;
  if (prize.IsBlindBox()) {
    const auto row = ActivityBlindbox_Data::Get(prize.blindBoxId);
    // A blind box without a table row gets no tip, while an item box without one still gets a tip,
    // with an empty list.
    if (!row) return false;
    TipBox(node, TipDirection::Up, kBoxTipTitle, CovertToMultAssets2(row->ShowReward));
    return true;
  }
  if (!prize.IsBox()) return false;
  const auto box = ItemBox_Data::Get(prize.asset.id);
  TipBox(node, TipDirection::Up, kBoxTipTitle,
         box ? CovertToMultAssets(box->content) : std::vector<AssetsEntry>{}, TipTrigger::Click, {},
         {}, TipBg::TipBg1);
  return true;
}

}  // namespace thornvale
