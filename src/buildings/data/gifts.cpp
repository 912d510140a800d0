// The gift buildings' records, and the one-off gifts hidden on the cells of other islands.

#include "buildings/building_data_module_impl.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "buildings/gift_building_data.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "instances/instance_data_module.h"
#include "launch/base_farm_state.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "net/net_utils.h"
#include "net/prediction/data_cache_provider.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "tables/ActivityBlindbox.h"
#include "ui/common/drops/drop_helper.h"
#include "util/string_extension.h"
#include "util/ui_util.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

using AllGifts = protos::TryGetGiftBuildingInfo_S;

// One id serves two purposes: BindGiftEvents binds OnAllGifts to it, and the data cache files an
// island's gift list under it. Cache and ReplaceInCache must therefore use the same constant.
constexpr int kAllGiftsRequest = protos::TryGetGiftBuildingInfo_C::kId;
constexpr int kEffectOrder = 30000;
constexpr float kEffectSeconds = 2;

// The editor's dialog as much as the one for a single building: a tag left up would be tapped for
// the building under it, and one of a building stored meanwhile would stay over the empty ground.
// On the way out each gift is shown again over its building, if that stands.
bool IsAboutAnEditor(const EventObject& event) {
  // The names are compared letter for letter, so their spelling here has to be the one the event
  // carries. An event without a string falls back to a default key and matches neither.
  const std::string key = event.m_eventData.GetOr<std::string>();
  return key == "dialog_edit_oneBuidling" || key == "dialog_edit";
}

void Cache(int island, const AllGifts& gifts) {
  DataCacheProvider::Instance().SetCacheData(island, kAllGiftsRequest, NetUtils::Decode(gifts));
}

// Sorts one reply into a list per island before caching, because the cache is keyed by island.
// Infos of islands 1, 2 and 1 become a list of two for island 1 and a list of one for island 2. An
// island without an info in the reply is not written.
void CacheByIsland(const AllGifts& gifts) {
  OrderedMap<int, AllGifts> islands;
  for (const auto& info : gifts.giftBuildInfos)
    islands[info->instanceId].giftBuildInfos.push_back(info);
  for (const auto& [island, itsGifts] : islands) Cache(island, itsGifts);
}

void ReplaceInCache(const Ref<protos::GiftBuildInfo>& info) {
  const auto cached =
      DataCacheProvider::Instance().GetCacheData(info->instanceId, kAllGiftsRequest);
  // Without a cached list, the next visit asks the server for the whole of it.
  if (!cached) return;
  // The cached form is turned into a typed list, changed there and written back whole by Cache. An
  // info with the same sid is replaced in its place, and a new sid is appended.
  const auto gifts = NetUtils::Encode<AllGifts>(*cached);
  auto& infos = gifts->giftBuildInfos;
  const auto old =
      std::ranges::find_if(infos, [&](const auto& one) { return one->sid == info->sid; });
  (old == infos.end() ? infos.emplace_back() : *old) = info;
  Cache(info->instanceId, *gifts);
}

// The item comes as text, but an entry is matched by its id: "12" is not found in "3_120_1".
bool Mentions(const std::string& reward, const std::string& itemId) {
  const std::optional<int> id = TryParseInt(itemId);
  return id && HasEntryOf(reward, *id);
}

void ShowDressGift(const Ref<BuildingGift_Instance>& gift, Vec3i cell) {
  if (!gift) return;
  // The effect takes a rectangle, so the single cell is widened by one: cell (3, 4) becomes the
  // rect from (3, 4) to (4, 5).
  BuildingDataModuleImpl::OnShowDressBuildingGiftEffect(
      Rect::FromMinMax(Vec2(cell), Vec2(cell) + 1.0f),
      BuildingDataModuleImpl::UNLOCK_BUILDING_EFFECT);
  const Vec3 origin = WorldUtil::CellPos2WorldPos(cell) + Vec3(0, 2.5f, 0);
  // The drop follows the effect by a second, when this call has long returned. The callback
  // therefore holds the gift and the origin by value, and it has no owner that could end it early.
  Timer::OpenOneTimerWithSecond(
      1, {kNoOwner, [gift, origin] {
            DropHelper::Drop(
                DropSetting(CovertToMultAssets(gift->Reward), true).From(origin, PosType::World));
          }});
}

}  // namespace

