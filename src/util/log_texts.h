#pragma once

#include <span>
#include <string>

#include "core/prelude.h"

namespace protos {
struct Assets;
struct FinishRewardBean;
struct InstanceFinishRewardBean;
}  // namespace protos

// Lists and reward records as one line for the log.
namespace thornvale {

std::string ToLog(std::span<const int> numbers, char separator);
std::string ToLog(std::span<const Ref<protos::Assets>> assets, char withinEntry,
                  char betweenEntries);
std::string ToLog(const protos::InstanceFinishRewardBean& reward);
std::string ToLog(const protos::FinishRewardBean& reward);

}  // namespace thornvale
