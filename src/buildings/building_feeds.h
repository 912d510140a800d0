#pragma once

#include <optional>
#include <vector>

#include "core/local_message_type.h"
#include "core/prelude.h"
#include "core/singleton.h"
#include "protos/fwd.h"

namespace protos {
class Message;
}  // namespace protos

namespace thornvale {

// The kinds of building whose state a feature keeps beside the building's record, and asks its
// own route for: the feature adds its kind from its register.cpp, and the buildings, the tasks and
// the islands tell it when buildings of the kind come, in the order of adding. The upgrade popup
// takes such a building's model from its factory record.
class BuildingFeeds : public Singleton<BuildingFeeds> {
 public:
  struct Feed {
    bool (*isOfKind)(int cid);
    // Asks the feature's route for the state of its buildings on the island.
    void (*request)();
    // Hears of the records of its kind among those that a reply updates; may be null.
    void (*updated)(const std::vector<Ref<protos::Building>>& records) = nullptr;
    // The route's reply that an island's switch brings along, by its id and as it is taken from
    // the switch's reply: the islands keep it for the island and tell it after their own, also as
    // the island is shown again. 0 for none.
    int switchReply = 0;
    Ref<protos::Message> (*fromSwitch)(const protos::SwitchInstanceReqData_S& reply) = nullptr;
    // The same reply as the login's batch brings it, told once the activities and offers are
    // known; may be null.
    Ref<protos::Message> (*fromLogin)(const protos::BuildingDataBean& batch) = nullptr;
    // A view of the feature that, while it is open, holds back the ruins that the ground opened
    // by replies would clear, until a reply opens ground after it has closed; may be null.
    const char* holdingView = nullptr;
    // The event by which the feature says that the ruins it held back may clear, so that the
    // replies held back meanwhile are applied; none where it holds none back.
    std::optional<LocalMessageType> releasesHeld;
  };

  void Add(Feed feed) { _feeds.push_back(feed); }
  const std::vector<Feed>& All() const { return _feeds; }
  // Whether buildings of this kind are one that a feature feeds.
  bool Feeds(int cid) const {
    for (const Feed& feed : _feeds) {
      if (feed.isOfKind(cid)) return true;
    }
    return false;
  }

  // Whether a view of a feature holds back the ruins of opened ground.
  bool HoldsOpenedGround() const;

  // Asks each kind's route that one of these buildings is of.
  template <class Buildings>
  void RequestForAny(const Buildings& buildings) const {
    for (const Feed& feed : _feeds) {
      for (const auto& building : buildings) {
        if (!feed.isOfKind(building->cid)) continue;
        feed.request();
        break;
      }
    }
  }
  // Asks every kind's route, as an island is entered afresh.
  void RequestAll() const {
    for (const Feed& feed : _feeds) feed.request();
  }

 private:
  std::vector<Feed> _feeds;
};

}  // namespace thornvale
