/*
 * Builds the client's record of a buff, with its config row, effect, cell and end timer. A record
 * from the server may open a timer, which hands the record to the given callback when the end
 * comes; one made from a row alone has no timer and keeps the default binding. The covered cells
 * are not stored but worked out from the current cell, turn and row on each request.
 */
#include "buildings/buffs/buff_data.h"

#include <fmt/format.h>

#include "buildings/buffs/buff_util.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "protos/assets.h"
#include "protos/map_records.h"
#include "tables/FarmBuff.h"
#include "tables/Ground.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

// Throws on a missing row, so that a record made or updated from the server never holds a null
// one.
Ref<FarmBuff_Data> RowOf(int cid) {
  const auto row = FarmBuff_Data::Get(cid);
  if (!row) throw std::out_of_range(fmt::format("FarmBuff_Data has no row {0}", cid));
  return row;
}

}  // namespace

BuffData::BuffData(const protos::Buff& buff, const IBuffEffectFactory& factory,
                   Callback<void(Ref<BuffData>)> onTimerCallBack)
    : _sid(buff.sid),
      _farmBuffData(RowOf(buff.cid)),
      _instanceId(buff.instanceId),
      _bindType(static_cast<FarmBuffBindType>(buff.bindType)),
      _bindSid(buff.bindSid),
      _isFullScreen(buff.isFullScreen),
      _cellPos(CellOf(buff)),
      _effect(MakeRef<BuffEffect>(
          factory.CreateBuffEffect(_farmBuffData->BuffType, _farmBuffData->BuffParam))),
      _isTurn(buff.isTurn) {
  OpenEndTimer(buff.endTime, std::move(onTimerCallBack));
}

// The argument has been moved from by the time the effect is made, so the effect reads the member.
// This relies on _farmBuffData being declared before _effect.
BuffData::BuffData(Ref<FarmBuff_Data> farmBuffData, const IBuffEffectFactory& factory)
    : _farmBuffData(std::move(farmBuffData)),
      _effect(MakeRef<BuffEffect>(
          factory.CreateBuffEffect(_farmBuffData->BuffType, _farmBuffData->BuffParam))) {}

int BuffData::Level() const { return _farmBuffData->BuffLevel; }

Vec3i BuffData::CellOf(const protos::Buff& buff) {
  if (buff.isFullScreen || !buff.cellPos) return Vec3i(0);
  return {static_cast<int>(buff.cellPos->x), static_cast<int>(buff.cellPos->y),
          static_cast<int>(buff.cellPos->z)};
}

// A buff whose end has already come opens no timer and waits for the server to end it.
void BuffData::OpenEndTimer(int64_t endTime, Callback<void(Ref<BuffData>)> onTimerCallBack) {
  // An end time below 1 means that the buff has no end.
  if (endTime < 1) return;
  // Set before the time left is checked, so a buff already past its end still reports an end time,
  // though its timer id stays 0.
  _isExistEndTime = true;
  const int seconds = TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(endTime));
  if (seconds <= 0) return;
  _endTimer = Timer::OpenOneTimerWithSecond(
      static_cast<float>(seconds),
      {this, [this, onTimerCallBack] { onTimerCallBack(Ref<BuffData>(this)); }});
}

void BuffData::UpdateCellPos(const protos::Buff& buff) {
  _cellPos = CellOf(buff);
  _isTurn = buff.isTurn;
  _farmBuffData = RowOf(buff.cid);
}

std::optional<std::vector<Vec3i>> BuffData::GetRangeAllPoints() const {
  if (_bindType != FarmBuffBindType::Building) return std::nullopt;
  const auto tile = Ground_tile::Get(_farmBuffData->BindId);
  if (!tile)
    throw std::out_of_range(fmt::format("Ground_tile has no row {0}", _farmBuffData->BindId));
  return BuffUtil::GetBuildingBindAllPoints(tile, _farmBuffData, _cellPos, _isTurn);
}

void BuffData::Dispose() {
  _cellPos = Vec3i(0);
  _isTurn = false;
  // The id is cleared in the same step, so a second call does not pass the old timer again.
  Timer::CloseOneTimer(std::exchange(_endTimer, 0));
}

}  // namespace thornvale
