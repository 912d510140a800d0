/*
 * Sends the dog on errands to a cell and gives it back to its behaviour tree afterwards. A tap, a
 * message or the panel's button leads to ClickNext, which stops the tree and runs the dog along a
 * path, or moves it there at once when there is none. Both ways end in Arrive, which digs up a box
 * or barks and then restarts the tree. A timer that renews itself only shows or hides the panel.
 * The place and the permission to dig are kept from the last tap, and are read again when the dog
 * arrives.
 */
#include "characters/dog/farm_dog_ai.h"

#include <stdexcept>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "buildings/tags/building_unlock_tag.h"
#include "characters/ai/ai_collection_event.h"
#include "characters/animator_controller.h"
#include "characters/dog/pet_box_data_module.h"
#include "characters/farm_elf_controller.h"
#include "characters/farm_elf_util.h"
#include "characters/sub_world_4_farm_elf.h"
#include "config/common_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "core/storage_service.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "orders/sorting/depth_orders.h"
#include "services/resources/resources_service.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr const char* kTree = "dog";
constexpr const char* kSkin = "Ai_Dog_Skin";
constexpr const char* kRun = "Dog_Story_Run";
// Serves both as the state to play and as the clip whose length times the digging in Arrive.
constexpr const char* kHappy = "Dog_Story_Happy";
constexpr const char* kBark = "Dog_BarkState";
// Seconds a world unit of its run.
constexpr float kRunSecondsPerUnit = 0.3f / CConst::Tile_Width;
constexpr float kCameraSeconds = 1;
constexpr float kPanelHeight = 600;

Ref<IStorageService> Storage() { return Injected<IStorageService>(); }

Vec3i CellOf(Vec3 position) { return WorldUtil::WorldPos2CellPos(position); }

}  // namespace

// From (3, 5) to (4, 6) both axes change, and x decides: UpRight.
std::optional<CConst::ElfDirection> FarmDog_AI::RunFacing(Vec3i from, Vec3i to) {
  using enum CConst::ElfDirection;
  if (to.x > from.x) return UpRight;
  if (to.x < from.x) return DownLeft;
  if (to.y < from.y) return DownRight;
  if (to.y > from.y) return UpLeft;
  return std::nullopt;
}

Ref<PetBoxDataModule> FarmDog_AI::Boxes() const { return GameApp::Resolve<PetBoxDataModule>(); }

Handle<engine::Camera> FarmDog_AI::MainCamera() {
  // Asked for again on each call until a camera controller exists, then kept.
  if (!_mainCamera) {
    if (const Handle<CameraController> camera = CameraController::Instance())
      _mainCamera = camera->MainCamera();
  }
  return _mainCamera;
}

void FarmDog_AI::Start() {
  _DynamicElfOrder = GetNode()->GetOrAdd<DynamicElfOrder>();
  if (const Handle<engine::Animator> animator = GetNode()->GetInChildren<engine::Animator>())
    animator->GetNode()->GetOrAdd<AICollectionEvent>();
  BindEvent(LocalMessageType::OnChangePetStateOrCreateBox);
  BindEvent(LocalMessageType::CC_PetGoToBox);
  FarmElfUtil::BindTree(GetNode(), kTree);
  if (const Ref<PetBoxDataModule> boxes = Boxes()) boxes->starGetBox();
  // OnDestroy saved the whole seconds left, so a check that was 25 seconds away is so again.
  // Nothing saved, or less than one second, starts a full interval of _timer.
  const int saved = Storage()->UserLoad<int>(kTimerKey, 0);
  setOneTimer(static_cast<float>(saved < 1 ? _timer : saved));
}

void FarmDog_AI::setOneTimer(float seconds) {
  // Closing the earlier timer keeps a single check pending, however often this is called.
  if (_timerOnlyId != 0) Timer::CloseOneTimer(_timerOnlyId);
  _timerOnlyId =
      Timer::OpenOneTimerWithSecond(seconds, {this, [this](const Payload&) { CheckForBox(); }});
}

float FarmDog_AI::SecondsToBoxCheck() const { return Timer::GetRemainTimeToFloat(_timerOnlyId); }

void FarmDog_AI::CheckForBox() {
  // Renewed before looking, so the checks go on whether or not a box is found.
  setOneTimer(static_cast<float>(_timer));
  const BuildingList boxes = Injected<IBuildingDataModule>()->GetBuildingsByTag(
      static_cast<int>(CConst::BuildingTag::Box));
  // Once the box has been opened, the panel would send the dog to an empty cell to bark there.
  if (boxes.empty()) return HidePanel();
  ShowPanel(boxes.front()->Cell());
}

