#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/payload.h"
#include "core/prelude.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace engine {
class Node;
class Slider;
class Tween;
}  // namespace engine

namespace thornvale {

struct OpenChestBoxViewParam;
struct PopupRewardViewData;

// Tweens the colour of every active text and picture on the node and below it to that alpha, and
// gives the first tween, or none when there is nothing to fade.
Ref<engine::Tween> FadeGraphics(Handle<engine::Node> node, float alpha, float seconds);

// A step of a chain, made with its arguments and then told to start.
class IActionSequence {
 public:
  virtual ~IActionSequence() = default;
  virtual void Start() = 0;
};

// One timed step of a chain: it is told to start and reports its own end.
class ActionSequence : public RefCounted, public IActionSequence {
 public:
  // False when its arguments were unusable; such a step is never queued.
  bool available = true;
  Callback<> onComplete;

  void Start() override = 0;
  virtual void Stop(bool complete);

 protected:
  virtual void OnComplete();

  Ref<engine::Tween> tweener;
};

// Waits, then runs its action, then lets the chain go on.
class Waiting final : public ActionSequence {
 public:
  explicit Waiting(float duration, Callback<> onAction = {});
  void Start() override;

 private:
  void OnComplete() override;
  float duration;
  Callback<> onAction;
};

// Shows a node at one world position and moves it to another, then hides it.
class MoveItem final : public ActionSequence {
 public:
  MoveItem(Handle<engine::Node> item, Vec3 from, Vec3 to, float duration);
  void Start() override;

 private:
  void OnComplete() override;
  Handle<engine::Node> item;
  Vec3 from, to;
  float duration;
};

// Fades the texts and pictures of a node almost away, then hides it.
class FadeItem final : public ActionSequence {
 public:
  FadeItem(Handle<engine::Node> item, float duration);
  void Start() override;

 private:
  void OnComplete() override;
  Handle<engine::Node> item;
  float duration;
};

// Fills a slider from one value to another at a speed in values a second.
class FillSlider final : public ActionSequence {
 public:
  FillSlider(Handle<engine::Slider> slider, float from, float to, float speed);
  void Start() override;

 private:
  Handle<engine::Slider> slider;
  float from, to, speed;
};

// Opens a reward view and goes on once it calls its completion, or at once if it has none.
class PopopRewardUI final : public ActionSequence {
 public:
  struct Params {
    std::string uikey;
    Payload param;
  };
  explicit PopopRewardUI(const Params& params);
  PopopRewardUI(std::string vmName, Payload reward);
  void Start() override;

  // The view that shows a claimed day's box, blind box or hero; none for plain gains, which fly.
  static std::optional<Params> GetParams(const protos::TrySendRewardWithSign_S& data);
  // A RewardModule whose closing flies those gains; empty when there are none.
  static Payload GetRewardModule(const std::vector<Ref<protos::Assets>>& protoAssets);
  // The stage's box, reached by this claim; empty when none is.
  static Payload GetRewardModule(const protos::TrySendRewardWithSign_S& data);
  // A RewardModule of those gains, which flies nothing more when it closes.
  static Payload GetRewardModule(const std::vector<AssetsEntry>& assets);
  // The prizes of the first stage of any calendar that is reached at that many days, which fly
  // when the view closes; empty when no stage is.
  static Payload GetRewardModule(int signDays);
  // What a box holds, each count drawn from its range; empty for a reward that is no box.
  static Payload GetRewardModule(const AssetsEntry& asset);

  // What a box holds, for "PopupRewardView"; none for a reward that is no box.
  static std::optional<PopupRewardViewData> GetPopupRewardViewData(const AssetsEntry& asset);
  // Those gains, which fly when the view closes.
  static PopupRewardViewData GetPopupRewardViewData(
      const std::vector<Ref<protos::Assets>>& protoAssets);

  // The chest of a box or of an item that is one, opening at `from`; none for other rewards.
  static std::optional<OpenChestBoxViewParam> GetOpenChestBoxViewParam(const AssetsEntry& asset,
                                                                       Vec2 from);
  // A chest of the rewards of that text, which fly when it has opened.
  static OpenChestBoxViewParam GetOpenChestBoxViewParam(std::string_view rewards, Vec2 from);

 private:
  std::string vmName;
  Payload reward;
};

// Plays its steps one after another and runs its completion when they run out:
//
//   _actions->Add<Waiting>(0.5f)->Add<MoveItem>(tick, from, to, 0.5f)->OnComplete(done)->Start();
class ActionGroup : public RefCounted {
 public:
  template <class Step, class... Args>
  Ref<ActionGroup> Add(Args&&... args) {
    Enqueue(MakeRef<Step>(std::forward<Args>(args)...));
    return Ref<ActionGroup>(this);
  }
  Ref<ActionGroup> OnComplete(Callback<> onComplete);
  // Does nothing while a step runs; that step goes on with the chain when it ends.
  void Start();
  void MoveNext();
  // Empties the queue; a running step is left alone.
  void Clear();
  void Stop(bool complete);
  bool IsRunning() const { return static_cast<bool>(_action); }

 private:
  void Enqueue(Ref<ActionSequence> step);

  std::deque<Ref<ActionSequence>> _actionQueue;
  Ref<ActionSequence> _action;
  Callback<> _onComplete;
};

}  // namespace thornvale
