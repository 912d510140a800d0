#pragma once

#include <optional>

#include "buildings/tags/tag_shortcuts.h"
#include "buildings/tags/tag_tools.h"

namespace thornvale {

class IMainTask;

class FarmAskForTaskTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  int Sid = 0;
  Ref<IMainTask> MainTask;
  // Told once when the ask goes, however it goes.
  Callback<> Gone;
};

// The item that a task wants an elf to be given; a tap hands it over.
class FarmAskForTaskTagLogic final : public ViewBindEntityLogic<FarmAskForTaskTagData> {
 public:
  // Where the asks show on the map, in world units: the elves' food buttons, drawn over the tags,
  // step back where they meet one while it lasts.
  static std::vector<Rect> AsksOnTheMap();
  // Where the ask over that elf is drawn, bubble and tap area both, in world units, while it shows.
  static std::optional<Rect> AskOver(const Handle<Node>& elf);

 protected:
  void OnShow(const Ref<FarmAskForTaskTagData>& data) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void SubscribeEvent(EventSystem& eventSystem) override;
  void LateUpdate() override;
  Vec3 GetOffset() override { return Vec3(0); }

 private:
  void StandOverTheHead();
  void OnMainBtnClicked();

  int _owner = 0;
  int _needCount = 0;
  TagTools::ShowTime _showTagTime;
};

// An elf's speech bubble. Its speaker hides it. Speakers side by side, such as the miller and an
// elf passing the mill, would say their lines over each other: a bubble stands on top of those
// shown before it, or hangs below them where the top bar would hide it. The buildings' bubbles,
// drawn over speech, make way for it, save those that hold what the player came for.
class FarmElfTalkTagLogic final : public ViewBindEntityLogic<FarmElfTalkTagData> {
 public:
  // Where speech shows on the map, in world units: what is drawn over it, the buildings' bubbles
  // and the elves' food buttons, steps back where it meets it while it lasts.
  static std::vector<Rect> SpeechOnTheMap();

 protected:
  void OnShow(const Ref<FarmElfTalkTagData>& data) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  void LateUpdate() override;
  Vec3 GetOffset() override;

 private:
  void StandAboveEarlierBubbles();
  void StepClearOfEarlierBubbles(bool up);
  // True when it met one.
  bool StepPastEarlierBubbles(bool up);
  // What it stands clear of: the goods waiting over the building it is said at, and the lines
  // shown before it.
  std::vector<Rect> EarlierBubbles() const;
  void KeepWithinTheScreensSides();

  // Where the template puts the tail, under the bubble's middle.
  std::optional<Vec3> _tailRest;
};

}  // namespace thornvale
