/*
 * Owns the line of groups and plays it once a frame, then gives the endless groups their turn. A
 * step enters through Insert and File, which hold it in _chunksBuffer, join it to the newest group
 * of its kind or open a group at the end of _groups. AdvanceLine plays the front group until
 * nothing is left in it and announces its start and end. Steps and listeners can call back into
 * the service meanwhile, so the loops that run them work on copies or detached lists, or check the
 * line again.
 */
#include "ui/sequence/sequence_line_service_impl.h"

#include <algorithm>

#include "core/game.h"
#include "core/log.h"
#include "engine/base/log.h"
#include "services/guide/guide_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// A player who asks for one view this often without seeing it is waiting on a line that is stuck.
constexpr int kRefusalsBeforeClearing = 5;

bool IsBuffered(SequenceLineChunkGroupType type) {
  return type == SequenceLineChunkGroupType::Level || type == SequenceLineChunkGroupType::FarmState;
}

// With no guide running, a group whose guide step has started waits for nothing. Gives the number
// of the pattern found, or 0. A guide step still waiting for its turn is left alone: its guide has
// not begun, and dropping it would leave the guide service waiting for it until the next login.
int StuckPattern(const SequenceLineChunkGroup& group) {
  // A guide and a return to the main scene give 1; with another guide or a window third, 2; with
  // anything else third, 0.
  const auto& chunks = group.Chunks();
  if (chunks.size() < 2 || !chunks[0]->GetSetting<GuideChunkSetting>() ||
      !chunks[1]->GetSetting<BackToMainSceneSetting>() ||
      group.Current() != chunks[0]->GetSetting()) {
    return 0;
  }
  if (chunks.size() == 2) return 1;
  const bool isBlocked =
      chunks[2]->GetSetting<GuideChunkSetting>() || chunks[2]->GetSetting<ShowUIFormChunkSetting>();
  return isBlocked ? 2 : 0;
}

}  // namespace

void SequenceLineServiceImpl::Update(float, float) {
  AdvanceLine();
  // A step may create or recycle an endless group, so a copy is walked. A group recycled meanwhile
  // no longer plays, and its Advance returns at once.
  for (const auto& group : std::vector(_endlessGroups)) group->Advance();
}

void SequenceLineServiceImpl::AdvanceLine() {
  // The turns are counted at entry: with two groups in the line, a third that their steps open
  // waits for the next frame, so a line that refills itself cannot hold up this one.
  for (size_t groupsLeft = _groups.size(); groupsLeft > 0 && !_groups.empty(); --groupsLeft) {
    const Ref<SequenceLineChunkGroup> group = _groups.front();
    if (!group->IsPlaying()) {
      group->Reset();
      Broadcast(LocalMessageType::SequenceLineStart, group);
    }
    // A group that was cleared while it played also gives false, but it is no longer listed and
    // gets no end event here.
    if (group->Advance()) return;
    // One of its steps may have cleared the line.
    if (std::erase(_groups, group) == 0) continue;
    group->Dispose();
    Broadcast(LocalMessageType::SequenceLineEnd, group);
  }
}

void SequenceLineServiceImpl::ShutDown() {
  // Unlike ClearAll this sends no event. The endless groups, which clearing the line leaves alone,
  // are ended separately.
  DropEverything();
  for (const auto& group : std::exchange(_endlessGroups, {})) group->Dispose();
}

int SequenceLineServiceImpl::Insert(const SequenceLineChunkSetting& setting) {
  if (setting.GroupType == Kind::UnKnow) return 0;
  const Ref<SequenceLineChunk> chunk = setting.CreateChunk();
  int serial = 0;
  Guarded("filing a step of the sequence line", [&] { serial = File(chunk); });
  return serial;
}

int SequenceLineServiceImpl::File(const Ref<SequenceLineChunk>& chunk) {
  // Comes before the group is looked up, because the repair can drop every group.
  RepairStuckLine();
  const auto setting = chunk->GetSetting();
  const Kind type = setting->GroupType;
  // A refused step uses up a number too. What matters is that later steps have higher ones, as the
  // group's Remove compares them.
  chunk->SerialID = ++_serialID;
  if (IsBuffered(type)) {
    _chunksBuffer[type].push_back(chunk);
    return chunk->SerialID;
  }

  Ref<SequenceLineChunkGroup> group = setting->CreateNewGroup ? nullptr : GetGroupByType(type);
  if (!group) {
    Log::Debug(setting->CreateNewGroup ? "Insert.chunk.CreateNewGroup:AddLast:{0}"
                                       : "TryGetLastGroupFromGroups:AddLast:{0}",
               _groups.size());
    group = _groups.emplace_back(MakeRef<SequenceLineChunkGroup>(type));
  } else if (!setting->ForceInsert && RefuseRepeatedView(*group, *chunk)) {
    // The refusal may have cleared the line and disposed this group, so nothing is added to it.
    return 0;
  }
  group->Insert(chunk);
  return chunk->SerialID;
}

void SequenceLineServiceImpl::RepairStuckLine() {
  if (_groups.empty() || Game::Guide()->HasGoingGuide()) return;
  for (const auto& group : _groups) {
    if (const int pattern = StuckPattern(*group)) {
      Log::Warning("SequenceLineServiceImpl Insert error! {0}", pattern);
      // Leaves the loop at once, since ClearAll empties the vector being walked.
      return ClearAll();
    }
  }
}

