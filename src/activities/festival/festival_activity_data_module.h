#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The player's progress in the festivals.
class IFestivalActivityDataModule {
 public:
  virtual ~IFestivalActivityDataModule() = default;

  // By the sid of its building.
  virtual Ref<protos::QingRenJieDataBean> GetFestivalBeanBySid(const std::string& sid) const = 0;
  virtual Ref<protos::QingRenJieDataBean> FestivalBean(int groupId) const = 0;
  virtual void RequestFestivalData(Callback<> callback) = 0;
  virtual bool IsFestivalBuilding(int cid) const = 0;
};

}  // namespace thornvale
