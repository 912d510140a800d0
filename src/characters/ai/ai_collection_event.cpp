/*
 * An animation clip event named "OnCollectionEvent" is handed to the parent's FarmElf_AI, which is
 * looked up at start and again on later events while still missing.
 */
#include "characters/ai/ai_collection_event.h"

#include "characters/farm_elf_ai.h"
#include "engine/scene/node.h"

namespace thornvale {

void AICollectionEvent::FindAi() {
  if (aiObj) return;
  const Handle<Node> parent = GetNode()->Parent();
  aiObj = parent ? parent->Get<FarmElf_AI>() : nullptr;
}

void AICollectionEvent::OnCollectionEvent() {
  FindAi();
  if (aiObj) aiObj->OnCollectionEvent();
}

void AICollectionEvent::OnClipEvent(const engine::ClipEvent& event) {
  if (event.name == "OnCollectionEvent") OnCollectionEvent();
}

}  // namespace thornvale
