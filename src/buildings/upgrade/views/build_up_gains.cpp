// The upgrade popup's next-level page: what the level brings, and the gift of the step.

#include "buildings/building_model.h"
#include "buildings/upgrade/views/build_up.h"
#include "core/constants/build_up_gain.h"
#include "engine/base/parse.h"
#include "farm/factory/factory_build_data.h"
#include "farm/warehouse/warehouse_capacity_cache.h"
#include "tables/BuildUpdate.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "tables/WareHouse.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Suffix 1 belongs to the gift itself: GetBuildUpGift fills JiangliIcon1 and JiangliRewardText1.
// Further benefits therefore start at 2, and array index 0 is bound to AwardItem2.
constexpr int kFirstSlot = 2;

// Rounds to the nearest whole number, where a bare cast would cut: 0.125 becomes 12.5 and reads
// 13, and a product that float leaves at 28.99999 still reads 29.
std::string WholePercent(float value) {
  return std::to_string(static_cast<int>(std::lround(value * 100)));
}

std::string Percent(float value) { return WholePercent(value) + "%"; }

void SetIfPresent(const Handle<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowItemIcon(const Handle<Image>& icon, int itemId) {
  if (const auto item = Item_items::Get(itemId); item && icon) LoadSprite(icon, item->icon);
}

// The largest value of that column over the building's levels.
template <class T>
T MostOf(int cid, T BuildUpdate_data::* column) {
  // Starts at zero, so a building with no rows in the table gives 0.
  T most{};
  for (const auto& row : BuildUpdate_data::All()) {
    if (row->bulidId == cid) most = std::max(most, (*row).*column);
  }
  return most;
}

}  // namespace

// Binds the slots by node name and hides all their parts, so that OtherBenifitShow has only to
// switch on what a benefit uses.
void BuildUp::BindGains() {
  for (size_t k = 0; k < mBenefitItem.size(); ++k) {
    const std::string n = std::to_string(k + kFirstSlot);
    mBenefitItem[k] = Find("AwardItem" + n);
    BenefitNumText[k] = Find<Text>("JiangliRewardText" + n);
    BenefitIcon[k] = Find<Image>("JiangliIcon" + n);
    mNewSign[k] = Find("New" + n);
    mAddSign[k] = Find("Add" + n);
    mAddText[k] = Find<Text>("AddValue" + n);
    mDoubleText[k] = Find("Double" + n);
    for (const Handle<Node>& part : {mBenefitItem[k], mNewSign[k], mAddSign[k], mDoubleText[k]}) {
      SelfSetActive(part, false);
    }
    SetActive(BenefitNumText[k], false);
    SetActive(BenefitIcon[k], false);
    SetActive(mAddText[k], false);
  }
}

// With the handles emptied, the loop of OtherBenifitShow ends at once and nothing of an earlier
// layout is touched.
void BuildUp::ForgetGainSlots() {
  mBenefitItem = {};
  BenefitNumText = {};
  BenefitIcon = {};
  mNewSign = {};
  mAddSign = {};
  mAddText = {};
  mDoubleText = {};
}

// The first benefit gets the large board under GainParent and the rest go to the slots beside the
// gift. With three benefits, the second lands in AwardItem2 and the third in AwardItem3.
void BuildUp::RefreshGain(const Ref<BuildUpdate_data>& next) {
  const auto benefits = FactoryBuildData::GetBenifits(*next);
  if (const auto parent = Find("GainParent")) {
    // MainBenifitShow switches one board on and none off, so the board of the page shown before
    // must be hidden here.
    for (const auto& child : parent->Children()) child->SetActive(false);
    // A level that brings no benefit shows no empty board for one.
    parent->SetActive(!benefits.empty());
  }
  // Leaving here also guards front() below, which must not be called on an empty list.
  if (benefits.empty()) {
    return Log::Debug("buildup script error :benifitList.Count {0}", benefits.size());
  }
  MainBenifitShow(benefits.front());
  if (benefits.size() > 1) OtherBenifitShow({benefits.begin() + 1, benefits.end()});
}

// The board is chosen by the number of the benefit's type, as Reward_ plus that number. A type
// without a board shows nothing.
void BuildUp::MainBenifitShow(const BenifitData& benefit) {
  const auto block = Find("Reward_" + std::to_string(benefit.mType));
  if (!block) return;
  block->SetActive(true);
  if (Item_items::Get(benefit.mItemId)) {
    ShowItemIcon(block->Find<Image>("Image (5)/lefticon"), benefit.mItemId);
    ShowItemIcon(block->Find<Image>("Image (6)/righticon"), benefit.mItemId);
  }
  // Just AddStock fills the second text; for other types it is empty, and an empty text is written
  // to the label.
  const auto [first, second] = GetBenifitType(benefit.mType, benefit.mValue);
  SetIfPresent(block->Find<Text>("BuildUpRoot/TextRoot/ValueTetxt"), first);
  SetIfPresent(block->Find<Text>("BuildUpRoot/TextRoot1/ValueTetxt_1"), second);
}

