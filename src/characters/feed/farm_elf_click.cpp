#include "characters/feed/farm_elf_click.h"

#include <stdexcept>

#include "characters/farm_elf_ai_common.h"
#include "characters/feed/click_behaviour_show_view.h"
#include "characters/feed/elf_feed_target.h"
#include "core/game.h"
#include "services/guide/guide_service.h"
#include "services/resources/resources_service.h"
#include "tables/CharacterStatic.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {

void FarmElf_Click::Start() {
  OnTapDown::Start();
  _started = true;
  Init();
}

// The figure comes back from its pool when the player comes home from another island, and the
// switch of islands emptied the layer that held its button: without a new one the elf stood bare
// from then on.
void FarmElf_Click::OnEnable() {
  if (_started && !_clickBehaviourShowView) Init();
}

Handle<FarmElfAI_Common> FarmElf_Click::Ai() const { return GetNode()->Get<FarmElfAI_Common>(); }

int FarmElf_Click::Id() const {
  const Handle<FarmElfAI_Common> ai = Ai();
  return ai && ai->Config() ? ai->Config()->ID : 0;
}

void FarmElf_Click::Init() {
  const auto resources = Injected<IResourcesService>();
  if (!resources->TryLoadAsset(CLICK_BEHAVIOUR_SHOW_VIEW))
    throw std::runtime_error(std::string(CLICK_BEHAVIOUR_SHOW_VIEW) + " is null");
  const Handle<Node> view =
      resources->SpawnAsset(CLICK_BEHAVIOUR_SHOW_VIEW, Game::UI()->PendNode());
  _clickBehaviourShowView = view->GetOrAdd<ClickBehaviourShowView>();
  _clickBehaviourShowView->Init(GetNode(), Id());
}

void FarmElf_Click::Dispose() {
  if (!_clickBehaviourShowView) return;
  _clickBehaviourShowView->Dispose();
  _clickBehaviourShowView->GetNode()->Destroy();
  _clickBehaviourShowView = {};
}

void FarmElf_Click::OnDestroy() {
  Dispose();
  baseObject::OnDestroy();
}

void FarmElf_Click::OnMyMouseDown() {
  OnTapDown::OnMyMouseDown();
  if (const Handle<CameraController> camera = CameraController::Instance()) {
    ClickBehaviourShowView::GlideToTheFood(*camera, this, {GetNode(), Id()},
                                           Game::Guide()->HasGoingGuide());
  }
  // The tap is the character's too, as its talk or its wish.
  if (const Handle<FarmElfAI_Common> ai = Ai()) ai->OnMyMouseDown();
}

// The elf walks about: a tap where it has only just come was aimed at what lay there, as a plot or
// a building, and opened the elf's food in its place.
bool FarmElf_Click::LetsTapPass(Vec2 screenPoint) const {
  return _clickBehaviourShowView && _clickBehaviourShowView->ElfCameUnder(screenPoint);
}

bool FarmElf_Click::CheckCanClickByGuide() {
  const int id = Id();
  if (id < 1) return false;
  const std::optional<int> allowed = Game::Guide()->GetAvailableElfID();
  return !allowed || *allowed == id;
}

}  // namespace thornvale
