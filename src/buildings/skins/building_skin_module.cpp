/*
 * At login, turns the skin tables into shop tabs, shop entries and the list of buildings that can
 * be dressed, each rebuilt from empty so that another login adds no duplicates. The list of bought
 * offers is emptied at the same time, then filled by the server's reply or by AddPurchasedPayId.
 * Other methods count, reset and dress skins on the building records. The camera move is a chain
 * of callbacks: zoom if needed, then glide, then open the chooser.
 */
#include "buildings/skins/building_skin_module.h"

#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "protos/gift.h"
#include "tables/SkinBuilding.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

// Half the height of the view in world units, so 5.5 shows 11 units from bottom to top.
constexpr float kSkinCameraSize = 5.5f;
constexpr float kCameraSeconds = 0.5f;
// The chooser with its tabs covers the lower half of the screen, so the camera may go half a view
// further down at the front of the island: a ship at the shore then sails above the panel, where
// the offsets below put it, and the land still fills what is seen.
constexpr float kChooserCover = kSkinCameraSize;

// Where the camera looks from a building's cell, by what is dressed.
Vec2 CameraOffset(int cid, SkinUseType useType, int idx) {
  switch (useType) {
    case SkinUseType::BigShip:
      return {4.5f, -2.0f};
    case SkinUseType::SmallShip:
      return {-1.1f, -2.0f};
    case SkinUseType::ShopShip: {
      // Slots count from 1 and the array from 0: slot 3 reads kBoats[2], which is {-5.5, -3.5}. A
      // slot outside 1 to 5 looks straight at the building's cell.
      static constexpr Vec2 kBoats[] = {
          {-2.0f, -2.0f}, {-2.5f, -3.5f}, {-5.5f, -3.5f}, {-9.0f, -3.0f}, {-11.5f, -2.0f}};
      return idx >= 1 && idx <= 5 ? kBoats[idx - 1] : Vec2(0);
    }
    default:
      if (cid == 800101 || cid == 822101) return {1.3f, 1.0f};
      if (cid == 823101) return {-0.3f, 1.5f};
      if (cid == 824101) return {-5.0f, 0.0f};
      return Vec2(0);
  }
}

// An empty sid, or one that finds nothing, falls back to a building of the cid. The result can
// still be null, so the caller has to check it.
Ref<BuildingData> FindBuilding(int cid, const std::string& sid) {
  const Injected<IBuildingDataModule> buildings;
  if (!sid.empty()) {
    if (const auto bySid = buildings->GetBuildingBySid(sid, true)) return bySid;
  }
  return buildings->GetBuildingByCid(cid, true);
}

}  // namespace

// A price that does not parse as a number counts as 0.
int SkinShopData::UnitPrice() const { return TryParseInt(Price).value_or(0); }

bool BuildingSkinModule::isBuyPurchaseId(int purchaseId) const {
  return std::ranges::count(_purchasedPayIdsList, purchaseId) > 0;
}

void BuildingSkinModule::AddPurchasedPayId(int purchaseId) {
  if (!isBuyPurchaseId(purchaseId)) _purchasedPayIdsList.push_back(purchaseId);
}

void BuildingSkinModule::OnLoginCallBack() {
  SystemDataModule::OnLoginCallBack();
  OnSetShopTabItemListByConfig();
  OnGetAllSkinBuildingId();
  OnRequstGetPurchasedPayId_C();
}

void BuildingSkinModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetPurchasedPayId_C::kId, {this, &BuildingSkinModule::OnPurchasedPayIds});
}

void BuildingSkinModule::OnPurchasedPayIds(const EventObject& event) {
  // The server's list replaces the local one whole, including offers added by AddPurchasedPayId.
  // Without a reply the old list stays.
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetPurchasedPayId_S>();
  if (reply) _purchasedPayIdsList = reply->idList;
}

void BuildingSkinModule::OnSetShopTabItemListByConfig() {
  _shopTypeItemList.clear();
  _skinDataDic.clear();
  for (const auto& row : SkinBuilding_SkinShop::All()) {
    _shopTypeItemList[row->SkinShopType].push_back(row);
    OnSetSkinItemData(*row);
  }
}

void BuildingSkinModule::OnSetSkinItemData(const SkinBuilding_SkinShop& configData) {
  const auto data = MakeRef<SkinShopData>();
  // Prices are written as type_id_amount: "1_500_30" gives CurrencyType "1", CurrencyId "500" and
  // Price "30". Both price columns must have all three parts, as they are read by position.
  const auto price = Split(configData.PresentPrice, '_');
  data->CurrencyType = price.at(0);
  data->CurrencyId = price.at(1);
  data->Price = price.at(2);
  data->OldPrice = Split(configData.OriginalPrice, '_').at(2);
  data->Discount = configData.Discount;
  data->LimitTime = configData.EndTime;
  data->ShopType = configData.CommodityType;
  if (data->Kind() == SkinShopItemTypeEnum::Gift) {
    // "101_2|102_5" becomes RewardIds {101, 102} and RewardCounts {2, 5}. The two lists grow
    // together, so one index serves both.
    for (const std::string& piece : Split(configData.Gift, '|', EmptyParts::kSkip)) {
      const auto parts = Split(piece, '_');
      data->RewardIds.push_back(ParseInt(parts.at(0)));
      data->RewardCounts.push_back(ParseInt(parts.at(1)));
    }
  } else {
    data->RewardId = configData.Reward;
    data->RewardCount = 1;
  }
  // Only a reward that is itself a row of the skin table gives a name; for other rewards the name
  // stays empty.
  if (const auto skin = SkinBuilding_Skin::Get(configData.Reward))
    data->SkinName = skin->SkinNameID;
  data->ConfigID = configData.ID;
  _skinDataDic[configData.ID] = data;
}

