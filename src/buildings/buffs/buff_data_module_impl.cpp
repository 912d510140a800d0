/*
 * Keeps the island's farm buffs in step with the server and turns them, together with the buffs
 * heroes carry, into summed effects. Server updates enter through UpdateData, which adds, moves or
 * ends records in _allBuffDates, with scene markers for some of them in _allBuffViews under the
 * same sid. Queries for a building or scope filter those records, drop non-stacking rivals, and
 * add up what remains. Hero queries don't touch the records: they build effects from skill rows
 * and property tables. When a buff's time runs out the server is asked to end it, and the record
 * goes when its answer arrives.
 */
#include "buildings/buffs/buff_data_module_impl.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/skill_vo.h"
#include "buildings/buffs/buff_util.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "core/constants/c_const.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "protos/map_records.h"
#include "tables/Character.h"
#include "tables/FarmBuff.h"
#include "tables/Skill.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

// Takes the effect by value, so a finished sum can be moved into the shared object without copying
// its maps.
Ref<IBuffEffect> Shared(BuffEffect effect) { return MakeRef<BuffEffect>(std::move(effect)); }

// The cast is unchecked: a list passed to BuffToEffect must hold BuffData records and no other
// kind of IBuffData.
const BuffEffect& EffectOf(const Ref<IBuffData>& buff) {
  return static_cast<const BuffData&>(*buff).Effect();
}

// A hero's property above 100 gives a bonus that grows with its square root; halves go to the even
// neighbour, as the server counts.
int PropertyBonus(int property, float divisor) {
  // A property of exactly 100 gives nothing, and the early return keeps the root's argument
  // positive. For example, 136 with divisor 60 gives sqrt(36) = 6, then 6 / 60 * 100 = 10; with
  // divisor 30 it gives 20.
  if (property <= 100) return 0;
  const float root = std::sqrt(static_cast<float>(property - 100));
  return static_cast<int>(std::nearbyint(root / divisor * 100.0f));
}

// Callers have already ruled out ids below 1, so a missing row here means the tables disagree, and
// it throws. The error text is a run-time format with a single argument, since the callers report
// different ids.
Ref<FarmBuff_Data> SkillBuffRow(const Skill_unitskillresult& skill, std::string_view error,
                                int errorArgument) {
  const auto row = FarmBuff_Data::Get(skill.buff1id);
  if (!row) throw std::runtime_error(fmt::format(fmt::runtime(error), errorArgument));
  return row;
}

}  // namespace

// Converts the cell to a world position, so a marker follows its buff both when it is first placed
// and when the server moves it.
void BuffView::Move(Vec3i cell) { GetNode()->SetPosition(WorldUtil::CellPos2WorldPos(cell)); }

void BuffDataModuleImpl::Loaded() {
  SyncNetSystemDataModuleListGeneric::Loaded();
  // A repeated load keeps the existing root, so markers already under it stay attached and no
  // second root appears.
  if (_root) return;
  _root = Node::Create("[Buff Root]");
  _root->KeepAcrossScenes();
}

void BuffDataModuleImpl::UpdateData(const std::vector<Ref<protos::Buff>>& buffs, bool) {
  // Recorded before the updates are applied, so ToDataCacheProvider also returns updates that
  // change nothing below, such as an end for a sid that isn't held.
  updateData.insert(updateData.end(), buffs.begin(), buffs.end());
  for (const auto& buff : buffs) {
    // Status 1 adds, 0 changes and 2 ends. Repeats are harmless: an add for a held sid and a
    // change or end for an unknown one are skipped. Any other status throws, with the earlier
    // updates of the batch already applied.
    switch (buff->status) {
      case 1:
        if (!_allBuffDates.contains(buff->sid)) AddBuff(*buff);
        break;
      case 0:
        if (_allBuffDates.contains(buff->sid)) ChangeBuff(*buff);
        break;
      case 2:
        if (_allBuffDates.contains(buff->sid)) EndBuff(buff->sid);
        break;
      default:
        throw std::out_of_range(fmt::format("Buff status {0}", buff->status));
    }
  }
}

void BuffDataModuleImpl::AddBuff(const protos::Buff& buff) {
  // The record gets this module's callback for its end time, which is how an expiring buff reaches
  // OnBuffEndTimeCallBack.
  const auto record = MakeRef<BuffData>(
      buff, _buffEffectFactory,
      Callback<void(Ref<BuffData>)>{this, &BuffDataModuleImpl::OnBuffEndTimeCallBack});
  _allBuffDates[buff.sid] = record;
  record->GetRangeAllPoints();  // A bad range parameter shows here, once.
  // A marker is made just for a buff that is bound to nothing and whose row names a particle; the
  // others have a record but no entry in _allBuffViews.
  if (record->BindType() != FarmBuffBindType::UnBind ||
      record->FarmBuffData()->SelfParticle.empty())
    return;
  const auto marker = Node::Create(
      fmt::format("[{0} | {1} | {2} | {3}]", buff.sid, buff.cid, buff.bindType, buff.bindSid),
      _root);
  const auto view = marker->Add<BuffView>();
  view->Initialize(*record);
  _allBuffViews[buff.sid] = view;
}

