#pragma once

#include "services/entities/view_bind_entity.h"

namespace thornvale {

class BuildBusinessShopTagData;

// The tag over a business shop.
class BuildBusinessShopTagLogic {
 public:
  static void HidenAllBuildBusinessShopTag();
  static void ShowBuildBusinessShopTag(Ref<BuildBusinessShopTagData> data);
  static void StartBiologyTimer();
  static void RemoveBuildBusiness(const std::string& sid);
};

class BuildingEvent;

class BuildBusinessShopTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  std::string BuildingSid;
  Handle<thornvale::BuildingEvent> BuildingEvent;
};

}  // namespace thornvale
