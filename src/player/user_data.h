#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace thornvale {

// One player's profile.
class UserData : public RefCounted {
 public:
  // The satisfaction points of all passed levels and of the current one.
  int GetSumSatisfaction() const;

  int64_t Uid = 0;
  // The account level, and the era level that opens features.
  int ExpLevel = 0;
  int Level = 0;
  int InstanceId = 0;
};

}  // namespace thornvale
