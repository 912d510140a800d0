#include "activities/gifts/step/views/step_gift_icons.h"

#include "activities/gifts/step/step_gift_modules.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "protos/gong_ge.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kCollection[] = "ActivityCollectionView";

// Besides its own red event, an icon follows its activity's phases and the server's reports of
// the chain, which decide whether the gift runs.
std::vector<EventId> HeardBy(const StepGiftModule& module) {
  return {module.Kind().refreshRed, LocalMessageType::LimitActivityStateChange,
          protos::TryGetGongGeData_C::kId};
}

}  // namespace

void StepGiftIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  // A second set-up, after the strip has opened again, keeps one listener.
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
  if (mainBtn) mainBtn->onClick.Add({this, &StepGiftIcon::OnClick});
  SetIconRedInfo();
}

void StepGiftIcon::SubscribeEvents(EventSystem& events) {
  for (const EventId id : HeardBy(Module())) events.subscribeEvent(id, this);
}

void StepGiftIcon::UnSubscribeEvents(EventSystem& events) {
  for (const EventId id : HeardBy(Module())) events.unsubscribeEvent(id, Sender(this));
}

void StepGiftIcon::SetIconRedInfo() {
  GetNode()->SetActive(Module().IsShow());
  const int red = Module().GetRedNum({});
  SelfSetActive(Red(), red > 0);
  SetContent(redCount, std::to_string(red));
}

void StepGiftIcon::OnClick() {
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kCollection, std::string(Page()))
                               .Tagged("open ActivityCollectionView"));
}

StepGiftModule& ThreegridIcon::Module() const {
  return *GameApp::Resolve<ThreegridactivityModule>();
}

StepGiftModule& SixgridIcon::Module() const { return *GameApp::Resolve<SixgridactivityModule>(); }

}  // namespace thornvale
