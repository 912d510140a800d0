// Taps on crop plots, factories, pastures and the warehouse, and the data that their views need.

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "buildings/taps/tap_steps.h"
#include "core/game.h"
#include "farm/crops/crop_batches.h"
#include "farm/crops/farm_event.h"
#include "farm/crops/plot_camera.h"
#include "farm/factory/factory_data_module_impl.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "farm/pasture/feed_cow_view_data.h"
#include "guide/guide_data_manager.h"
#include "guide/manual/manual_guide.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data_module.h"
#include "protos/factory.h"
#include "protos/flower.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "ui/common/tip.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// FarmEvent passes this cid to the camera for whichever plot was tapped.
constexpr int kPlotCid = static_cast<int>(CConst::BuildingIds::Farm);
constexpr const char* kFactoryView = "PlantView2";

// With no guide step the group is empty and matches neither name, so factories stay open to taps.
bool GuideKeepsFactoriesShut() {
  const std::string group = RunningGuideGroup();
  return group == "miwuhua_4" || group == "miwuhua_5";
}

// Whatever keeps the factories shut keeps the plots shut too, but the first two groups here stop
// plots alone.
bool GuideKeepsPlotsShut() {
  const std::string group = RunningGuideGroup();
  return group == "zhuajuanniao" || group == "daisuodabaoxiang" || GuideKeepsFactoriesShut();
}

void ReportPlantStep(const std::string& step) {
  if (NetManager::IsInLevel()) Game::Sdk()->OpenPlantViewEvent(step);
}

// The guide's lessons in sowing and reaping are framed on a fixed plot.
Vec3i CameraCell(Vec3i plot, bool lessonIsDue) {
  // Within a major city a due lesson moves the camera to (28, 139, 0), or to (36, 139, 0) when
  // AbVersion is not 0. In all other cases the tapped plot's own cell comes back.
  if (!lessonIsDue || !Injected<IInstanceDataModule>()->ExistMajorCity()) return plot;
  return {Injected<IUserDataModule>()->AbVersion != 0 ? 36 : 28, 139, 0};
}

// A plot whose dialog the guide keeps shut leaves the camera to the island's own edges.
bool GuideKeepsDialogShut(const Ref<BuildingModel>& model) {
  // FarmEvent makes room for the panel before the glide, so a refusal on arrival has to give that
  // room back. Callers must open nothing after true.
  if (!BuildingManager::GuideHasLockBuilding(model) && !GuideKeepsPlotsShut()) return false;
  GiveBackPlotPanelRoom();
  return true;
}

void OpenReapDialog(const Ref<BuildingModel>& model) {
  if (!GuideKeepsDialogShut(model)) OpenInTurn("dialog_farm_reap", model->sid, "show farm");
}

// Fills the record in place and returns the same one, which is why SeverDataHandler can ignore the
// result. If the sid has no model now, the model already in the record is kept.
Ref<FactoryBuildData> Describe(Ref<FactoryBuildData> factory, const std::string& sid, int cid) {
  factory->cid = cid;
  if (const auto model = BuildingUtils::GetBuildingModelBySid(sid)) factory->buildingmodel = model;
  factory->localBuildingData = Build_buliding::Get(cid);
  return factory;
}

// The flag tells whether the data was there at the time of the tap. The guide and the open views
// are tested on arrival and not before, since either may change during the glide.
void GlideToFactory(Ref<FactoryBuildData> factory, Ref<BuildingModel> model, bool wasCached) {
  RememberZoom();
  BuildingManager::CameraToBuildingCenter(
      model->cellPos, Handle<Node>(),
      {kNoOwner, [=] {
         if (BuildingManager::GuideHasLockBuilding(model)) return;
         if (wasCached && (Game::UI()->IsOpened("BuyCommonView") || GuideKeepsFactoriesShut()))
           return;
         // A running guide leaves the item already in the record alone; otherwise the module's
         // current item is put in just before the view opens.
         if (!Game::Guide()->HasGoingGuide()) {
           if (wasCached) Log::Warning("打开建造界面");
           factory->itemId = FactoryDataModuleImpl::itemId();
         }
         OpenInTurn(kFactoryView, factory, "show farm plant");
       }});
}

}  // namespace

