/*
 * Keeps the hooks in one list sorted by rank, so that a run is a single pass picking out those of
 * the reply and stage.
 */
#include "net/reply_hooks.h"

#include <algorithm>

namespace thornvale {

void ReplyHooks::Add(int replyId, Stage stage, Hook hook, int rank) {
  // Past equal ranks: with ranks 0 and 5 held, another 0 lands between them.
  const auto after = std::ranges::upper_bound(_entries, rank, {}, &Entry::rank);
  _entries.insert(after, {replyId, stage, rank, hook});
}

bool ReplyHooks::Run(int replyId, Stage stage, const Ref<protos::Common_response_S>& reply) const {
  bool ran = false;
  // A copy, so that a hook may add hooks.
  for (const Entry& entry : std::vector(_entries)) {
    if (entry.replyId != replyId || entry.stage != stage) continue;
    entry.hook(reply);
    ran = true;
  }
  return ran;
}

}  // namespace thornvale
