// Precompiled for the game and its tests: what most files include and what seldom changes.
// Editing one of these, or a header that they include, rebuilds all of the game.
#include "config/rows/local_bean.h"
#include "core/class_registry.h"
#include "core/event_args.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/singleton.h"
#include "core/synced_data_module.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/messages/codec.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

inline engine::Task<> InstantiateFoundationTemplates(engine::Handle<engine::Node> node) {
  using namespace engine;
  std::vector<Handle<Node>> nodes = node->Children();
  nodes.push_back(node->Find("a"));
  node->Find<Button>("a")->onClick.Add([] {});
  node->Find<Image>("a")->GetNode();
  node->Find<Text>("a")->SetText(Format("{0}{1}{2}", 1, 1L, std::string("a")));
  OrderedMap<int, int>()[0] = thornvale::Payload(1).Get<int>();
  co_await CompletionSource<bool>().task();
  co_await Task<>();
  co_await NextFrame();
}
