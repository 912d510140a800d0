#include "ui/android_phone_info.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "core/game.h"
#include "engine/base/run_local.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/platform/sdk_service.h"
#include "ui/base_ui_view.h"
#include "ui/tip_service.h"
#include "ui/ui_service.h"
#include "ui/view_lists.h"
#include "ui/view_records.h"

namespace thornvale {
namespace {

struct HeldPanel {
  int held = 0;
  Callback<> close;
  bool overEditors = false;
};

struct HeldPanels {
  int last = 0;
  std::vector<HeldPanel> open;
};
RunLocal<HeldPanels> panels;

int HoldPanel(Callback<> close, bool overEditors) {
  panels->open.push_back({++panels->last, std::move(close), overEditors});
  return panels->last;
}

bool CloseNewestWhere(const std::function<bool(const HeldPanel&)>& answers) {
  auto& open = panels->open;
  std::erase_if(open, [](const HeldPanel& panel) { return !panel.close.IsLive(); });
  const auto newest = std::find_if(open.rbegin(), open.rend(), answers);
  if (newest == open.rend()) return false;
  const Callback<> close = newest->close;
  open.erase(std::next(newest).base());
  close();
  return true;
}

}  // namespace

int BackKeyPanels::Hold(Callback<> close) { return HoldPanel(std::move(close), false); }

int BackKeyPanels::HoldOverEditors(Callback<> close) { return HoldPanel(std::move(close), true); }

void BackKeyPanels::Release(int held) {
  std::erase_if(panels->open, [held](const HeldPanel& panel) { return panel.held == held; });
}

bool BackKeyPanels::CloseNewest() {
  return CloseNewestWhere([](const HeldPanel&) { return true; });
}

bool BackKeyPanels::CloseNewestOverEditors() {
  return CloseNewestWhere([](const HeldPanel& panel) { return panel.overEditors; });
}

void AndroidPhoneInfo::Update() {
  FingerAction();
  CheckAndroidBackBtn();
}

void AndroidPhoneInfo::FingerAction() {
  if (Input::TouchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began) {
    Game::Event().Dispatch(LocalMessageType::EDITOR_GM_MODULE_CHANGE);
    Game::Event().Dispatch(LocalMessageType::TouchScreen);
  }
}

void AndroidPhoneInfo::CheckAndroidBackBtn() {
  if (!Input::KeyWentDown(Key::Escape)) return;
  if (Game::Guide()->HasGoingGuide() || !OnAnIsland()) return;
  // A hover tip stands over every view, so it goes first, and alone.
  if (Injected<ITipService>()->CloseHoverTip() || AnswerAnOpenQuestion()) return;
  if (Game::UI()->CloseLastView() || PassToAnOpenEditor()) return;
  // A view kept off the back stack stays as it is, and so does what lies beneath it.
  if (Game::UI()->HasOpenViewInTheWay()) return;
  if (!BackKeyPanels::CloseNewest() && !SomethingIsOnItsWay()) OfferToQuit();
}

// An island reached from another stands in the second of the two island states, which the city
// scenes leave out: the back key answers there as on the first, not stays dead until a restart.
bool AndroidPhoneInfo::OnAnIsland() { return Utility::IsCityScene() || Utility::IsSelfCityScene(); }

// While the screen takes no touch, as in the glide that a tap on a plot starts before its panel
// opens, what the player asked for is on its way: offered now, the question would come up under it.
bool AndroidPhoneInfo::SomethingIsOnItsWay() { return Injected<IGestureService>()->IsGLockUI(); }

// A question or a notice asked over the screen, which the back stack does not hold, is answered
// as by its cancel button, shut as by its cross where it has one (the offer to quit among them),
// or put away as by a tap outside, not left open beneath an offer to quit or over a view closed
// under it. A notice that must be answered stays, and so does what lies beneath it.
bool AndroidPhoneInfo::AnswerAnOpenQuestion() {
  constexpr const char* kQuestions[] = {"PopupTipTwoBtn", "Popup_tip_twoBtnOneX", "PopupTipOneBtn"};
  const Ref<IUIService> ui = Game::UI();
  for (const char* key : kQuestions) {
    if (!ui->IsOpened(key)) continue;
    if (const Ref<BaseUIView> question = ui->GetVmByName(key)) {
      question->OnEscape();
      return true;
    }
  }
  return false;
}

// The island's editor, say, is left by its own way back, not by quitting the game.
bool AndroidPhoneInfo::PassToAnOpenEditor() {
  const Ref<IUIService> ui = Game::UI();
  for (const std::string_view key : ViewLists::ANSWER_ANDROID_BACK) {
    if (!ui->IsOpened(std::string(key))) continue;
    if (const Ref<BaseUIView> view = ui->GetVmByName(std::string(key))) {
      // What a tap set on its way over the editor goes before the editor leaves.
      if (!BackKeyPanels::CloseNewestOverEditors()) view->OnEscape();
      return true;
    }
  }
  return false;
}

// Only over the island with nothing open on it: a view kept off the back stack, such as the
// level-up celebration or a film, stays as it is under the back key.
void AndroidPhoneInfo::OfferToQuit() {
  if (const Ref<ISdkService> sdk = Game::Sdk()) {
    AE_Open_View record;
    record.view_name = "打开关闭面板.";
    sdk->AnalyticsTrigger(record);
  }
  // Staying is the main button, so quitting hangs on the other one.
  Injected<ITipService>()->P3(Game::Localize("btn_android_backbtnclick"), {}, &Application::Quit,
                              Game::Localize("16"), Game::Localize("btn_ok"),
                              Game::Localize("tip_dialog_edit_batch_tile"),
                              Tip3FunToggleType::None);
}

}  // namespace thornvale