void BuffDataModuleImpl::ChangeBuff(const protos::Buff& buff) {
  // The lookup throws on an unknown sid; UpdateData calls this after checking that the sid is
  // held.
  const auto& record = _allBuffDates.at(buff.sid);
  record->UpdateCellPos(buff);
  record->GetRangeAllPoints();
  // Bound buffs and those without a particle have no marker, and a handle may have lost its view,
  // so both are checked before moving.
  if (const auto marker = _allBuffViews.find(buff.sid);
      marker != _allBuffViews.end() && marker->second)
    marker->second->Move(record->CellPos());
}

// The end timer goes with the record, so that it cannot fire for a later buff of the same sid.
void BuffDataModuleImpl::EndBuff(int sid) {
  // Holds its own reference, not one into the map: the erase below drops the map's reference, and
  // the record is still needed for Dispose.
  const Ref<BuffData> record = _allBuffDates.at(sid);
  _allBuffDates.erase(sid);
  DestroyMarker(sid);
  record->GetRangeAllPoints();
  record->Dispose();
  // Sent after the record and marker are gone, so a listener that queries the module no longer
  // finds this buff.
  Broadcast(LocalMessageType::BuffEnd, sid);
  Broadcast(LocalMessageType::RefreshPlantView2Botton);
}

// Also serves buffs that never had a marker: it then does nothing. A handle whose view is gone
// still has its entry erased.
void BuffDataModuleImpl::DestroyMarker(int sid) {
  const auto marker = _allBuffViews.find(sid);
  if (marker == _allBuffViews.end()) return;
  if (marker->second) marker->second->GetNode()->Destroy();
  _allBuffViews.erase(sid);
}

// Asks the server to end the buff; the buff stays until the server's update ends it.
void BuffDataModuleImpl::OnBuffEndTimeCallBack(Ref<BuffData> buffData) {
  // Compares the record itself and not just the sid, so a callback from a record that has since
  // been removed or replaced sends no request.
  const auto held = _allBuffDates.find(buffData->Sid());
  if (held == _allBuffDates.end() || held->second != buffData || !buffData->IsExistEndTime())
    return;
  protos::DelBuff_C request;
  request.buffId = buffData->Sid();
  NetManager::Post(request);
}

std::vector<Ref<IBuffData>> BuffDataModuleImpl::GetBuildingBuffDates(int x, int y, int cid,
                                                                     bool isTurn) const {
  std::vector<Ref<IBuffData>> reached;
  // The reach test uses the given cell, kind and turn, not a placed building, so the same path
  // answers for a building that stands and for one still being positioned.
  for (const auto& [sid, record] : _allBuffDates) {
    if (BuffUtil::IsCanUseBuffByBuilding(record->FarmBuffData(), record->IsFullScreen(), x, y, cid,
                                         isTurn, record->GetRangeAllPoints()))
      reached.push_back(record);
  }
  CalibrationNotCompatibleBuffs(reached);
  return reached;
}

std::vector<Ref<IBuffData>> BuffDataModuleImpl::GetBuildingBuffDates(
    const Ref<BuildingData>& building) const {
  if (!building) return {};
  return GetBuildingBuffDates(building->x, building->y, building->cid, building->isTurn);
}

// Works in two passes: buffs with BuffCompatible above 0 are all kept and come first, then those
// at 0 compete by BuffType. Levels 1, 3 and 2 of one type: 1 is kept, 3 replaces it, 2 is dropped.
// On equal levels the earlier one stays.
void BuffDataModuleImpl::CalibrationNotCompatibleBuffs(std::vector<Ref<IBuffData>>& buffs) {
  std::vector<Ref<IBuffData>> kept;
  for (const auto& buff : buffs) {
    if (buff->FarmBuffData()->BuffCompatible > 0) kept.push_back(buff);
  }
  for (const auto& buff : buffs) {
    const auto& row = *buff->FarmBuffData();
    if (row.BuffCompatible != 0) continue;
    const auto rival = std::ranges::find_if(kept, [&](const Ref<IBuffData>& other) {
      // Stacking buffs of the same type are in this list too; testing for 0 keeps them from being
      // taken as rivals and overwritten.
      return other->FarmBuffData()->BuffCompatible == 0 &&
             other->FarmBuffData()->BuffType == row.BuffType;
    });
    if (rival == kept.end()) {
      kept.push_back(buff);
    } else if (buff->Level() > (*rival)->Level()) {
      *rival = buff;
    }
  }
  buffs = std::move(kept);
}

