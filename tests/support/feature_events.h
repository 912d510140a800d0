#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "core/local_message_names.h"

namespace thornvale {

// A feature's own events are known by their names, and their numbers name them.
inline void ExpectKnownByTheirNames(std::span<const NamedLocalMessage> events) {
  for (const auto& [type, name] : events) {
    EXPECT_EQ(FindLocalMessageType(name), type) << name;
    EXPECT_EQ(NameOfEvent(static_cast<int32_t>(type)), name);
  }
}

// The client's events keep these numbers beside the gaps that a feature's events fill.
inline void ExpectNumbers(std::initializer_list<std::pair<LocalMessageType, uint32_t>> events) {
  for (const auto& [type, number] : events)
    EXPECT_EQ(static_cast<uint32_t>(type), number) << NameOfEvent(static_cast<int32_t>(type));
}

}  // namespace thornvale
