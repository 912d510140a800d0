/*
 * Runs the steps of the sequence line, with one chunk class for each kind of setting. A setting's
 * CreateChunk makes the chunk, Reset starts it, and IsRunning tells whether it still holds its
 * place. A step ends in one of two ways: an event or its own Start calls Complete, or StillRuns
 * answers false. Dispose drops the event bindings and completes what is left.
 */
#include "ui/sequence/sequence_line_chunk.h"

#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/log.h"
#include "services/guide/guide_flows.h"
#include "ui/sequence/story_scenes.h"
#include "ui/ui_service.h"

namespace thornvale {

void SequenceLineChunk::Reset() {
  const std::string& tag = GetSetting()->Tag;
  const std::string label = tag.empty() ? ShortTypeName(typeid(*this)) : tag;
  Log::Debug("{0}", label);
  // A start that Guarded reports as failed completes the step, so the line can go on.
  if (!Guarded(label, [&] { Start(); })) Complete();
}

bool SequenceLineChunk::IsRunning() {
  if (_isOver) return false;
  // Starts as false, so a check that fails before it gives an answer counts as ended.
  bool runs = false;
  Guarded(GetSetting()->Tag, [&] { runs = StillRuns(); });
  return runs;
}

void SequenceLineChunk::Dispose() {
  UnBindAllEvents();
  Complete();
}

namespace {

// Keeps a copy of the setting, so later changes to the caller's object don't reach a step already
// made.
template <class Setting>
class ChunkOf : public SequenceLineChunk {
 public:
  explicit ChunkOf(const Setting& setting) : _setting(MakeRef<Setting>(setting)) {}
  Ref<const SequenceLineChunkSetting> GetSetting() const override { return _setting; }

 protected:
  Ref<const Setting> _setting;
};

// The task window would cover a story movie, and is dropped.
bool IsSuppressed(const ViewChunkSetting& setting) {
  return setting.UIAssetID == "MainTaskWindowView" && StoryScenes::Movie();
}

void Open(const ViewChunkSetting& setting) {
  // Func is asked only when Param is empty, and only now, so its argument is as fresh as the
  // opening.
  OpenView(setting.UIAssetID, setting.Param.HasValue() ? setting.Param : setting.Func());
}

// Whether an event that may name the step it ends is meant for the step of that name.
bool IsMeantFor(const EventObject& event, const std::string& name) {
  // An event without a string ends whichever step hears it; one that carries "a" ends only the
  // step named "a".
  return !event.m_eventData.Is<std::string>() || event.m_eventData.Get<std::string>() == name;
}

// Ends on the close event that carries its view's ID, or when the manager no longer counts that
// view as open.
class ShowUIFromChunk final : public ChunkOf<ShowUIFormChunkSetting> {
 public:
  using ChunkOf::ChunkOf;

  void handleEvent(const EventObject& event) override {
    if (event.m_eventData.GetOr<std::string>() == _setting->UIAssetID) Complete();
  }

 private:
  void Start() override {
    if (IsSuppressed(*_setting)) return Complete();
    // Bound before the opening, so that a view which closes at once is still heard.
    BindEvent(LocalMessageType::EVENT_CLOSE_VIEW);
    Open(*_setting);
  }

  // A view that could not open, or that closes unannounced, must not hold the line for ever.
  bool StillRuns() override { return UIManager::Instance()->IsOpened(_setting->UIAssetID); }
};

// The opening happens inside the running check: each poll answers true while loading lasts, and
// the first one after it opens the view and ends the step. The check must therefore not be called
// just to look.
class ShowUIExceptLoadingChunk final : public ChunkOf<ShowUIExceptLoadingChunkSetting> {
 public:
  using ChunkOf::ChunkOf;

 private:
  void Start() override {
    // Completing here keeps the later poll from opening the suppressed view.
    if (IsSuppressed(*_setting)) Complete();
  }

  bool StillRuns() override {
    const Ref<State> state = GameApp::Instance()->CurrentState();
    // No current state at all counts as not loading.
    if (state && state->getName() == "LoadingState") return true;
    Open(*_setting);
    return false;
  }
};

class RunSyncFuncChunk final : public ChunkOf<RunSyncFuncChunkSetting> {
 public:
  using ChunkOf::ChunkOf;