void BuildingSkinModule::OnGetAllSkinBuildingId() {
  _allSkinBuildingId.clear();
  for (const auto& skin : SkinBuilding_Skin::All()) {
    // Several skins can share a building and a use, so a key such as "823101_1" is added only the
    // first time it turns up.
    std::string key = std::to_string(skin->BuildingID) + "_" + std::to_string(skin->UseType);
    if (std::ranges::count(_allSkinBuildingId, key) == 0) _allSkinBuildingId.push_back(key);
  }
}

// The list comes with the login's bundle and after purchases.
void BuildingSkinModule::OnRequstGetPurchasedPayId_C() { _purchasedPayIdsList.clear(); }

BuildingSkinModule::Completeness BuildingSkinModule::SkinCompleteness(const SkinBuilding_Skin& skin,
                                                                      bool withSimulated) {
  const auto buildings =
      Injected<IBuildingDataModule>()->GetBuildingsByCid(skin.BuildingID, withSimulated);
  Completeness count;
  // Boats are counted by slot, five in all, and other skins by building. With three buildings, two
  // of them wearing the skin and one copy in the inventory, needed is 3, worn 2 and owned 3:
  // complete, but not fully worn.
  count.needed = skin.UseType == static_cast<int>(SkinUseType::ShopShip)
                     ? ShopShipNum
                     : static_cast<int>(buildings.size());
  for (const auto& building : buildings) count.worn += building->GetSkinNum(skin.ID);
  count.owned = count.worn + Injected<IItemDataModule>()->getItemNumById(skin.ID);
  return count;
}

int BuildingSkinModule::DefaultSkin(int buildingId, SkinUseType useType) {
  for (const auto& skin : SkinBuilding_Skin::All()) {
    // The column holds 0 for a default skin, and the first matching row of the table wins.
    if (skin->BuildingID == buildingId && skin->UseType == static_cast<int>(useType) &&
        skin->isDefaultSkin == 0)
      return skin->ID;
  }
  return 0;
}

int BuildingSkinModule::ResetSlot(const BuildingData& building, int skin, SkinUseType useType) {
  if (useType == SkinUseType::Building) return 0;
  if (useType == SkinUseType::ShopShip) {
    for (int slot = 1; slot <= ShopShipNum; ++slot) {
      // The slots are numbered from 1 but stored from 0, so a skin found at skinOtherIds[2]
      // returns slot 3.
      if (building.skinOtherIds.at(slot - 1) == skin) return slot;
    }
  }
  return 1;
}

void BuildingSkinModule::Dress(const Ref<BuildingData>& building, int skin, SkinUseType useType) {
  // The record changes before the check below, so a building in storage, or one dressed while no
  // world is loaded, still keeps the skin; only the redraw is skipped.
  building->skinId = skin;
  const auto world = World::Current();
  if (building->isIdle || !world) return;
  BuildingDataModule()->TempUse(building->sid);
  world->OnRecoveryBuilding(Vec3i(building->x, building->y, 0), true);
  world->SetBuildingSkinTile(building, true, static_cast<int>(useType));
}

void BuildingSkinModule::CameraToSkinBuilding(int cid, const std::string& sid, SkinUseType useTp,
                                              int skinID, int shopTp, Handle<Node>,
                                              Callback<void(OpenSkinListParams, bool)> action,
                                              int idx, Callback<> refused) {
  const auto building = FindBuilding(cid, sid);
  const auto camera = CameraController::Instance();
  if (!building || !camera) return;
  const Vec2 offset = CameraOffset(cid, useTp, idx);
  // The offset is added in world units after the cell is converted: building 823101, dressed as a
  // building, puts the target 0.3 left of its cell's position and 1.5 above it.
  const Vec3 target =
      WorldUtil::CellPos2WorldPos({building->x, building->y, 0}) + Vec3(offset.x, offset.y, 0);
  const OpenSkinListParams params{.buildId = cid,
                                  .buildSid = sid,
                                  .useType = useTp,
                                  .boatEntityID = -1,
                                  .defaultSkinId = skinID,
                                  .shopToggleIdx = shopTp,
                                  .idx = idx};
  // The callbacks run after this method has returned, so they hold copies of the parameters and of
  // `action`. A given `action` takes the place of the chooser.
  const Callback<> open = {this, [params, action] {
                             if (action) return action(params, false);
                             OpenView("SkinListView", params);
                           }};
  // The beach market comes to the pier this way too, and covers no part of the island.
  const float cover = !action || Game::UI()->IsOpened("SkinListView") ? kChooserCover : 0;
  const Callback<> move = {this, [camera, target, open, cover, refused] {
                             // The camera may have gone while the zoom ran, so the handle is
                             // tested again here.
                             if (!camera) return;
                             // The cover is set before the move is asked for, so that the move
                             // already has the wider range. If the move is refused, the cover goes
                             // back to 0, or the camera would keep that range with no chooser
                             // open.
                             camera->CoverBottom(cover);
                             if (camera->SmoothMove(target, kCameraSeconds, open, true)) return;
                             camera->CoverBottom(0);
                             if (refused) refused();
                           }};
  const auto main = camera->MainCamera();
  // At exactly the chooser's size there is nothing to zoom, and the glide starts at once. At any
  // other size it waits for the zoom to end.
  if (main && main->orthographicSize == kSkinCameraSize) return move();
  camera->SmoothScale(kSkinCameraSize, kCameraSeconds, move);
}

}  // namespace thornvale