void FarmDog_AI::HidePanel() {
  _panelWanted = false;
  if (_panelGo) _panelGo->SetActive(false);
}

void FarmDog_AI::ShowPanel(Vec3i target) {
  _panelWanted = true;
  if (!_panelGo) {
    // Spawned once, under the UI and not under the dog; later calls only switch it on and off.
    _panelGo = Injected<IResourcesService>()->SpawnAsset(kDogView, Game::UI()->PendNode());
    _panelGo->SetLocalScale(Vec3(1));
    _panelGo->SetLocalAngles(Vec3(0));
  }
  // The check may fire while the dog is put away. The panel then stays hidden, and OnEnable shows
  // it later because _panelWanted is set.
  ShowPanelWhileHome(GetNode()->ActiveInTree());
  if (redTipNode) return;
  redTipNode = _panelGo;
  redTipNode->SetLocalPosition(Vec3(0));
  const Handle<Node> image = ViewTools::FindByPath(_panelGo, "Image");
  if (!image) throw std::runtime_error(std::string(kDogView) + " has no Image");
  image->GetOrAdd<Button>()->onClick.Set(
      {this, [this, target] {
         // With auToType Arrive only barks at the box, even if the last tap allowed digging.
         ClickNext(target, _boxType::auToType);
         if (const Handle<CameraController> camera = CameraController::Instance())
           camera->SmoothMove(WorldUtil::CellPos2WorldPosNotOffset(target), kCameraSeconds);
         HidePanel();
       }});
}

void FarmDog_AI::LateUpdate() {
  // Nothing to place until a check has found the first box.
  if (!redTipNode) return;
  const Handle<engine::Camera> camera = MainCamera();
  if (!camera) return;
  const float height = BuildingUtils::GetBuildFHeight(GetNode());
  const Vec3 p = UIUtil::WorldPos2CanvasPos(camera, GetNode()->Position(), Game::UI()->GetCanvas());
  // The lift over the dog shrinks as the view widens: 600 / 10 = 60 at a camera size of 10, but
  // 600 / 5 = 120 at 5.
  const float s = camera->orthographicSize;
  redTipNode->SetLocalPosition({p.x + posOffset.x / s,
                                p.y + height + kPanelHeight / s + posOffset.y / s,
                                p.z + posOffset.z / s});
  StepAsideFromAPrice();
}

// The price of a box lies on the tags, behind the panel, and the dog that dug the box up stands
// by it: while a price shows, the panel's button steps aside, as the elves' food buttons do, so
// that the Free of the box is read and pressed whole.
void FarmDog_AI::StepAsideFromAPrice() {
  // Only the Image child is switched, so the panel's own active flag keeps following _panelWanted
  // and the dog's presence.
  if (const Handle<Node> button = redTipNode->Find("Image"))
    button->SetActive(!BuildingUnLockTagLogic::IsShow());
}

bool FarmDog_AI::isBox() const {
  const Ref<PetBoxDataModule> boxes = Boxes();
  return boxes && boxes->CanDigUp();
}

void FarmDog_AI::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::OnChangePetStateOrCreateBox)) {
    if (!event.m_eventData.Is<PetBoxPlace>()) throw std::invalid_argument("Argument error. ");
    // Kept in members, as CC_PetGoToBox uses the same place later and Arrive reads the permission
    // once the run is over.
    std::tie(_worldPos, _canCreateBox) = event.Data<PetBoxPlace>();
    // A box that can be dug on a free cell goes to the box module first, and the dog does not set
    // out from here. Otherwise it goes to the place at once, as it does on CC_PetGoToBox.
    if (isBox() && _canCreateBox) return setBoxGround(CellOf(_worldPos));
  } else if (!event.Is(LocalMessageType::CC_PetGoToBox)) {
    return;
  }
  ClickNext(CellOf(_worldPos), _boxType::onClickType);
}

void FarmDog_AI::setBoxGround(Vec3i cell) {
  // Cell (38, 132) and a first box id of 7 give "38_132_7_0". The id list must not be empty here.
  Boxes()->OnEnter(Format("{0}_{1}_{2}_0", cell.x, cell.y, Boxes()->getBoxIdList().front()));
}

