#pragma once

#include <optional>
#include <vector>

#include "buildings/buffs/buff_data_module.h"

namespace thornvale {

// The client's record of one buff: made from the server's record, or from a row alone for the
// buffs that heroes carry.
class BuffData final : public RefCounted, public IBuffData {
 public:
  // Opens the timer that calls `onTimerCallBack` with the record when its end has come.
  BuffData(const protos::Buff& buff, const IBuffEffectFactory& factory,
           Callback<void(Ref<BuffData>)> onTimerCallBack);
  BuffData(Ref<FarmBuff_Data> farmBuffData, const IBuffEffectFactory& factory);

  int Sid() const override { return _sid; }
  int Level() const override;
  Ref<FarmBuff_Data> FarmBuffData() const override { return _farmBuffData; }
  Vec3i CellPos() const override { return _cellPos; }
  Ref<IBuffEffect> GetBuffEffect() const override { return _effect; }
  const BuffEffect& Effect() const { return *_effect; }
  int EndTimer() const override { return _endTimer; }
  bool IsExistEndTime() const override { return _isExistEndTime; }

  int InstanceId() const { return _instanceId; }
  FarmBuffBindType BindType() const { return _bindType; }
  int BindSid() const { return _bindSid; }
  bool IsFullScreen() const { return _isFullScreen; }
  bool IsTurn() const { return _isTurn; }

  // A changed record moves it, turns it and may give it another row; nothing else changes.
  void UpdateCellPos(const protos::Buff& buff);
  // The cells it covers around its building; none when it is not limited by cells.
  std::optional<std::vector<Vec3i>> GetRangeAllPoints() const;
  // Ends its timer, which is of no use once the record has gone.
  void Dispose();

 private:
  static Vec3i CellOf(const protos::Buff& buff);
  void OpenEndTimer(int64_t endTime, Callback<void(Ref<BuffData>)> onTimerCallBack);

  int _sid = 0;
  Ref<FarmBuff_Data> _farmBuffData;
  int _instanceId = 0;
  FarmBuffBindType _bindType = FarmBuffBindType::UnBind;
  int _bindSid = 0;
  bool _isFullScreen = false;
  Vec3i _cellPos{0};
  Ref<BuffEffect> _effect;
  int _endTimer = 0;
  bool _isExistEndTime = false;
  bool _isTurn = false;
};

}  // namespace thornvale
