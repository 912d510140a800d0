/*
 * Switches map objects on or off by where they lie in the main camera's view. A pass of OnUpdate,
 * which a camera move event also runs, drops dead handles, tests each listed node and then sets
 * the far background by the camera's height.
 */
#include "world/scenery/display_manager.h"

#include "engine/assets/scenes.h"
#include "engine/render/camera.h"
#include "world/camera/camera_utility.h"

namespace thornvale {
namespace {

// `margin` is in screens.
bool IsSeen(Vec3 position, float margin) {
  const Handle<Camera> camera = Camera::Main();
  // A point behind the camera could still project onto the screen, so depth is tested first.
  if (position.z <= camera->GetNode()->Position().z) return false;
  // The viewport runs from 0 to 1 with its middle at 0.5. With a margin of 1, an x of 1.9 lies 1.4
  // from the middle and passes the limit of 1.5; 2.1 does not.
  const Vec2 fromMiddle = glm::abs(Vec2(camera->WorldToViewport(position)) - 0.5f);
  return std::max(fromMiddle.x, fromMiddle.y) <= 0.5f + margin;
}

}  // namespace

DisplayManager::DisplayManager() {
  Scenes::Unloaded().Add([] { Instance().goList.clear(); });
}

bool DisplayManager::IsInView(Vec3 worldPos) { return IsSeen(worldPos, 1); }

void DisplayManager::OnUpdate() {
  std::erase_if(goList, [](const Handle<Node>& object) { return !object; });
  // A copy, because switching a node can run code that calls Add or Remove, which would upset a
  // loop over the set itself.
  for (const Handle<Node>& object : std::vector(goList.begin(), goList.end())) {
    if (object) object->SetActive(IsInView(object->Position()));
  }
  if (!prospect) return;
  const float top = CameraUtility::GetCameraRange().max().y;
  prospect->SetActive(Camera::Main()->GetNode()->Position().y > top - kProspectReach);
}

void DisplayManager::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::OnMainCamaraMove)) OnUpdate();
}

void DisplayInView::Update() { GetNode()->SetActive(IsSeen(GetNode()->Position(), 0)); }

}  // namespace thornvale