void FarmDog_AI::ClickNext(Vec3i cell, _boxType boxType) {
  // The tree is stopped before the path is planned, so that it does not walk the dog away from the
  // path's start.
  StartCollect();
  if (RunForWork(cell, boxType)) return;
  // No path was found: the dog is put on the cell directly, with an effect drawn at that cell's
  // order.
  DelayedCall(0, {this, [this, cell, boxType] {
                    JumpWorkPos(cell, boxType);
                    FarmElfController::Instance().GenerateElfEff(
                        GetNode(), BuildingUtils::GetOrder(cell, 1, 1));
                  }});
}

void FarmDog_AI::StartCollect() {
  // Already busy means that the tree has been stopped, so a further request only changes where the
  // dog goes.
  if (_isBusy) return;
  _isBusy = true;
  if (const Handle<engine::BehaviorTree> tree = GetNode()->Get<engine::BehaviorTree>())
    tree->DisableBehavior(true);
}

bool FarmDog_AI::RunForWork(Vec3i cell, _boxType boxType) {
  const Handle<World> world = World::Current();
  std::vector<Vec3i> path =
      FindPathOnLand(CellOf(GetNode()->Position()), cell, [cell, world](Vec3i probe) {
        // The target passes even where it cannot be walked on, as a box may stand there; otherwise
        // no path could end at it. Without a world no other cell passes.
        return probe == cell || (world && world->CheckPosWalk(0, probe.x, probe.y));
      });
  if (path.empty()) return false;
  _runPath = std::move(path);
  // Index 0 counts as the cell the dog stands on, so the first step goes to index 1.
  _runIndex = 0;
  AnimatorController::PlayAnimationWithPriority(Ava(), kRun, false);
  StartRun(boxType);
  return true;
}

void FarmDog_AI::StartRun(_boxType boxType) {
  // The last cell is left to AdjustWorkPos, which has its own goal within it. A path of five cells
  // steps to 1, 2 and 3 and then adjusts to 4; one of one or two cells adjusts at once. The size
  // is cast before 2 is taken off, as an unsigned size of 1 would wrap round.
  if (_runIndex >= static_cast<int>(_runPath.size()) - 2)
    return AdjustWorkPos(_runPath.back(), boxType);
  ++_runIndex;
  const Vec3i cell = _runPath.at(_runIndex);
  const Vec3 goal = SubWorld4FarmElf::GetCenterPos(Vec3i(cell.x, cell.y, 0));
  const auto facing = RunFacing(_runPath.at(_runIndex - 1), cell);
  Ava()->ShowFacing(facing ? CommonCfg::Instance().GetFarmElfDirection(*facing) : Vec3(0));
  // Arriving calls StartRun again, so the run is a chain of tweens, one for each cell.
  TweenTo(goal, moveyTweener2, {this, [this, boxType] { StartRun(boxType); }});
}

void FarmDog_AI::AdjustWorkPos(Vec3i cell, _boxType boxType) {
  const float centreX = SubWorld4FarmElf::GetCenterPos(cell).x;
  const Vec3 from = GetNode()->Position();
  // Aims a tenth of a tile to the right of the cell's corner, not at its centre as the steps
  // before do.
  const Vec3 goal =
      WorldUtil::CellPos2WorldPosNotOffset(cell) + Vec3(0.1f * CConst::Tile_Width, 0, 0);
  _isLeft = from.x < centreX;
  Ava()->ShowFacing(CommonCfg::Instance().GetFarmElfDirection(from, goal));
  TweenTo(goal, moveyTweener, {this, [this, boxType] { Arrive(boxType); }});
}

void FarmDog_AI::TweenTo(Vec3 goal, Ref<engine::Tween>& yTween, Callback<> arrived) {
  const Vec3 from = GetNode()->Position();
  // Time follows distance, so the pace is the same on every leg: one tile width takes 0.3 seconds,
  // two take 0.6. Depth is left out of the distance.
  const float seconds = glm::distance(Vec2(from), Vec2(goal)) * kRunSecondsPerUnit;
  // An x tween still running would go on writing its own x against the new one.
  if (_moveXTweener) _moveXTweener->Kill();
  _moveXTweener = engine::TweenValue(from.x, goal.x, seconds,
                                     {this,
                                      [this](float x) {
                                        // Each tween reads the position afresh and writes only its
                                        // own axis; a position kept from the start would undo the
                                        // other's progress. The z stays as it is.
                                        const Vec3 at = GetNode()->Position();
                                        GetNode()->SetPosition({x, at.y, at.z});
                                      }})
                      ->SetEase(engine::Ease::Linear);
  if (yTween) yTween->Kill();
  // Both tweens last equally long, and only this one carries the callback, so arrival is told
  // once.
  yTween = engine::TweenValue(from.y, goal.y, seconds,
                              {this,
                               [this](float y) {
                                 const Vec3 at = GetNode()->Position();
                                 GetNode()->SetPosition({at.x, y, at.z});
                               }})
               ->SetEase(engine::Ease::Linear)
               ->OnComplete(std::move(arrived));
}

