/*
 * Picks the drop template that pictures a reward, takes copies of templates from the view pool,
 * hands gained rewards to the drop helper and sets the tip on a day's icon. The template choice
 * and the box test both look up the item table, so an item's own type counts as well as the asset
 * type of the reward. The calendar's claim animation asks for the path first and then for the
 * pooled copy.
 */
#include "activities/sign_in/sign_factory.h"

#include "activities/sign_in/sign_data_module.h"
#include "activities/sign_in/sign_utility.h"
#include "engine/scene/node.h"
#include "player/item_type.h"
#include "tables/ActivityBlindbox.h"
#include "tables/DaySign.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "ui/base_ui_view.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "util/string_extension.h"

namespace thornvale::SignFactory {
namespace {

constexpr int kExperience = 4;
constexpr int kPeople = 1;
constexpr char kRewardTitle[] = "ui_levelup_Reward";

// An id without a row in the item table gives 0 instead of failing.
int ItemTypeOf(int cid) {
  const auto item = Item_items::Get(cid);
  return item ? item->type : 0;
}

}  // namespace

std::string GetPrefabPath(const AssetsEntry& asset) {
  switch (asset.type) {
    case AssetsType::Currency:
      return asset.id == kExperience ? ExpTemplatePath : TemplatePath;
    case AssetsType::Item:
    case AssetsType::Score:
      // Tested before the id, so an item with id 1 whose row is a building takes the building
      // template, not the people one.
      if (ItemTypeOf(asset.id) == static_cast<int>(ItemType::Building)) return BuildingTemplatePath;
      return asset.id == kPeople ? PeopleTemplatePath : TemplatePath;
    case AssetsType::Building:
      return BuildingTemplatePath;
    case AssetsType::Special:
      return SpecialTemplatePath;
    default:
      return TemplatePath;
  }
}

Handle<Node> GetPrefabByPool(const std::string& path, Handle<Node> parent) {
  const Handle<Node> item = BaseUIView::GetGoByPool(path, parent);
  if (!item) return item;
  // A pooled copy can come back moved and scaled by its last flight, so its transform is reset on
  // each use.
  item->SetParent(parent, Keep::Local);
  item->SetLocalPosition({0, 0, 0});
  item->SetLocalScale(1);
  return item;
}

bool IsBox(const AssetsEntry& asset) {
  return asset.type == AssetsType::ItemBox ||
         (asset.type == AssetsType::Item &&
          ItemTypeOf(asset.id) == static_cast<int>(ItemType::ItemBox));
}

void Drop(const AssetsEntry& asset) {
  const bool flies = asset.type == AssetsType::Currency || asset.type == AssetsType::Building ||
                     (asset.type == AssetsType::Item && !IsBox(asset));
  if (flies) DropHelper::Drop(DropSetting(asset.type, asset.id, asset.count).From({0, 0}), {});
}

void TipBox(Handle<Node> icon, const Ref<DaySign_Data>& day, int signState) {
  if (!icon || !day) return;
  // A claimable day only switches off a tip that an earlier call may have set.
  if (signState == static_cast<int>(SignDataModule::SignState::CanSignIn)) {
    if (const auto tip = icon->Get<TipControl>()) tip->SetEnabled(false);
    return;
  }
  if (SignUtility::HasBlindBox(day)) {
    const auto id = TryParseInt(Trim(day->BlindBoxID));
    const auto box = id ? ActivityBlindbox_Data::Get(*id) : nullptr;
    if (!box) return;
    TipControlExtension::TipBox(icon, TipDirection::Up, kRewardTitle,
                                CovertToMultAssets2(box->ShowReward));
  } else {
    const AssetsEntry first = CovertToAssets(day->Reward);
    if (!IsBox(first)) return;
    const auto box = ItemBox_Data::Get(first.id);
    if (!box) return;
    TipControlExtension::TipBox(icon, TipDirection::Up, kRewardTitle,
                                CovertToMultAssets(box->content));
  }
  // Undoes the switch-off from a time when this icon's day was still claimable.
  if (const auto tip = icon->Get<TipControl>()) tip->SetEnabled(true);
}

}  // namespace thornvale::SignFactory
