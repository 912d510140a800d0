#include "guide/work_node_view_define.h"

#include "core/client_state.h"
#include "engine/widgets/canvas.h"

namespace thornvale::WorkNodeViewDefine {

bool IsBattleScene() {
  return ClientState::IsCurrent(ClientState::STATE_BATTLE) ||
         ClientState::IsCurrent(ClientState::STATE_EXPLORE);
}

// The battle's and the exploration's views draw over the guide's layers; a canvas of its own lifts
// the node above them, and finds taps on it first.
void AddCanvasLayer(Handle<Node> node) {
  if (!node || !IsBattleScene()) return;
  Handle<Canvas> canvas = node->Get<Canvas>();
  if (!canvas) canvas = node->Add<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = CanvasSortLayer;
}

}  // namespace thornvale::WorkNodeViewDefine
