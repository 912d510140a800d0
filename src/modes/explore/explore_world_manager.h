#pragma once

#include "core/event_subscriber.h"
#include "engine/scene/node.h"

namespace thornvale {

// The side-scrolling world in which an expedition is shown.
class ExploreWorldManager : public EventSubscriber {
 public:
  // The one registered in the container, if any.
  static Ref<ExploreWorldManager> Instance();

  void Init(Handle<Node> selfTeamParent, Handle<Node> touchPoint, bool isFromBattle);
  void Dispose();
};

}  // namespace thornvale
