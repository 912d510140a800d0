#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class ExpendInfo;
struct Goods_goods;

// One building of the island on show. The building data module makes these and refreshes them in
// place, so whoever holds one sees what the server said last.
class BuildingData : public RefCounted {
 public:
  static constexpr int kSimulationState = 1;
  static constexpr int kExtraSkinSlots = 5;

  explicit BuildingData(const protos::Building& data) { UpdateData(data); }

  void UpdateData(const protos::Building& data);
  // Everything but `delTime`.
  Ref<protos::Building> ToProtosBuilding() const;

  Vec3i Cell() const { return {x, y, 0}; }
  // The id of its BuildUpdate_data row.
  int UpgradeRowId() const { return cid * 10 + level; }
  bool IsIdle() const { return isIdle; }
  void SetIdle(bool flag) { isIdle = flag; }
  // Stored or taken out in the editor, before the server has heard of it.
  void SetIdleInTheEditor(bool flag);
  // The server has what the editor made of it, as once the layout is saved.
  void SavedByTheEditor();
  // The server changed it, as a replace does: what the editor made of it goes.
  void FollowTheServer();
  bool BuildingMuGongWu() const;
  bool BuildingFangzhiwu() const;

  // The extra skin in slot 1 to 5; 0 is none.
  int& SkinOtherId(int slot = 1) { return skinOtherIds.at(slot - 1); }
  // How many of the main skin and the extra ones are that skin.
  int GetSkinNum(int bskid) const;
  // The slot that the skin should go in: the first empty one, else the last with another skin.
  int GetSkinPos(int bskid) const;

  // What clearing it costs: the energy, the first entry, and the whole.
  int GetVitExpend() const;
  AssetsEntry GetUnlockAsset() const;
  ExpendInfo GetUnlockExpend() const;
  // Whether the player can pay for its repair without buying anything.
  bool IsUnlockEnough() const;
  // Whether that item was handed in for its repair.
  bool HasSubmit(int itemId) const;
  // With `isEnabled`, only what the player's level allows.
  std::vector<Ref<Goods_goods>> GetProduceGoods(bool isEnabled) const;
  bool IsEnableToLevelUp() const;

  int cid = 0;
  std::string sid;
  int x = 0;  // With 0 in either, it is not on the map.
  int y = 0;
  bool isTurn = false;
  int level = 0;
  bool isIdle = false;  // Stored away.
  int64_t uid = 0;
  int skinId = 0;
  std::array<int, kExtraSkinSlots> skinOtherIds{};
  int InstanceID = 0;
  int BuildingState = 0;
  std::string BuildingRepair;  // Its own repair cost; empty for the table's.
  int64_t delTime = 0;

 private:
  void KeepTheEditorsIdle(bool idleOnTheServer);

  // What the editor made of it, until the server's records say the same.
  std::optional<bool> _idleInTheEditor;
  bool _idleOnTheServer = false;
};

}  // namespace thornvale
