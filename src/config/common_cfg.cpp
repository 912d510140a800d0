/*
 * Loads the named settings into a map and serves them as text, numbers, cloud ids and facing
 * vectors. Settings and cloud ids are read once, in the constructor; facing vectors are read from
 * the table on first use and then cached. A walk between two points becomes an angle, then one of
 * eight directions, then that direction's vector.
 */
#include "config/common_cfg.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/Common.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using CConst::ElfDirection;

// Each sector of 45 degrees includes its upper bound.
ElfDirection DirectionOf(float dx, float dy) {
  using enum ElfDirection;
  constexpr float kDegreesPerRadian = 57.29578f;
  constexpr float kShortestWay = 1e-15f;
  // Upper bounds in rising order, so the first one not below the angle decides. The way (1, 1) has
  // 45 degrees: it passes 22.5 and stops at 67.5, UpRight. Left lies across the jump from 180 to
  // -180, so it has the first sector here and also everything above 157.5, which falls out of the
  // loop.
  constexpr std::pair<float, ElfDirection> kSectors[] = {
      {-157.5f, Left}, {-112.5f, DownLeft}, {-67.5f, Down}, {-22.5f, DownRight},
      {22.5f, Right},  {67.5f, UpRight},    {112.5f, UP},   {157.5f, UpLeft}};

  // Two points that coincide have no direction; they count as facing Right.
  if (std::hypot(dx, dy) < kShortestWay) return Right;
  const float angle = std::atan2(dy, dx) * kDegreesPerRadian;
  for (const auto& [upTo, direction] : kSectors) {
    if (angle <= upTo) return direction;
  }
  return Left;
}

// The components from the first unreadable one on are 0.
Vec3 ReadVector(const std::vector<std::string>& parts) {
  Vec3 vector(0);
  for (int i = 0; i < 3; ++i) {
    // An empty part counts as 0 and reading goes on, while an unreadable one ends it: the parts
    // "1", "", "2" give (1, 0, 2), but "1", "x", "2" give (1, 0, 0). The caller must pass at least
    // three parts.
    const std::optional<float> component = parts[i].empty() ? 0.0f : TryParseFloat(parts[i]);
    if (!component) break;
    vector[i] = *component;
  }
  return vector;
}

}  // namespace

CommonCfg::CommonCfg() {
  for (const auto& row : Common_items::All()) {
    // The map refuses a key that it already has, which is how a duplicate shows.
    if (!_settings.emplace(row->key, row->value).second) {
      throw std::invalid_argument("Common_items has two rows with the key " + row->key);
    }
  }
  // Must follow the loop, since Get reads the map filled there. Without this setting an error is
  // logged and no building counts as a cloud.
  if (const std::string ids = Get("LockPlaneCloudIds"); !ids.empty()) {
    for (const std::string& id : Split(ids, '_')) _cloudIds.push_back(ParseInt(id));
  }
}

std::string CommonCfg::Get(std::string_view key) const {
  if (const auto setting = _settings.find(key); setting != _settings.end()) return setting->second;
  Log::Error("common no key!  key = " + std::string(key));
  return {};
}

int CommonCfg::GetInt(std::string_view key) const { return ParseInt(Get(key)); }

float CommonCfg::GetFloat(std::string_view key) const { return ToFloat(Get(key)); }

bool CommonCfg::IsCloud(int buildingCid) const {
  return std::ranges::find(_cloudIds, buildingCid) != _cloudIds.end();
}

Vec3 CommonCfg::GetFarmElfDirection(ElfDirection direction) {
  if (const auto known = _directions.find(direction); known != _directions.end()) {
    return known->second;
  }
  // The number of the direction is also the id of its row in Common_items.
  const auto row = Common_items::Get(static_cast<int>(direction));
  const std::vector<std::string> parts = Split(row ? row->value : "", '|');
  if (parts.size() < 3) return Vec3(0);
  // Reached just by rows with three parts; the zero vector for a missing or short row is not
  // cached, so that row is looked up again next time.
  return _directions[direction] = ReadVector(parts);
}

Vec3 CommonCfg::GetFarmElfDirection(Vec3 cur, Vec3 target) {
  // Height is left out: x and y alone decide the direction.
  return GetFarmElfDirection(DirectionOf(target.x - cur.x, target.y - cur.y));
}

}  // namespace thornvale
