/*
 * Carries out the commands a story scene is built from: camera moves, elves, effects, timelines,
 * sounds and saved building changes. A block calls StoryCommand::OnEnter, which runs the command's
 * Enter and turns an exception into a log entry and a Continue. Continue hands control back to the
 * block, either at once or from a timer, tween or timeline when the command is set to wait. Story
 * elves are shared through WorkFlowFarmElfController, where GenerateFarmElf files them by index
 * and the other commands find them. Their facings are kept in a table here, because the flat
 * figures do not turn.
 */
#include "guide/story/story_commands.h"

#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

#include "buildings/skins/views/building_book_view.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/farm_elf_controller.h"
#include "characters/mc_avatar.h"
#include "core/game.h"
#include "core/local_message_names.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/run_local.h"
#include "engine/scene/node.h"
#include "guide/flowchart_helper.h"
#include "guide/timeline_manager.h"
#include "guide/work_flow_farm_elf_controller.h"
#include "heroes/base_character_data.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "orders/sorting/depth_orders.h"
#include "services/entities/entity_service_extension.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "tasks/main_task_module.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kEffectFolder[] = "Prefab/Effect/";
constexpr char kTimelineFolder[] = "Prefab/Timeline/";
constexpr char kNoElf[] = "you must general elf first. index:{0}";
constexpr char kWalk[] = "MoveState";
constexpr char kRest[] = "EatIdleState";

// Throws when the key is missing or its text is not a number. During a replay
// FungusDataModule::Execute catches that and goes on to the next record.
int ParseInt(const StoryCommandState& data, const std::string& key) {
  return std::stoi(data.at(key));
}

// Scales only nodes without children, because a child inherits its parent's scale: a factor of 2
// on both a parent and its child would show the child at 4.
void ScaleLeaves(const Handle<Node>& node, Vec3 scale) {
  if (node->ChildCount() == 0) return node->SetLocalScale(scale);
  for (const Handle<Node>& child : node->Children()) ScaleLeaves(child, scale);
}

// The story elf of that index, else the player's farm character of that card.
Handle<FarmElfAI_Common> StoryOrFarmElf(int index) {
  // A story elf wins over a farm character when the number fits both.
  if (Handle<FarmElfAI_Common> elf = WorkFlowFarmElfController::Get(index)) return elf;
  return FarmElfAIController::Instance().GetHeroByCid(index);
}

Handle<Node> AvatarOf(const Handle<FarmElfAI_Common>& elf) {
  return elf->Ava ? elf->Ava->GetNode() : elf->GetNode();
}

// The facings that the scenes gave their elves: the figures are flat, and show a facing by their
// picture without turning.
std::unordered_map<Handle<Node>, Vec3>& Facings() {
  static constinit RunLocal<std::unordered_map<Handle<Node>, Vec3>> facings;
  return *facings;
}

// Stores the angles as well as showing them, since FacingOf has no other place to read them from.
void Face(const Handle<FarmElfAI_Common>& elf, Vec3 angles) {
  Facings()[AvatarOf(elf)] = angles;
  if (elf->Ava) elf->Ava->ShowFacing(angles);
}

Vec3 FacingOf(const Handle<FarmElfAI_Common>& elf) {
  const auto facing = Facings().find(AvatarOf(elf));
  return facing != Facings().end() ? facing->second : Vec3(0);
}

// Accepts null and does nothing, so callers can pass the result of a lookup straight in.
void DeleteOnServer(const Ref<BaseCharacterData>& character) {
  if (character) Injected<ICharacterDataModule>()->DelHero(character->ID);
}

}  // namespace

// The try covers only what Enter does before it returns; work in later callbacks is outside it.
// Without the Continue, a command that threw would leave its block waiting.
void StoryCommand::OnEnter() {
  try {
    Enter();
  } catch (const std::exception& error) {
    Log::Error(ErrorPrefix() + error.what());
    Continue();
  }
}

// typeid on the object gives the class of the actual command, so the log names that one and not
// the base.
std::string StoryCommand::ErrorPrefix() const { return ShortTypeName(typeid(*this)) + " Error: "; }

void StoryCommand::ContinueAfter(float seconds) {
  DelayedCall(seconds, {this, &StoryCommand::Continue});
}

// When waiting, the block goes on after the same time that the camera is given for its move.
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

// An unknown event name is logged and does not hold up the scene.
void SendEventCmd::Enter() {
  if (const auto event = FindLocalMessageType(eventName)) {
    Game::Event().Dispatch(*event);
  } else {
    Log::Error("Event name is error. name:" + eventName);
  }
  Continue();
}

