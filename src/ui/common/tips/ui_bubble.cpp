/*
 * Resizes a bubble's node as the camera zooms, and reacts to changes of the edit mode through its
 * own scale.
 */
#include "ui/common/tips/ui_bubble.h"

#include "edit/edit_mode_manager.h"

namespace thornvale {

void UIBubble::Start() {
  originalScale = GetNode()->LocalScale();
  const auto zoom = [this](const EventObject& event) {
    // Up to camera scale 5 this is 1; at 22 it is 1 - 0.5 * 17 / 17 = 0.5.
    const float scale = ScaleB(event.Data<float>());
    GetNode()->SetLocalScale(Vec3(scale, scale, 1));
  };
  const auto hideWhileEditing = [this] {
    const bool editing = EditModeManager::Instance().CurrentMode() != CConst::EditMode();
    GetNode()->SetLocalScale(editing ? Vec3(0) : originalScale);
  };
  BindEvent(LocalMessageType::OnMainCameraScaleChanged, {this, zoom});
  BindEvent(LocalMessageType::OnEditModeChange, {this, hideWhileEditing});
}

}  // namespace thornvale
