/*
 * Keeps two sets of groups apart: those in _groups are played in turn, while those in
 * _endlessGroups all advance in each Update. A step gets its serial number when it is filed,
 * whether it is then held or joins a group.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/system_service.h"
#include "ui/sequence/sequence_line_chunk_group.h"
#include "ui/sequence/sequence_line_service.h"

namespace thornvale {

class SequenceLineServiceImpl : public SystemService, public ISequenceLineService {
 public:
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void ShutDown() override;

  int Insert(const SequenceLineChunkSetting& setting) override;
  bool Remove(int serialID) override;
  void UseBufferWithGroupType(Kind type) override;
  void ClearAll() override;
  void ClearAllUnUsed() override;
  void ClearDailogChunks() override;

  void InsertPlaceholder(const std::string& key, Kind type) override;
  void RemovePlaceholder(const std::string& key) override;

  Ref<SequenceLineChunkGroup> DefaultGroup(Kind type) override;
  void RecycleGroup(const Ref<SequenceLineChunkGroup>& group) override;
  void Insert(const Ref<SequenceLineChunkGroup>& group,
              const SequenceLineChunkSetting& setting) override;

  Ref<SequenceLineChunkGroup> GetGroupByType(Kind type) const override;
  Ref<SequenceLineChunkGroup> CurrentGroup() const override;
  int Count() const override;
  bool CanDialog() const override;

 private:
  void AdvanceLine();
  // Gives 0 for a refused repeat, otherwise the step's number.
  int File(const Ref<SequenceLineChunk>& chunk);
  void RepairStuckLine();
  // May clear the whole line as a side effect, which disposes `group` too.
  bool RefuseRepeatedView(const SequenceLineChunkGroup& group, const SequenceLineChunk& chunk);
  void DropEverything();

  std::vector<Ref<SequenceLineChunkGroup>> _groups;  // The first is being played.
  std::vector<Ref<SequenceLineChunkGroup>> _endlessGroups;
  // Held steps by kind, in filing order. They are in no group until UseBufferWithGroupType moves
  // them.
  std::map<Kind, std::vector<Ref<SequenceLineChunk>>> _chunksBuffer;
  // The view that was last refused as a repeat, and how often in a row.
  std::string _refusedView;
  int mOpenSameViewTimes = 0;
  // The last number given. The first step gets 1, which leaves 0 free for a refusal.
  int _serialID = 0;
};

}  // namespace thornvale
