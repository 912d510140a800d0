#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class Node;
}

namespace thornvale {

// Shows one effect at a time below a node.
class EffectHandler : public RefCounted {
 public:
  explicit EffectHandler(Handle<Node> root) : _root(std::move(root)) {}
  static Ref<EffectHandler> Get(Handle<Node> root) { return MakeRef<EffectHandler>(root); }

  // Starts over every `loopSecond`, if that is above 0. One with a timeline stops when that ends.
  void PlayEffect(const std::string& resPath, float loopSecond = 0);
  void StopEffect();
  void ReStartEffect();
  void SetRenderSort(const std::string& sortingLayer, int sortingOrder);
  void Release();

 private:
  void Show();
  void TryPlayTimeLine();

  Handle<Node> _root;
  Handle<Node> _effectGo;
  std::string _effectKey;
  float _loopSecond = 0;
  int _loopTimer = 0;
  int _stopTimer = 0;
};

}  // namespace thornvale
