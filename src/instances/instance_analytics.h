#pragma once

#include <cstdint>
#include <string>

namespace thornvale {

// The start or the end of a switch of island.
struct AE_Scene {
  std::string scene_id;
  std::string scene_next_id;
  std::string scene_change_result;
  int64_t scene_change_time = 0;

  void Fields(auto& visit) {
    visit("scene_id", scene_id);
    visit("scene_next_id", scene_next_id);
    visit("scene_change_result", scene_change_result);
    visit("scene_change_time", scene_change_time);
  }
};

}  // namespace thornvale
