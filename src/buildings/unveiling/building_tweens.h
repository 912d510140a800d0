#pragma once

#include <vector>

#include "buildings/building_data.h"
#include "ui/base_item.h"

namespace engine {
class Animator;
}

namespace thornvale {

class BuildingCamera;
class BuildingDispose;
class BuildingEvent;
class BuildingTween;
class ILockAnim;
class IMainTask;

// Directs the unveiling of one island (see BuildingDisposeContext). While its task runs it holds
// back the clouds, the new buildings and the dialogs; when the key building has gone it plays them
// in turn.
class BuildingTweens : public baseObject {
 public:
  // When each step starts, in seconds.
  struct EffectDelay {
    float CameraMove = 0;
    float CameraScale = 0;
    float CameraScale2 = 0;
    float CameraShake = 0;
    float UnlockCloud = 0;
    float UnlockWave = 0;
    float UnlockBuilding = 0;

    void Fields(auto& visit) {
      visit("CameraMove", CameraMove);
      visit("CameraScale", CameraScale);
      visit("CameraScale2", CameraScale2);
      visit("CameraShake", CameraShake);
      visit("UnlockCloud", UnlockCloud);
      visit("UnlockWave", UnlockWave);
      visit("UnlockBuilding", UnlockBuilding);
    }
  };

  // Null on any other island.
  static Handle<BuildingTweens> current();
  // The unveiling has been triggered and has not played yet.
  static bool isPending() { return current() && current()->_isPending; }

  void Fields(auto& visit) {
    visit("effectDelay", effectDelay);
    visit("buildingInterval", buildingInterval);
  }

  // The world has placed the new building, or these others, or the whole map.
  void SetBuilding(Handle<BuildingEvent> building);
  void SetBuildings(const std::vector<Ref<BuildingData>>& records);
  void SetBuildings();
  // The world takes a building off. True if it plays on for now, and `done` follows.
  bool OnDispose(Handle<BuildingEvent> building, Callback<> done);
  void RemoveBuilding(Handle<BuildingEvent> building);
  // Held back until their turn.
  void SetDialog(Ref<IMainTask> task);
  void SetClouds(const std::vector<Handle<ILockAnim>>& locks);

  void Restart();
  void Play();
  void PlayDefault();
  void StopDefault();
  void handleEvent(const EventObject& event) override;

  // When the waves, the clouds and the buildings are done. The last also staggers the buildings.
  float GetWaveTime() const;
  float GetCloudTime() const;
  float GetBuildingTime();

  EffectDelay effectDelay;
  float buildingInterval = 0.02f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void Play(float delay, Callback<> action, std::string_view name);
  void CueCamera();
  void SwitchBuilding();
  void StartWave(float speed);
  void PlayWave() { StartWave(1); }
  void StopWave();
  void OnWaveComplete();
  void PlayCloud();
  void PlayBuilding();
  void PlayComplete();
  void PlayDislog();

  Handle<BuildingCamera> camera;
  Handle<Animator> animat;
  std::vector<Handle<BuildingTween>> tweens;
  std::vector<Handle<BuildingEvent>> events;
  std::vector<Handle<ILockAnim>> clouds;
  std::vector<Ref<IMainTask>> tasks;
  Handle<BuildingDispose> _building0;  // The old building, while it goes.
  Handle<BuildingDispose> _building1;  // The new one, while it is hidden.
  Handle<Node> _mask;
  bool _isComplete = false;
  bool _isPending = false;
  float delay = 0.5f;
};

}  // namespace thornvale
