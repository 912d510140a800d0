#pragma once

#include <cstdint>
#include <string>

namespace thornvale {

// The saved login. Storage keeps its token in the protected store, never in the preferences.
struct AutoUserInfo {
  static constexpr int kVisitorPlatform = 999;

  // The device's saved login; a visitor without a token when there is none.
  static AutoUserInfo Load();
  void Save() const;

  bool NotVisitor() const { return PlatformId != kVisitorPlatform; }

  void Fields(auto& visit) {
    visit("UID", UID);
    visit("Token", Token);
    visit("isValid", isValid);
    visit("PlatformId", PlatformId);
  }

  int64_t UID = 0;
  std::string Token = {};
  bool isValid = false;
  int PlatformId = kVisitorPlatform;
};

}  // namespace thornvale