void AnimationFarmElf::Enter() {
  const Handle<FarmElfAI_Common> elf = StoryOrFarmElf(_index);
  if (!elf || !elf->Ava) {
    Log::Error(Format(kNoElf, _index));
    return Continue();
  }
  elf->Ava->playAnimationOfAnimator(_animationName, false);
  // The wait lasts as long as the clip.
  if (_isWaitAnimator) return ContinueAfter(elf->Ava->ClipLength(_animationName));
  Continue();
}

void DeleteFarmElf::Enter() {
  std::map<int, int>& elves = WorkFlowFarmElfController::DictElf();
  if (const auto elf = elves.find(_farmElfIndex); elf != elves.end()) {
    // Taken out before the erase, which invalidates the iterator.
    const int serialId = elf->second;
    elves.erase(elf);
    if (const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(serialId))
      Facings().erase(entity->GetNode());
    Injected<IEntityService>()->HideEntity(serialId);
    // Tried only when an elf was really filed under this index and the command names a role.
    if (_roleId > 0) DeleteTaskPet();
  }
  Continue();
}

// The pet that the card's main task gives, once that task is completed.
void DeleteFarmElf::DeleteTaskPet() const {
  // Goes from the role to its card and from the card to its task. A missing row, a card without a
  // task or a task not yet completed leaves the pet alone.
  const Ref<Character_PropertyData> property = Character_PropertyData::Get(_roleId);
  if (!property) return;
  const Ref<CharacterStatic_Data> card = CharacterStatic_Data::Get(property->CardID);
  if (!card || card->completeTaskId <= 0) return;
  if (Injected<IMainTaskModule>()->GetTaskStatus(card->completeTaskId) != MainTaskStatus::Completed)
    return;
  DeleteOnServer(Injected<ICharacterDataModule>()->GetPetDataByCid(card->ID));
}

// Looks among the story elves only, without falling back to the farm's characters.
void FarmElfSpeak::Enter() {
  if (const Handle<FarmElfAI_Common> elf = WorkFlowFarmElfController::Get(_farmElfIndex)) {
    elf->SpeakContent(Injected<ILocalizationService>()->GetRawString(_dialog), _showTime);
  } else {
    Log::Error(Format(kNoElf, _farmElfIndex));
  }
  Continue();
}

void GenerateFarmElf::Enter() {
  if (_roleId < 1) {
    Log::Error("Role id is zero.");
    return Continue();
  }
  const Ref<Character_PropertyData> row = Character_PropertyData::Get(_roleId);
  if (!row) {
    Log::Error(Format("Role  is null id:{0}.", _roleId));
    return Continue();
  }
  // An index that already has an elf keeps it, so running the command twice does not create a
  // second one.
  if (!WorkFlowFarmElfController::Get(_roleIndex)) {
    WorkFlowFarmElfController::DictElf()[_roleIndex] =
        FarmElfController::Instance().CreateWorkFlowElf(*row, _position, _rotation, scale);
  }
  Continue();
}

void MoveFarmElf::Enter() {
  Handle<FarmElfAI_Common> elf = WorkFlowFarmElfController::Get(_moveElfIndex);
  if (!elf) {
    // Only a debug note, because the farm's characters are still to be tried; failing there as
    // well is the error.
    Log::Debug(Format(kNoElf, _moveElfIndex));
    elf = FarmElfAIController::Instance().GetHeroByCid(_moveElfIndex);
  }
  if (!elf) {
    Log::Error(Format(kNoElf, _moveElfIndex));
    return Continue();
  }
  elf->GetNode()->SetActive(true);
  Face(elf, _rotation);
  // A scale of 0 means that the elf keeps its present one.
  if (_scale != 0) elf->GetNode()->SetLocalScale(Vec3(_scale));
  // No time means a jump: the figure is placed at once, with no walk animation and no tween.
  if (_moveTime == 0) {
    AvatarOf(elf)->SetPosition(_position);
    return Continue();
  }
  Walk(elf);
  // When waiting, the Continue comes from the tween's end in Walk instead, so the block is let go
  // on once.
  if (!_waitMoveCompleted) Continue();
}