// The gift's layout has four slots, and the layout for four materials none: further benefits are
// not shown.
void BuildUp::OtherBenifitShow(const std::vector<BenifitData>& benefits) {
  for (size_t i = 0; i < benefits.size() && i < mBenefitItem.size() && mBenefitItem[i]; ++i) {
    const BenifitData& benefit = benefits[i];
    // mItemId need not name a row of the item table, and each kind of benefit below treats that
    // case in its own way.
    const bool known = Item_items::Get(benefit.mItemId) != nullptr;
    const auto showIcon = [&] {
      SelfSetActive(mBenefitItem[i], true);
      SetActive(BenefitIcon[i], true);
    };
    if (benefit.mType == BuildUpGainType::UnlockItem) {
      // The slot stays hidden and is not closed up: the next benefit still takes the next index.
      if (!known) continue;
      SelfSetActive(mNewSign[i], true);
      ShowItemIcon(BenefitIcon[i], benefit.mItemId);
      showIcon();
    } else if (benefit.mType == BuildUpGainType::AddValue) {
      if (known) {
        ShowItemIcon(BenefitIcon[i], benefit.mItemId);
        showIcon();
      }
      SelfSetActive(mDoubleText[i], true);
    } else {
      // A type for which there is no wording gives an empty text, and then the plus sign and the
      // value both stay hidden.
      const auto [text, unused] = GetBenifitType(benefit.mType, benefit.mValue);
      if (!text.empty()) {
        SelfSetActive(mAddSign[i], true);
        SetActive(mAddText[i], true);
        SetContent(mAddText[i], text);
      }
      // The picture here stands for the type of benefit, not for an item. Without one the slot's
      // item node is not switched on.
      const std::string icon = BuildUpGainIcon::GetIcon(benefit.mType);
      if (icon.empty()) continue;
      LoadSprite(BenefitIcon[i], icon);
      showIcon();
    }
  }
}

// Turns a benefit into the one or two texts a board shows. A value of 0.2 reads "-20%" for
// AddSpeed and "+20%" for AddSalePrice. The model matters to AddStock alone.
std::pair<std::string, std::string> BenifitTexts(int gainType, float value,
                                                 const BuildingModel* model) {
  switch (gainType) {
    case BuildUpGainType::AddValue:
      // The text carries its own percent sign, as the top-level lines that share it need.
      return {Game::Localize("Full_level_interface_benefits_for_processing_plants3",
                             WholePercent(value)),
              ""};
    case BuildUpGainType::AddSpeed:
      return {"-" + Percent(value), ""};
    case BuildUpGainType::UnlockItem:
      return {Percent(value), ""};
    case BuildUpGainType::AddSalePrice:
      return {"+" + Percent(value), ""};
    case BuildUpGainType::AddStock:
      // These are whole capacities read from the warehouse table, the present level's and the next
      // one's; `value` plays no part.
      return {std::to_string(HouseCapacityAt(model, 0)), std::to_string(HouseCapacityAt(model, 1))};
    default:
      return {"", ""};
  }
}

// Looks up the level that lies `levelsAhead` above the model's: at level 4, 0 reads the row of
// level 4 and 1 that of level 5. No model or no such row gives 0.
int HouseCapacityAt(const BuildingModel* model, int levelsAhead) {
  if (!model) return 0;
  const auto row = FindWarehouseRow(WareHouse_ware::All(), model->cid, model->level + levelsAhead);
  return row ? WarehouseRowCapacity(*row) : 0;
}

std::pair<std::string, std::string> BuildUp::GetBenifitType(int gainType, float value) const {
  return BenifitTexts(gainType, value, modelData.get());
}

// The argument is ignored here and in GetNextHousCapacity: both answer for the building the popup
// shows.
int BuildUp::GetCurrentHouseCapacity(int) const { return HouseCapacityAt(modelData.get(), 0); }

int BuildUp::GetNextHousCapacity(int) const { return HouseCapacityAt(modelData.get(), 1); }

// Takes the row with the highest id as the top level, so it relies on a building's ids growing
// with its levels. A building without rows gives 0.
int BuildUp::GetMaxHouseCapacity(int warehouseCid) const {
  Ref<WareHouse_ware> top;
  for (const auto& row : WareHouse_ware::All()) {
    if (row->BuildingID == warehouseCid && (!top || row->id > top->id)) top = row;
  }
  return top ? ParseInt(top->capacity) : 0;
}

// This and the two methods below read modelData unchecked, so the popup must have its building
// first.
int BuildUp::GetMaxVi() const { return MostOf(modelData->cid, &BuildUpdate_data::ExtraVig); }

float BuildUp::GetMaxSaveTime() const {
  return MostOf(modelData->cid, &BuildUpdate_data::SaveTime);
}

float BuildUp::GetMaxExtraExp() const {
  return MostOf(modelData->cid, &BuildUpdate_data::ExtraExp);
}

void BuildUp::GetBuildUpGift() {
  const auto block = Find("JiangliText");
  if (!block) return;
  const auto current = CurrentRow();
  // The gift comes from the row of the level the building has now, not from the next one.
  if (!current || current->reward.empty()) return block->SetActive(false);
  // Needed because an earlier call for a row without a reward may have hidden the block.
  block->SetActive(true);
  const auto gifts = CoverToMultassetsT(current->reward);
  if (gifts.empty()) return;
  // There is room for one gift, so further entries of the reward are not shown.
  const AssetsEntry& gift = gifts.front();
  const auto icon = Find<Image>("JiangliIcon1");
  if (gift.type == AssetsType::Item) {
    ShowItemIcon(icon, gift.id);
  } else if (gift.type == AssetsType::Currency) {
    if (const auto currency = Currency_currency::Get(gift.id)) LoadSprite(icon, currency->ImageUrl);
  }
  SetContent(Find<Text>("JiangliRewardText1"), gift.count);
}

}  // namespace thornvale
