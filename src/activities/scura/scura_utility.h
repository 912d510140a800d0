#pragma once

#include <string>

#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// What the Scura activity's task rows and views share.
class ScuraUtility {
 public:
  // The task's localized description, by the text rule of its kind.
  static std::string GetDescText(const protos::QuenloLibraryTaskBean& bean,
                                 const TActivityQuenloLibrary_Data& row);
};

}  // namespace thornvale
