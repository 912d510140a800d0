#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "core/singleton.h"

namespace thornvale {

struct OperatingCenter_Data;

// How a feature's tab in the operating centre differs from its row, by the data module that the
// row names: the picture that it draws of its own, as a grid gift's term's theme, and the sid that
// its red dot is counted under. A row of a module that adds none shows its own picture and counts
// its red dot under no sid.
class OperatingTabs : public Singleton<OperatingTabs> {
 public:
  struct Face {
    // Empty for the row's own picture.
    std::string (*icon)(const OperatingCenter_Data& row) = nullptr;
    // None for no sid.
    std::string (*redSid)(const OperatingCenter_Data& row) = nullptr;
  };

  // Throws for a module that is added twice.
  void Add(const std::string& dataModule, Face face) {
    if (!_faces.emplace(dataModule, face).second)
      throw std::invalid_argument("a second face of the operating centre's tabs of " + dataModule);
  }
  // Null for a module that adds none.
  const Face* Find(const std::string& dataModule) const {
    const auto found = _faces.find(dataModule);
    return found == _faces.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Face> _faces;
};

}  // namespace thornvale
