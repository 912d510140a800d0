#pragma once

#include <map>

#include "core/container.h"
#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// The server's ruins tiles: one for each locked region that ruins still cover.
class IRuinsDataModule {
 public:
  virtual ~IRuinsDataModule() = default;
  // Null without one.
  virtual Ref<protos::RuinTile> GetData(int regionId) const = 0;
};

class RuinsDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::RuinTile, int>,
                            public IRuinsDataModule {
 public:
  Ref<protos::RuinTile> GetData(int regionId) const override;
  void ClearAllData(bool) override { listRuinTiles.clear(); }
  void ShutDown() override {}

 private:
  std::string_view RemovePropertyName() const override { return "ruinsTile"; }
  // The first record of a region stays: later ones, even of a full sync, do not replace it.
  void UpdateData(const std::vector<Ref<protos::RuinTile>>& records, bool) override;
  void RemoveData(const Keys& regionIds) override;

  std::map<int, Ref<protos::RuinTile>> listRuinTiles;
};

}  // namespace thornvale
