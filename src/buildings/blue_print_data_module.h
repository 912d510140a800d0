/*
 * Keeps the player's blueprint records by cid, refreshed and removed by the sync module's
 * callbacks, and lends the whole map read-only, so a holder of the reference sees later changes
 * without asking again.
 */
#pragma once

#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/map_records.h"

namespace thornvale {

// A blueprint that the player owns.
class BluePrintData : public RefCounted {
 public:
  explicit BluePrintData(const protos::BluePrint& blueprint) : cid(blueprint.cid) {
    UpdateData(blueprint);
  }

  void UpdateData(const protos::BluePrint& blueprint) { createTime = blueprint.createTime; }

  int cid;
  int createTime = 0;
};

class IBluePrintDataModule {
 public:
  virtual ~IBluePrintDataModule() = default;

  // By the building's cid.
  virtual const OrderedMap<int, Ref<BluePrintData>>& GetAllDatas() const = 0;
};

class BluePrintDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::BluePrint, int>,
                                public IBluePrintDataModule {
 public:
  const OrderedMap<int, Ref<BluePrintData>>& GetAllDatas() const override { return dic; }

  void SetUp() override { dic.clear(); }

 private:
  std::string_view RemovePropertyName() const override { return "blueprint"; }
  void UpdateData(const std::vector<Ref<protos::BluePrint>>& entries, bool) override {
    for (const auto& entry : entries) {
      // For a cid already present, emplace keeps the existing record, and UpdateData then
      // refreshes that same object, so a Ref held elsewhere stays valid and sees the new
      // createTime. A new cid is built from the entry and updated once more with equal values.
      dic.emplace(entry->cid, MakeRef<BluePrintData>(*entry)).first->second->UpdateData(*entry);
    }
  }
  void RemoveData(const Keys& cids) override {
    for (const int cid : cids) dic.erase(cid);
  }

  OrderedMap<int, Ref<BluePrintData>> dic;
};

}  // namespace thornvale
