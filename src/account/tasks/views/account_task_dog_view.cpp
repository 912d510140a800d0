#include "account/tasks/views/account_task_dog_view.h"

#include "core/event_system.h"
#include "engine/base/clock.h"

namespace thornvale {

void AccountTaskDogView::InitUI() {
  for (const char* closer : {"bgImage", "continueButton"}) {
    OnClick(closer, {this, [] { CloseView("AccountTaskDogView"); }});
  }
}

void AccountTaskDogView::onOpen(const Payload&) { StartRoutine(roleHandler()); }

// The dog eats, idling in between, for as long as the popup shows.
Task<> AccountTaskDogView::roleHandler() {
  const Handle<Node> dog = Find("keji_skin");
  while (dog) {
    dog->SetLocalScale(Vec3(1.05f, 0.95f, 1));
    co_await Delay(0.4f);
    dog->SetLocalScale(Vec3(1, 1, 1));
    co_await Delay(0.8f);
  }
}

void AccountTaskDogView::onClose() {
  BasePopup::onClose();
  EventSystem::Instance().Dispatch(LocalMessageType::AccountTaskDogView_Close);
}

}  // namespace thornvale
