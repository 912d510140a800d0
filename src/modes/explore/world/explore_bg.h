#pragma once

#include <string>
#include <vector>

#include "core/event_object.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace thornvale {

// A thing that scrolls left with the ground, by the world's distance for the frame.
class IExploreBgMove : public Component {
 public:
  virtual void UpdateMove(float moveSpeed) = 0;
};

// One copy of a background layer. Three copies of a moving layer cycle: one that has left on the
// left goes behind its partner.
class ExploreBgLayer : public IExploreBgMove {
 public:
  static constexpr float X = -22.0f;

  float Speed = 1.0f;
  void SetOther(Handle<ExploreBgLayer> other) { _other = other; }
  void SetBackGroundSprite(const std::string& spritePath);
  void SetDepth(int order);
  void SetTran(float scale, float y, float z);
  void UpdateMove(float moveSpeed) override;
  void CalibrationPosition(const Handle<ExploreBgLayer>& other);
  float Width() const;

 private:
  Handle<SpriteRenderer> Renderer() const;
  Task<> SetTiled(float scale);

  Handle<ExploreBgLayer> _other;
};

// A sprite that scrolls left with the ground and, past the left edge, goes behind its partner.
// Nothing in the expedition registers one with the world yet.
class ExploreBgMove : public IExploreBgMove {
 public:
  static constexpr float X = -15.0f;

  int Type = 0;

  void Fields(auto& visit) {
    visit("_other", _other);
    visit("Type", Type);
  }

  void SetOrder(int order);
  void SetImageSprite(Ref<Sprite> sprite);
  void UpdateMove(float moveSpeed) override;
  void CalibrationPosition();
  float Width() const;

 private:
  Handle<SpriteRenderer> Renderer() const;

  Handle<ExploreBgMove> _other;
};

// Drifts left with the ground and goes once it is past the left edge.
class ExploreGraveMove : public IExploreBgMove {
 public:
  static constexpr float X = -15.0f;

  void UpdateMove(float moveSpeed) override;
  bool CalibrationPosition() const;

 private:
  void Start() override;
};

// The background of the exploration world: the layers that the area's chapter row names, swapped
// when a later area is entered, and the rushing backdrop of a sprint.
class ExploreBgMgr : public Component {
 public:
  void Init(int areaId);
  void SetCallBack(Callback<> blackBgCallBack) { _blackBgCallBack = std::move(blackBgCallBack); }
  // Throws for an id that is no number or has no row; the old layers are gone by then.
  void ReplaceLayerImage(const std::string& backGroundId);
  Handle<ExploreBgLayer> CreateBackGroudLayer();
  static bool CheckFirstAreaFromChapter(int areaId);
  void Dispose();

 private:
  void OnAreaEntered(const EventObject& event);
  void ShowSprint(bool sprinting);

  Handle<Node> _bgBlack;
  Handle<ExploreBgLayer> _layerTemplate;
  Handle<engine::Animator> _fightBg;
  std::vector<Handle<ExploreBgLayer>> _backGroundLayers;
  Callback<> _blackBgCallBack;
};

// Frames a grid or a reward by its quality.
struct QualityEx {
  static void LoadExploreGridBgFromQuality(int quality, Handle<Image> image);
};

}  // namespace thornvale
