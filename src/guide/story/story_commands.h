#pragma once

#include <string>

#include "engine/flow/flowchart.h"
#include "guide/story/fungus_data_module.h"

namespace thornvale {

// A command of the game's story scenes: an error of its enter step is logged with its prefix, and
// the block goes on.
class StoryCommand : public engine::FlowchartCommand {
 protected:
  virtual void Enter() = 0;
  // What its logged errors begin with: the command's class name, unless it says otherwise.
  virtual std::string ErrorPrefix() const;
  // Goes on once that many seconds of real time have passed.
  void ContinueAfter(float seconds);

 protected:
  void OnEnter() final;
};

// The camera glides to a cell of the island.
class CameraMoveCmd : public StoryCommand {
 public:
  void Fields(auto& visit) {
    visit("_moveTime", _moveTime);
    visit("_targetCell", _targetCell);
    visit("_isWait", _isWait);
  }

  float _moveTime = 0;
  Vec3i _targetCell{0};
  bool _isWait = false;

 protected:
  void Enter() override;
};

// The camera zooms to an orthographic size.
class CameraScaleCmd : public StoryCommand {
 public:
  void Fields(auto& visit) {
    visit("_time", _time);
    visit("_targetValue", _targetValue);
    visit("_isWait", _isWait);
  }

  float _time = 0;
  float _targetValue = 0;
  bool _isWait = false;

 protected:
  void Enter() override;
};

// Tells the story line that the scene is over.
class FlowchartEndCmd : public StoryCommand {
 protected:
  void Enter() override;
};

// Raises one of the client's events by its name.
class SendEventCmd : public StoryCommand {
 public:
  void Fields(auto& visit) { visit("eventName", eventName); }

  std::string eventName;

 protected:
  void Enter() override;
  std::string ErrorPrefix() const override { return {}; }
};

class PlayMusicCmd : public StoryCommand {
 public:
  static constexpr const char* MUSIC_DIRECTOR_ROOT_PATH = "_Resources/Audio";
  void Fields(auto& visit) { visit("_musicPath", _musicPath); }

  std::string _musicPath;

 protected:
  void Enter() override;
};

// Shows or hides a building, and keeps it so for later visits.
class ActiveBuildingCmd : public StoryCommand, public IFungusSerialize {
 public:
  void Fields(auto& visit) {
    visit("buildingCid", buildingCid);
    visit("isShow", isShow);
    visit("isSave", isSave);
  }

  int buildingCid = 0;
  bool isShow = false;
  bool isSave = true;

  StoryCommandState Serialize() const override;
  void UnSerialize(const StoryCommandState& data) override;
  void DoSerialize() override;
  std::string FullName() const override { return "ActiveBuildingCmd"; }

 protected:
  void Enter() override;
};

// Opens the building book on a building's page.
class OpenViewCmd : public StoryCommand, public IFungusSerialize {
 public:
  void Fields(auto& visit) { visit("buildingCid", buildingCid); }

  int buildingCid = 0;

  StoryCommandState Serialize() const override;
  void UnSerialize(const StoryCommandState& data) override;
  void DoSerialize() override;
  std::string FullName() const override { return "OpenViewCmd"; }

 protected:
  void Enter() override;
};

// A particle effect for a while, in the world or on a story elf.
class SpawnEffectCmd : public StoryCommand {
 public:
  static constexpr const char* SPrefabEffectPath = "_Resources/Prefab/Effect";
  void Fields(auto& visit) {
    visit("effectPath", effectPath);
    visit("index", index);
    visit("childPath", childPath);
    visit("effectRotation", effectRotation);
    visit("effectPosition", effectPosition);
    visit("effectScale", effectScale);
    visit("effectContinueTime", effectContinueTime);
  }

  std::string effectPath;
  int index = 0;
  std::string childPath;
  Vec3 effectRotation{0};
  Vec3 effectPosition{0};
  Vec3 effectScale{1};
  float effectContinueTime = 5;

 protected:
  void Enter() override;
  std::string ErrorPrefix() const override { return {}; }
};

ENGINE_ENUM(FungusTimeLineType, UI, World);

// Plays a timeline over the interface or in the world.
class SpawnTimeLineCmd : public StoryCommand {
 public:
  static constexpr const char* TIMELINE_DIRECTOR_ROOT_PATH = "_Resources/Prefab/Timeline";
  void Fields(auto& visit) {
    visit("_timeLinePath", _timeLinePath);
    visit("_fungusTimeLineType", _fungusTimeLineType);
    visit("_duration", _duration);
    visit("_isWait", _isWait);
    visit("_isSkip", _isSkip);
    visit("worldTimelinePosition", worldTimelinePosition);
  }

  std::string _timeLinePath;
  FungusTimeLineType _fungusTimeLineType = FungusTimeLineType::UI;
  float _duration = 0;
  bool _isWait = false;
  bool _isSkip = false;
  Vec3 worldTimelinePosition{0};

 protected:
  void Enter() override;
};

}  // namespace thornvale
