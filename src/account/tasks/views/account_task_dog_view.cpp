/*
 * Shows the dog's popup: InitUI finds the animator that each opening reuses to play the eating
 * state, and closing announces itself through an event.
 */
#include "account/tasks/views/account_task_dog_view.h"

#include "core/event_system.h"
#include "engine/anim/animator.h"

namespace thornvale {
namespace {

constexpr char kIdleState[] = "Dog_IdleState01";
constexpr char kEatingState[] = "EatIdleState";

}  // namespace

void AccountTaskDogView::InitUI() {
  keji_skin = Find("keji_skin")->Get<Animator>();
  keji_skin->Play(kIdleState, 0);
  // The background and the button close the view alike.
  for (const char* closer : {"bgImage", "continueButton"}) {
    OnClick(closer, {this, [] { CloseView("AccountTaskDogView"); }});
  }
}

void AccountTaskDogView::onOpen(const Payload&) { roleHandler(); }

// At each opening the dog eats again from the start.
void AccountTaskDogView::roleHandler() { keji_skin->Play(kEatingState, 0); }

void AccountTaskDogView::onClose() {
  // The base class closes first, so listeners hear of it after that step.
  BasePopup::onClose();
  EventSystem::Instance().Dispatch(LocalMessageType::AccountTaskDogView_Close);
}

}  // namespace thornvale
