#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace thornvale {

// Types a text into a label letter by letter. "[speed=0.2]" in the text sets the seconds per letter
// from there on; rich-text tags are put in whole and an open one is closed after each letter.
class TypeTextComponent : public Component {
 public:
  using OnComplete = Callback<>;
  static constexpr float kDefaultSpeed = 0.05f;

  void Fields(auto& visit) { visit("label", label); }

  void Init();
  // A speed of 0 or less keeps the last one.
  void SetText(const std::string& text, float speed);
  // Shows the whole text at once.
  void SkipTypeText();
  static std::string ReplaceSpeed(const std::string& text);
  bool IsSkippable() const { return _typing; }
  void SetOnComplete(OnComplete onComplete) { _onCompleteCallback = std::move(onComplete); }

  Handle<Text> label;

 protected:
  void Awake() override { Init(); }

 private:
  Task<> TypeText(std::string text);
  size_t TakeTags(const std::string& text, size_t i, std::string& tagType, bool& tagOpened);
  void Complete();

  float _defaultSpeed = kDefaultSpeed;
  std::string _currentText;
  std::string _finalText;
  bool _typing = false;
  OnComplete _onCompleteCallback;
  Routines _routines;
};

}  // namespace thornvale
