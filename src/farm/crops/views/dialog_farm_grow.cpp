/*
 * Shows how long a crop still has to grow and lets the player pay diamonds to finish it. Opening
 * it fills in the crop's name and icon and starts a countdown that, once a second, updates the
 * slider, the time and the price. The button spends the price last worked out, posts the request,
 * closes the dialog and taps a nearby plot that is still growing.
 */
#include "farm/crops/views/dialog_farm_grow.h"

#include <algorithm>

#include "buildings/building_event.h"
#include "config/item_cfg.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "engine/widgets/slider.h"
#include "farm/asset_messages.h"
#include "farm/crops/views/plot_dialog.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/utility.h"
#include "protos/farm.h"
#include "services/sound/sound_service_extension.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/cells.h"
#include "util/world_util.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

// Taps the first match in the order GetSurrounded gives and then stops. Cells without a building,
// other buildings and ripe plots are passed over; if nothing is left, no tap is made.
void TapNextUnripePlot(Vec3i from) {
  for (const Vec3i cell : GetSurrounded(from, 2, 2, 1)) {
    const Handle<BuildingEvent> building = World::Current()->GetBuildingEvent(cell);
    if (!building) continue;
    const std::string& sid = building->model->sid;
    if (!FarmEvent::IsFarm(sid) || FarmEvent::IsRipe(sid)) continue;
    return WorldController::Instance()->OnTap(WorldUtil::CellPos2WorldPos(building->cellPos));
  }
}

}  // namespace

void dialog_farm_grow::InitUI() { OnClick("Btn", {this, &dialog_farm_grow::SpeedUp}); }

void dialog_farm_grow::onOpen(const Payload& arg) {
  _plot = arg.Get<GrowingPlot>();
  const Ref<PlantData> crop = GameApp::Resolve<IPlantDataModule>()->GetData(_plot.sid);
  if (!crop) return CloseView();
  const std::string name = ItemCfg::Instance().GetName(crop->cropCid);
  LoadSprite(Find<Image>("Btn/itemIcon"), ItemCfg::Instance().GetIconPath(crop->cropCid));
  SetContent(Find<Text>("name"), name);
  SetTips(Find<Text>("title"), "10046", name);
  BindEvent(LocalMessageType::CC_VIEW_ERA_LEVEL_UP, {this, [this] { CloseView(); }});
  // The former countdown is stopped first, so that two loops never write to the same labels.
  StopCoroutine(CoroutineManagerType::FARM_LAST_TIME);
  StartCoroutine(CoroutineManagerType::FARM_LAST_TIME, CountDown());
}

void dialog_farm_grow::onClose() {
  BasePopup::onClose();
  RestoreCameraZoom();
}

Task<> dialog_farm_grow::CountDown() {
  // The time left is worked out afresh from the end time on each pass, not counted down, so late
  // wake-ups do not add up. If the crop is already due, the loop is skipped and the view closes at
  // once.
  for (int left; (left = -TimeUtil::InterVal(_plot.job.endTicks)) > 0; co_await Delay(1))
    ShowRemaining(left);
  CloseView();
}

void dialog_farm_grow::ShowRemaining(int seconds) {
  // At least 1, so that equal start and end times do not divide by zero. A job from 1000 to 1600
  // with 150 left sets the slider to 1 - 150 / 600 = 0.75.
  const int64_t totalTimes = std::max<int64_t>(_plot.job.endTicks - _plot.job.startTicks, 1);
  Find<Slider>("Slider")->SetValue(1 - static_cast<float>(seconds) / totalTimes);
  ToTimeShowForSecond(Find<Text>("time"), seconds);

  const DiamondCount price = Utility::GetDiamondCountByTime(Utility::kFarmSpeedUp, seconds);
  // Kept for SpeedUp, which checks and pays this amount.
  needGem = price.count;
  const Handle<Text> gemLabel = Find<Text>("gemTxt");
  // Above 1 the discount code fills the label; at 1 or less the plain price text is shown and the
  // discount mark is hidden.
  if (needGem > 1) return Game::Data().ExpendDiscount->currencyDiamondDiscount(gemLabel, needGem);
  gemLabel->SetText(price.text);
  SelfSetActive(Find("gemTxt/diamondDiscount"), false);
}

void dialog_farm_grow::SpeedUp() {
  if (!Game::DataCurrency()->IsEnough(CurrencyType::Di, needGem))
    return Tip::CommonDiamondTip(needGem, {this, [this] { CloseView(); }});
  PlayNormalUIBtnSound();
  protos::Plant_SpeedUp_C request;
  request.sid = _plot.sid;
  request.payAssets = {CurrencyAssets(CurrencyType::Di, needGem)};
  // The reply is not tied to this dialog, which closes before it may arrive, so the callback holds
  // its own copy of the cell.
  const Vec3i cell = _plot.cellPos;
  NetManager::Post(request, {kNoOwner, [cell] {
                               DispatchEvent(LocalMessageType::OnUseGemSpeedUpCropEvent, cell);
                               PlayUISound("1039");
                             }});
  // Closed before the tap, so that a view opened by the tap is not closed in its place.
  CloseView();
  TapNextUnripePlot(cell);
}

}  // namespace thornvale
