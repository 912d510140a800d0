#pragma once

#include <optional>
#include <string>
#include <vector>

#include "buildings/buffs/buff_util.h"
#include "buildings/buffs/buff_view_data.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class BuildingData;
class PlayerData;
struct BuildUpdate_data;

// One entry of the buff popup: its icon and value; a tap selects it.
class BuffItem : public BaseItem {
 public:
  void SetData(Ref<BuffViewData> data);
  void handleEvent(const EventObject& event) override;

 protected:
  void OnDisable() override;

 private:
  void OnClick();

  Handle<Node> _selected;
  Ref<BuffViewData> _data;
};

// What raises a production building's output: the gains of its level and the buffs that reach it,
// its card-slot heroes' included; the selected one with its next step and the way there.
class ShowBuffView : public BasePopup {
 public:
  static constexpr char Item_BuffItem[] = "Prefab/UI/BuffView/BuffItem";
  static constexpr char BuildUpSaveTimeIcon[] = "icon_buff_7";
  static constexpr char BuildUpExtraExpIcom[] = "icon_buff_8";

  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

 private:
  using Describes = std::vector<BuffUtil::Describe>;

  void ShowItem();
  std::vector<Ref<BuffViewData>> GetBuildUpBuffViewDatas() const;
  std::vector<Ref<BuffViewData>> GetRoleBuffViewDatas() const;
  void SelectNoneSelect(const Ref<BuffViewData>& data);
  void ShowNextLevelInfo();
  std::optional<std::string> GetNextLevelAddValue(BuffViewType viewType) const;
  std::string GetNextRoleBuffValue(BuffViewType viewType) const;
  bool IsMax() const;
  static bool IsHaveRoleBuff(int buildCid);
  static std::vector<int> getBuffidByConfig(int buildcid);
  void OnSkipBtnClick();
  void OpenHeroPath();
  void SayWhenSlotsOpen();

  Ref<BuildUpdate_data> Row(int step) const;
  // The upgrade gain of the next level that differs, or none at the top.
  std::optional<float> NextUpgradeValue(BuffViewType viewType) const;
  Ref<PlayerData> FirstHero() const;
  int HeroCount() const;
  Describes Current() const;
  Describes Next() const;
  // The buffs listed: those that reach the building, or else those its heroes could bring, at 0.
  Describes Shown() const;
  // A gain written with the sign of the listed buff's kind.
  std::string SignedAt(BuffViewType viewType, int number) const;

  Ref<BuildingData> _buildModel;
  Ref<BuffViewData> _buffviewData;
};

}  // namespace thornvale
