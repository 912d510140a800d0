#pragma once

#include <vector>

#include "characters/farm_elf_ai_common.h"
#include "ui/base_item.h"

namespace thornvale {

struct Artificial_Artificial;
struct Artificial_Data;

// A tap plays, one tap at a time, the acts of one of the character's talk rows: clips and
// speech bubbles. After the row's last act, or its interval since the last tap, a new row is
// drawn by weight.
class FarmElfAI_TapTalk : public baseObject, public IElfBehaviour, public ITapElfBehaviour {
 public:
  bool Activity() override { return true; }
  CConst::FarmBehaviourType BehaviourType() const override {
    return CConst::FarmBehaviourType::Talk;
  }
  void Initialize(int characterSid, const Ref<CharacterStatic_Behviour>& row,
                  Handle<FarmElfAI_Common> ai) override;
  void Dispose() override;
  void OnTap() override;

 private:
  void StartAct();
  void PickRow();
  void PlayAct(int index);
  void PlayClip(const Ref<Artificial_Data>& act, Callback<> then);
  void ShowBubble(const Ref<Artificial_Data>& act, Callback<> then);
  void HideBubble();
  void BackToDefault();
  void OpenTimer(float seconds, Callback<> then);
  void OnDestroy() override;

  int currentIndex = -1;
  int _talkEntityID = 0;
  int _timer = 0;
  Handle<FarmElfAI_Common> _aiCommon;
  std::vector<Ref<Artificial_Artificial>> _beans;
  Ref<Artificial_Artificial> _curBean;
  std::vector<Ref<Artificial_Data>> _actList;
  int64_t lastTime = 0;
};

// While one of its main tasks runs, a tap shows the tag of what that task asks of the character.
class FarmElfAi_AskForTask : public baseObject, public IElfBehaviour, public ITapElfBehaviour {
 public:
  bool Activity() override;
  CConst::FarmBehaviourType BehaviourType() const override {
    return CConst::FarmBehaviourType::AskForItemTask;
  }
  void Initialize(int characterSid, const Ref<CharacterStatic_Behviour>& row,
                  Handle<FarmElfAI_Common> ai) override;
  void Dispose() override { taskIDs.clear(); }
  void OnTap() override;
  // The ask's bubble for the running task, when the task is one of handing goods over; `gone` is
  // told when the bubble goes, unless a later ask of this elf has replaced it. False without one.
  bool ShowAsk(Callback<> gone = {});

  std::vector<int> taskIDs;

 private:
  int _characterSid = 0;
  int _asksShown = 0;
};

// Walks the character to the day's building box that the server granted it, and places it.
class AddBuildingBoxBehaviour : public baseObject, public IElfBehaviour {
 public:
  bool Activity() override { return true; }
  CConst::FarmBehaviourType BehaviourType() const override {
    return CConst::FarmBehaviourType::CreateBuildingBox;
  }
  void Initialize(int characterSid, const Ref<CharacterStatic_Behviour>& row,
                  Handle<FarmElfAI_Common> ai) override;
  void Dispose() override;

 private:
  void OnBoxGranted(const EventObject& event);
  void PlaceBox(Vec3i cell, std::string buildingId, int buildingCid, bool arrived);

  int _characterSid = 0;
  Handle<FarmElf_AI> _ai;
};

}  // namespace thornvale
