#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "core/prelude.h"
#include "core/singleton.h"
#include "protos/fwd.h"

namespace thornvale {

class SyncedDataModule;

// The one road by which the server's, replayed and predicted changes reach the data modules. Apply
// removals before updates. What arrives while modules are being updated is applied right after.
// Of a reply with a server time, only what is not older than the records it names is offered
// (see RecordTimes).
class UpdateDataManager : public RefCounted, public Singleton<UpdateDataManager> {
 public:
  // `hasLoginSyncAllData` marks the player's whole state, which modules take without a fuss.
  void NetUpdate(int protoId, Ref<protos::Updates> updateData, bool hasLoginSyncAllData,
                 Ref<protos::Common_response_S> responseS);
  // `serverTime` is the reply's, or 0 for changes of no known age.
  void NetRemove(int protoId, Ref<protos::Removes> removeData, int64_t serverTime = 0);

 private:
  using Pass = std::function<void(SyncedDataModule&)>;
  void Run(Pass pass);

  // The first is running.
  std::deque<Pass> _passes;
};

}  // namespace thornvale