bool SequenceLineServiceImpl::RefuseRepeatedView(const SequenceLineChunkGroup& group,
                                                 const SequenceLineChunk& chunk) {
  const auto view = chunk.GetSetting<ShowUIFormChunkSetting>();
  const auto showsIt = [&](const Ref<SequenceLineChunk>& other) {
    const auto listed = other->GetSetting<ShowUIFormChunkSetting>();
    return listed && listed->UIAssetID == view->UIAssetID;
  };
  if (!view || std::ranges::none_of(group.Chunks(), showsIt)) return false;

  // Only refusals move the count: views A, A, B, A give 1, 2, 1, 1. The fifth in a row clears the
  // line but is still refused, so the view has to be asked for once more.
  if (std::exchange(_refusedView, view->UIAssetID) != view->UIAssetID) mOpenSameViewTimes = 0;
  if (++mOpenSameViewTimes == kRefusalsBeforeClearing) {
    mOpenSameViewTimes = 0;
    ClearAll();
  }
  return true;
}

bool SequenceLineServiceImpl::Remove(int serialID) {
  return serialID > 0 &&
         std::ranges::any_of(_groups, [=](const auto& group) { return group->Remove(serialID); });
}

void SequenceLineServiceImpl::UseBufferWithGroupType(Kind type) {
  const auto held = _chunksBuffer.extract(type);
  if (!held) return;
  Log::Debug("UseBufferWithGroupType:AddLast：准备添加的元素:{0}", held.mapped().size());
  Ref<SequenceLineChunkGroup> group = GetGroupByType(type);
  // Naming the first step as running gives the waiting group a Current(), so NotBeDel can protect
  // it before its turn. The list has a first step, as File creates it by adding one.
  if (!group) group = _groups.emplace_back(MakeRef<SequenceLineChunkGroup>(type, held.mapped()[0]));
  for (const Ref<SequenceLineChunk>& chunk : held.mapped()) {
    Guarded("releasing a step of the sequence line", [&] { group->Insert(chunk); });
  }
}

void SequenceLineServiceImpl::DropEverything() {
  for (const auto& group : std::exchange(_groups, {})) group->Dispose();
  _chunksBuffer.clear();
}

void SequenceLineServiceImpl::ClearAll() {
  DropEverything();
  Log::Warning("SequenceLineServiceImpl.ClearAll");
  Broadcast(LocalMessageType::CC_CLEAR_ALL_SEQUENCE_LINE);
}

void SequenceLineServiceImpl::ClearAllUnUsed() {
  for (const auto& group : std::vector(_groups)) {
    // A group without a current step is not protected, so groups still waiting for their turn
    // usually go as well.
    if (group->NotBeDel()) continue;
    std::erase(_groups, group);
    group->Dispose();
  }
}

void SequenceLineServiceImpl::ClearDailogChunks() {
  for (const auto& group : _groups) group->RemveTargetEle();
}

void SequenceLineServiceImpl::InsertPlaceholder(const std::string& key, Kind type) {
  for (const auto& group : _groups) {
    if (group->GroupType() != type) continue;
    for (const Ref<SequenceLineChunk>& chunk : group->Chunks()) {
      if (chunk->GetSetting<PlaceholderChunkSetting>()) return;
    }
  }
  Insert(PlaceholderChunkSetting(type, key).Tagged("PlaceHolder"));
}

void SequenceLineServiceImpl::RemovePlaceholder(const std::string& key) {
  // Nothing is taken out here; a step leaves its group in Advance once it is over.
  Broadcast(LocalMessageType::EVENT_NEXT_PLACEHOLDER_CHUNK, key);
}

Ref<SequenceLineChunkGroup> SequenceLineServiceImpl::DefaultGroup(Kind type) {
  const Ref<SequenceLineChunkGroup> group = MakeRef<EternitySequenceLineChunkGroup>(type);
  // AdvanceLine does this for groups in the line. An endless group only gets Advance, which plays
  // nothing before it.
  group->Reset();
  _endlessGroups.push_back(group);
  return group;
}

void SequenceLineServiceImpl::RecycleGroup(const Ref<SequenceLineChunkGroup>& group) {
  if (!group) return;
  group->Dispose();
  // The copy keeps the group alive and the compared value fixed while the vector is shifted.
  std::erase(_endlessGroups, Ref(group));
}

void SequenceLineServiceImpl::Insert(const Ref<SequenceLineChunkGroup>& group,
                                     const SequenceLineChunkSetting& setting) {
  // Goes past File: the step keeps serial number 0 and is neither held nor refused as a repeat.
  if (setting.GroupType != Kind::UnKnow) group->Insert(setting.CreateChunk());
}

Ref<SequenceLineChunkGroup> SequenceLineServiceImpl::GetGroupByType(Kind type) const {
  for (auto group = _groups.rbegin(); group != _groups.rend(); ++group) {
    if ((*group)->GroupType() == type) return *group;
  }
  return {};
}

Ref<SequenceLineChunkGroup> SequenceLineServiceImpl::CurrentGroup() const {
  return HasRun() ? _groups.front() : nullptr;
}

int SequenceLineServiceImpl::Count() const {
  int count = 0;
  for (const auto& group : _groups) count += group->Count();
  return count;
}

bool SequenceLineServiceImpl::CanDialog() const {
  return !UIManager::Instance()->IsOpened("MovieView");
}

}  // namespace thornvale
