#pragma once

#include <string>

// Texts that the client keeps on the server, by key.
namespace sandbox {

// Raised when a key is saved for the first time, so that a feature may grant what it stands for.
struct RecordAdded {
  std::string key;
};

}  // namespace sandbox
