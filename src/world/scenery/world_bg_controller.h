#pragma once

#include <vector>

#include "ui/base_item.h"

namespace thornvale {

// The backdrop of an island, on the scene's "MapBg": three layers that follow the camera at their
// own speeds, waves, and a fish that jumps now and then.
class WorldBgController : public baseObject {
 public:
  static constexpr float yuInterval = 25;
  static constexpr float langInterval = 0.4f;

  // Null in a scene without a backdrop.
  static Handle<WorldBgController> Instance();

  void Fields(auto& visit) {
    visit("farBGMaxY", farBGMaxY);
    visit("farBGMinY", farBGMinY);
    visit("midBGMaxY", midBGMaxY);
    visit("midBGMinY", midBGMinY);
    visit("nearBGMinY", nearBGMinY);
    visit("nearBGMaxY", nearBGMaxY);
  }

  void Init();
  // Shows the waves one after another.
  Task<> InitLang();
  Task<> CreateYu();
  // Seagulls are not drawn; it ends a frame later.
  Task<> CreateSeagull();
  void handleEvent(const EventObject& event) override;

 private:
  void Update() override;

  Handle<Node> yuNode;  // Its children are where fish jump.
  Handle<Node> cj_yutiaoyue;
  Handle<Node> farBg;
  Handle<Node> midBg;
  Handle<Node> nearBg;
  float randomInitYuTimes = 0;
  // How far each layer's local y may go as it follows the camera.
  float farBGMaxY = 18.5f;
  float farBGMinY = 16.58f;
  float midBGMaxY = 20;
  float midBGMinY = 19;
  float nearBGMinY = 26.87f;
  float nearBGMaxY = 30.53f;
};

// The far background, which drifts while the camera is near the top of its range.
class WorldProspect : public Component {
 public:
  static Handle<WorldProspect> Instance();

  void Init();

 private:
  void Awake() override;
  void FixedUpdate() override;

  std::vector<Handle<Node>> listProspect;
  std::vector<Vec3> listStartPos;
  int count = 0;
  float _yMax = 0;
};

// Drifts from one place to another, over and over.
class CloudMove : public Component {
 public:
  void Fields(auto& visit) {
    visit("originalPos", originalPos);
    visit("targetPos", targetPos);
  }

  void ToOriginalPos();
  void ToMove();

  Vec3 originalPos{};
  Vec3 targetPos{};

 private:
  void Start() override { ToOriginalPos(); }
};

// Removes its parent when its particles have ended.
class AnimalEff : public Component {
 public:
  void SetPos(Handle<Node> parent);

 private:
  void Update() override;

  bool _hasPlayed = false;
};

}  // namespace thornvale