// The state of the plot decides where the camera goes and what happens on arrival; the glide
// itself is shared at the end. An early return therefore leaves zoom, panel room and camera
// untouched.
void BuildingManager::FarmEvent(Handle<Node> target, Vec3i cellPos, Ref<BuildingModel> model) {
  ReportPlantStep("1点击农田");
  // The namespace is needed because inside this method the bare name means the method, not the
  // component.
  const auto plot = target->Get<thornvale::FarmEvent>();
  Vec3i cameraCell = cellPos;
  Callback<> arrived;
  if (!plot->HasCrop()) {
    // Noted before the test below, so a plot that is still being placed is recorded too.
    TempPlantData::FirstPlantSid() = model->sid;
    if (model->IsBeingPlaced()) return;
    ReportPlantStep("2农田种植");
    cameraCell = CameraCell(cellPos, FarmBuildingProductArguments::NeedGuide(0));
    arrived = {this, [this, model, cameraCell] { OpenPlantDialog(model, cameraCell); }};
  } else if (plot->IsRipe()) {
    TempReapData::FirstPlantSid() = model->sid;
    cameraCell = CameraCell(cellPos, FarmBuildingHarvestArguments::NeedGuide(0));
    arrived = {kNoOwner, [model] { OpenReapDialog(model); }};
  } else if (Game::Guide()->HasGoingGuide()) {
    return Tip::T(Game::Localize("plant_click_tip_inguide"));
  } else {
    arrived = {plot, [plot, model, cellPos] {
                 // Asked again because the crop may have gone during the glide. The job is read
                 // here as well, so the view gets its state on arrival and not at the tap.
                 if (!plot->HasCrop() || GuideKeepsPlotsShut()) return GiveBackPlotPanelRoom();
                 OpenView("dialog_farm_grow", GrowingPlot{model->sid, cellPos, plot->GetJob()});
               }};
  }
  // The zoom must be noted before the camera sets off, since the size is read at this moment.
  RememberZoom();
  MakeRoomForPlotPanel();
  CameraToBuilding(cameraCell, kPlotCid, std::move(arrived));
}

// Without a guide the dialog is queued and its id kept. If a guide is running at a later call, the
// dialog opens directly and the entry still noted is removed, so that it does not come up a second
// time.
void BuildingManager::OpenPlantDialog(Ref<BuildingModel> model, Vec3i cameraCell) {
  constexpr const char* kDialog = "DialogFarmCropsPlant";
  if (GuideKeepsDialogShut(model)) return;
  if (!Game::Guide()->HasGoingGuide()) {
    // The tag carries the camera's cell, not always the plot's: a lesson at (28, 139) gives "Open
    // Farm (28, 139, 0)".
    _openFarmSerialIdForGuide =
        QueueView(kDialog, model->sid,
                  Format("Open Farm {0}", Format("({0}, {1}, 0)", cameraCell.x, cameraCell.y)));
    return;
  }
  ReportPlantStep("3对话农田");
  OpenView(kDialog, model->sid);
  // The exchange sets the id back to 0, which stands for no entry, so the same one is not removed
  // twice.
  if (_openFarmSerialIdForGuide > 0)
    Game::Sequence()->Remove(std::exchange(_openFarmSerialIdForGuide, 0));
}

void BuildingManager::FarmPlantEvent(Handle<Node>, Vec3i, Ref<BuildingModel> model) {
  currentBuildModel = model;
  // This has to be settled before the request, because the reply updates the same module and the
  // answer would no longer tell what was known at the tap.
  const bool cached =
      Injected<IFactoryDataModule>()->GetFactoryBuildDataById(model->sid) != nullptr;
  RequestBuilding(model->sid, model->cid,
                  {kNoOwner, [model, cached](Ref<FactoryBuildData> factory) {
                     // The factory may have gone into the box while its data was on its way.
                     const Handle<BuildingEvent> standing =
                         BuildingUtils::GetBuildingEventBySid(model->sid);
                     // Data that had to be fetched opens nothing over a dialog that came up
                     // meanwhile. Cached data arrives within the tap itself and skips that test.
                     if (!standing || (!cached && Game::UI()->HasDialogAndPopUp())) return;
                     GlideToFactory(factory, standing->model, cached);
                   }});
}

// With cached data the callback runs before this returns; otherwise it runs when the reply comes.
// Callers must be ready for both.
void BuildingManager::RequestBuilding(const std::string& sid, int cid,
                                      Callback<void(Ref<FactoryBuildData>)> callback) {
  if (const auto factory = Injected<IFactoryDataModule>()->GetFactoryBuildDataById(sid))
    return callback(Describe(factory, sid, cid));
  protos::FactoryBuildingNewGetData_C request;
  request.buildingSid = sid;
  // Capturing by value copies the sid, whose reference may be gone by the time of the reply.
  NetManager::Post(request, {kNoOwner, [=](const Ref<protos::FactoryBuildingNewGetData_S>& reply) {
                               callback(Describe(Injected<IFactoryDataModule>()->UpdateState(
                                                     reply->factoryBuildingInfos, true),
                                                 sid, cid));
                             }});
}

