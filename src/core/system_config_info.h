#pragma once

#include <string>
#include <vector>

#include "core/system_data_module.h"
#include "engine/base/named_enum.h"

namespace protos {
struct SystemConfig;
}

namespace thornvale {

// A switch goes by its name here.
ENGINE_ENUM(SystemInfoType, switch_share_reward, switch_open_fb_event, switch_open_adjust_event,
            switch_open_firebase_event, switch_broadcast, switch_open_custom_firebase_event,
            popup_time_cd, popup_clear_cd, switch_open_addMultiplelevel_0,
            switch_open_addMultiplelevel_1);

// The switches that the server sends after each login.
class SystemConfigInfo : public SystemDataModule {
 public:
  void subscribeEvents(EventSystem&) override;
  void handleEvent(const EventObject& event) override;
  void OnLoginCallBack() override { RequestSystemConfig(); }

  static void RequestSystemConfig();

  // Only "1" is on.
  bool QuerySystemIsOpen(SystemInfoType type) const;
  // -1 for a switch that is missing or no number.
  int QuerySystemValue(SystemInfoType type) const;
  std::string GetSysntemConfigByKey(SystemInfoType type) const;

 private:
  std::vector<Ref<protos::SystemConfig>> systems;
};

}  // namespace thornvale
