/*
 * Fills the panel for a building at its top level, and the small card that tells a level's storage
 * time and experience gains. SetData works out which items the building can make, binds one icon
 * to each and selects the first. A press on an icon goes through refreshArrow to refreshGoodDesc,
 * which rewrites the gain lines for that item. Icons and _goods are matched by index.
 */
#include "buildings/upgrade/views/build_up_full_level.h"

#include "buildings/building_model.h"
#include "core/constants/build_up_gain.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "farm/factory/factory_build_data.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// The full-level lines, by gain type.
constexpr std::pair<int, const char*> kGainLines[] = {
    {BuildUpGainType::AddValue, "Full_level_interface_benefits_for_processing_plants3"},
    {BuildUpGainType::AddSpeed, "Full_level_interface_benefits_for_processing_plants1"},
    {BuildUpGainType::AddSalePrice, "Full_level_interface_benefits_for_processing_plants2"},
};

// Turns 0.25 into "25"; the caller adds the plus and percent signs.
std::string PercentOf(float fraction) { return Format("{0}", fraction * 100); }

}  // namespace

void BuildUpFullLevel::SetData(Ref<BuildingModel> model, Ref<FactoryBuildData> factory) {
  SetTips(_fullStateText, "The_processing_plant_is_at_full_level");
  SetTips(_fullTitleText, "Full_level_interface_benefits_for_processing_plants4");
  _buildModel = std::move(model);
  _factory = std::move(factory);
  _goods = getGoodsByCid(_buildModel->cid);
  const int icons = _itemParent ? _itemParent->ChildCount() : 0;
  for (int i = 0; i < icons; ++i) {
    const auto child = _itemParent->Child(i);
    // Spare icons are hidden: with five icons and three goods, indexes 3 and 4 go dark and get no
    // handler.
    if (i >= std::ssize(_goods)) {
      child->SetActive(false);
      continue;
    }
    if (const auto icon = child->Find<Image>("bg/fullicon")) {
      child->SetActive(true);
      if (const auto item = Item_items::Get(_goods[i])) LoadSprite(icon, item->icon);
    }
    addBtnListener(child->Find<Button>("bg"), i);
  }
  refreshArrow(0);
}

std::vector<int> BuildUpFullLevel::getGoodsByCid(int cid) {
  std::vector<int> goods;
  const auto building = Build_buliding::Get(cid);
  if (!building) return goods;
  // Producible holds goods ids separated by bars. Parts that are not numbers or have no goods row
  // are dropped, so the result can be shorter than the list.
  for (const auto& part : Split(building->Producible, '|')) {
    const auto id = TryParseInt(part);
    if (const auto row = id ? Goods_goods::Get(*id) : nullptr) goods.push_back(row->ItemID);
  }
  return goods;
}

void BuildUpFullLevel::addBtnListener(Handle<Button> button, int index) {
  SetOnClick(button, {this, [this, index] { refreshArrow(index); }});
}

void BuildUpFullLevel::refreshArrow(int index) {
  const int icons = _itemParent ? _itemParent->ChildCount() : 0;
  // Bounded by the shorter of goods and icons, which keeps both lookups in range.
  for (int i = 0; i < std::min<int>(std::ssize(_goods), icons); ++i) {
    SelfSetActive(_itemParent->Child(i)->Find("bg/fullicon/arrow"), i == index);
    if (i == index) refreshGoodDesc(_goods[i]);
  }
}

void BuildUpFullLevel::refreshGoodDesc(int itemId) {
  if (!_textGroup || _textGroup->ChildCount() == 0) return;
  const auto lines = _textGroup->Children();
  for (const auto& line : lines) SetContent(line->Get<Text>(), "");
  // Moves on only when a line is filled, so zero gains leave no gap: values of 0, 20 and 10 put 20
  // on the first line and 10 on the second.
  size_t next = 0;
  for (const auto& [gain, key] : kGainLines) {
    if (next >= lines.size()) break;
    const float value = FactoryBuildData::GetRealValueByGrainType(
                            gain, _buildModel->cid, _buildModel->level, itemId, true) *
                        100;
    if (value == 0) continue;
    SetTips(lines[next++]->Get<Text>(), key, value);
  }
}

void BuildUpTip::InitUI() {
  attr1 = GetOrAddComponent<Text>(Find("attr1"));
  attr2 = GetOrAddComponent<Text>(Find("attr2"));
  attr3 = GetOrAddComponent<Text>(Find("attr3"));
}

void BuildUpTip::onOpen(const Payload& arg) {
  // The argument must be a BuildUpTipInfo with a row in info, which OnTipClick ensures by
  // returning early without one.
  const auto& tip = arg.Get<BuildUpTipInfo>();
  if (const auto frame = Find("frame")) frame->SetPosition(tip.clickPos);
  SetContent(attr1, "+" + PercentOf(tip.info->SaveTime) + "%");
  SetContent(attr2, "0");
  SetContent(attr3, "+" + PercentOf(tip.info->ExtraExp) + "%");
}

}  // namespace thornvale
