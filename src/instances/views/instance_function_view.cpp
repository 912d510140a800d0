/*
 * Wires the Back and Map buttons of the island HUD and takes the player home through a
 * confirmation: OnBackToMajorCityBtnClicked only asks, and BackToMajorCity runs as the prompt's
 * callback. The two share _isClickBackBtn, raised when the switch begins and lowered at the next
 * onOpen, so Back clicks in between are ignored.
 */
#include "instances/views/instance_function_view.h"

#include "core/game_app.h"
#include "devtools/is_gm.h"
#include "instances/instance_data_module.h"
#include "services/localization/localization_service.h"
#include "tables/Instance.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {

void InstanceFunctionView::InitUI() {
  SetOnClickWithAudio(Find<Button>("Back"),
                      {this, &InstanceFunctionView::OnBackToMajorCityBtnClicked});
  SetOnClickWithAudio(Find<Button>("Map"), [] {
    if (!IsGM::Get()) return Tip::T("需要使用 非玩家视角才可以打开");
    OpenView("dialog_edit");
  });
}

void InstanceFunctionView::onOpen(const Payload&) {
  Find("Map")->SetActive(IsGM::Get());
  _isClickBackBtn = false;
}

// The flag is not raised here, so a prompt that is dismissed leaves Back usable.
void InstanceFunctionView::OnBackToMajorCityBtnClicked() {
  if (_isClickBackBtn) return;
  Tip::P2(Game::LocalizationService()->GetRawString("ui_goto_gohome"),
          {this, &InstanceFunctionView::BackToMajorCity});
}

void InstanceFunctionView::BackToMajorCity() {
  _isClickBackBtn = true;
  // The first major city in table order wins.
  for (const auto& island : Instance_Data::All()) {
    if (island->InstanceType != CConst::InstanceType::MajorCity) continue;
    return GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(island->Id);
  }
  throw std::runtime_error("None major city data.");
}

void InstanceCameraEffectView::onOpen(const Payload& arg) {
  const auto path = arg.GetOr<std::string>();
  if (path.empty()) return;
  if (const Handle<Node> effect = AddItem(path, transform)) effect->ResetTransform();
}

}  // namespace thornvale
