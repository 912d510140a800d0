#pragma once

#include <string>
#include <vector>

#include "core/container.h"
#include "protos/fwd.h"
#include "ui/base_item.h"

namespace engine {
class RecyclingList;
}

namespace thornvale {

class TimeLimitDuplicateDataModule;
class TimeLimitDuplicateRankItem;

// The ranking face's list of one duplicate: its group ranking with each rank's reward (1), or its
// final ranking (2). While the player's own entry is out of sight a copy of it is pinned to the top
// or the bottom of the list.
class TimeLimiteDuplicateRankEnScroll : public baseObject {
 public:
  static constexpr int kGroup = 1;
  static constexpr int kFinal = 2;

  // Set in the template: the pinned row, and the mark of the upper pin.
  Handle<Node> MainRank, Top;

  void Fields(auto& visit) {
    visit("MainRank", MainRank);
    visit("Top", Top);
  }

  void StartShow(int instanceid, int cfg);
  int RowCount();
  int cfgType = kGroup;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void FillRow(Handle<Node> cell, int index);
  void FillOwnRow();
  void PinTop();
  void PinBottom();
  void Unpin();

  Injected<TimeLimitDuplicateDataModule> _dataModule;
  Handle<engine::RecyclingList> scroller;
  Handle<TimeLimitDuplicateRankItem> mine;
  Vec3 minY{0};
  bool _pinsMeasured = false;
  int instanceid = 0;
  int _rankingIndex = -1;
  std::vector<std::string> AllAwardData;
};

// One rank of a duplicate's ranking: the place, the head, the name and score, and in the group
// ranking the rank's first three rewards.
class TimeLimitDuplicateRankItem : public BaseItem {
 public:
  Handle<Node> JumpBtn;
  void Fields(auto& visit) { visit("JumpBtn", JumpBtn); }

  void SetData(int instanceid, const Ref<protos::PersonBean>& entry, const std::string& reward,
               bool isMine);
  void SetData(int instanceid, const Ref<protos::RankingBean>& entry, bool isMine);

 private:
  struct Entry {
    int64_t userId = 0;
    std::string userName;
    int userHeadPhoto = 0;
    int userHeadFrame = 0;
    int ranking = 0;
    int totalNumber = 0;
  };
  void Fill(const Entry& entry, bool isMine, bool withRewards);
  void ShowRewards(const std::string& reward);

  bool _isMine = false;
  int _instanceid = 0;
};

}  // namespace thornvale
