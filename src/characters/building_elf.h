#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

class BuildingEvent;
struct BuildingElf_Behaviour;
struct BuildingElf_Data;

enum class BuildingElfBehaviourType { IntervalSpeak = 1 };

// What a building's elf does, one of each kind.
class BuildingElfBehaviourBase : public RefCounted {
 public:
  BuildingElfBehaviourBase(Ref<BuildingElf_Behaviour> data, Handle<Node> elf)
      : BehaviourData(std::move(data)), ElfEntity(std::move(elf)) {}

  virtual BuildingElfBehaviourType Type() const = 0;
  virtual void OnUpdate() {}
  virtual void Dispose() {}

  // Empty: 0; one number: it; "a|b" of whole numbers: from a up to b - 1; more parts: 0. Throws
  // for two parts that are not both whole numbers.
  static int GetRandomInterval(const std::string& interval);

  const Ref<BuildingElf_Behaviour> BehaviourData;
  const Handle<Node> ElfEntity;
};

// Says one of its lines now and then, in a bubble that lasts 4 seconds. The buildings stay on the
// map while a mode shows its own screen, and so do their elves; they say nothing until the island
// is shown again, or their words would stand over that screen.
class SpeakBehaviour final : public BuildingElfBehaviourBase {
 public:
  static constexpr float kBubbleSeconds = 4;

  // Told as the island is put away and as it is made ready again. Putting it away ends the lines
  // being said.
  static void SetIslandShown(bool shown);

  SpeakBehaviour(Ref<BuildingElf_Behaviour> data, Handle<Node> elf);
  ~SpeakBehaviour() override;

  BuildingElfBehaviourType Type() const override { return BuildingElfBehaviourType::IntervalSpeak; }
  void Speak(const std::string& key);
  void Dispose() override;

 private:
  Task<> Talk();
  void HideBubble();
  void EndTheLine();

  std::vector<std::string> _languages;
  Handle<Node> _speakTagNode;
  int _entityID = 0;
  int _speakTagTimer = 0;
  Task<> _routine;
};

class IBuildingElfBehaviourFactory {
 public:
  virtual ~IBuildingElfBehaviourFactory() = default;
  // None for a behaviour that is not known.
  virtual Ref<BuildingElfBehaviourBase> GeneralBehaviour(int behaviourId, Handle<Node> elf) = 0;
};

class NormalBuildingElfBehaviourFactory final : public IBuildingElfBehaviourFactory {
 public:
  Ref<BuildingElfBehaviourBase> GeneralBehaviour(int behaviourId, Handle<Node> elf) override;
};

// A small elf that stands on a building and speaks now and then, as a row of BuildingElf_Data says.
class BuildingElf : public RefCounted {
 public:
  static Ref<BuildingElf> General(Ref<BuildingElf_Data> row, Handle<BuildingEvent> building);
  void Initialize(Handle<BuildingEvent> building, int elfId);
  void OnUpdate();
  // Ends its behaviours and lets its figure go.
  void Destroy();

 private:
  void GeneralBuildingElfInstance();
  void AppendBehaviour();
  void RecycleBuildingELfInstance();

  std::map<BuildingElfBehaviourType, Ref<BuildingElfBehaviourBase>> _allBehaviours;
  NormalBuildingElfBehaviourFactory _buildingElfBehaviourFactory;
  Ref<BuildingElf_Data> _buildingElfData;
  int _elfSerialID = 0;
  Handle<BuildingEvent> _buildingEvent;
  Handle<Node> _node;
};

}  // namespace thornvale
