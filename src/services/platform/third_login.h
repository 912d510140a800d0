#pragma once

#include <optional>
#include <string>
#include "core/prelude.h"
#include "engine/base/named_enum.h"

namespace thornvale {

ENGINE_ENUM(ThirdPlatform, Test = 0, Google = 1, Facebook = 2, Apple = 3, AppleGameCenter = 4,
            Visitor = 999);
ENGINE_ENUM(ThirdLoginTag, FirstLogin, BindAccount, ChangedAccount);

// What a platform's sign-in answers. `platform` is the name of a ThirdPlatform.
struct LoginResultInfo {
  bool success = false;
  std::string platform, tag, id, displayName, idToken, email, familyName, givenName, serverAuthCode;
};

// A request to sign in with a platform account. `Tag` is the name of a ThirdLoginTag.
struct ThirdLoginData {
  std::optional<ThirdPlatform> Platform;
  std::string Tag;
  Callback<void(const LoginResultInfo&)> onSuccess;
  Callback<> onFail;
  bool IsValid = false;
};

}  // namespace thornvale
