/*
 * Puts a small figure on a building as a table row says and lets it speak at intervals. General
 * makes a node on the building, and Initialize first hangs the figure there and then builds the
 * behaviours, which need that figure. A SpeakBehaviour runs by its own coroutine from its
 * construction on: it waits, says a random line, plays the talking clip and idles again. All
 * living speakers stand in one shared list, through which putting the island away ends their
 * bubbles together. Destroy has to be called to stop the coroutines.
 */
#include "characters/building_elf.h"

#include <algorithm>
#include <stdexcept>

#include "buildings/building_event.h"
#include "buildings/tags/tag_shortcuts.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/skeleton.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "tables/BuildingElf.h"

namespace thornvale {
namespace {

// Holds plain pointers: the constructor of SpeakBehaviour adds itself and the destructor takes
// itself out, so no entry outlives its object.
struct Speakers {
  std::vector<SpeakBehaviour*> all;
  bool islandAway = false;
};

constinit RunLocal<Speakers> speakers;

int WholeNumber(const std::string& text) {
  const auto number = TryParseInt(text);
  if (!number) throw std::invalid_argument("not a whole number: " + text);
  return *number;
}

}  // namespace

int BuildingElfBehaviourBase::GetRandomInterval(const std::string& interval) {
  if (interval.empty()) return 0;
  const std::vector<std::string> parts = Split(interval, '|');
  if (parts.size() == 1) return WholeNumber(parts[0]);
  if (parts.size() != 2) return 0;
  // "5|9" gives 5, 6, 7 or 8. A part that is not a whole number throws from WholeNumber.
  return Random::Range(WholeNumber(parts[0]), WholeNumber(parts[1]));
}

void SpeakBehaviour::SetIslandShown(bool shown) {
  // Set before the lines are ended, so that Speak already refuses a new one while the loop below
  // runs.
  speakers->islandAway = !shown;
  // Showing the island starts no line by itself: the Talk loops kept waiting meanwhile, and each
  // speaks at its next turn.
  if (shown) return;
  // Held while their lines end, as a timer dropped may hold the last of one.
  const std::vector<Ref<SpeakBehaviour>> saying(speakers->all.begin(), speakers->all.end());
  for (const Ref<SpeakBehaviour>& speaker : saying) speaker->EndTheLine();
}

SpeakBehaviour::SpeakBehaviour(Ref<BuildingElf_Behaviour> data, Handle<Node> elf)
    : BuildingElfBehaviourBase(std::move(data), std::move(elf)) {
  speakers->all.push_back(this);
  _languages = Split(BehaviourData->BehaviourParam, '|');
  // May find nothing; Speak then hangs the bubble on the elf itself.
  _speakTagNode = ElfEntity ? ElfEntity->FindDeep("SpeakTagRoot") : nullptr;
  if (const auto figure = ElfEntity ? ElfEntity->GetInChildren<Skeleton>() : nullptr)
    figure->SetAnimation(0, "Idle", true);
  // Comes last, as the routine reads the lines and the tag node set above.
  _routine = Talk();
}

SpeakBehaviour::~SpeakBehaviour() {
  // The list is touched only while it exists, as a speaker may be destroyed after it.
  if (speakers.exists()) std::erase(speakers->all, this);
}

Task<> SpeakBehaviour::Talk() {
  // Keeps the behaviour alive across the waits below. Dropping the other references therefore does
  // not end it while the loop waits; Dispose does, by cancelling the routine.
  const Ref<SpeakBehaviour> self(this);
  while (ElfEntity) {
    // The wait comes before the first line too, and its length is drawn anew each round.
    co_await DelayReal(GetRandomInterval(BehaviourData->Interval));
    if (!_languages.empty())
      Speak(_languages.at(Random::Range(0, static_cast<int>(_languages.size()))));
    // Looked up again after the wait, during which the figure may have gone. Without one the
    // routine ends for good.
    const auto figure = ElfEntity ? ElfEntity->GetInChildren<Skeleton>() : nullptr;
    if (!figure) co_return;
    const Ref<Playback> talk = figure->SetAnimation(0, "Talk", false);
    // An elf without the clip says its line and goes on waiting.
    if (!talk) continue;
    while (ElfEntity && !talk->IsComplete()) co_await NextFrame();
    // The figure may also have gone while the clip played, so it is checked once more.
    if (figure) figure->SetAnimation(0, "Idle", true);
  }
}

void SpeakBehaviour::Speak(const std::string& key) {
  if (CConst::IsForceGuide() || speakers->islandAway) return;
  // One bubble at a time: _entityID can remember only one, so the earlier is hidden before its id
  // is overwritten.
  HideBubble();
  // The callback carries a reference, so the behaviour lives at least until the timer fires or is
  // closed.
  _speakTagTimer =
      Timer::OpenOneTimerWithSecond(kBubbleSeconds, {Ref<SpeakBehaviour>(this), [this] {
                                                       // This timer is spent, so EndTheLine must find no id
                                                       // to close.
                                                       _speakTagTimer = 0;
                                                       HideBubble();
                                                     }});
  _entityID = ShowTalkTag(_speakTagNode ? _speakTagNode : ElfEntity, Vec3(0), key);
}

void SpeakBehaviour::HideBubble() {
  const auto entities = Injected<IEntityService>();
  // The bubble may have been hidden elsewhere already, hence the question to the service. An id of
  // 0 means no bubble, which makes a second call harmless.
  if (_entityID != 0 && entities->HasEntity(_entityID)) entities->HideEntity(_entityID);
  _entityID = 0;
}

void SpeakBehaviour::EndTheLine() {
  if (Timer::IsTimerOpen(_speakTagTimer)) Timer::CloseOneTimer(_speakTagTimer);
  _speakTagTimer = 0;
  HideBubble();
}

void SpeakBehaviour::Dispose() {
  EndTheLine();
  // Cancelled last, since the routine holds a reference to this object. BuildingElf::Destroy keeps
  // its own in the map until all are disposed.
  _routine.Cancel();
}

Ref<BuildingElfBehaviourBase> NormalBuildingElfBehaviourFactory::GeneralBehaviour(
    int behaviourId, Handle<Node> elf) {
  const auto row = BuildingElf_Behaviour::Get(behaviourId);
  // A missing row and a kind other than IntervalSpeak both give null, which AppendBehaviour skips
  // without an error.
  if (!row || row->BehaviourType != static_cast<int>(BuildingElfBehaviourType::IntervalSpeak))
    return nullptr;
  return MakeRef<SpeakBehaviour>(row, std::move(elf));
}

Ref<BuildingElf> BuildingElf::General(Ref<BuildingElf_Data> row, Handle<BuildingEvent> building) {
  const Handle<Node> home = building->GetNode();
  Handle<Node> anchor = row->NodeName.empty() ? nullptr : home->FindDeep(row->NodeName);
  // A row without a node name, or with one the building lacks, puts the elf on the building's own
  // node.
  if (!anchor) anchor = home;
  const Handle<Node> spot = Node::Create("BuildingElf", anchor);
  spot->SetLocalPosition(Vec3(0));
  if (!row->Offset.empty()) {
    // "12|-5" places the elf at (12, -5, 0) from its anchor. Any other number of parts leaves it
    // at the anchor, while a part that is not a whole number throws.
    if (const std::vector<std::string> parts = Split(row->Offset, '|'); parts.size() == 2)
      spot->SetLocalPosition({WholeNumber(parts[0]), WholeNumber(parts[1]), 0});
  }
  spot->SetLocalScale(Vec3(1));
  const auto elf = MakeRef<BuildingElf>();
  elf->_node = spot;
  elf->Initialize(building, row->id);
  return elf;
}

void BuildingElf::Initialize(Handle<BuildingEvent> building, int elfId) {
  _buildingEvent = building;
  _buildingElfData = BuildingElf_Data::Get(elfId);
  if (!_buildingElfData) return;
  // The figure has to be there before the behaviours, which are handed its node when they are
  // made.
  GeneralBuildingElfInstance();
  AppendBehaviour();
}

void BuildingElf::GeneralBuildingElfInstance() {
  // Without a path the serial id stays 0 and the behaviours work on the bare node instead.
  if (_buildingElfData->ElfPath.empty()) return;
  _elfSerialID = ShowDefaultEntity(_buildingElfData->ElfPath);
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(_elfSerialID);
  if (!entity) return;
  const Handle<Node> figure = entity->GetNode();
  figure->SetParent(_node, Keep::Local);
  // Drawn with the buildings, just above its own.
  const Handle<Node> picture =
      _buildingEvent ? _buildingEvent->GetNode()->FindDeep("sprite") : nullptr;
  const Handle<SpriteRenderer> stall = picture ? picture->GetInChildren<SpriteRenderer>() : nullptr;
  for (const Handle<Renderer>& renderer : figure->GetAllInChildren<Renderer>()) {
    renderer->sortingLayer = "Building";
    // With the building's picture at order 120, every renderer of the elf gets 121. Without a
    // picture they keep their own orders.
    if (stall) renderer->sortingOrder = stall->sortingOrder + 1;
  }
  figure->SetLocalPosition(Vec3(0));
}

void BuildingElf::AppendBehaviour() {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(_elfSerialID);
  const Handle<Node> figure = entity ? entity->GetNode() : _node;
  for (const std::string& piece : Split(_buildingElfData->ElfBehaviour, '|')) {
    const auto id = TryParseInt(piece);
    if (!id)
      throw std::invalid_argument(
          Format("Building elf '{0}' behaviour id error.", _buildingElfData->id));
    const auto behaviour = _buildingElfBehaviourFactory.GeneralBehaviour(*id, figure);
    if (!behaviour) continue;
    // The map holds one behaviour of each kind, so a second of the same kind is an error in the
    // table, not a replacement.
    if (!_allBehaviours.emplace(behaviour->Type(), behaviour).second)
      throw std::invalid_argument(
          Format("Building elf '{0}' has two behaviours of a kind.", _buildingElfData->id));
  }
}

void BuildingElf::OnUpdate() {
  // SpeakBehaviour leaves OnUpdate empty, as its coroutine needs no driving from here.
  for (const auto& [type, behaviour] : _allBehaviours) behaviour->OnUpdate();
}

void BuildingElf::RecycleBuildingELfInstance() {
  if (_elfSerialID >= 1) Injected<IEntityService>()->HideEntity(_elfSerialID);
  // Reset so that a second call hides nothing.
  _elfSerialID = 0;
}

void BuildingElf::Destroy() {
  // Behaviours go first, while the figure their bubbles hang on is still there. The figure, a
  // child of _node, is then handed back to the entity service before that node is destroyed.
  for (const auto& [type, behaviour] : _allBehaviours) behaviour->Dispose();
  _allBehaviours.clear();
  _buildingElfData = nullptr;
  RecycleBuildingELfInstance();
  if (_node) _node->Destroy();
  _node = {};
}

}  // namespace thornvale
