#include "characters/farm_elf_ai_common.h"

#include <algorithm>

#include "characters/animals/animal.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_behaviours.h"
#include "characters/farm_elf_controller.h"
#include "characters/farm_elf_follow_target.h"
#include "characters/farm_elf_talker.h"
#include "characters/farm_elf_util.h"
#include "characters/feed/click_behaviour_show_view.h"
#include "characters/feed/views/elf_feed_view.h"
#include "characters/mc_avatar.h"
#include "characters/sub_world_4_farm_elf.h"
#include "characters/townsfolk/npc_ai.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/input/collider.h"
#include "engine/render/renderer.h"
#include "instances/instance_data_module.h"
#include "services/guide/guide_service.h"
#include "tables/Artificial.h"
#include "tables/CharacterStatic.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"
#include "ui/ui_service.h"
#include "world/scenery/display_manager.h"

namespace thornvale {

FarmElfAI_Common::FarmElfAI_Common()
    : _elfBehaviourFactory(std::make_unique<DefaultElfBehaviourFactory>()) {}

Handle<Component> DefaultElfBehaviourFactory::Create(Handle<Node> root,
                                                     const Ref<CharacterStatic_Behviour>& row,
                                                     int characterSid,
                                                     Handle<FarmElfAI_Common> ai) {
  using enum CConst::FarmBehaviourType;
  static const std::map<std::string, CConst::FarmBehaviourType, std::less<>> kTypes = {
      {"None", None},
      {"Talk", Talk},
      {"AskForItemTask", AskForItemTask},
      {"CreateBuildingBox", CreateBuildingBox}};
  const auto type = kTypes.find(row->BehviourType);
  if (type == kTypes.end()) throw std::runtime_error("Farm Behaviour error. " + row->BehviourType);
  Handle<Component> behaviour;
  switch (type->second) {
    case CreateBuildingBox:
      behaviour = root->GetOrAdd<AddBuildingBoxBehaviour>();
      break;
    case AskForItemTask:
      behaviour = root->GetOrAdd<FarmElfAi_AskForTask>();
      break;
    case Talk:
      behaviour = root->GetOrAdd<FarmElfAI_TapTalk>();
      break;
    default:
      throw std::out_of_range("Farm Behaviour error. " + row->BehviourType);
  }
  AsElfBehaviour(behaviour)->Initialize(characterSid, row, ai);
  return behaviour;
}

Handle<FarmElf_AI> FarmElfAI_Common::FarmAi() {
  if (!_farmAi) _farmAi = GetNode()->Get<FarmElf_AI>();
  return _farmAi;
}

bool FarmElfAI_Common::IsBusy() {
  const Handle<FarmElf_AI> ai = FarmAi();
  return ai && ai->IsBusy();
}

bool FarmElfAI_Common::IsAtLeisure() {
  const Handle<FarmElf_AI> ai = FarmAi();
  if (!ai || !ai->IsIdle()) return false;
  if (const Handle<FarmElf_Talker> talker = GetNode()->Get<FarmElf_Talker>();
      talker && talker->IsSpeaking())
    return false;
  const Ref<ElfFeedView> feeding = FindOpenView<ElfFeedView>();
  return !feeding || feeding->Target() != GetNode();
}

void FarmElfAI_Common::Init(Vec3i originPos, Ref<CharacterStatic_Data> cfg, int sid) {
  originalPos = originPos;
  _config = std::move(cfg);
  _sid = sid;
  Ava = GetNode()->GetOrAdd<McAvatar>();
  _farmAi = GetNode()->Get<FarmElf_AI>();
  if (_config) {
    if (!_config->AITree.empty()) {
      FarmElfUtil::BindTree(GetNode(), _config->AITree);
      if (FarmAi()) FarmAi()->StartOrStopBehaviour(true);
    }
    if (_config->FollowTarget > 0) {
      _followTargetComponent = GetNode()->GetOrAdd<FarmElf_followTarget>();
      _followTargetComponent->Initialize(_config->FollowTarget);
    }
    BuildBehaviours();
    InitTalker();
  }
  subWorld = &FarmElfController::Instance().subWorld();
  DisplayManager::Instance().Add(GetNode());
  for (const Handle<engine::Renderer>& renderer :
       GetNode()->GetAllInChildren<engine::Renderer>(Include::Inactive))
    renderer->sortingLayer = "Building";
  // A figure taken again from the pool is set up again; it keeps one subscription of each.
  for (const LocalMessageType id : {LocalMessageType::CC_EAT_ITEM, LocalMessageType::BuildingUnLock,
                                    LocalMessageType::CompletedTask}) {
    UnBindEvent(id);
    BindEvent(id);
  }
  isChangeScale = false;
  if (!_config) return;
  ReadTaskScales();
  if (isChangeScale) ApplyTaskScales();
}

// Piece by piece: a bad piece stops the building, and those built before it stay.
void FarmElfAI_Common::BuildBehaviours() {
  if (_config->Behviour.empty()) return;
  for (const std::string& piece : engine::Split(_config->Behviour, '|')) {
    const Ref<CharacterStatic_Behviour> row = ConfiguredBehaviour(piece, *_config);
    const Handle<Component> behaviour =
        _elfBehaviourFactory->Create(GetNode(), row, _sid, Handle<FarmElfAI_Common>(this));
    const CConst::FarmBehaviourType type = AsElfBehaviour(behaviour)->BehaviourType();
    if (_elfBehaviours.contains(type)) {
      throw std::runtime_error(
          Format("Already append behaviour Behaviour : {0} . ID : {1}", row->Id, _config->ID));
    }
    _elfBehaviours.emplace(type, behaviour);
    if (auto* tap = dynamic_cast<ITapElfBehaviour*>(behaviour.get()))
      tap->OnTapCallBack = {this, &FarmElfAI_Common::OnTapCallBack};
  }
}

// A character whose figure carries a talker says the lines of its row between its walks.
void FarmElfAI_Common::InitTalker() {
  const Handle<FarmElf_Talker> talker = GetNode()->Get<FarmElf_Talker>();
  if (!talker || _config->Talk.empty()) return;
  SetUpTalker(talker);
}

// The talker takes the lines and the rests of the character's row. One without lines has no rest
// of its own, so that its tree's rests stand: unset, the talker's bounds would end every rest as
// soon as it began.
void FarmElfAI_Common::SetUpTalker(const Handle<FarmElf_Talker>& talker) {
  _autoFarmElfTalker = talker;
  if (_config && !_config->Talk.empty()) return talker->Init(_config);
  talker->IntervalTimeMin = talker->IntervalTimeMax = 0;
}

void FarmElfAI_Common::ReadTaskScales() {
  if (taskScaleDic.empty()) {
    for (const std::string& item :
         engine::Split(_config->TaskScale, '|', engine::EmptyParts::kSkip)) {
      const std::vector<std::string> parts = engine::Split(item, '_');
      if (parts.size() != 2) continue;
      const std::optional<int> task = engine::TryParseInt(parts[0]);
      const std::optional<float> scale = engine::TryParseFloat(parts[1]);
      if (task && scale) taskScaleDic.emplace_back(*task, *scale);
    }
  }
  if (taskScaleDic.empty()) return;
  const Ref<MainTask_Data> row = MainTask_Data::Get(taskScaleDic.front().first);
  isChangeScale = row && row->InstanceID == Injected<IInstanceDataModule>()->InstanceId();
}

// The last completed task in the text's order gives the scale.
void FarmElfAI_Common::ApplyTaskScales() {
  if (!isChangeScale || !_config || taskScaleDic.empty()) return;
  const auto tasks = Injected<IMainTaskModule>();
  float scale = 0;
  for (const auto& [task, value] : taskScaleDic) {
    if (tasks->GetTaskStatus(task) == MainTaskStatus::Completed) scale = value;
  }
  if (scale > 0) GetNode()->SetLocalScale(Vec3(scale));
}

void FarmElfAI_Common::handleEvent(const EventObject& event) {
  switch (event.Type()) {
    case LocalMessageType::CompletedTask:
      return ApplyTaskScales();
    case LocalMessageType::CC_EAT_ITEM:
      if (_config && event.m_eventData.GetOr<int>() == _config->ID && Ava)
        Ava->playAnimationOfAnimator("EatState", false);
      return;
    default:
      return;
  }
}

void FarmElfAI_Common::OnMyMouseDown() {
  OnTapDown::OnMyMouseDown();
  const Handle<FarmElf_AI> ai = FarmAi();
  if (!ai) return;
  if (ai->IsWork()) return ShowAskAtWork();
  ai->AnimalClick();
  std::vector<Handle<Component>> behaviours;
  for (const auto& [type, behaviour] : _elfBehaviours) behaviours.push_back(behaviour);
  std::ranges::sort(behaviours, std::greater<>(), [](const Handle<Component>& behaviour) {
    const IElfBehaviour* one = AsElfBehaviour(behaviour);
    return one ? static_cast<int>(one->BehaviourType()) : -1;
  });
  for (const Handle<Component>& behaviour : behaviours) {
    IElfBehaviour* one = AsElfBehaviour(behaviour);
    auto* tap = dynamic_cast<ITapElfBehaviour*>(behaviour.get());
    if (!one || !tap || !one->Activity()) continue;
    return HandTheTapTo(*ai, *tap);
  }
}

// The elf turns to the player and stands for what the tap brings up.
void FarmElfAI_Common::HandTheTapTo(FarmElf_AI& ai, ITapElfBehaviour& tap) {
  ai.ClearWork();
  const int facing = _config ? _config->TalkDirection : 0;
  ai.RotateToDirection(
      facing != 0 ? static_cast<CConst::ElfDirection>(facing) : CConst::ElfDirection::Down, {});
  ai.StartOrStopBehaviour(false);
  tap.OnTap();
}

FarmElfAi_AskForTask* FarmElfAI_Common::RunningAsk() {
  const auto found = _elfBehaviours.find(CConst::FarmBehaviourType::AskForItemTask);
  if (found == _elfBehaviours.end() || !found->second) return nullptr;
  auto* ask = dynamic_cast<FarmElfAi_AskForTask*>(found->second.get());
  return ask && ask->Activity() ? ask : nullptr;
}

// A working elf takes no tap, but one that asks for a task's goods still shows its ask and goes on
// working: Sky, at work by a building under the task's hand, could never be handed the wheat.
void FarmElfAI_Common::ShowAskAtWork() {
  if (FarmElfAi_AskForTask* ask = RunningAsk()) ask->ShowAsk();
}

// The food button over an elf that asks for a task's goods is where a newcomer taps it: the press
// shows the ask as a tap on the elf does, where it opened the food alone and the goods could not
// go.
void FarmElfAI_Common::ShowAskOverItsFood() {
  const Handle<FarmElf_AI> ai = FarmAi();
  FarmElfAi_AskForTask* ask = RunningAsk();
  if (!ai || !ask) return;
  if (ai->IsWork()) return ShowAskAtWork();
  HandTheTapTo(*ai, *ask);
}

// While a guide leads the player, a character that it does not point at takes no tap, so that one
// walking over the guide's hole lets the tap through to what the guide shows.
void FarmElfAI_Common::Update() {
  WatchAnAnimalsWalk();
  const auto guide = Game::Guide();
  const std::optional<int> named =
      guide->HasGoingGuide() ? guide->GetAvailableElfID() : std::nullopt;
  const bool tappable = !guide->HasGoingGuide() || (named && _config && *named == _config->ID);
  if (tappable == _tappable) return;
  _tappable = tappable;
  for (const Handle<engine::Collider>& collider :
       GetNode()->GetAllInChildren<engine::Collider>(Include::Inactive))
    collider->SetEnabled(tappable);
}

// An animal walks about: a tap where it has only just come was aimed at what lay there, as the
// balloon behind it, and fed it in its place. The elves watch their own walk with their food.
void FarmElfAI_Common::WatchAnAnimalsWalk() {
  if (!GetNode()->Get<Animal>()) return;
  const std::optional<Rect> figure = ClickBehaviourShowView::DrawnOnTheScreen(GetNode());
  figure ? _animalSeen.See(*figure) : _animalSeen.Forget();
}

bool FarmElfAI_Common::LetsTapPass(Vec2 screenPoint) const {
  return _animalSeen.CameUnder(screenPoint);
}

// An elf that a task's hand holds still stays until the hold ends, which lets it go then.
void FarmElfAI_Common::OnTapCallBack() {
  if (FarmAi() && !FarmAi()->WanderOnAfterTheHold()) FarmAi()->StartOrStopBehaviour(true);
}

void FarmElfAI_Common::SpeakContent(const std::string& content, float showTimes) {
  if (!_autoFarmElfTalker) SetUpTalker(GetNode()->GetOrAdd<FarmElf_Talker>());
  _autoFarmElfTalker->GuideSpeakContent(content, showTimes);
}

Ref<Artificial_Artificial> FarmElfAI_Common::GetWillArtificial() const {
  if (!_config) return nullptr;
  std::vector<Ref<Artificial_Artificial>> candidates;
  int total = 0;
  for (const Ref<Artificial_Artificial>& row : Artificial_Artificial::All()) {
    if (row->RoleName != _config->ID || (row->type != 1 && row->type != 4)) continue;
    candidates.push_back(row);
    total += row->Probability;
  }
  if (candidates.empty()) return nullptr;
  const int roll = engine::Random::Range(0, total);
  int running = 0;
  for (const Ref<Artificial_Artificial>& row : candidates) {
    running += row->Probability;
    if (running >= roll) return row;
  }
  return candidates.back();
}

float FarmElfAI_Common::RandomIntervial(const Ref<Artificial_Artificial>& row) {
  const std::vector<std::string> bounds = engine::Split(row->Interval, '|');
  const float low = engine::TryParseFloat(bounds.at(0)).value_or(0);
  const float high = bounds.size() > 1 ? engine::TryParseFloat(bounds[1]).value_or(0) : low;
  return low + (high - low) * engine::Random::Value();
}

void FarmElfAI_Common::Dispose() {
  for (const auto& [type, behaviour] : _elfBehaviours) {
    if (auto* tap = dynamic_cast<ITapElfBehaviour*>(behaviour.get())) tap->OnTapCallBack = {};
    if (IElfBehaviour* one = AsElfBehaviour(behaviour)) one->Dispose();
    if (behaviour) behaviour->Destroy();
  }
  _elfBehaviours.clear();
  if (const auto follower = std::exchange(_followTargetComponent, {})) {
    follower->Dispose();
    follower->Destroy();
  }
  if (const Handle<FarmElf_Talker> talker = GetNode()->Get<FarmElf_Talker>()) talker->Dispose();
}

void FarmElfAI_Common::OnDestroy() {
  _elfBehaviours.clear();
  OnTapDown::OnDestroy();
}

}  // namespace thornvale
