#pragma once

#include "core/prelude.h"

namespace thornvale {

struct PhotoCard_Config;

// The photo album of the season.
class JouneryPhotosModule : public RefCounted {
 public:
  bool IsOpen() const;
  // The timer that runs to the album's end.
  int GetLeftTime() const;
  Ref<PhotoCard_Config> GetCurrentGroup() const;
  bool HasRed() const;
};

}  // namespace thornvale
