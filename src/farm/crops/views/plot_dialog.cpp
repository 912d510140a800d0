/*
 * Stands a plot's dialog in for the HUD and undoes this on closing. OpenFor hides the HUD, settles
 * the plot's sid, shows the month card's buff with its remaining time and then listens for the
 * buff's end. The sid set there stays valid until onClose, which stops a running hint, restores
 * the camera zoom and brings the HUD back.
 */
#include "farm/crops/views/plot_dialog.h"

#include "activities/operating/operating_gift.h"
#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "farm/crops/plant_data_module.h"
#include "guide/manual/manual_guide.h"
#include "tables/FarmBuff.h"
#include "ui/view_kit.h"

namespace thornvale {

void PlotDialog::OpenFor(const Payload& arg, const std::string& lastTapped) {
  Game::UI()->DisplayHud(false);
  _buildingSid = arg.Is<std::string>() ? arg.Get<std::string>() : lastTapped;
  if (_buildingSid.empty())
    _buildingSid = BuildingDataModule()->GetBuildingByCid(kCropPlotCid, false)->sid;
  ShowMonthCardBuff();
  BindEvent(LocalMessageType::BuffEnd, {this, &PlotDialog::OnBuffEnd});
}

void PlotDialog::StartManualGuide(const ManualGuideArguments& arguments) {
  _manualGuide = ManualGuide::Generate(arguments);
  if (_manualGuide) _manualGuide->Start();
}

void PlotDialog::onClose() {
  // The exchange empties the field before Stop runs, so a close that comes in from inside Stop
  // finds no guide to stop again.
  if (const auto guide = std::exchange(_manualGuide, nullptr)) guide->Stop();
  BasePopup::onClose();
  CloseView(kGuideHandView);
  RestoreCameraZoom();
  DispatchEvent(LocalMessageType::HidePlantOutLine);
  Game::UI()->DisplayHud(true);
  _buildingSid.clear();
}

void PlotDialog::ShowMonthCardBuff() {
  const auto gifts = GameApp::Resolve<IOperatingGiftImp>();
  const std::optional<int> buffId = gifts->TryGetBuffID(MonthActivityType::Six);
  SelfSetActive(Find("BuffIcon"), buffId.has_value());
  if (!buffId) return;
  LoadSprite(Find<Image>("BuffIcon"), FarmBuff_Data::Get(*buffId)->BuffImageUrl);
  AddTimerComponent(Find("BuffTimeTxt"), gifts->GetBuffTimeId(MonthActivityType::Six));
}

void PlotDialog::OnBuffEnd(const EventObject& event) {
  if (event.Data<int>() == GameApp::Resolve<IOperatingGiftImp>()->GetBuffID(MonthActivityType::Six))
    SelfSetActive(Find("BuffIcon"), false);
}

}  // namespace thornvale
