#pragma once

#include <string>

#include "engine/flow/flowchart.h"
#include "guide/story/fungus_data_module.h"

namespace thornvale {

class FarmElfAI_Common;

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

// Plays a clip on a story elf, or else on the farm character of that card.
class AnimationFarmElf : public StoryCommand {
 public:
  void Fields(auto& visit) {
    visit("_index", _index);
    visit("_animationName", _animationName);
    visit("_isWaitAnimator", _isWaitAnimator);
  }

  int _index = 0;
  std::string _animationName;
  bool _isWaitAnimator = false;

 protected:
  void Enter() override;
};

// Takes a story elf away; a pet that its card's main task has made is deleted with it.
class DeleteFarmElf : public StoryCommand {
 public:
  void Fields(auto& visit) {
    visit("_farmElfIndex", _farmElfIndex);
    visit("_roleId", _roleId);
  }

  int _farmElfIndex = 0;
  int _roleId = 0;

 protected:
  void Enter() override;

 private:
  void DeleteTaskPet() const;
};

// A story elf says a line in its bubble for a while.
class FarmElfSpeak : public StoryCommand {
 public:
  void Fields(auto& visit) {
    visit("_farmElfIndex", _farmElfIndex);
    visit("_dialog", _dialog);
    visit("_showTime", _showTime);
  }

  int _farmElfIndex = 0;
  std::string _dialog;
  float _showTime = 3;

 protected:
  void Enter() override;
};

// Stands a story elf of a character row on the island, unless that index has one.
class GenerateFarmElf : public StoryCommand {
 public:
  void Fields(auto& visit) {
    visit("_roleIndex", _roleIndex);
    visit("_roleId", _roleId);
    visit("_position", _position);
    visit("_rotation", _rotation);
    visit("scale", scale);
  }

  int _roleIndex = 0;
  int _roleId = 0;
  Vec3 _position{0};
  Vec3 _rotation{0};
  float scale = 0.35f;

 protected:
  void Enter() override;
};

// Walks a story elf, or the farm character of that card, to a position.
class MoveFarmElf : public StoryCommand {
 public:
  void Fields(auto& visit) {
    visit("_moveElfIndex", _moveElfIndex);
    visit("_position", _position);
    visit("_rotation", _rotation);
    visit("_scale", _scale);
    visit("_moveTime", _moveTime);
    visit("_cameraFollow", _cameraFollow);
    visit("_waitMoveCompleted", _waitMoveCompleted);
    visit("_ani", _ani);
  }

  int _moveElfIndex = 0;
  Vec3 _position{0};
  Vec3 _rotation{0};
  float _scale = 0;
  float _moveTime = 0;
  bool _cameraFollow = false;
  bool _waitMoveCompleted = false;
  std::string _ani;

 protected:
  void Enter() override;

 private:
  void Walk(const Handle<FarmElfAI_Common>& elf);
};

// Deletes a pet, or a hired character, of that card on the server.
class RemoveElfFromServer : public StoryCommand {
 public:
  void Fields(auto& visit) {
    visit("_isPet", _isPet);
    visit("_characterCid", _characterCid);
  }

  bool _isPet = true;
  int _characterCid = 0;

 protected:
  void Enter() override;
};

// Turns a story elf, or the farm character of that card, to a facing.
class RotationFarmElf : public StoryCommand {
 public:
  void Fields(auto& visit) {
    visit("_index", _index);
    visit("_rotation", _rotation);
    visit("_time", _time);
    visit("_isWait", _isWait);
  }

  int _index = 0;
  Vec3 _rotation{0};
  float _time = 0;
  bool _isWait = false;

 protected:
  void Enter() override;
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
