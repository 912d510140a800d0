#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

// Small looks that templates give to effects, images and texts.
namespace thornvale {

// Drives a property of its renderer's material along a curve, over and over.
class TintParticle : public Component {
 public:
  Curve curve;
  std::string propertyName;

  void Fields(auto& visit) {
    visit("curve", curve);
    visit("propertyName", propertyName);
  }

 private:
  void Update() override;

  float _recordTime = 0;
};

// Gives every active node of its tree this scale.
class ParticleEditorPrefab : public Component {
 public:
  float Scale_x = 2;
  float Scale_y = 2;
  float Scale_z = 2;

  void Fields(auto& visit) {
    visit("Scale_x", Scale_x);
    visit("Scale_y", Scale_y);
    visit("Scale_z", Scale_z);
  }

 protected:
  void Start() override;
};

// Keeps its node and the node's children hidden for a time. Templates call it "Delay".
class DelayedShow : public Component {
 public:
  float delayTime = 1;

  void Fields(auto& visit) { visit("delayTime", delayTime); }

 protected:
  void Start() override { HideForAWhile(); }

 private:
  Task<> HideForAWhile();
  void Show(bool shown);
};

// Runs the emitters below it only while a camera sees its node's renderer.
class RenderController : public Component {
 protected:
  void Awake() override;
};

class GrayImage : public Component {
 public:
  bool graySwitch = true;

  void Fields(auto& visit) { visit("graySwitch", graySwitch); }

 private:
  void Update() override;
};

// Lets the "_Lerp" of a material die away.
class ImageToGray : public Component {
 public:
  Ref<Material> currentMat;
  float lerp = 1;

  void Fields(auto& visit) {
    visit("currentMat", currentMat);
    visit("lerp", lerp);
  }

 private:
  void Update() override;
};

// The A key turns an image grey and back, for trying out a material.
class ChangeGray : public Component {
 public:
  Handle<Node> imageGo;
  Ref<Material> imageGrey;

  void Fields(auto& visit) {
    visit("imageGo", imageGo);
    visit("imageGrey", imageGrey);
  }

 private:
  void Update() override;

  bool _isGrey = false;
};

// Draws its renderer just above its parent's.
class SpriteText : public Component {
 protected:
  void Start() override;
};

// A flip book on its node's image.
class UGUISpriteAnimation : public Component {
 public:
  std::vector<Ref<Sprite>> SpriteFrames;
  float FPS = 5;
  bool AutoPlay = false;
  bool Loop = false;
  bool IsPlaying = false;

  void Fields(auto& visit) {
    visit("SpriteFrames", SpriteFrames);
    visit("FPS", FPS);
    visit("AutoPlay", AutoPlay);
    visit("Loop", Loop);
  }

  // A rate other than 0 becomes the new FPS.
  void Play(float rate = 0);
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();
  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  void SetSprite(int index);

 protected:
  void Start() override { IsPlaying = AutoPlay; }

 private:
  void Update() override;

  int _frame = 0;
  int _step = 1;
  float _waited = 0;
};

// Despite the names, `colorTop` is at the foot of the letters and `colorBottom` at their top.
class TextVerticalGradientThreeColor : public Component {
 public:
  Color colorTop = kRed;
  Color colorCenter{0, 0, 1};
  Color colorBottom = kGreen;
  bool MultiplyTextColor = false;

  void Fields(auto& visit) {
    visit("colorTop", colorTop);
    visit("colorCenter", colorCenter);
    visit("colorBottom", colorBottom);
    visit("MultiplyTextColor", MultiplyTextColor);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _ownColor;
};

// Shows a slider's value as a percentage on its node's text.
class SliderValue : public Component {
 public:
  Handle<Node> slider;

  void Fields(auto& visit) { visit("slider", slider); }
  // Only exactly nothing is "0%", and only everything "100%".
  static std::string Percentage(float value);

 private:
  void Update() override;
};

}  // namespace thornvale
