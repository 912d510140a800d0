#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The player's rise through the eras: what the foundation tells and asks of the era track, which
// src/tasks answers with the rest of IEraUpgradeModule and registers under both.
class IEraProgress {
 public:
  virtual ~IEraProgress() = default;

  // Celebrates the era level that the record has reached.
  virtual void LevelUpProgress(const Ref<protos::User>& record) = 0;
  // Held while the era's celebration or a gift view has the stage; new tasks then keep their
  // dialogs, and the strip's steps wait.
  virtual bool GetPauseShowUI() const = 0;
};

}  // namespace thornvale
