#pragma once

#include <string>

#include "ui/sequence/chunk_settings.h"

namespace thornvale {

class SequenceLineChunkGroup;

// The one queue of things that must not be shown over each other: rewards, level-ups, dialogues,
// guides. A step joins the newest group of its kind, and the groups are played one after another.
class ISequenceLineService {
 public:
  using Kind = SequenceLineChunkGroupType;

  virtual ~ISequenceLineService() = default;

  // Gives the step's serial number, or 0 when it is refused, as a view that is waiting already is.
  virtual int Insert(const SequenceLineChunkSetting& setting) = 0;
  // Takes out a step that has not started.
  virtual bool Remove(int serialID) = 0;
  // Lets the held steps of a kind into the line.
  virtual void UseBufferWithGroupType(Kind type) = 0;
  virtual void ClearAll() = 0;
  // Drops every group whose running step is not protected.
  virtual void ClearAllUnUsed() = 0;
  virtual void ClearDailogChunks() = 0;

  // At most one for each kind.
  virtual void InsertPlaceholder(const std::string& key, Kind type) = 0;
  virtual void RemovePlaceholder(const std::string& key) = 0;

  // An endless group that plays beside the line until it is given back.
  virtual Ref<SequenceLineChunkGroup> DefaultGroup(Kind type = Kind::Other) = 0;
  virtual void RecycleGroup(const Ref<SequenceLineChunkGroup>& group) = 0;
  virtual void Insert(const Ref<SequenceLineChunkGroup>& group,
                      const SequenceLineChunkSetting& setting) = 0;

  // The newest group of that kind in the line, if any.
  virtual Ref<SequenceLineChunkGroup> GetGroupByType(Kind type) const = 0;
  virtual Ref<SequenceLineChunkGroup> CurrentGroup() const = 0;
  // The steps in the line, not counting held ones.
  virtual int Count() const = 0;
  bool HasRun() const { return Count() > 0; }
  virtual bool CanDialog() const = 0;
};

}  // namespace thornvale
