/*
 * Keeps the slots of one factory, runs their countdowns and works out production times from the
 * upgrade table. Records come in through the constructor or UpdateData; RefreshToReciveSever then
 * looks at the producing slots, ends those whose time is over and opens timers for the others.
 * Both ways of ending meet in FieldCountDownComplete, which hands the slot to
 * PlantView2DataModule. Open timer ids are held twice, in the slot and in fieldtimerIDDic, and
 * Dispose needs the map to close them.
 */
#include "farm/factory/factory_build_data.h"

#include <algorithm>

#include "buildings/buffs/buff_data_module.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/factory/plant_view2_data_module.h"
#include "player/row_costs.h"
#include "tables/BuildUpdate.h"
#include "tables/Goods.h"

namespace thornvale {
namespace {

using GridRecord = Ref<protos::FactoryBuildingGridData>;

// The first upgrade row of that building at that level, in table order.
Ref<BuildUpdate_data> UpgradeRow(int buildCid, int level) {
  for (const auto& row : BuildUpdate_data::All()) {
    if (row->bulidId == buildCid && row->level == level) return row;
  }
  return nullptr;
}

bool IsBusy(BakeryBoxState state) {
  return state == BakeryBoxState::ProductState || state == BakeryBoxState::WaitingReceive ||
         state == BakeryBoxState::GuideProductState || state == BakeryBoxState::GuideWaitingReceive;
}

// Marks a slot whose end is being told for as long as it lives.
struct EndBeingTold {
  explicit EndBeingTold(Ref<FactoryFieldData> slot) : slot(std::move(slot)) {
    this->slot->ending = true;
  }
  ~EndBeingTold() { slot->ending = false; }
  EndBeingTold(const EndBeingTold&) = delete;
  EndBeingTold& operator=(const EndBeingTold&) = delete;

  Ref<FactoryFieldData> slot;
};

}  // namespace

FactoryFieldData::FactoryFieldData(std::string buildid, GridRecord data)
    : buildingID(std::move(buildid)), gridData(std::move(data)) {}

FactoryFieldData::FactoryFieldData(std::string buildid, int gridIndex, BakeryBoxState state,
                                   int itemId)
    : FactoryFieldData(std::move(buildid), MakeRef<protos::FactoryBuildingGridData>()) {
  gridData->grid_index = gridData->sort_index = gridIndex;
  gridData->item_id = itemId;
  SetState(state);
}

void FactoryFieldData::SetData(std::string buildid, GridRecord data) {
  buildingID = std::move(buildid);
  gridData = std::move(data);
}

// The division drops fractions of a second: 1999 ms left give 1 and 999 ms give 0. An end date in
// the past gives a negative rest, which is raised to 0.
int FactoryFieldData::GetCountDownTime() const {
  const int64_t left = gridData->end_date - TimeUtil::GetNowTimeStampMillisecond();
  return static_cast<int>(std::max<int64_t>(left / 1000, 0));
}

// Closes the earlier countdown first, so a slot has at most one timer open however often its
// factory is refreshed.
int FactoryFieldData::updateTimer(Callback<void(Ref<FactoryFieldData>)> callback) {
  CloseTimer();
  const int seconds = GetCountDownTime();
  if (seconds < 1 || !Is(BakeryBoxState::ProductState)) return timerID;
  timerID = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                          {this, [this, callback] {
                                             // The timer has fired, so its id is dropped before
                                             // the callback; a CloseTimer in there would otherwise
                                             // close a spent id.
                                             timerID = -1;
                                             callback(Ref<FactoryFieldData>(this));
                                           }});
  return timerID;
}

void FactoryFieldData::CloseTimer() {
  if (timerID != -1) Timer::CloseOneTimer(timerID);
  timerID = -1;
}

FactoryBuildData::FactoryBuildData(const protos::FactoryBuildingNewData& data)
    : buildID(data.building_sid) {
  for (const GridRecord& grid : data.gridData)
    fieldList.push_back(MakeRef<FactoryFieldData>(buildID, grid));
}

