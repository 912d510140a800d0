/*
 * Holds what one wave node pays: a slot-machine result, a box, both or neither, with null for the
 * one that is absent. The values are set at construction and only read afterwards. Dispose passes
 * through the slot-machine result to the won grids; the box has no part in it.
 */
#pragma once

#include <vector>

#include "core/prelude.h"
#include "modes/explore/explore_types.h"
#include "util/assets_entry.h"

namespace thornvale {

// Only declared here, so the body of Dispose stands in explore_slot_machine_data.cpp, where the
// type is complete.
class ExploreSlotMachineData;

// What a wave's box holds.
class ExploreWaveBoxData : public RefCounted {
 public:
  ExploreWaveBoxData(thornvale::WaveBoxType waveBoxType, int monsterId,
                     std::vector<AssetsEntry> assets)
      : _waveBoxType(waveBoxType), _monsterId(monsterId), _assets(std::move(assets)) {}

  // Inside the class this method hides the type of the same name, hence the namespace in front of
  // the type. Before `::` the lookup ignores functions, so WaveBoxType::Enemy still finds the
  // type.
  thornvale::WaveBoxType WaveBoxType() const { return _waveBoxType; }
  // 0 unless the box holds an enemy.
  int GetMonsterId() const { return _waveBoxType == WaveBoxType::Enemy ? _monsterId : 0; }
  // None unless the box holds assets.
  const std::vector<AssetsEntry>* GetAssets() const {
    // Points into this box, so it must not be used after the box is gone.
    return _waveBoxType == WaveBoxType::Assets ? &_assets : nullptr;
  }

 private:
  thornvale::WaveBoxType _waveBoxType;
  int _monsterId;
  std::vector<AssetsEntry> _assets;
};

// What the server decided one wave node pays.
class ExploreRewardPackageData : public RefCounted {
 public:
  ExploreRewardPackageData(int nodeGuid, bool isReceiveReward,
                           Ref<thornvale::ExploreSlotMachineData> slotMachine,
                           Ref<thornvale::ExploreWaveBoxData> waveBox)
      : _nodeGuid(nodeGuid),
        _isReceiveReward(isReceiveReward),
        _slotMachine(std::move(slotMachine)),
        _waveBox(std::move(waveBox)) {}

  int NodeGuid() const { return _nodeGuid; }
  bool IsReceiveReward() const { return _isReceiveReward; }
  Ref<thornvale::ExploreSlotMachineData> ExploreSlotMachineData() const { return _slotMachine; }
  Ref<thornvale::ExploreWaveBoxData> ExploreWaveBoxData() const { return _waveBox; }
  bool IsHaveSlotMachineData() const { return static_cast<bool>(_slotMachine); }
  bool IsHaveWaveBox() const { return static_cast<bool>(_waveBox); }
  // Lets go of the events that the won grids bring.
  void Dispose();

 private:
  int _nodeGuid;
  bool _isReceiveReward;
  Ref<thornvale::ExploreSlotMachineData> _slotMachine;
  Ref<thornvale::ExploreWaveBoxData> _waveBox;
};

}  // namespace thornvale