 private:
  void Start() override {
    _setting->Func();
    Complete();
  }
};

class RunAsyncFuncChunk final : public ChunkOf<RunAsyncFuncChunkSetting> {
 public:
  using ChunkOf::ChunkOf;

 private:
  // Keeps the task as a member, since StillRuns polls it until it is done.
  void Start() override { _task = _setting->Func(); }

  bool StillRuns() override {
    if (!_task.IsDone()) return true;
    _task = {};  // Letting go of a task logs what it threw.
    return false;
  }

  Task<> _task;
};

class DialogChunk final : public ChunkOf<DialogChunkSetting> {
 public:
  using ChunkOf::ChunkOf;

  // Needs no check of the event, as Start binds only the one type, which it also hands to the
  // dialogue player.
  void handleEvent(const EventObject&) override { Complete(); }

 private:
  void Start() override {
    constexpr auto kOver = LocalMessageType::EVENT_SEQUENCE_LINE_DIALOG_OVER;
    // Bound before the dialogue plays, so that an end which comes at once isn't missed.
    BindEvent(kOver);
    Injected<IGuideFlows>()->PlayDialogue(_setting->DialogId, kOver);
  }
};

class GuideChunk final : public ChunkOf<GuideChunkSetting> {
 public:
  using ChunkOf::ChunkOf;

  void handleEvent(const EventObject& event) override {
    if (IsMeantFor(event, _setting->GroupName)) Complete();
  }

 private:
  // A guide stopped while it waited for its turn has ended already.
  void Start() override {
    const Ref<WorkFlow>& flow = _setting->WorkFlow;
    const Injected<IGuideFlows> flows;
    // Completes before anything is bound or broadcast, so a missing or stopped guide doesn't
    // disturb other work.
    if (!flow || flows->IsGone(*flow)) return Complete();
    BindEvent(LocalMessageType::EVENT_GUIDE_GROUP_OVER);
    // Goes out before this flow starts, so that the clearing is over by the time its own work
    // begins.
    Broadcast(LocalMessageType::ClearAllWork);
    flows->Start(*flow);
  }
};

class PlaceholderChunk final : public ChunkOf<PlaceholderChunkSetting> {
 public:
  using ChunkOf::ChunkOf;

  void handleEvent(const EventObject& event) override {
    if (IsMeantFor(event, _setting->Key)) Complete();
  }

  // It hears its release from the moment it joins the line: a building placed while the steps
  // before it still ran must not leave its group waiting for ever.
  void Filed() override { BindEvent(LocalMessageType::EVENT_NEXT_PLACEHOLDER_CHUNK); }

 private:
  // Nothing to start: the binding was made in Filed, and the release may even have come before
  // this turn.
  void Start() override {}
};

class BackToMainSceneChunk final : public ChunkOf<BackToMainSceneSetting> {
 public:
  using ChunkOf::ChunkOf;

 private:
  void Start() override {}
  // Polled rather than told by an event, so with nothing open the step ends at its first check.
  bool StillRuns() override { return UIManager::Instance()->HasDialogAndPopUp(); }
};

}  // namespace

// Here and below, the chunk's constructor copies *this, so one setting can make several steps that
// don't share state.
Ref<SequenceLineChunk> ShowUIFormChunkSetting::CreateChunk() const {
  return MakeRef<ShowUIFromChunk>(*this);
}

Ref<SequenceLineChunk> ShowUIExceptLoadingChunkSetting::CreateChunk() const {
  return MakeRef<ShowUIExceptLoadingChunk>(*this);
}

Ref<SequenceLineChunk> RunSyncFuncChunkSetting::CreateChunk() const {
  return MakeRef<RunSyncFuncChunk>(*this);
}

Ref<SequenceLineChunk> RunAsyncFuncChunkSetting::CreateChunk() const {
  return MakeRef<RunAsyncFuncChunk>(*this);
}

Ref<SequenceLineChunk> DialogChunkSetting::CreateChunk() const {
  return MakeRef<DialogChunk>(*this);
}

Ref<SequenceLineChunk> GuideChunkSetting::CreateChunk() const { return MakeRef<GuideChunk>(*this); }

Ref<SequenceLineChunk> PlaceholderChunkSetting::CreateChunk() const {
  return MakeRef<PlaceholderChunk>(*this);
}

Ref<SequenceLineChunk> BackToMainSceneSetting::CreateChunk() const {
  return MakeRef<BackToMainSceneChunk>(*this);
}

}  // namespace thornvale