// Position is the only match between record and slot, so the records must come in grid order.
// Three records for two slots replace two and add one; a shorter list leaves the surplus slots as
// they were. Each slot object keeps its timerID through the merge.
void FactoryBuildData::UpdateData(const protos::FactoryBuildingNewData& data) {
  buildID = data.building_sid;
  // A record that brings more slots than the factory had adds them at the end.
  for (size_t i = 0; i < data.gridData.size(); ++i) {
    if (i < fieldList.size()) {
      fieldList[i]->SetData(buildID, data.gridData[i]);
    } else {
      fieldList.push_back(MakeRef<FactoryFieldData>(buildID, data.gridData[i]));
    }
  }
}

void FactoryBuildData::RefreshToReciveSever() {
  // Ending a slot merges this factory again, which keeps the slot objects.
  const FactoryFields slots = fieldList;
  // Walking the copy matters: a merge that appends to fieldList could move its storage and break a
  // loop over it.
  for (const Ref<FactoryFieldData>& slot : slots) {
    if (!slot->Is(BakeryBoxState::ProductState)) continue;
    if (slot->GetCountDownTime() < 1) {
      FieldCountDownComplete(slot);
      continue;
    }
    const int id = slot->updateTimer({this, &FactoryBuildData::FieldCountDownComplete});
    // An id of -1 stays out of the map, as Dispose closes every id that it finds there.
    if (id != -1) fieldtimerIDDic[slot] = id;
  }
}

// The slot is taken by value, so it stays alive even if the map held the last other reference to
// it.
void FactoryBuildData::FieldCountDownComplete(Ref<FactoryFieldData> fieldData) {
  fieldtimerIDDic.erase(fieldData);
  // A merge may have taken the slot out of production while its timer stayed open; such a late
  // timer ends here without effect.
  if (!fieldData->Is(BakeryBoxState::ProductState)) return;
  fieldData->CloseTimer();
  PlantView2DataModule::Get()->SeverUpdateFieldState(fieldData, BoxBehave::TimerEnd,
                                                     fieldData->gridData->item_id, Vec3(0));
}

// Unknown goods take 0 seconds, and without a building model the table's time is returned
// unchanged. If `sid` has no model, this factory's cid and level are used, but the buffs are still
// those of `sid`.
float FactoryBuildData::GetAllTime(int goodsId, const std::string& sid) const {
  const Ref<Goods_goods> goods = Goods_goods::Get(goodsId);
  if (!goods) return 0;
  if (!buildingmodel) return goods->NeedTime;
  Ref<BuildingModel> model = sid.empty() ? nullptr : BuildingUtils::GetBuildingModelBySid(sid);
  if (!model) model = buildingmodel;
  const std::string buffSid = sid.empty() ? buildID : sid;

  const float ratio = GetRealValueByGrainType(static_cast<int>(FactoryGain::SpeedUp), model->cid,
                                              model->level, 0, false);
  const Ref<IBuffEffect> effect =
      GameApp::Resolve<IBuffDataModule>()->GetBuildingEffectAndCardSlotRoleEffect(buffSid);
  float seconds = goods->NeedTime;
  if (effect) seconds = MathRemainSecond(effect, BuffCriteria::CreateBuffScopeAll(), seconds);
  // The upgrade's share comes off what the buffs have left, not off the table's time: 100 seconds
  // that buffs cut to 80 become 60 with a ratio of 0.25.
  if (ratio > 0) seconds -= ratio * seconds;
  return seconds;
}

// Levels replace each other and are not added up: with 0.1 at level 1 and 0.2 at level 3, a level
// 2 building gets 0.1 and a level 3 building 0.2. No match gives 0.
float FactoryBuildData::GetRealValueByGrainType(int gainType, int buildCid, int level, int,
                                                bool relvalue) {
  float value = 0;
  for (int lv = 0; lv <= level; ++lv) {
    const Ref<BuildUpdate_data> row = UpgradeRow(buildCid, lv);
    if (!row) continue;
    for (const BenifitData& benefit : GetBenifits(*row)) {
      if (benefit.mType == gainType) value = relvalue ? benefit.mRealValue : benefit.mValue;
    }
  }
  return value;
}

