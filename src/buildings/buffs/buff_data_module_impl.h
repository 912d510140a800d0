#pragma once

#include <string>
#include <vector>

#include "buildings/buffs/buff_data.h"
#include "core/container.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

namespace thornvale {

class IBuildingDataModule;
class IBuildingCardSlotDataModule;
class ICharacterDataModule;
class PlayerData;

// Stands at the cell of a buff that is bound to nothing but a cell.
class BuffView : public Component {
 public:
  void Initialize(const BuffData& buffData) { Move(buffData.CellPos()); }
  void Move(Vec3i cell);
};

// The active farm buffs of the island on show, fed by the `buffs` section of the server's updates,
// and the buffs that heroes carry by their skills and properties.
class BuffDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::Buff>,
                           public IBuffDataModule {
 public:
  // The rows that describe a hero's speed-up and extra-drop bonus; their parameters are written
  // at run time.
  static constexpr int kRolePropertySpeedUpRow = 999998;
  static constexpr int kRolePropertyExtraDropRow = 999999;

  Ref<IBuffEffect> GetBuffEffectByScope(FarmBuffScope scope) const override;
  Ref<IBuffEffect> GetBuildingBuffEffect(const Ref<BuildingData>& building) const override;
  Ref<IBuffEffect> GetBuildingBuffEffect(const std::string& sid) const override;
  Ref<IBuffEffect> GetBuffEffectByRole(int roleSid) const override;
  Ref<IBuffEffect> GetBuildingEffectAndCardSlotRoleEffect(const std::string& sid) const override;
  Ref<IBuffEffect> GetBuffEffectByRole(const std::vector<int>& roleSids) const override;
  std::optional<std::vector<Ref<IBuffData>>> GetRoleBuffDates(int roleSid,
                                                              bool isnext) const override;
  std::optional<std::vector<Ref<IBuffData>>> GetRoleBuffDatesNone(int roleSid) const override;
  std::vector<Ref<IBuffData>> GetBuildingBuffDates(
      const Ref<BuildingData>& building) const override;
  std::vector<Ref<IBuffData>> GetBuildingBuffDates(int x, int y, int cid,
                                                   bool isTurn) const override;
  Ref<IBuffEffect> BuffToEffect(const std::vector<Ref<IBuffData>>& buffDates) const override;
  std::vector<Ref<IBuffData>> GetOwnBindBuff(FarmBuffBindType bindType, int sid) const override;
  Ref<IBuffData> GetBuffData(int sid) const override;
  std::vector<Ref<IBuffData>> GetAllBuff() const override;
  void Clear() override;
  std::vector<Ref<protos::Buff>> ToDataCacheProvider() const override { return updateData; }

  void Loaded() override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  // Of non-stacking buffs only the highest level of each type counts; buffs below 0 never do.
  static void CalibrationNotCompatibleBuffs(std::vector<Ref<IBuffData>>& buffs);

 private:
  void UpdateData(const std::vector<Ref<protos::Buff>>& buffs, bool hasLoginSyncAllData) override;
  void AddBuff(const protos::Buff& buff);
  void ChangeBuff(const protos::Buff& buff);
  void EndBuff(int sid);
  void OnBuffEndTimeCallBack(Ref<BuffData> buffData);
  void DestroyMarker(int sid);
  BuffEffect RolePropertyEffect(const PlayerData& hero, bool isnext) const;
  std::vector<Ref<IBuffData>> RoleSkillBuffs(const PlayerData& hero) const;
  Ref<PlayerData> Hero(int roleSid) const;

  Injected<IBuildingDataModule> BuildingDataModule;
  Injected<ICharacterDataModule> CharacterDataModule;
  Injected<IBuildingCardSlotDataModule> BuildingCardSlotDataModule;
  OrderedMap<int, Ref<BuffData>> _allBuffDates;
  OrderedMap<int, Handle<BuffView>> _allBuffViews;
  DefaultBuffEffectFactory _buffEffectFactory;
  std::vector<Ref<protos::Buff>> updateData;
  Handle<Node> _root;
};

}  // namespace thornvale
