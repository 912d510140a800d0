#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"

namespace thornvale {

// Plays the story's timelines: over the interface, or in the world around a centre.
class TimelineManager {
 public:
  static void CreateUITimeLine(const std::string& path, float duration, Callback<> onClose,
                               bool canSkip);
  // A duration of 0 plays the whole timeline. Without canSkip false a skip button is offered.
  static void CreateTimeLine(const std::string& path, float duration, Callback<> onClose,
                             Vec3 center = Vec3(0));
  static void CreateTimeLine(const std::string& path, float duration, Callback<> onClose,
                             std::optional<bool> canSkip, Vec3 center);
  // Closes the one that plays: the music comes back, the close is called, the entity goes.
  static void OnTimeLimeClose();
  static void OnSkipBtnClick() { OnTimeLimeClose(); }
  // Whether the music was muted before the timeline muted it.
  static bool IsMuteBgmSound();
  // With the HUD hidden until it ends: over the interface (type not 0), else in the world. An
  // empty path plays nothing.
  static void PlayTimeLine(const std::string& path, int type, float duration, Callback<> finish);
  // The canvas above every view that holds a timeline's skip button; made on first use.
  static Handle<Node> GetTimeLineCanvasNode();
  // Closes the timeline once it has played for that long.
  static void OnOpeningAnimationOver(float timeLineTime);
};

}  // namespace thornvale