// Adds everything it is given, without dropping non-stacking rivals, so lists must go through
// CalibrationNotCompatibleBuffs first. An empty list gives the zero effect.
Ref<IBuffEffect> BuffDataModuleImpl::BuffToEffect(
    const std::vector<Ref<IBuffData>>& buffDates) const {
  BuffEffect sum;
  for (const auto& buff : buffDates) sum = sum + EffectOf(buff);
  return Shared(std::move(sum));
}

Ref<IBuffEffect> BuffDataModuleImpl::GetBuildingBuffEffect(
    const Ref<BuildingData>& building) const {
  return BuffToEffect(GetBuildingBuffDates(building));
}

Ref<IBuffEffect> BuffDataModuleImpl::GetBuildingBuffEffect(const std::string& sid) const {
  return GetBuildingBuffEffect(BuildingDataModule->GetBuilding(sid));
}

Ref<IBuffEffect> BuffDataModuleImpl::GetBuffEffectByScope(FarmBuffScope scope) const {
  std::vector<Ref<IBuffData>> inScope;
  for (const auto& [sid, record] : _allBuffDates) {
    // Filters by scope alone; cell and range play no part, so a buff counts here even if it
    // reaches no building.
    if (BuffUtil::IsConformScope(record->FarmBuffData()->BuffScope, static_cast<int>(scope)))
      inScope.push_back(record);
  }
  CalibrationNotCompatibleBuffs(inScope);
  return BuffToEffect(inScope);
}

// Null for a sid of 0 or less, without asking the character module, so an empty slot can be passed
// in.
Ref<PlayerData> BuffDataModuleImpl::Hero(int roleSid) const {
  return roleSid > 0 ? CharacterDataModule->GetCharacterData<PlayerData>(roleSid) : nullptr;
}

// The star level is added to both bonuses in full: star 2 with a Professional of 136 gives a
// speed-up of 2 + 10 = 12. Without a table row the effect stays zero, star level included.
BuffEffect BuffDataModuleImpl::RolePropertyEffect(const PlayerData& hero, bool isnext) const {
  auto row = Character_PropertyData::Get(isnext ? hero.m_id + 1 : hero.m_id);
  // A hero at its top level has no next row: its values stay as they are.
  if (!row && isnext) row = Character_PropertyData::Get(hero.m_id);
  BuffEffect effect;
  if (!row) return effect;
  const ICriterion all = BuffScopeCriterion{static_cast<int>(FarmBuffScope::All)};
  effect.SpeedUp.Add(all, hero.StarLevel() + PropertyBonus(row->Professional, 60));
  effect.ExtraDropPercentage.Add(all, hero.StarLevel() + PropertyBonus(row->Concentration, 30));
  return effect;
}

Ref<IBuffEffect> BuffDataModuleImpl::GetBuffEffectByRole(int roleSid) const {
  const auto hero = Hero(roleSid);
  if (!hero) return Shared({});
  BuffEffect sum;
  for (const Ref<SkillVO>& skill : hero->skillvoList) {
    const auto result = skill ? skill->localUnitSkillResult : nullptr;
    // Skips empty skills, those the hero's level hasn't unlocked yet, and those without a buff.
    if (!result || hero->Level() < result->skillUnlockLev || result->buff1id < 1) continue;
    const auto row = SkillBuffRow(*result, "Buff is not exist in excel id :'{0}'", result->id);
    sum = sum + _buffEffectFactory.CreateBuffEffect(row->BuffType, row->BuffParam);
  }
  return Shared(sum + RolePropertyEffect(*hero, false));
}

// A hero listed twice is counted twice, and sids without a hero add nothing.
Ref<IBuffEffect> BuffDataModuleImpl::GetBuffEffectByRole(const std::vector<int>& roleSids) const {
  BuffEffect sum;
  for (const int sid : roleSids)
    sum = sum + static_cast<const BuffEffect&>(*GetBuffEffectByRole(sid));
  return Shared(std::move(sum));
}

Ref<IBuffEffect> BuffDataModuleImpl::GetBuildingEffectAndCardSlotRoleEffect(
    const std::string& sid) const {
  // The simulated store's sid is answered with the zero effect without a building lookup.
  const auto building =
      sid == CConst::FARM_STORE_SIMUL_SID ? nullptr : BuildingDataModule->GetBuilding(sid);
  if (!building) return Shared({});
  // Farm buildings take their heroes from one shared query, while others are asked for by their
  // own sid. No value means no heroes, and the building's own buffs still count.
  const auto heroes = building->cid == static_cast<int>(CConst::BuildingIds::Farm)
                          ? BuildingCardSlotDataModule->GetFarmBuildingRole()
                          : BuildingCardSlotDataModule->GetFactoryBuildingRole(sid);
  return Shared(
      static_cast<const BuffEffect&>(*GetBuildingBuffEffect(building)) +
      static_cast<const BuffEffect&>(*GetBuffEffectByRole(heroes.value_or(std::vector<int>{}))));
}

