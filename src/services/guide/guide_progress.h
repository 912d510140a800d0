#pragma once

#include <cstdint>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The beginner guide's progress as the device keeps it: what the foundation asks and tells of it,
// which src/guide answers with its GuideDataManager. In the guide's local mode the device keeps the
// player's state until the guide ends and the server takes its summary.
class IGuideProgress {
 public:
  virtual ~IGuideProgress() = default;

  // True while the server keeps the player's data, false in the local mode.
  virtual bool CheckLocalTaskInfo() const = 0;
  // Whether the guide runs on the server's data, whose map changes are then logged.
  virtual bool RecordsGuide() const = 0;

  // The login of that player, with the updates that came with it, chooses the mode.
  virtual void TakeLogin(int64_t uid, const protos::Updates& updates) = 0;

  // What the local mode keeps of the player.
  virtual void SaveItemToLocal(const std::vector<Ref<protos::Item>>& records) = 0;
  virtual void SaveCurrency2Local(const std::vector<Ref<protos::Currency>>& records) = 0;
  virtual void SaveUserData2Local(const std::vector<Ref<protos::User>>& records) = 0;
};

}  // namespace thornvale
