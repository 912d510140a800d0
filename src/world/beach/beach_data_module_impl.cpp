/*
 * Holds the beach items that the server sends, the player's own in one map by sid and other
 * players' in a map for each uid. An update changes a known item in place, so references to it
 * held elsewhere see the new values at once.
 */
#include "world/beach/beach_data_module_impl.h"

#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/map_records.h"
#include "tables/KillTime.h"
#include "world/beach/kill_time_cfg.h"

namespace thornvale {
namespace {

void Take(BeachData& data, const protos::BeachItem& item) {
  data.cid = item.cid;
  data.x = item.x;
  data.y = item.y;
  data.lastTimes = item.lastTimes;
}

void Put(IBeachDataModule::Items& items, const protos::BeachItem& item) {
  Ref<BeachData>& data = items[item.sid];
  if (!data) {
    data = MakeRef<BeachData>();
    data->sid = item.sid;
  }
  Take(*data, item);
}

// Whether the kind's reward begins with that currency.
bool GivesCurrency(int cid, CurrencyType currency) {
  const Ref<KillTime_Level> row = KillTimeCfg::Instance().Get(cid);
  if (!row) return false;
  // For example, "0_2_50" matches the currency whose number is 2: the first part must be 0 and the
  // second the currency's number.
  const std::vector<std::string> parts = Split(row->reward, '_');
  return parts.size() > 1 && TryParseInt(parts[0]) == 0 &&
         TryParseInt(parts[1]) == static_cast<int>(currency);
}

}  // namespace

// Looked up at each call, so a model gives null here and in cfgData once its item is removed.
Ref<BeachData> BeachModel::serverData() const { return Injected<IBeachDataModule>()->Get(_sid); }

Ref<KillTime_Level> BeachModel::cfgData() const {
  const Ref<BeachData> data = serverData();
  return data ? KillTimeCfg::Instance().Get(data->cid) : nullptr;
}

void BeachDataModuleImpl::UpdateData(const std::vector<Ref<protos::BeachItem>>& items, bool) {
  const Ref<UserData> self = UserDataModule->GetSelfUser();
  const int64_t own = self ? self->Uid : 0;
  for (const Ref<protos::BeachItem>& item : items) {
    // With an own Uid of 7, items with uid 0 or 7 go to dic and one with 9 to that player's map.
    // While no user is loaded own is 0, so only uid 0 counts as ours.
    if (item->uid != 0 && item->uid != own) {
      Put(othersBeachDatas[item->uid], *item);
    } else {
      Put(dic, *item);
    }
  }
}

void BeachDataModuleImpl::RemoveData(const Keys& sids) {
  for (const int sid : sids) dic.erase(sid);
}

void BeachDataModuleImpl::ClearAllData(bool) {
  dic.clear();
  othersBeachDatas.clear();
}

Vec3i BeachDataModuleImpl::GetRandomItem(int cid) const {
  for (const auto& [sid, data] : dic) {
    if (data->cid == cid) return data->Cell();
  }
  return Vec3i(0);
}

std::vector<Vec3i> BeachDataModuleImpl::GetAllItemCellPos(int cid) const {
  std::vector<Vec3i> cells;
  for (const auto& [sid, data] : dic) {
    if (data->cid == cid) cells.push_back(data->Cell());
  }
  return cells;
}

Ref<BeachData> BeachDataModuleImpl::GetBeachItemByCurrency(CurrencyType currencyType) const {
  for (const auto& [sid, data] : dic) {
    if (GivesCurrency(data->cid, currencyType)) return data;
  }
  return nullptr;
}

IBeachDataModule::Items BeachDataModuleImpl::GetOtherPlayerBeachDatas(int64_t uid) const {
  // The map is copied, but the items in it are shared.
  return othersBeachDatas.GetOr(uid);
}

}  // namespace thornvale