void FarmDog_AI::JumpWorkPos(Vec3i cell, _boxType boxType) {
  const Vec3 corner = WorldUtil::CellPos2WorldPosNotOffset(cell);
  // Compared before the dog is moved, as afterwards its old side of the cell would be lost.
  _isLeft = GetNode()->Position().x < SubWorld4FarmElf::GetCenterPos(cell).x;
  GetNode()->SetPosition({corner.x, corner.y, GetNode()->Position().z});
  Ava()->ShowFacing(CommonCfg::Instance().GetFarmElfDirection(
      _isLeft ? CConst::ElfDirection::Right : CConst::ElfDirection::Left));
  Arrive(boxType);
}

void FarmDog_AI::Arrive(_boxType boxType) {
  // Asked again on arrival, since the state of the boxes may have changed during the run.
  if (isBox() && _canCreateBox && boxType == _boxType::onClickType) {
    AnimatorController::PlayAnimationWithPriority(Ava(), kHappy, false);
    const Handle<engine::Animator> skin = GetNode()->FindDeep<engine::Animator>(kSkin);
    // Without the skin's animator the length is 0, and the box is replaced without waiting for a
    // clip.
    const float length = skin ? skin->ClipLength(kHappy) : 0;
    // The box is replaced only when the clip's time is up; until then the dog stays busy and its
    // tree stopped.
    Timer::OpenOneTimerWithSecond(length, {this, [this](const Payload&) {
                                             Boxes()->ReplaceBuilding();
                                             onOpenBehaviour();
                                           }});
    return;
  }
  AnimatorController::PlayAnimationWithPriority(Ava(), kBark, false);
  // After a bark the tree takes over at once, without waiting for the clip.
  onOpenBehaviour();
}

// Undoes StartCollect; both ways through Arrive end here.
void FarmDog_AI::onOpenBehaviour() {
  const Handle<engine::BehaviorTree> tree = GetNode()->Get<engine::BehaviorTree>();
  if (!tree) return;
  tree->EnableBehavior();
  _isBusy = false;
}

// The dog is put away while a mode is played over its island, and its checks go on: the panel
// stays with it, where it stood over the merge board and the boss fights, and comes back with it
// while a box still waits.
void FarmDog_AI::ShowPanelWhileHome(bool home) {
  // Needs both: a box still wanted from the last check, and the dog on the map.
  if (_panelGo) _panelGo->SetActive(_panelWanted && home);
}

void FarmDog_AI::OnEnable() { ShowPanelWhileHome(true); }

void FarmDog_AI::OnDisable() { ShowPanelWhileHome(false); }

void FarmDog_AI::OnDestroy() {
  baseObject::OnDestroy();
  UnBindEvent(LocalMessageType::OnChangePetStateOrCreateBox);
  UnBindEvent(LocalMessageType::CC_PetGoToBox);
  // Read before the timer is closed, while there is still a remaining time to save. The fraction
  // is cut off, so 25.8 is kept as 25.
  Storage()->UserSave(kTimerKey, static_cast<int>(SecondsToBoxCheck()));
  if (_timerOnlyId != 0) Timer::CloseOneTimer(_timerOnlyId);
  // The panel hangs under the UI, not under the dog, so it has to be destroyed separately.
  if (_panelGo) _panelGo->Destroy();
}

void FarmDog_Click::OnMyMouseDown() {
  OnTapDown::OnMyMouseDown();
  const Vec3 at = GetNode()->Position();
  const Vec3i cell = CellOf(at);
  const Handle<World> world = World::Current();
  // Without a world the cell counts as not free, and the tap can then lead only to a bark.
  const bool free = world && world->CheckPos(cell.x, cell.y, true);
  // Sent as an event, so this class needs no handle to the FarmDog_AI that listens for it.
  EventSystem::Instance().Dispatch(LocalMessageType::OnChangePetStateOrCreateBox,
                                   PetBoxPlace{at, free});
}

}  // namespace thornvale
