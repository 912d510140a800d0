#pragma once

#include <string>

namespace thornvale {

// The keys of the counters.
namespace HistoryType {
inline constexpr char UnKnow[] = "UnKnow";
inline constexpr char Plant[] = "Plant";
inline constexpr char Feed[] = "Feed";
inline constexpr char Make[] = "Make";
inline constexpr char ShipOrder[] = "ShipOrder";
inline constexpr char Order[] = "Order";
inline constexpr char ElfFeed[] = "ElfFeed";
inline constexpr char ElfBeggars[] = "ElfBeggars";
inline std::string GetFishKey(int fishId) { return "Fish" + std::to_string(fishId); }
}  // namespace HistoryType

// The player's lifetime tallies, which the server keeps.
class IHistoryDataModule {
 public:
  virtual ~IHistoryDataModule() = default;

  virtual int GetNumber(const std::string& historyType) const = 0;
};

}  // namespace thornvale
