/*
 * Runs a panel with one button: a tap calls the callback given through SetCallBack, and a local
 * message with a bool decides whether the button can be pressed.
 */
#include "edit/views/panel_remove_one_building.h"

#include "engine/widgets/button.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr Vec2 kPlace{400, 0};

}  // namespace

void panel_removeOneBuilding::OnStart() {
  GetNode()->SetAnchoredPosition(kPlace);
  removeBtn = Find<Button>("removeBtn");
  if (removeBtn)
    removeBtn->onClick.Add({this, [this] {
                              // Looked up at the tap, so the callback may be set after OnStart.
                              if (onRemove) onRemove();
                            }});
}

void panel_removeOneBuilding::BindAllEvent() {
  BindEvent(LocalMessageType::OnEditOneBuildingCanfirmBtnCanClickState);
}

void panel_removeOneBuilding::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::OnEditOneBuildingCanfirmBtnCanClickState) && removeBtn &&
      event.m_eventData.Is<bool>())
    removeBtn->interactable = event.Data<bool>();
}

}  // namespace thornvale
