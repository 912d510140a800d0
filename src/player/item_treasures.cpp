// The item module's treasure collection.
#include <algorithm>

#include "core/game.h"
#include "core/storage_service.h"
#include "player/item_data_module_impl.h"
#include "protos/assets.h"
#include "services/guide/guide_service.h"
#include "services/red/red_dots.h"
#include "tables/TreasureGift.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kNew = 1;
constexpr int kSeen = 2;

}  // namespace

// A treasure is active once each of its group rows has an active item: with rows for items 301 and
// 302, owning the effect of 301 alone gives false. A treasure without group rows passes, since
// there is nothing to fail.
bool ItemDataModuleImpl::TreasureIsActive(int treasureid) const {
  return std::ranges::all_of(TreasureGift_Group::All(), [&](const auto& row) {
    return row->treasureid != treasureid || TreasureItemActive(row->itemid);
  });
}

std::string ItemDataModuleImpl::GetTreasureEffect(TreasureType effectType,
                                                  const std::string& target) const {
  const auto applies = [&](const auto& row) {
    return row->effecttype == static_cast<int>(effectType) && row->effecttarget == target;
  };
  // Group rows are searched first and need just their own item, so their value wins over a base
  // row with the same effect and target. Base rows need the whole treasure to be active.
  for (const auto& row : TreasureGift_Group::All()) {
    if (applies(row) && TreasureItemActive(row->itemid)) return row->effectvalue;
  }
  for (const auto& row : TreasureGift_Base::All()) {
    if (applies(row) && TreasureIsActive(row->Id)) return row->effectvalue;
  }
  return kNoTreasureEffect;
}

bool ItemDataModuleImpl::HasAlreadyOwnTreasure() const {
  return std::ranges::any_of(TreasureGift_Group::All(),
                             [this](const auto& row) { return TreasureItemActive(row->itemid); });
}

bool ItemDataModuleImpl::HasNewTreasure(int itemid) const {
  const auto mark = _treastureDict.find(itemid);
  return mark != _treastureDict.end() && mark->second == kNew;
}

bool ItemDataModuleImpl::HasNewTreasure() const {
  return std::ranges::any_of(_treastureDict, [](const auto& mark) { return mark.second == kNew; });
}

void ItemDataModuleImpl::ClearNewTreasure(const std::vector<int>& itemIds) {
  LoadTreasureMarks();
  for (const int id : itemIds) {
    // The test keeps operator[] from adding an id that has no mark. Such an entry would be kSeen,
    // and NoteTreasures would then not mark the item as new when it first arrives.
    if (HasNewTreasure(id)) _treastureDict[id] = kSeen;
  }
  SaveTreasureMarks();
}

void ItemDataModuleImpl::StartBaoCangGuide(int index) {
  if (index != 1 && index != 2) return;
  const std::string group = index == 1 ? "baocang_2" : "baocang";
  if (!Game::Guide()->CheckGuideIsStart(group)) Game::Guide()->StartGuide(group);
}

void ItemDataModuleImpl::LoadTreasureMarks() {
  _treastureDict = Game::Storage()->UserLoad<std::map<int, int>>(StorageTag::TreasureGiftDict);
}

void ItemDataModuleImpl::SaveTreasureMarks() const {
  Game::Storage()->UserSave(StorageTag::TreasureGiftDict, _treastureDict);
}

void ItemDataModuleImpl::NoteTreasures(const ItemList& changes) {
  bool marked = false;
  for (const auto& change : changes) {
    if (change->num <= 0 || !TreasureGift_Group::Get(change->cid)) continue;
    // operator[] gives 0 for an id without an entry, which is how a first arrival is told from
    // kNew and kSeen.
    if (int& mark = _treastureDict[change->cid]; mark == 0) {
      mark = kNew;
      marked = true;
      // Saved before the popup opens, because ClearNewTreasure reloads the marks from storage and
      // would lose one held only in memory.
      SaveTreasureMarks();
    }
    // Opens for each gained treasure item, also one that was marked earlier.
    OpenView("TreasureRewardPopUp", change->cid);
  }
  if (marked) Injected<IRedDots>()->Refresh("Main.treasure.buildings");
}

}  // namespace thornvale
