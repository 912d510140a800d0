/*
 * Turns a reply's updates and removals into passes over the synced data modules. `NetUpdate` and
 * `NetRemove` filter out stale records through `RecordTimes`, then queue a closure that `Run`
 * hands to each module in turn. The front of the queue is the pass in progress, so changes are
 * applied in order of arrival.
 */
#include "net/update_data_manager.h"

#include "core/game_app.h"
#include "core/log.h"
#include "core/synced_data_module.h"
#include "net/messages/codec.h"
#include "net/record_times.h"
#include "protos/envelope.h"

namespace thornvale {

void UpdateDataManager::NetUpdate(int protoId, Ref<protos::Updates> updateData,
                                  bool hasLoginSyncAllData,
                                  Ref<protos::Common_response_S> responseS) {
  if (!updateData) return;
  if (responseS && responseS->unixTime > 0) {
    updateData = RecordTimes::Instance().Fresh(updateData, responseS->unixTime);
    // Copied before its updates are swapped, so other holders of the reply keep the unfiltered
    // one.
    responseS = MakeRef<protos::Common_response_S>(*responseS);
    responseS->updates = updateData;
  }
  // Every reply carries these; they are traffic for the debug log, not a warning.
  if (Log::CheckLogLevel(Log::DebugLevel))
    Log::Debug("收到消息：updateData:" + protos::ToJson(*updateData));
  Run([=](SyncedDataModule& module) {
    module.ToUpdateData(protoId, *updateData, hasLoginSyncAllData, responseS);
  });
}

void UpdateDataManager::NetRemove(int protoId, Ref<protos::Removes> removeData,
                                  int64_t serverTime) {
  removeData = RecordTimes::Instance().Fresh(removeData, serverTime);
  if (Log::CheckLogLevel(Log::DebugLevel)) {
    Log::Debug("收到消息：removeData:" + (removeData ? protos::ToJson(*removeData) : "null"));
  }
  if (removeData) Run([=](SyncedDataModule& module) { module.ToRemoveData(protoId, *removeData); });
}

void UpdateDataManager::Run(Pass pass) {
  const Ref<GameApp> app = GameApp::Instance();
  if (!app) return;
  _passes.push_back(std::move(pass));
  // With a pass already in front, an outer call is inside the loop below and will get to this one.
  if (_passes.size() > 1) return;
  for (; !_passes.empty(); _passes.pop_front()) {
    // Walks a copy of the list, so a module may change the registered ones during its pass.
    for (const Ref<SyncedDataModule>& module : std::vector(app->AllSyncNetDataModule())) {
      try {
        _passes.front()(*module);
      } catch (const std::exception& error) {
        Log::FirebaseException(error);
      }
    }
  }
}

}  // namespace thornvale
