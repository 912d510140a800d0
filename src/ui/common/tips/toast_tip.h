#pragma once

#include <optional>
#include <string>

#include "ui/base_item.h"
#include "ui/common/tip.h"

namespace engine {
class Sequence;
}

namespace thornvale {

// One floating message. It goes back to the pool when its motion ends.
class ToastTip : public baseObject {
 public:
  static constexpr char kPath[] = "Prefab/UI/_Common/Tips/ToastTip";

  // Past the queue; Tip::T is the usual way.
  static Handle<ToastTip> CreateTip(const std::string& content, std::optional<TipStyle> style = {},
                                    const std::string& path = {});
  void Init(const std::string& content, std::optional<TipStyle> style);
  void SetCallback(Callback<> cb) { CloseCallBack = std::move(cb); }
  // How tall it stands on the screen.
  float Height() const { return Moving()->Size().y; }
  // Shrinks away at once, as at the end of its motion, and goes back to the pool.
  void Leave();

 private:
  struct Look {
    Color color;
    float outline;
    float shadow;
  };

  // The plate that the text stands on, or the text of a template without one.
  Handle<Node> Moving() const;
  Ref<Sequence> Rise(Handle<Node> label);
  Ref<Sequence> SlideFromTop(Handle<Node> label);
  void onClose();

  Ref<Sequence> _motion;
  Callback<> CloseCallBack;
  // The template's, which a styled use of this pooled instance must not spoil.
  std::optional<Look> _ownLook;
};

}  // namespace thornvale
