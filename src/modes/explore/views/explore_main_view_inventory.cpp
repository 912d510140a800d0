// The won rewards' icons: each flies from its grid into the inventory area, or out of the chest
// view for a box grid, and rests there until the inventory is claimed.
#include "engine/base/random.h"
#include "modes/explore/views/explore_main_view.h"
#include "modes/explore/views/fly_slot_machine_grid.h"
#include "protos/explore.h"
#include "services/resources/resources_service.h"
#include "tables/Currency.h"
#include "tables/Explore.h"
#include "tables/Item.h"
#include "ui/common/rewards/open_chest_box_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kFlyGridPath[] = "Prefab/UI/Explore/ExploreMainView/FlySlotMachineGrid";

// Looks the picture up in the currency or the item table by id. An asset of another type, or an id
// without a row, gives an empty string instead of an error.
std::string ImageOf(AssetsType type, int id) {
  if (type == AssetsType::Currency) {
    if (const auto row = Currency_currency::Get(id)) return row->ImageUrl;
  } else if (type == AssetsType::Item) {
    if (const auto row = Item_items::Get(id)) return row->icon;
  }
  return {};
}

Handle<FlySlotMachineGrid> SpawnIcon(const Handle<Node>& parent) {
  const auto asset = GameApp::Resolve<IResourcesService>()->LoadAsset<Node>(kFlyGridPath);
  return Instantiate(Handle<Node>(asset), parent)->GetOrAdd<FlySlotMachineGrid>();
}

}  // namespace

// Makes room first, then picks the landing point, which moves the slot cursor on by one. The start
// is a world position, while the landing is reckoned from the slot's local position.
void ExploreMainView::CreateFlyReward(Vec2 startPos, Ref<Explore_Grid> gridData,
                                      const std::string& imageUrl) {
  TryDelFlySlotMachineICon();
  const Vec2 landing = GetInventoryRandomPoint();
  const Handle<FlySlotMachineGrid> icon = SpawnIcon(_inventoryParent);
  icon->GetNode()->SetPosition({startPos.x, startPos.y, 0});
  icon->Init(std::move(gridData), imageUrl);
  icon->Move(landing);
  _flySlotMachineGrids.push_back(icon);
}

// Sends one icon for each chest slot, from where that slot stood, so each may push out the oldest
// icon in turn.
void ExploreMainView::CreateFlyReward(const std::vector<ChestSlot>& tuples,
                                      Ref<Explore_Grid> gridData) {
  for (const ChestSlot& slot : tuples)
    CreateFlyReward(slot.position, gridData, ImageOf(slot.asset.type, slot.asset.id));
}

// Places an icon straight at its resting point, in local coordinates and without a flight. It
// counts towards the limit like one that flew in.
void ExploreMainView::CreateFlyRestingReward(Vec2 startPos, const std::string& imageUrl) {
  TryDelFlySlotMachineICon();
  const Handle<FlySlotMachineGrid> icon = SpawnIcon(_inventoryParent);
  icon->GetNode()->SetLocalPosition({startPos.x, startPos.y, 0});
  icon->Init(imageUrl);
  _flySlotMachineGrids.push_back(icon);
}

void ExploreMainView::CreateFlyBox(Vec2 startPos, Ref<Explore_Grid> gridData,
                                   std::vector<AssetsEntry> assets) {
  // Nothing flies until the chest view hands back its slots. The callback keeps its own reference
  // to the row, which is needed after this call has returned.
  OpenChestBoxExtension::OpenChestBoxView(
      startPos, std::move(assets), {this, [this, gridData](const std::vector<ChestSlot>& shown) {
                                      CreateFlyReward(shown, gridData);
                                    }});
}

// At most one goes a call, so one more than twice the slots may stand.
void ExploreMainView::TryDelFlySlotMachineICon() {
  // With 5 slots the limit is 10: an eleventh icon still stands, and the twelfth pushes out the
  // first.
  if (static_cast<int>(_flySlotMachineGrids.size()) <= InventoryShowMaxValue()) return;
  // The node may already be gone, but its entry is erased all the same, so the list keeps
  // shrinking.
  if (const auto oldest = _flySlotMachineGrids.front()) oldest->GetNode()->Destroy();
  _flySlotMachineGrids.erase(_flySlotMachineGrids.begin());
}

Vec2 ExploreMainView::GetInventoryRandomPoint() {
  // Without slots there would be nothing to index, and the remainder below would divide by zero.
  if (_exploreInventoryGrid.empty())
    throw std::runtime_error("inventory grid is empty. must set it first. ");
  const Handle<Node> slot = _exploreInventoryGrid.at(_curSelectInventoryGridIndex);
  // The cursor goes round the slots, so three slots are used as 0, 1, 2, 0 and icons spread
  // evenly.
  _curSelectInventoryGridIndex =
      (_curSelectInventoryGridIndex + 1) % static_cast<int>(_exploreInventoryGrid.size());
  return GetInventoryRandomPointFromTran(slot);
}

Vec2 ExploreMainView::GetInventoryRandomPointFromTran(const Handle<Node>& slot) {
  const Vec3 place = slot->LocalPosition();
  const Vec2 anchored = slot->AnchoredPosition();
  // An anchored position of (200, -150) scatters the point by up to 1 to either side and by 0 to
  // 0.75 upwards. The absolute values keep each range in order.
  const float across = std::abs(anchored.x) * 0.5f / 100;
  const float up = std::abs(anchored.y) * 0.5f / 100;
  return {place.x + Random::Range(-across, across), place.y + Random::Range(0.f, up)};
}

void ExploreMainView::FillFlyIconToInventoryGrid(
    const std::vector<Ref<protos::ExploreReward>>& rewards) {
  // Two icons a slot at most; later rewards get no icon. Without slots the budget is 0, so the
  // loop returns before a point is asked for and nothing throws.
  int budget = InventoryShowMaxValue();
  for (const Ref<protos::ExploreReward>& reward : rewards) {
    if (budget < 1) return;
    CreateFlyRestingReward(GetInventoryRandomPoint(),
                           ImageOf(static_cast<AssetsType>(reward->assetType), reward->assetId));
    --budget;
  }
}

// Removes the icons that still exist and forgets them all. The slot cursor stays where it was, so
// the next icon carries on from there.
void ExploreMainView::DropFlyIcons() {
  for (const auto& icon : _flySlotMachineGrids) {
    if (icon) icon->GetNode()->Destroy();
  }
  _flySlotMachineGrids.clear();
}

}  // namespace thornvale
