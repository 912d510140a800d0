#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// One mail.
class IMailData : public RefCounted {
 public:
  std::vector<Ref<protos::Assets>> Assets;
  bool HasTake = false;
  bool HasRead = false;
};

// The player's mail.
class IMailDataModule {
 public:
  virtual ~IMailDataModule() = default;

  virtual std::vector<Ref<IMailData>> GetAllMailList() const = 0;
  virtual int GetNewMailCount() const = 0;
};

}  // namespace thornvale
