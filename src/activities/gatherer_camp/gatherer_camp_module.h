#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

enum class GathererCampState { Idle = 0, Collecting = 1, Completed = 2 };

// The camp of one island: the server's record, and while gatherers are out the countdown to their
// return.
class GathererCampInfo : public RefCounted {
 public:
  using StateCallback = Callback<void(GathererCampState)>;

  const Ref<protos::GathererCampBean>& bean() const { return _bean; }
  int timerId() const { return _timerId; }
  GathererCampState state() const { return _state; }

  // A callback is held once, however often it is registered.
  void Register(StateCallback callback);
  void Unregister(const StateCallback& callback);
  // The row names a main task that is not complete yet.
  bool IsLock(const GathererCamp_Config& data) const;
  // The row's level has its free hire left.
  bool IsFree(const GathererCamp_Config& data) const;
  // The camp's state for the row's level; Idle for any other level.
  GathererCampState GetState(const GathererCamp_Config& data) const;
  void SetBean(Ref<protos::GathererCampBean> bean);
  void Clear();

 private:
  void SetState(GathererCampState state);
  void CloseCountdown();

  Ref<protos::GathererCampBean> _bean;
  int _timerId = 0;
  GathererCampState _state = GathererCampState::Idle;
  std::vector<StateCallback> _callbacks;
};

// The gatherers hired on each island.
class IGathererCampModule {
 public:
  virtual ~IGathererCampModule() = default;

  // The island's hire levels, in order; empty, with a warning, for an island without a camp.
  virtual std::vector<Ref<GathererCamp_Config>> GetGathererCampDataList(int instanceId) const = 0;
  // None, with a warning, before the island's first record.
  virtual Ref<GathererCampInfo> GetGathererCampInfo(int instanceId) const = 0;
  virtual void SetGathererCampBeans(const std::vector<Ref<protos::GathererCampBean>>& camps) = 0;
  virtual void ReqHireGathererCamp(int instanceId, int buildingId, int level,
                                   Callback<> method = {}) = 0;
  virtual void ReqReceiveGathererCamp(int instanceId, int buildingId, Callback<> method = {}) = 0;
  virtual void ReqGathererCampBean(int instanceId, int buildingId, Callback<> method) = 0;
  // Asks for the island's record when it has a camp.
  virtual void ReqGathererCampBean(int instanceId) = 0;
  // Of the island on show for 0.
  virtual int GetGathererCampState(int instanceId) const = 0;
};

}  // namespace thornvale
