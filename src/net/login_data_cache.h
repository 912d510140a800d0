#pragma once

namespace thornvale {

// What the network keeps of the login batch for the island states that fetch it: whether this
// login has fetched it, and how often each version of an island's map data has been cached.
class LoginDataCache {
 public:
  static constexpr int kHomeIsland = 100000;

  static bool Fetched();
  static void MarkFetched();
  // Makes the next fetch of the login batch ask again.
  static void ForgetLoginData();

  static void AddCacheDataTimes(int instanceId, int protoId, int uniqueId, int value);
  static void ClearCacheDataTimes();
};

}  // namespace thornvale
