#pragma once

#include <optional>

#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/scene/node.h"

// Components that place things by the shape of the screen.
namespace thornvale {

// Says, once in a run, whether the screen is narrower than panels were designed for.
class ScreenAutoManager : public Singleton<ScreenAutoManager> {
 public:
  enum class ScreenAutoType { ScreenAutoWidth = 1, ScreenAutoHeight };

  ScreenAutoManager();

  static float getDesignWidth() { return 1620; }
  static float getDesignHeight() { return 1080; }
  ScreenAutoType getScreenAutoType() const;
  float getAutoScale() const;

 private:
  Vec2 _device;
};

// Shrinks a panel on a screen that is too narrow for it.
class BasePanelScreenAuto : public Component {
 public:
  void ScreenAutoByDesignSize();

 protected:
  void Start() override { ScreenAutoByDesignSize(); }
};

// Places its node between the parent's centre (0) and its edges (-1 and 1).
class PercentAnchor : public Component {
 public:
  Vec2 percent{0};

  void Fields(auto& visit) { visit("percent", percent); }
  // Takes `percent` from where the node is.
  void AdjustAnchor();

 protected:
  void Start() override;
};

// Shifts a close button sideways from its place in the template.
class CloseButtonExtension : public Component {
 public:
  float offset = 0;

  void Fields(auto& visit) { visit("offset", offset); }

 protected:
  void OnEnable() override;

 private:
  std::optional<float> _restingX;
};

// Tells when its node comes within half a screen of the sides, and when it leaves.
class InScreen : public Component {
 public:
  int MaxTime = 5;  // Frames between two tests.

  void Fields(auto& visit) { visit("MaxTime", MaxTime); }

  // One of the two is also called shortly afterwards, whether or not anything changed.
  void SetSb(Callback<> inCb, Callback<> outCb);
  bool IsInScreen() const;
  static bool IsInScreen(Vec2 screenPos);
  void RefeshDisplay();

 private:
  void Update() override;
  Task<> ReportSoon();

  Callback<> _inCb;
  Callback<> _outCb;
  bool _inScreen = false;
  int _frames = 0;
};

}  // namespace thornvale