// Works by messages alone. The factory view is told to refresh only if it is open and no guide
// runs, while the general update goes out in either case.
void BuildingManager::RequestBuilding(const OrderedMap<std::string, int>& dict) {
  if (dict.empty() || !GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  if (!Game::Guide()->HasGoingGuide() && Game::UI()->IsOpened(kFactoryView))
    Broadcast(LocalMessageType::RefreshPlantView2Botton);
  Broadcast(LocalMessageType::UPDATE_BUILDING_FULL);
}

// Takes a batch of factories. Each one updates the module, even if its building has no record;
// only the local details need that record.
void BuildingManager::SeverDataHandler(const NetResponsePackage& data) {
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  const auto reply = data.GetData<protos::FactoryBuildingNewGetDates_S>();
  if (!reply) return;
  for (const auto& info : reply->factoryBuildingInfos) {
    const auto factory = Injected<IFactoryDataModule>()->UpdateState(info, true);
    const auto record = BuildingDataModule()->GetBuilding(info->building_sid);
    if (factory && record) Describe(factory, record->sid, record->cid);
  }
}

// Known fields open the view at once. Otherwise the pasture is left in feedcowviewData, where
// OnFlowerGetDataSuccess picks it up by its sid.
void BuildingManager::FarmCowEvent(Handle<Node>, Vec3i, Ref<BuildingModel> model) {
  const auto pasture = MakeRef<FeedCowViewData>(
      model->sid, model->cid, Injected<IFeedCowDataModule>()->GetBuildFieldListById(model->sid));
  // Each tap ends the wait of an earlier pasture, so that its late reply opens nothing. One whose
  // view opens at once waits for nothing: a later refresh of its data must not open it again.
  feedcowviewData = pasture->cowfieldList.empty() ? pasture : nullptr;
  if (!feedcowviewData) return OpenInTurn("FeedCowView", pasture, "show farm view");
  // The reply comes as an event.
  protos::FlowerBuildingNewGetData_C request;
  request.buildingSid = model->sid;
  NetManager::Post(request);
}

// Each reply updates the stored fields, whether or not a tap is waiting; only the one that matches
// the waiting sid goes on to the view.
void BuildingManager::OnFlowerGetDataSuccess(Ref<protos::FlowerBuildingNewGetData_S> reply) {
  const Injected<IFeedCowDataModule> pastures;
  const std::string& sid = reply->flowerBuildingInfos->building_sid;
  const auto record = BuildingDataModule()->GetBuilding(sid);
  pastures->Cowsid_farmid()[sid] = record ? record->cid : 0;
  const FeedCowFields fields = pastures->UpdateState(reply->flowerBuildingInfos);
  // Another pasture's fields would show under the wrong building; a second pass of the same reply
  // finds nothing waiting.
  if (!feedcowviewData || feedcowviewData->sid != sid) return;
  // Emptied before the view opens, so the wait ends even when the guide group below keeps the view
  // shut.
  const Ref<FeedCowViewData> pasture = std::exchange(feedcowviewData, nullptr);
  pasture->cowfieldList = fields;
  if (RunningGuideGroup() != "initguide5_1") OpenInTurn("FeedCowView", pasture, "show flower view");
}

// Nothing waits here for a reply, so the pasture that a tap left waiting stays so: were this one
// kept instead, any later refresh of its data would open its view unasked.
void BuildingManager::RequestFarm(const std::string& sid, int cid,
                                  Callback<void(Ref<FeedCowViewData>)> callback) {
  const auto pasture = MakeRef<FeedCowViewData>(
      sid, cid, Injected<IFeedCowDataModule>()->GetBuildFieldListById(sid));
  // With no fields the callback depends on the cid's repair state, and with fields on the
  // building's model being found. It runs before this returns or not at all.
  if (pasture->cowfieldList.empty() ? BuildingLockCfg::Instance().IsRepairBuilding(cid)
                                    : pasture->buildingmodel() != nullptr)
    callback(pasture);
}

void BuildingManager::WareHouseEvent(Handle<Node>, Vec3i, Ref<BuildingModel> model) {
  // Reported ahead of the test below, so taps on a warehouse with no further level count as well.
  Game::Sdk()->ViewButtonClick("WareHouseView", "WareHouseView_LevelUPButton_仓库升级按钮", "");
  const auto row = BuildUpdate_data::Get(model->UpgradeRowId());
  // A missing row or a next id of 0 or less means that there is nothing to upgrade to, and the
  // player gets a tip instead.
  if (!row || row->NextId <= 0) return Tip::T(Game::Localize("62"));
  OpenInTurn("BuildUp", model);
}

}  // namespace thornvale