// Compares the row's own GainType and GainEffect columns, not the GainBuff list, and gives the
// match with the highest level up to `level`, or null.
Ref<BuildUpdate_data> FactoryBuildData::GetBuildUpdateByGrainType(int gainType, int buildCid,
                                                                  int level, int itemid) {
  Ref<BuildUpdate_data> found;
  for (int lv = 0; lv <= level; ++lv) {
    const Ref<BuildUpdate_data> row = UpgradeRow(buildCid, lv);
    if (row && row->GainType == gainType && row->GainEffect == itemid) found = row;
  }
  return found;
}

std::vector<BenifitData> FactoryBuildData::GetBenifits(const BuildUpdate_data& row) {
  std::vector<BenifitData> benefits;
  for (const std::string& entry : Split(row.GainBuff, '|')) {
    const std::vector<std::string> parts = Split(entry, '_');
    if (parts.size() != 4) continue;
    benefits.push_back({TryParseInt(parts[0]).value_or(0), TryParseInt(parts[1]).value_or(0),
                        TryParseFloat(parts[2]).value_or(0), TryParseFloat(parts[3]).value_or(0)});
  }
  return benefits;
}

std::vector<RedTipFactoryData> FactoryBuildData::GetFullStateItem() {
  std::vector<RedTipFactoryData> entries;
  for (const Ref<FactoryFieldData>& slot : fieldList) {
    if (!IsBusy(slot->State())) continue;
    // This writes to the slot's record, so the query itself changes state and cannot be const.
    if (slot->gridData->item_id == 0) {
      slot->SetState(BakeryBoxState::UnlockState);
      continue;
    }
    const Ref<Goods_goods> goods = Goods_goods::Get(slot->gridData->item_id);
    // Goods that the table lacks still get an entry, only without a reward.
    const std::optional<PropInfo> reward = goods ? GetRewardInfo(*goods) : std::nullopt;
    entries.push_back(
        {buildID, cid, slot->gridData->grid_index, reward, slot, Ref<FactoryBuildData>(this)});
  }
  return entries;
}

FactoryFields FactoryBuildData::GetFullGuideStateItem() const {
  FactoryFields slots;
  for (const auto& slot : fieldList) {
    if (slot->Is(BakeryBoxState::GuideWaitingReceive)) slots.push_back(slot);
  }
  return slots;
}

FactoryFields FactoryBuildData::GetProductItemList() const {
  FactoryFields slots;
  for (const auto& slot : fieldList) {
    if (slot->Is(BakeryBoxState::ProductState) || slot->Is(BakeryBoxState::GuideProductState))
      slots.push_back(slot);
  }
  return slots;
}

// Hands out the slots' own records, not copies, so a later SetState on a slot shows in them too.
std::vector<GridRecord> FactoryBuildData::ToDataCacheProvider() const {
  std::vector<GridRecord> records;
  for (const auto& slot : fieldList) records.push_back(slot->gridData);
  return records;
}

Ref<protos::FactoryBuildingNewData> FactoryBuildData::ToRecord() const {
  const auto record = MakeRef<protos::FactoryBuildingNewData>();
  record->building_sid = buildID;
  record->gridData = ToDataCacheProvider();
  return record;
}

void FactoryBuildData::Dispose() {
  // Timers are closed while the map still knows them; one left open would call back into a factory
  // that has been emptied.
  for (const auto& [slot, id] : fieldtimerIDDic) Timer::CloseOneTimer(id);
  for (const auto& slot : fieldList) slot->timerID = -1;
  fieldtimerIDDic.clear();
  buildingmodel = nullptr;
  buildID.clear();
  cid = 0;
  fieldList.clear();
  localBuildingData = nullptr;
}

}  // namespace thornvale
