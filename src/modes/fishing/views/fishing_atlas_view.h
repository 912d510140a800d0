#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace protos {
struct FishAchievement;
struct FishHandbook;
}  // namespace protos

namespace engine {
class RecyclingList;
}

namespace thornvale {

struct FishingAtlasData;

// The collection book: every fish of the table, those caught first with how many are held, the
// rest as silhouettes; beside it the chosen fish's details and achievements, claimed there.
class FishingAtlasView : public BasePopup {
 public:
  enum class FilterToggleType { None, All, Ordinary, Advanced };

  // The sprite of a place on a fishing board: the first three places have their own, any other
  // place the plain one.
  static std::string GetRankiconPath(int rank);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void Showitem(FilterToggleType filter);
  void OnFilter(FilterToggleType filter, bool on);
  void SetRightInfo(int fishId);
  void SetNoneRightInfo();
  void ShowAchevementPoint();
  void ShowAchivement();
  void ShowDetails();
  void ShowCell(Handle<Node> cell, int index);
  Task<> OnRankClick();
  void OnChoice(const EventObject& event);
  void OnReward(const EventObject& event);

  Handle<engine::RecyclingList> _scrollRect;
  std::map<int, Ref<protos::FishHandbook>> _data;
  std::vector<Ref<protos::FishAchievement>> _achevementDatas;
  FilterToggleType _currentToggleType = FilterToggleType::None;
  int _currentSelectFishID = -1;
  int _achevementCount = 0;
};

// A fish of the book. The list hands a cell another fish as it scrolls; the cell listens to the
// choices and the claims of the book once.
class FishingAtlasItem : public BaseItem {
 public:
  void ScrollCellIndex(int index);

 private:
  void OnClick();
  void Listen();
  void RefreshSigns();

  bool _listening = false;
  Ref<protos::FishHandbook> _caught;
  int _fishId = 0;
};

// An achievement of the chosen fish, with its progress and the reward it is claimed for.
class FishingAchivementItem : public BaseItem {
 public:
  void SetData(const Ref<protos::FishAchievement>& achievement, int fishId);

 private:
  void SetReceiveBtnGray(bool gray);
  Task<> OnReceiveClick();

  Ref<protos::FishAchievement> _data;
  int _fishId = 0;
  // A claim on its way: a second tap sends nothing.
  bool _claiming = false;
};

// A coin, diamond or energy reward of an achievement.
class FishingAchivementRewardItem : public BaseItem {
 public:
  void SetData(const AssetsEntry& reward);
};

}  // namespace thornvale
