#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "protos/fwd.h"

namespace thornvale {

// What a feature does with one kind of reply as it is taken up, filled from the features'
// register.cpp. A Before hook runs once the clock is set; an Instead hook takes the place of
// applying the reply's removals and updates and raising its event; an After hook runs after the
// success is announced and before the request's callback. The hooks of one reply and stage run by
// rank, the lowest first.
class ReplyHooks : public Singleton<ReplyHooks> {
 public:
  enum class Stage { Before, Instead, After };
  using Hook = void (*)(const Ref<protos::Common_response_S>& reply);

  void Add(int replyId, Stage stage, Hook hook, int rank = 0);
  // Runs the reply's hooks of that stage; false when it has none.
  bool Run(int replyId, Stage stage, const Ref<protos::Common_response_S>& reply) const;

 private:
  struct Entry {
    int replyId;
    Stage stage;
    int rank;
    Hook hook;
  };

  std::vector<Entry> _entries;  // By rank; of one rank, in the order of their adding.
};

}  // namespace thornvale