// Unlike GetBuffEffectByRole, this doesn't check the unlock level, so the records can include
// skills that add nothing to the hero's effect yet.
std::vector<Ref<IBuffData>> BuffDataModuleImpl::RoleSkillBuffs(const PlayerData& hero) const {
  std::vector<Ref<IBuffData>> buffs;
  for (const Ref<SkillVO>& skill : hero.skillvoList) {
    const auto result = skill ? skill->localUnitSkillResult : nullptr;
    if (!result || result->buff1id < 1) continue;
    const auto row = SkillBuffRow(*result, "This role '{0}' is not farm buff.", hero.CiD);
    buffs.push_back(MakeRef<BuffData>(row, _buffEffectFactory));
  }
  return buffs;
}

std::optional<std::vector<Ref<IBuffData>>> BuffDataModuleImpl::GetRoleBuffDatesNone(
    int roleSid) const {
  // A sid below 1 means no hero and gives no value, whereas a positive sid without hero data
  // throws.
  if (roleSid < 1) return std::nullopt;
  const auto hero = Hero(roleSid);
  if (!hero) throw std::runtime_error("Role is not exist.");
  return RoleSkillBuffs(*hero);
}

// The property bonus is written into the two shared rows, which keep the last values written.
std::optional<std::vector<Ref<IBuffData>>> BuffDataModuleImpl::GetRoleBuffDates(int roleSid,
                                                                                bool isnext) const {
  auto buffs = GetRoleBuffDatesNone(roleSid);
  if (!buffs) return std::nullopt;
  // Hero can be dereferenced here because GetRoleBuffDatesNone has already thrown if there is
  // none.
  const BuffEffect property = RolePropertyEffect(*Hero(roleSid), isnext);
  const BuffCriteria all = BuffCriteria::CreateBuffScopeAll();
  const auto speedRow = FarmBuff_Data::Get(kRolePropertySpeedUpRow);
  const auto dropRow = FarmBuff_Data::Get(kRolePropertyExtraDropRow);
  if (!speedRow || !dropRow) throw std::out_of_range("FarmBuff_Data lacks the hero property rows");
  // The rows take their parameter as text, and a whole number is read back as a value for scope
  // All, the same scope the sums were asked for.
  speedRow->BuffParam = std::to_string(property.GetSpeedUp(all));
  dropRow->BuffParam = std::to_string(property.GetExtraDropPercentage(all));
  buffs->push_back(MakeRef<BuffData>(speedRow, _buffEffectFactory));
  buffs->push_back(MakeRef<BuffData>(dropRow, _buffEffectFactory));
  return buffs;
}

std::vector<Ref<IBuffData>> BuffDataModuleImpl::GetOwnBindBuff(FarmBuffBindType bindType,
                                                               int sid) const {
  // Buffs bound to nothing have no owner to search by, so asking for them is an error and not an
  // empty result.
  if (bindType == FarmBuffBindType::UnBind) throw std::invalid_argument("Bind type is ‘UnBind’");
  if (sid <= 0) throw std::invalid_argument("Sid less or equal 0.");
  std::vector<Ref<IBuffData>> bound;
  for (const auto& [buffSid, record] : _allBuffDates) {
    if (record->BindType() == bindType && record->BindSid() == sid) bound.push_back(record);
  }
  return bound;
}

Ref<IBuffData> BuffDataModuleImpl::GetBuffData(int sid) const {
  const auto found = _allBuffDates.find(sid);
  return found == _allBuffDates.end() ? nullptr : Ref<IBuffData>(found->second);
}

std::vector<Ref<IBuffData>> BuffDataModuleImpl::GetAllBuff() const {
  std::vector<Ref<IBuffData>> all;
  for (const auto& [sid, record] : _allBuffDates) all.push_back(record);
  return all;
}

// Markers are destroyed before their handles are dropped, and records disposed before they are
// released, so neither nodes nor end timers outlive the data. The root node stays for the next
// island.
void BuffDataModuleImpl::Clear() {
  for (const auto& [sid, marker] : _allBuffViews) {
    if (marker) marker->GetNode()->Destroy();
  }
  _allBuffViews.clear();
  for (const auto& [sid, record] : _allBuffDates) record->Dispose();
  _allBuffDates.clear();
  updateData.clear();
}

void BuffDataModuleImpl::ClearAllData(bool isShutDown) {
  SyncNetSystemDataModuleListGeneric::ClearAllData(isShutDown);
  Clear();
}

void BuffDataModuleImpl::ShutDown() { Clear(); }

}  // namespace thornvale