void BuildingDataModuleImpl::BindGiftEvents() {
  using Self = BuildingDataModuleImpl;
  // Records need a building that stands, so the login list waits in CatchLoginData until the farm
  // scene is entered. The handler runs on each entry, and GiftBuildDataInit skips the sids that
  // already have a record.
  const auto showLoginGifts = [this] {
    if (CatchLoginData) GiftBuildDataInit(*CatchLoginData);
  };
  const auto hideTags = [this](const EventObject& event) {
    if (!IsAboutAnEditor(event)) return;
    for (const auto& [sid, gift] : _giftBuildDatas) gift->ClearTag();
  };
  const auto showTags = [this](const EventObject& event) {
    if (!IsAboutAnEditor(event)) return;
    for (const auto& [sid, gift] : _giftBuildDatas) gift->ShowTag();
  };
  BindEvent(LocalMessageType::CC_ENTER_FARMSCENE, {this, showLoginGifts});
  BindEvent(LocalMessageType::EVENT_OPEN_VIEW, {this, hideTags});
  BindEvent(LocalMessageType::EVENT_CLOSE_VIEW, {this, showTags});
  BindEvent(LocalMessageType::LoginGiftBuildingDataInit, {this, &Self::OnLoginGifts});
  BindEvent(kAllGiftsRequest, {this, &Self::OnAllGifts});
  BindEvent(protos::ReceiveGiftBuilding_C::kId, {this, &Self::OnGiftCollected});
  BindEvent(protos::RepairUpdateGiftBuilding_C::kId, {this, &Self::OnGiftRepaired});
}

void BuildingDataModuleImpl::OnLoginGifts(const EventObject& event) {
  ClearGiftDatas();
  if (const auto gifts = event.Data<NetResponsePackage>().GetData<AllGifts>())
    CatchLoginData = gifts;
}

void BuildingDataModuleImpl::OnAllGifts(const EventObject& event) {
  // The old records go before the reply is checked, so a reply without data leaves no gift records
  // at all.
  ClearGiftDatas();
  const auto gifts = event.Data<NetResponsePackage>().GetData<AllGifts>();
  if (!gifts) return;
  // The list is cached whole, including infos that GiftBuildDataInit passes over because their
  // building is absent.
  Log::Guard([&] { CacheByIsland(*gifts); });
  GiftBuildDataInit(*gifts);
}

// Replaces the building's record with the state after collecting. The old record is dropped first,
// since assigning over it in the map would skip its dispose(). The new one stays only while more
// gifts are to come; otherwise the building plays its animation, if it stands, and the record is
// dropped too.
void BuildingDataModuleImpl::OnGiftCollected(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::ReceiveGiftBuilding_S>();
  if (!reply) return;
  const std::string& sid = reply->buildinfo->sid;
  DropGift(sid);
  const auto gift = _giftBuildDatas[sid] = MakeRef<GiftBuildingData>(reply->buildinfo);
  // The cache is updated before the early return, so it learns of the collection whether or not
  // more gifts follow.
  BaseFarmState::UpdateToDataCacheProviderGiftBuildDates(reply->buildinfo);
  if (gift->HasGiftsToCome()) return;
  if (const auto building = BuildingUtils::GetBuildingEventBySid(sid))
    building->GiftBuildingPlaySpine(true);
  DropGift(sid);
}

// A repaired building keeps a record in either case, unlike a collected one, and the cached list
// of its island gets the same info.
void BuildingDataModuleImpl::OnGiftRepaired(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::RepairUpdateGiftBuilding_S>();
  if (!reply) return;
  DropGift(reply->buildinfo->sid);
  _giftBuildDatas[reply->buildinfo->sid] = MakeRef<GiftBuildingData>(reply->buildinfo);
  Log::Guard([&] { ReplaceInCache(reply->buildinfo); });
}

void BuildingDataModuleImpl::GiftBuildDataInit(const AllGifts& reply) {
  for (const auto& info : reply.giftBuildInfos) {
    // An existing record wins over the list, so a sid that comes twice yields one record, made
    // from its first info.
    if (_giftBuildDatas.contains(info->sid) || !BuildingUtils::GetBuildingEventBySid(info->sid))
      continue;
    _giftBuildDatas[info->sid] = MakeRef<GiftBuildingData>(info);
  }
}

void BuildingDataModuleImpl::DropGift(const std::string& sid) {
  // Holding a reference here keeps the gift alive through dispose() and the erase. A sid without a
  // record is ignored, which lets callers drop first and ask nothing.
  const auto gift = GetGiftBuildDataBySid(sid);
  if (!gift) return;
  gift->dispose();
  _giftBuildDatas.erase(sid);
}

