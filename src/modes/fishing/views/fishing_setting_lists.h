#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modes/fishing/fishing_data_module.h"
#include "ui/base_item.h"

namespace engine {
class RecyclingList;
class Tween;
}  // namespace engine

namespace thornvale {

// A fish in a list of fish: those not caught yet are grey.
struct PathBaitItemData {
  int fishid = 0;
  std::string iconPath;
  std::string bgPath;
  bool isGet = false;
};

// The fish of a list, each with its look by rarity.
std::vector<PathBaitItemData> FishPathData(const std::vector<int>& fishIds,
                                           const std::function<bool(int)>& caught);

// A bait, rod or fish of the tackle: tapped, it is shown; the one in use and the one shown are
// marked, and a rod not yet looked at is new.
class FishingSettingItem : public BaseItem {
 public:
  void SetData(const FishingSettingItemData& data);

 protected:
  void OnDestroy() override;

 private:
  void Listen();
  void OnCellClick();
  void OnChoice(const EventObject& event);
  void OnUse(const EventObject& event);
  void Pulse(bool on);

  FishingSettingItemData _data;
  bool _listening = false;
};

// The goods of one kind of the tackle, in the list below it, with "NoItem" while there are none.
class FishingSettingItemEnScroll : public baseObject {
 public:
  void StartShow(FishingSettingToggleType toggleType);
  bool isNull() const { return datas.empty(); }
  const std::vector<FishingSettingItemData>& Datas() const { return datas; }
  // The cell of the item while it is in view.
  Handle<Node> GetGameObject(int itemid) const;

 protected:
  void Awake() override;

 private:
  void GetCellView(Handle<Node> cell, int dataIndex);

  Handle<engine::RecyclingList> scroller;
  FishingSettingToggleType currentDataType = FishingSettingToggleType::None;
  std::vector<FishingSettingItemData> datas;
};

// A fish of a bait's or a spot's list.
class FishingSettingBaitPathItem : public BaseItem {
 public:
  void SetData(const PathBaitItemData& data);
  void Dispose();
};

class FishingSettingBaitPathItemEnScroll : public baseObject {
 public:
  void StartShow(std::vector<PathBaitItemData> data);
  void ClearItem();

 protected:
  void Awake() override;

 private:
  Handle<engine::RecyclingList> scroller;
  std::vector<PathBaitItemData> fishids;
};

// What a fish is used for: an item with its name.
class FishingSettingCreelPathItem : public BaseItem {
 public:
  void SetData(int itemId);
  void Dispose();
};

class FishingSettingCreelPathItemEnScroll : public baseObject {
 public:
  void StartShow(std::vector<int> data);
  void ClearItem();

 protected:
  void Awake() override;

 private:
  Handle<engine::RecyclingList> scroller;
  std::vector<int> datas;
};

// One effect of a rod, typed in with a shine the first times the rod is shown; its tip button
// shows a picture of the effect for a while.
class RodInfoItem : public BaseItem {
 public:
  void SetData(const std::string& key, int rare, bool isnew, int tipkey);
  static std::string GetTipImagePath(int tipKey);

 protected:
  void OnEnable() override;

 private:
  Task<> Reveal(std::string text);
  void ShowTipButton();
  void OnTipClick();
  void StopTip();

  int tipKey = 0;
  Ref<engine::Tween> tipTimer;
  Routines _reveal;
};

}  // namespace thornvale
