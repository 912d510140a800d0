#pragma once

#include <filesystem>

namespace sandbox {

// A self-signed certificate for the loopback addresses. The client trusts the same file as its
// certificate authority.
struct Certificate {
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;

  // The pair kept in `folder`, made there if it is missing, damaged or about to expire.
  static Certificate In(const std::filesystem::path& folder);
};

}  // namespace sandbox
