/*
 * Keeps a flag for the fetched login batch and counts of cached map data, both in RunLocal
 * storage. They are reset apart: ForgetLoginData leaves the counts alone.
 */
#include "net/login_data_cache.h"

#include <map>
#include <utility>

#include "engine/base/run_local.h"
#include "protos/login_data.h"

namespace thornvale {
namespace {

constexpr int kMapDataId = protos::LoginReqData_S::kId;

RunLocal<bool> once6911Request;
// By island and version.
RunLocal<std::map<std::pair<int, int>, int>> cacheDataTimes;

}  // namespace

bool LoginDataCache::Fetched() { return *once6911Request; }

void LoginDataCache::MarkFetched() { *once6911Request = true; }

void LoginDataCache::ForgetLoginData() { *once6911Request = false; }

void LoginDataCache::AddCacheDataTimes(int instanceId, int protoId, int uniqueId, int value) {
  // Other ids are ignored. A new pair starts at 0, so adding 1 and then 2 gives 3.
  if (protoId == kMapDataId) (*cacheDataTimes)[{instanceId, uniqueId}] += value;
}

void LoginDataCache::ClearCacheDataTimes() { cacheDataTimes->clear(); }

}  // namespace thornvale
