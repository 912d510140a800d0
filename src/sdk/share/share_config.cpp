/*
 * Turns share table rows into what can be shown: rewards as icon and count, and a sorted list of
 * frames. It also names share files by time.
 */
#include "sdk/share/share_config.h"

#include <algorithm>
#include <set>

#include "engine/base/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/currency_ex.h"
#include "tables/ShareConfig.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

constexpr char kCurrencyReward[] = "0";
// The file time of the Unix epoch, and its steps in a millisecond.
constexpr int64_t kUnixEpochFileTime = 116'444'736'000'000'000;
constexpr int64_t kFileTimeStepsPerMillisecond = 10'000;

// Accepts a number or an enum name; anything else becomes UnKnow.
int CurrencyId(const std::string& currency) {
  if (const auto number = TryParseInt(currency)) return *number;
  const auto named = ParseEnum<CurrencyType>(currency);
  return static_cast<int>(named.value_or(CurrencyType::UnKnow));
}

}  // namespace

std::optional<ShareReward> ReadShareReward(const std::string& reward) {
  const std::vector<std::string> parts = Split(reward, '_');
  // "0_2_50" gives currency "2" and count "50"; further parts are ignored.
  if (parts.size() < 3 || parts.at(0) != kCurrencyReward) return std::nullopt;
  return ShareReward{parts.at(1), parts.at(2)};
}

bool ShowShareReward(const ShareConfig_Data& row, Handle<Image> icon, Handle<Text> count) {
  const std::optional<ShareReward> reward = ReadShareReward(row.Reward);
  // On false, neither widget has been touched.
  if (!reward) return false;
  LoadSprite(icon, CurrencyEx::GetIconPath(CurrencyId(reward->currency)));
  count->SetText("X" + reward->count);
  return true;
}

std::vector<Ref<ShareConfig_Data>> OfferedFrames() {
  std::vector<Ref<ShareConfig_Data>> frames;
  std::set<int> kept;
  for (const auto& row : ShareConfig_Data::All()) {
    // Closed rows never reach the insert, so they cannot claim a frame; the first open row wins.
    if (row->IsOpen != 0 && kept.insert(row->frame).second) frames.push_back(row);
  }
  // Rows with equal sort values keep their table order.
  std::ranges::stable_sort(frames, {}, [](const auto& row) { return row->sort; });
  return frames;
}

std::string ShareFileName(DateTime utcNow) {
  // 1000 ms after the epoch gives 116444736010000000. Two calls within one millisecond produce the
  // same name.
  const int64_t fileTime =
      kUnixEpochFileTime + utcNow.ToUnixMilliseconds() * kFileTimeStepsPerMillisecond;
  return "Thornvale_" + std::to_string(fileTime) + ".jpg";
}

}  // namespace thornvale
