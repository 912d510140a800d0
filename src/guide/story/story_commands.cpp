#include "guide/story/story_commands.h"

#include <stdexcept>
#include <typeinfo>

#include "buildings/skins/building_book_view.h"
#include "core/game.h"
#include "core/local_message_names.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/errors.h"
#include "engine/scene/node.h"
#include "guide/flowchart_helper.h"
#include "guide/timeline_manager.h"
#include "services/entities/entity_service_extension.h"
#include "services/sound/sound_service_extension.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kEffectFolder[] = "Prefab/Effect/";
constexpr char kTimelineFolder[] = "Prefab/Timeline/";

int ParseInt(const StoryCommandState& data, const std::string& key) {
  return std::stoi(data.at(key));
}

void ScaleLeaves(const Handle<Node>& node, Vec3 scale) {
  if (node->ChildCount() == 0) return node->SetLocalScale(scale);
  for (const Handle<Node>& child : node->Children()) ScaleLeaves(child, scale);
}

}  // namespace

void StoryCommand::OnEnter() {
  try {
    Enter();
  } catch (const std::exception& error) {
    Log::Error(ErrorPrefix() + error.what());
    Continue();
  }
}

std::string StoryCommand::ErrorPrefix() const { return ShortTypeName(typeid(*this)) + " Error: "; }

void StoryCommand::ContinueAfter(float seconds) {
  DelayedCall(seconds, {this, &StoryCommand::Continue});
}

void CameraMoveCmd::Enter() {
  CameraController::Instance()->SmoothMove(_targetCell, _moveTime);
  if (_isWait) return ContinueAfter(_moveTime);
  Continue();
}

void CameraScaleCmd::Enter() {
  CameraController::Instance()->SmoothScale(_targetValue, _time);
  if (_isWait) return ContinueAfter(_time);
  Continue();
}

void FlowchartEndCmd::Enter() {
  Game::Event().Dispatch(LocalMessageType::EVENT_FLOWCHART_END);
  Game::Event().Dispatch(LocalMessageType::ElfBorn_To_MainLand);
  Continue();
  FlowchartHelper::mIsShowFunguns() = false;
}

void SendEventCmd::Enter() {
  if (const auto event = FindLocalMessageType(eventName)) {
    Game::Event().Dispatch(*event);
  } else {
    Log::Error("Event name is error. name:" + eventName);
  }
  Continue();
}

void PlayMusicCmd::Enter() {
  PlayUISound(_musicPath);
  Continue();
}

StoryCommandState ActiveBuildingCmd::Serialize() const {
  return {{"buildingCid", std::to_string(buildingCid)}, {"isShow", isShow ? "True" : "False"}};
}

void ActiveBuildingCmd::UnSerialize(const StoryCommandState& data) {
  buildingCid = ParseInt(data, "buildingCid");
  isShow = data.at("isShow") == "True";
}

void ActiveBuildingCmd::DoSerialize() {
  const Handle<World> world = World::Current();
  if (!world) return;
  if (const Handle<Node> building = world->GetBuildingGameObject(buildingCid)) {
    building->SetActive(isShow);
  }
}

void ActiveBuildingCmd::Enter() {
  DoSerialize();
  if (isSave) Injected<FungusDataModule>()->SaveData(*this);
  Continue();
}

StoryCommandState OpenViewCmd::Serialize() const {
  return {{"buildingCid", std::to_string(buildingCid)}};
}

void OpenViewCmd::UnSerialize(const StoryCommandState& data) {
  buildingCid = ParseInt(data, "buildingCid");
}

void OpenViewCmd::DoSerialize() { BuildingBookView::OpenBook(buildingCid); }

void OpenViewCmd::Enter() {
  DoSerialize();
  Continue();
}

void SpawnEffectCmd::Enter() {
  if (effectContinueTime <= 0) return Continue();
  const int serialId = ShowParticleEntity(kEffectFolder + effectPath, effectContinueTime);
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(serialId);
  if (!entity) return Continue();
  const Handle<Node> effect = entity->GetNode();
  ScaleLeaves(effect, effectScale);
  if (index > 0) {
    // Scenes have no story elves to carry an effect yet.
    Log::Error(Format("you must general elf first. index:{0}", index));
    return Continue();
  }
  effect->SetLocalPosition(effectPosition);
  effect->SetLocalAngles(effectRotation);
  Continue();
}

void SpawnTimeLineCmd::Enter() {
  const std::string path = kTimelineFolder + _timeLinePath;
  const Callback<> close = _isWait ? Callback<>{this, &SpawnTimeLineCmd::Continue} : Callback<>{};
  switch (_fungusTimeLineType) {
    case FungusTimeLineType::UI:
      TimelineManager::CreateUITimeLine(path, _duration, close, _isSkip);
      break;
    case FungusTimeLineType::World:
      TimelineManager::CreateTimeLine(path, _duration, close, _isSkip, worldTimelinePosition);
      break;
    default:
      throw std::out_of_range("the timeline's type is out of range");
  }
  if (!_isWait) Continue();
}

}  // namespace thornvale
