#pragma once

#include <optional>

#include "characters/feed/elf_feed_target.h"
#include "engine/input/sightings.h"
#include "ui/base_item.h"

namespace thornvale {

class CameraController;

// The food button that hangs over a tapped farm elf: it centres the camera on the elf and opens
// ElfFeedView.
class ClickBehaviourShowView : public baseUI {
 public:
  static constexpr char kTemplate[] = "Prefab/UI/Farm/Elf/ClickBehaviourShowView";

  void Init(Handle<Node> target, int id);
  void Dispose();
  const Handle<Node>& Target() const { return _targetTran; }
  // Whether the elf's figure stands at a point of the screen, in pixels, only since a moment ago.
  bool ElfCameUnder(Vec2 screenPoint) const { return _elfSeen.CameUnder(screenPoint); }
  // Glides the camera to the elf and opens ElfFeedView there, unless a guide began on the way or
  // the back key put the food away; a later tap's food takes the place of this one. The food does
  // not come once `owner` is gone.
  static void GlideToTheFood(CameraController& camera, Owner owner, const ElfFeedTarget& target,
                             bool guidedAtTheTap);
  // Where a character's pictures are drawn, in the interface's world units.
  static std::optional<Rect> DrawnOnTheInterface(const Handle<Node>& character);
  // The same on the screen, in pixels.
  static std::optional<Rect> DrawnOnTheScreen(const Handle<Node>& character);

 private:
  void LateUpdate() override {
    Follow();
    HoldWhileAGuideRuns();
    WatchTheWalk();
  }
  void Follow();
  void WatchTheWalk();
  void KeepAboveTheHead(const Handle<Node>& button);
  void HoldWhileAGuideRuns();
  void ShowFood();
  void NoteTheSteppingAside() const;
  static bool MeetsWords(const Handle<Node>& button);
  static bool OverABuildingsButton(const Handle<Node>& button);
  bool UnderTheHandOnAnother(const Handle<Node>& button) const;
  void OnFoodBtn();
  static void OpenFood(const ElfFeedTarget& target, bool guidedAtTheTap);

  Handle<Button> _foodBtn;
  Handle<Node> _targetTran;
  int _farmElfInstanceId = 0;
  // Where the button and the elf's figure, which walk about, stood lately.
  engine::Sightings _buttonSeen;
  engine::Sightings _elfSeen;
  // Where the template hangs the button over the elf's feet.
  std::optional<Vec3> _buttonRest;
};

}  // namespace thornvale
