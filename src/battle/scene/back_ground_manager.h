#pragma once

#include <string>
#include <vector>

#include "core/event_subscriber.h"
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace thornvale {

// One copy of a scrolling strip: it moves left with the march and, once off the screen, joins
// the strip again behind its partner.
class BgMove : public Component {
 public:
  static constexpr float X = -15;

  Handle<engine::SpriteRenderer> Me();
  Handle<BgMove> Other();
  // The copy's width in the world.
  float Width();
  void SetOrder(int order);
  void SetImageSprite(const std::string& imageUrl);

  float SpeedMove = 0;
  float SpeedMoveOriginal = 0;
  int Type = 0;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  Handle<BgMove> mOther;
  Handle<engine::SpriteRenderer> mMe;
};

// A layer of the backdrop: two copies side by side, or a still ground strip.
class BackGroundLayer : public Component {
 public:
  Handle<BgMove> BgMove0();
  Handle<BgMove> BgMove1();
  Handle<engine::SpriteRenderer> Ground();
  float DepthZ();
  void SpeedMove(float speed);
  float SpeedMoveOriginal();
  void SpeedMoveOriginal(float speed);
  int Type();
  void Type(int type);
  void SetDepth(float z, int order);
  void SetBackGroundSprite(const std::string& sprite);
  void SetGroundSprite(const std::string& sprite);

 private:
  Handle<BgMove> mBgMove0, mBgMove1;
  Handle<engine::SpriteRenderer> mGround;
};

// Builds the wave battle's backdrop from the table's first three rows, stops it while the battle
// stands, and swaps its pictures behind a black cover.
class BackGroundManager : public Component, public EventObserver {
 public:
  static constexpr char kSpriteFolder[] = "Texture/UI/";

  void Fields(auto& visit) {
    visit("Code_Type_BackGround", Code_Type_BackGround);
    visit("Code_Type_Ground", Code_Type_Ground);
  }
  void UpdateBackGround(const std::string& ids);
  void handleEvent(const EventObject& event) override;

  int Code_Type_BackGround = 0;
  int Code_Type_Ground = 1;
  std::vector<Handle<BackGroundLayer>> backgroundlayerList;
  Handle<Node> Bgblack;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetSprite(BackGroundLayer& layer, const std::string& imageName) const;
  void Pause(bool paused);
  Task<> SwapImages(std::string ids);

  Handle<BackGroundLayer> _template;
  Routines _routines;
};

// Drifts left by a fixed step each frame.
class BMove : public Component {
 protected:
  void Update() override;
};

}  // namespace thornvale
