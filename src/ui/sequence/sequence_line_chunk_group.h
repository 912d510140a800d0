#pragma once

#include <vector>

#include "ui/sequence/sequence_line_chunk.h"

namespace thornvale {

// The data of INSERT_NEW_CHUNK.
struct InsertChunkArgs {
  Ref<const SequenceLineChunkSetting> Setting;
};

// Steps that are played one after another, in the order in which they were added.
class SequenceLineChunkGroup : public RefCounted {
 public:
  // `firstChunk` counts as running until the group starts.
  explicit SequenceLineChunkGroup(SequenceLineChunkGroupType type,
                                  Ref<SequenceLineChunk> firstChunk = {})
      : _type(type), _curRunningChunk(std::move(firstChunk)) {}

  // While set, the next step does not start. The second holds endless groups only.
  bool Pause = false;
  bool BuildingMallHandling = false;

  SequenceLineChunkGroupType GroupType() const { return _type; }
  // The first is the running or the next step.
  const std::vector<Ref<SequenceLineChunk>>& Chunks() const { return _chunks; }
  int Count() const { return static_cast<int>(_chunks.size()); }
  bool HasChunk() const { return !_chunks.empty(); }
  bool IsPlaying() const { return _isPlaying; }
  // The setting of the running step, if any.
  Ref<const SequenceLineChunkSetting> Current() const;
  bool NotBeDel() const { return Current() && Current()->NotBeDel; }

  void Insert(const Ref<SequenceLineChunk>& chunk);
  // Refuses the running step and older ones.
  bool Remove(int serialID);
  // Takes out the story dialogues, each with the function step that follows it.
  void RemveTargetEle();

  void Reset();
  // Plays on as far as this frame allows. False once nothing is left to play.
  bool Advance();
  void Dispose();

 protected:
  // Asked before the first of a run of steps, and before each step.
  virtual bool MayWake() { return true; }
  virtual bool MayStartNext() { return !Pause; }

 private:
  SequenceLineChunkGroupType _type;
  std::vector<Ref<SequenceLineChunk>> _chunks;
  Ref<SequenceLineChunk> _curRunningChunk;
  bool _isPlaying = false;
  bool _isAwake = false;
};
using ISequenceLineChunkGroup = SequenceLineChunkGroup;

// A feature's own group beside the line. It never ends, and keeps out of the way of the story.
class EternitySequenceLineChunkGroup : public SequenceLineChunkGroup {
 public:
  using SequenceLineChunkGroup::SequenceLineChunkGroup;

 private:
  bool MayWake() override;
  bool MayStartNext() override;
};

}  // namespace thornvale
