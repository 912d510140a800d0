#pragma once

#include "core/prelude.h"

namespace thornvale {

enum class BluePrintState { Create = 1, Collect = 2 };

// Starts and collects the making of a building item from a blueprint. The changes come back in the
// reply's update and remove sections; `action` runs once the reply is in.
class BluePrintNetHelper {
 public:
  static void Post(int cid, BluePrintState state, Callback<> action = {});
  static void Create(int cid, Callback<> action = {}) {
    Post(cid, BluePrintState::Create, std::move(action));
  }
  static void Collect(int cid, Callback<> action = {}) {
    Post(cid, BluePrintState::Collect, std::move(action));
  }
};

}  // namespace thornvale
