#pragma once

#include <set>
#include <vector>

#include "activities/gatherer_camp/gatherer_camp_module.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// The gatherer camps: the rows of each island's hire levels, a record with its countdown for each
// island the server has told of, and the hire, receive and refresh requests.
class GathererCampImpl : public SystemDataModule, public IGathererCampModule {
 public:
  std::vector<Ref<GathererCamp_Config>> GetGathererCampDataList(int instanceId) const override;
  Ref<GathererCampInfo> GetGathererCampInfo(int instanceId) const override;
  void SetGathererCampBeans(const std::vector<Ref<protos::GathererCampBean>>& camps) override;
  void ReqHireGathererCamp(int instanceId, int buildingId, int level, Callback<> method) override;
  void ReqReceiveGathererCamp(int instanceId, int buildingId, Callback<> method) override;
  void ReqGathererCampBean(int instanceId, int buildingId, Callback<> method) override;
  void ReqGathererCampBean(int instanceId) override;
  int GetGathererCampState(int instanceId) const override;

  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;

 private:
  void SetGathererCampBean(const Ref<protos::GathererCampBean>& bean);
  void OnReply(const EventObject& event);
  void ShowReceived(const std::vector<Ref<protos::Assets>>& assets);
  Callback<> StopAsking(int requestId);

  OrderedMap<int, std::vector<Ref<GathererCamp_Config>>> _gcDataDic;
  OrderedMap<int, Ref<GathererCampInfo>> _gcInfoDic;
  // The hire and receive requests on their way.
  std::set<int> _asking;
};

}  // namespace thornvale