void BuildingDataModuleImpl::ClearGiftDatas() {
  // The loop runs over the keys and not over the map, because DropGift erases from the map on each
  // pass.
  for (const std::string& sid : _giftBuildDatas.Keys()) DropGift(sid);
}

const OrderedMap<std::string, Ref<GiftBuildingData>>& BuildingDataModuleImpl::GetGiftBuildDatas()
    const {
  return _giftBuildDatas;
}

Ref<GiftBuildingData> BuildingDataModuleImpl::GetGiftBuildDataBySid(const std::string& sid) const {
  return _giftBuildDatas.GetOr(sid);
}

// A gift is found by its own reward or by the reward of the blind box that its row names. Records
// without a table row are passed over.
std::vector<Ref<GiftBuildingData>> BuildingDataModuleImpl::GetGiftBuildDatasByReward(
    const std::string& itemId) const {
  std::vector<Ref<GiftBuildingData>> found;
  for (const auto& [sid, gift] : _giftBuildDatas) {
    const auto& row = gift->localGiftBuildInfo;
    if (!row) continue;
    if (Mentions(row->Reward, itemId)) found.push_back(gift);
    // An empty id means that the gift has no box, and it must not reach ParseInt.
    const auto box =
        row->BlindBoxID.empty() ? nullptr : ActivityBlindbox_Data::Get(ParseInt(row->BlindBoxID));
    if (box && Mentions(box->Reward, itemId)) found.push_back(gift);
  }
  return found;
}

std::vector<Ref<protos::GiftBuildInfo>> BuildingDataModuleImpl::GiftInfoToDataCacheProvider()
    const {
  std::vector<Ref<protos::GiftBuildInfo>> infos;
  for (const auto& [sid, gift] : _giftBuildDatas) infos.push_back(gift->protoBuildInfo);
  return infos;
}

// Builds the lookup from island and cell to gift row on first use. A row of island 3 with Pos
// "12|7" is filed as "3_12|7", the same text that RequestDressBuildingGift formats from its island
// and cell, so the two formats must change together.
void BuildingDataModuleImpl::InitInstanceGiftBuildingDatas() {
  if (!_instanceGiftBuildingDatas.empty()) return;
  for (const auto& row : BuildingGift_Instance::All()) {
    _instanceGiftBuildingDatas.emplace(Format("{0}_{1}", row->InstanceId, row->Pos), row);
  }
}

void BuildingDataModuleImpl::RequestDressBuildingGift(Handle<BuildingEvent> buildingevent) {
  InitInstanceGiftBuildingDatas();
  // The reply comes later, so the callback keeps this copy of the cell and does not depend on the
  // building's handle.
  const Vec3i cell = buildingevent->cellPos;
  const auto found = _instanceGiftBuildingDatas.find(
      Format("{0}_{1}|{2}", Injected<IInstanceDataModule>()->InstanceId(), cell.x, cell.y));
  if (found == _instanceGiftBuildingDatas.end()) return;
  protos::TryGetDressGift_C request;
  request.buildingGiftId = found->second->Id;
  request.instanceId = found->second->InstanceId;
  request.pos = found->second->Pos;
  NetManager::Post(request, {kNoOwner, [cell](const Ref<protos::TryGetDressGift_S>& reply) {
                               ShowDressGift(BuildingGift_Instance::Get(reply->buildingGiftId),
                                             cell);
                             }});
}

void BuildingDataModuleImpl::OnShowDressBuildingGiftEffect(Rect rect,
                                                           const std::string& effectPath) {
  // Rounds the centre down to its cell: the rect from (3, 4) to (4, 5) has its centre at (3.5,
  // 4.5) and gives (3, 4). Rounding down also holds below zero, where -2.5 belongs to cell -3.
  const Vec3i center(FloorToInt(rect.center().x), FloorToInt(rect.center().y), 0);
  const Vec3 position = WorldUtil::CellPos2WorldPos(center) + Vec3(0.5f, 2, 0);
  const int id =
      ShowParticleEntity(EntityUtilKeys::GetParticleFullPath(effectPath), position, kEffectSeconds);
  // The sorting can be set only once the particle entity exists, as its node is reached through
  // the id that showing it returned.
  UIUtil::SetAllRenderSorting(Injected<IEntityService>()->GetEntity(id)->GetNode(), kEffectOrder,
                              true);
}

}  // namespace thornvale
