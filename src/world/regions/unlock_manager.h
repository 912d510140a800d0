#pragma once

#include <string>
#include <vector>

#include "core/event_subscriber.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "world/regions/unlock_util.h"

namespace thornvale {

// Keeps the nodes that stand for gated features in step with the player's progress.
class UnlockManager : public EventSubscriber, public Singleton<UnlockManager> {
 public:
  // Gives none, and leaves the node alone, for an unknown feature or one that is reached already.
  Handle<UnlockController> BindUnlockNode(int id, Handle<Node> go,
                                          UnlockConst::OnUnlockCallBack onRefreshUI,
                                          const std::vector<std::string>& ignoreList,
                                          bool forceRefresh);
  void UnbindUnlockNode(Handle<UnlockController> controller);
  void UpdateUnlock(bool anim = true);
  void RefreshNewFlag(int id);

  bool IsUnLock(UnlockUtil::Id id) const { return UnlockUtil::IsOpen(id); }
  // 1 for a feature that does not open by level.
  int GetLevelUnlock(UnlockUtil::Id id) const;
  // False in developer mode, where nothing is gated.
  bool Open() const;

  void handleEvent(const EventObject& event) override;

 private:
  using Controllers = std::vector<Handle<UnlockController>>;

  void ListenToProgress();
  static void RefreshLine(Controllers line);

  OrderedMap<int, Controllers> mDataDic;  // By lock type.
};

}  // namespace thornvale
