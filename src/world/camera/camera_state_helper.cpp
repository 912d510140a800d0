/*
 * Keeps a camera position and zoom per island in user storage and brings them back when the player
 * enters. Save and Load build their storage keys through the same function, so what one writes the
 * other finds. Load picks one of four starts: a zoom-in on first entry, the default view in the
 * major city, the stored view, or the island's initial view. Camera movement is switched on only
 * once the chosen view is set, which for the zoom-in means at the end of its tween.
 */
#include "world/camera_state_helper.h"

#include <optional>
#include <utility>

#include "core/constants/c_const_enums.h"
#include "core/constants/const_string.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "protos/activity_records.h"
#include "tables/Instance.h"
#include "util/text_forms.h"
#include "world/camera/camera_utility.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

using Keys = std::pair<std::string, std::string>;

Handle<Camera> MainCamera() {
  const Handle<CameraController> controller = CameraController::Instance();
  return controller ? controller->MainCamera() : Handle<Camera>();
}

// Each running time-limited island keeps its own camera, by its activity.
std::optional<Keys> KeysOf(int instanceId, const Ref<protos::ActivityInfo>& activityInfo) {
  const Ref<Instance_Data> island = Instance_Data::Get(instanceId);
  if (!island) return std::nullopt;
  Keys keys{Format("{0}{1}", ConstString::FarmCameraPos, instanceId),
            Format("{0}{1}", ConstString::FarmCameraOrthographicSize, instanceId)};
  // For id 12 and icon 7 both keys end in 12_7. Without the activity the key would be incomplete,
  // so none is given, and callers must handle that.
  if (island->InstanceType == static_cast<int>(CConst::InstanceType::DuplicateInstance)) {
    if (!activityInfo) return std::nullopt;
    keys.first += Format("_{0}", activityInfo->icon);
    keys.second += Format("_{0}", activityInfo->icon);
  }
  return keys;
}

void StartFromFirstView(const Handle<Camera>& camera) {
  camera->orthographicSize = CameraUtility::GetCameraInitScale();
  CameraController::Instance()->SetPos(CameraUtility::GetCameraInitPosition());
}

void Restore(const Keys& keys, const Handle<Camera>& camera) {
  const std::string position = Game::Storage()->UserLoad(keys.first, "");
  // An empty position is the sign that nothing was stored, so the zoom is read only once a
  // position was found. The text must stay in the form that Save writes with V3ToStr.
  if (position.empty()) return StartFromFirstView(camera);
  CameraController::Instance()->SetPos(StrToV3(position));
  camera->orthographicSize = Game::Storage()->UserLoad(keys.second, 0.0f);
}

// From a little farther out down to the island's first view; the camera is the player's after.
void ZoomIn(const Handle<Camera>& camera, Callback<> cameraAnimComplete) {
  const Handle<Node> node = camera->GetNode();
  const float extra = SerializableData::GetFloat(node, "addScaleSize", 1);
  const float seconds = SerializableData::GetFloat(node, "scaleTime", 1);
  const std::optional<Curve> curve = SerializableData::GetCurve(node, "scaleCur");
  const float initial = CameraUtility::GetCameraInitScale();
  // The start is capped at the largest allowed zoom: an initial size of 5, an extra of 1 and a
  // maximum of 5.5 make the tween run from 5.5 down to 5.
  camera->orthographicSize = std::min(initial + extra, CameraUtility::GetCameraScaleRange().y);
  const Ref<Tween> zoom =
      TweenValue(camera->orthographicSize, initial, seconds,
                 {camera, [camera](float size) { camera->orthographicSize = size; }})
          ->SetTarget(camera)
          ->OnComplete({camera, [cameraAnimComplete] {
                          // Here the callback runs before movement is opened, whereas on a stored
                          // view the flag is already set when it runs.
                          if (cameraAnimComplete) cameraAnimComplete();
                          CameraController::Instance()->OpenCameraMoveFlag();
                        }});
  if (curve) zoom->SetEase(*curve);
}

}  // namespace

void CameraStateHelper::Save(int instanceId, const Ref<protos::ActivityInfo>& activityInfo) {
  const Handle<Camera> camera = MainCamera();
  if (!camera) return;
  const std::optional<Keys> keys = KeysOf(instanceId, activityInfo);
  if (!keys) return;
  Game::Storage()->UserSave(keys->first, V3ToStr(camera->GetNode()->Position()));
  Game::Storage()->UserSave(keys->second, camera->orthographicSize);
}

void CameraStateHelper::Load(bool isFirstEnter, const Ref<protos::ActivityInfo>& activityInfo,
                             Callback<> cameraAnimComplete) {
  const Handle<Camera> camera = MainCamera();
  if (!GuideDataManager::Instance().CheckLocalTaskInfo() || !camera) return;
  if (isFirstEnter) return ZoomIn(camera, std::move(cameraAnimComplete));

  const Ref<IInstanceDataModule> instances = GameApp::Resolve<IInstanceDataModule>();
  const Handle<CameraController> controller = CameraController::Instance();
  if (instances->ExistMajorCity()) {
    controller->SetDefaultCameraParam(false);
    if (cameraAnimComplete) cameraAnimComplete();
    controller->CamaraMoveFlag = true;
    return;
  }
  const int island = instances->InstanceId();
  if (!Instance_Data::Get(island)) return;
  // The island's row exists at this point, so missing keys can only mean a time-limited island
  // without its activity, which then opens on its first view.
  if (const std::optional<Keys> keys = KeysOf(island, activityInfo)) {
    Restore(*keys, camera);
  } else {
    StartFromFirstView(camera);
  }
  controller->CamaraMoveFlag = true;
  if (cameraAnimComplete) cameraAnimComplete();
}

void CameraStateHelper::ClearIsland() {
  Game::Storage()->UserDelete(ConstString::IslandCameraPos);
  Game::Storage()->UserDelete(ConstString::IslandCameraOrthographicSize);
}

// Only ever raises the zoom: at size 5 a value of 7 gives 7, and a value of 3 changes nothing.
void CameraStateHelper::ChangeMainCameraLessSize(float value) {
  const Handle<Camera> camera = MainCamera();
  if (camera && value > camera->orthographicSize) camera->orthographicSize = value;
}

}  // namespace thornvale