void MoveFarmElf::Walk(const Handle<FarmElfAI_Common>& elf) {
  const Handle<Node> avatar = AvatarOf(elf);
  const std::string walk = _ani.empty() ? kWalk : _ani;
  if (elf->Ava) {
    // An animator already in the walk state is left alone, so its animation does not start over.
    if (const Handle<engine::Animator> animator = elf->Ava->getAnimator();
        animator && animator->State() != walk) {
      animator->SetEnabled(false);
      animator->CrossFade(walk, 0);
      animator->SetEnabled(true);
    }
  }
  avatar->GetOrAdd<DynamicElfOrder>();
  // Copied so that the update callback captures the value and the avatar, not the command.
  const bool follow = _cameraFollow;
  TweenMove(avatar, _position, _moveTime)
      ->SetEase(Ease::Linear)
      ->OnUpdate({this,
                  [avatar, follow] {
                    // The avatar is tested on each update, as it may disappear during the walk.
                    if (follow && avatar)
                      CameraController::Instance()->SmoothMove(avatar->Position(), 0);
                  }})
      ->OnComplete({this, [this, elf] {
                      // Arrival ends the walk animation whether or not the scene was waiting for
                      // it.
                      if (elf && elf->Ava) elf->Ava->playAnimationOfAnimator(kRest, true);
                      if (_waitMoveCompleted) Continue();
                    }});
}

void RemoveElfFromServer::Enter() {
  const auto characters = Injected<ICharacterDataModule>();
  if (_isPet) {
    DeleteOnServer(characters->GetPetDataByCid(_characterCid));
  } else if (const Ref<PlayerData> hero = characters->GetPlayerDataByCidNotLevel(_characterCid);
             hero && hero->EndTime() > 0) {
    DeleteOnServer(hero);
  }
  Continue();
}

void RotationFarmElf::Enter() {
  const Handle<FarmElfAI_Common> elf = StoryOrFarmElf(_index);
  if (!elf) {
    Log::Error(Format(kNoElf, _index));
    return Continue();
  }
  // Starts from the stored facing, or from zero if none was stored. From (0, 90, 0) to (0, 180, 0)
  // in 2 seconds, the linear tween shows (0, 135, 0) after 1 second.
  TweenValue(FacingOf(elf), _rotation, _time,
             {this,
              [elf](Vec3 angles) {
                if (elf) Face(elf, angles);
              }})
      ->SetEase(Ease::Linear)
      ->OnComplete({this, [this] {
                      if (_isWait) Continue();
                    }});
  if (!_isWait) Continue();
}

void PlayMusicCmd::Enter() {
  PlayUISound(_musicPath);
  Continue();
}

// For building 12 being hidden this gives buildingCid "12" and isShow "False". UnSerialize must
// read the same keys and words.
StoryCommandState ActiveBuildingCmd::Serialize() const {
  return {{"buildingCid", std::to_string(buildingCid)}, {"isShow", isShow ? "True" : "False"}};
}

void ActiveBuildingCmd::UnSerialize(const StoryCommandState& data) {
  buildingCid = ParseInt(data, "buildingCid");
  // Any text other than exactly "True" reads as hidden.
  isShow = data.at("isShow") == "True";
}

// Shared by the scene and by the replay after loading. The replay calls it without Enter, so a
// replayed state is not saved again.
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
  // Without a positive duration no effect is created at all.
  if (effectContinueTime <= 0) return Continue();
  const int serialId = ShowParticleEntity(kEffectFolder + effectPath, effectContinueTime);
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(serialId);
  if (!entity) return Continue();
  const Handle<Node> effect = entity->GetNode();
  ScaleLeaves(effect, effectScale);
  if (index > 0) {
    const Handle<FarmElfAI_Common> elf = WorkFlowFarmElfController::Get(index);
    if (!elf) {
      Log::Error(Format(kNoElf, index));
      return Continue();
    }
    const Handle<Node> avatar = AvatarOf(elf);
    // An empty path means the avatar itself, and so does a path that finds no node.
    const Handle<Node> bearer = childPath.empty() ? avatar : avatar->Find(childPath);
    effect->SetParent(bearer ? bearer : avatar);
  }
  // Set after the parent, so that position and angles are relative to the node bearing the effect.
  effect->SetLocalPosition(effectPosition);
  effect->SetLocalAngles(effectRotation);
  Continue();
}

void SpawnTimeLineCmd::Enter() {
  const std::string path = kTimelineFolder + _timeLinePath;
  // The callback is empty when the scene does not wait, because the last line then calls Continue
  // itself; the two cases exclude each other.
  const Callback<> close = _isWait ? Callback<>{this, &SpawnTimeLineCmd::Continue} : Callback<>{};
  switch (_fungusTimeLineType) {
    case FungusTimeLineType::UI:
      TimelineManager::CreateUITimeLine(path, _duration, close, _isSkip);
      break;
    case FungusTimeLineType::World:
      TimelineManager::CreateTimeLine(path, _duration, close, _isSkip, worldTimelinePosition);
      break;
    default:
      // Caught in StoryCommand::OnEnter, which logs it and lets the block go on.
      throw std::out_of_range("the timeline's type is out of range");
  }
  if (!_isWait) Continue();
}

}  // namespace thornvale
