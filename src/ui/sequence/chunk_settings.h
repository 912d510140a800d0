#pragma once

#include <string>
#include <utility>

#include "core/payload.h"
#include "core/prelude.h"

namespace thornvale {

class SequenceLineChunk;
class WorkFlow;

// Kinds of work. Steps of Level and FarmState are held until UseBufferWithGroupType releases them.
enum class SequenceLineChunkGroupType {
  UnKnow,
  GuideChunk,
  BackToMainSceneChunk,
  Level,
  Other,
  NewTask,
  FarmState
};

// Describes one step of the sequence line:
//
//   Game::Sequence()->Insert(ShowUIFormChunkSetting("RewardView",
//   rewards).Tagged("chest").Forced());
class SequenceLineChunkSetting : public RefCounted {
 public:
  using Kind = SequenceLineChunkGroupType;

  Kind GroupType;
  bool CreateNewGroup = false;  // Starts a group of its own instead of joining the newest.
  bool ForceInsert = false;     // Is filed even when its view is waiting already.
  bool NotBeDel = false;        // While it runs, its group survives ClearAllUnUsed.
  std::string Tag;              // For the log.

  SequenceLineChunkSetting& Tagged(std::string tag) {
    Tag = std::move(tag);
    return *this;
  }
  SequenceLineChunkSetting& Forced() {
    ForceInsert = true;
    return *this;
  }
  SequenceLineChunkSetting& Protected() {
    NotBeDel = true;
    return *this;
  }

  // A step with its own copy of this setting.
  virtual Ref<SequenceLineChunk> CreateChunk() const = 0;

 protected:
  explicit SequenceLineChunkSetting(Kind kind) : GroupType(kind) {}
};
using ISequenceLineChunkSetting = SequenceLineChunkSetting;

// A view and its argument: `Param`, or else what `Func` gives when the view's turn comes.
class ViewChunkSetting : public SequenceLineChunkSetting {
 public:
  ViewChunkSetting(Kind kind, std::string uiAssetID, Payload param = {})
      : SequenceLineChunkSetting(kind), UIAssetID(std::move(uiAssetID)), Param(std::move(param)) {}
  explicit ViewChunkSetting(std::string uiAssetID, Payload param = {})
      : ViewChunkSetting(Kind::Other, std::move(uiAssetID), std::move(param)) {}

  ViewChunkSetting& WithParamFrom(Callback<Payload()> func) {
    Func = std::move(func);
    return *this;
  }

  std::string UIAssetID;
  Payload Param;
  Callback<Payload()> Func;
};

// Opens a view and waits until it has closed.
class ShowUIFormChunkSetting final : public ViewChunkSetting {
 public:
  using ViewChunkSetting::ViewChunkSetting;
  Ref<SequenceLineChunk> CreateChunk() const override;
};

// Opens a view as soon as no loading screen shows, and does not wait for it.
class ShowUIExceptLoadingChunkSetting final : public ViewChunkSetting {
 public:
  using ViewChunkSetting::ViewChunkSetting;
  Ref<SequenceLineChunk> CreateChunk() const override;
};

class RunSyncFuncChunkSetting final : public SequenceLineChunkSetting {
 public:
  RunSyncFuncChunkSetting(Kind kind, Callback<> func)
      : SequenceLineChunkSetting(kind), Func(std::move(func)) {}
  explicit RunSyncFuncChunkSetting(Callback<> func)
      : RunSyncFuncChunkSetting(Kind::Other, std::move(func)) {}
  Ref<SequenceLineChunk> CreateChunk() const override;

  Callback<> Func;
};

// Calls a function and waits for the task that it gives.
class RunAsyncFuncChunkSetting final : public SequenceLineChunkSetting {
 public:
  RunAsyncFuncChunkSetting(Kind kind, Callback<Task<>()> func)
      : SequenceLineChunkSetting(kind), Func(std::move(func)) {}
  explicit RunAsyncFuncChunkSetting(Callback<Task<>()> func)
      : RunAsyncFuncChunkSetting(Kind::Other, std::move(func)) {}
  Ref<SequenceLineChunk> CreateChunk() const override;

  Callback<Task<>()> Func;
};

// Plays a story dialogue to its end.
class DialogChunkSetting final : public SequenceLineChunkSetting {
 public:
  DialogChunkSetting(Kind kind, int dialogId)
      : SequenceLineChunkSetting(kind), DialogId(dialogId) {}
  explicit DialogChunkSetting(int dialogId) : DialogChunkSetting(Kind::Other, dialogId) {}
  Ref<SequenceLineChunk> CreateChunk() const override;

  int DialogId;
};

// Starts a guide's work flow and waits for the end of its group.
class GuideChunkSetting final : public SequenceLineChunkSetting {
 public:
  GuideChunkSetting(Kind kind, Ref<thornvale::WorkFlow> workFlow, std::string groupName)
      : SequenceLineChunkSetting(kind),
        WorkFlow(std::move(workFlow)),
        GroupName(std::move(groupName)) {}
  Ref<SequenceLineChunk> CreateChunk() const override;

  Ref<thornvale::WorkFlow> WorkFlow;
  std::string GroupName;
};

// Holds its group until RemovePlaceholder is called with its key.
class PlaceholderChunkSetting final : public SequenceLineChunkSetting {
 public:
  PlaceholderChunkSetting(Kind kind, std::string key)
      : SequenceLineChunkSetting(kind), Key(std::move(key)) {}
  Ref<SequenceLineChunk> CreateChunk() const override;

  std::string Key;
};

// Waits until no dialog and no popup is open.
class BackToMainSceneSetting final : public SequenceLineChunkSetting {
 public:
  explicit BackToMainSceneSetting(Kind kind) : SequenceLineChunkSetting(kind) {}
  Ref<SequenceLineChunk> CreateChunk() const override;
};

}  // namespace thornvale
