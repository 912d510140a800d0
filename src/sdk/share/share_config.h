#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/date_time.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace thornvale {

struct ShareConfig_Data;

// The share of the island's own snapshot; the others show a fixed picture.
inline constexpr int kSnapshotShare = 1;
inline constexpr char kShareItems[] = "prefab/ui/gamefeed/";

// What a share pays, as its row writes it: "0_<currency>_<count>" is a currency.
struct ShareReward {
  std::string currency;
  std::string count;
};
std::optional<ShareReward> ReadShareReward(const std::string& reward);

// Shows a row's currency reward on an icon and a count; says whether it had one.
bool ShowShareReward(const ShareConfig_Data& row, Handle<Image> icon, Handle<Text> count);

// The offered frames: the first offered row of each frame, in the order of their `sort`.
std::vector<Ref<ShareConfig_Data>> OfferedFrames();

// The name under which a picture is saved: the time, in 100-nanosecond steps since 1601.
std::string ShareFileName(DateTime utcNow);

}  // namespace thornvale
