#pragma once

#include <vector>

#include "core/event_object.h"
#include "core/prelude.h"

namespace thornvale {

class IMergeGameDataModule;
class MergeGameItemModel;
struct Merge_Reward;

// While the next item is dragged, the items that would merge with it on the cell under the finger
// lean toward that cell. One lives for each visit of the board.
class MergeGameAdvanceMerge : public RefCounted, public EventObserver {
 public:
  void Init(Ref<IMergeGameDataModule> mergeGameDataModule);
  void BindEvent();
  void Dispose();
  void handleEvent(const EventObject& eventObject) override;
  void OnReadyPlaceItem(const Ref<Merge_Reward>& cfgData, Vec3 pos);
  void StartAdvanceMergeAnim(const std::vector<Ref<MergeGameItemModel>>& models,
                             const Ref<MergeGameItemModel>& targetModel);
  void StopAdvanceMergeAnim();

  Vec3i PreCellPos{0};
  std::vector<Ref<MergeGameItemModel>> PlayingModels;

 private:
  Ref<IMergeGameDataModule> _mergeGameDataModule;
};

}  // namespace thornvale
