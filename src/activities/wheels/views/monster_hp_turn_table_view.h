#pragma once

#include <vector>

#include "activities/wheels/monster_hp_turn_table_data_module.h"
#include "protos/fwd.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

// The wheel that fights a monster on the island: each spin costs the monster's price, the server
// draws the cell, and the cell's damage comes off the monster's bar. At no hit points left the
// rewards fly and the monster dies on the map.
class MonsterHpTurnTableView : public BasePopup {
 public:
  bool OnBgClick() override { return !_isRunning; }
  // The back key waits until the spin has come to its end on the map.
  void OnEscape() override {
    if (!_isRunning) BasePopup::OnEscape();
  }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void handleEvent(const EventObject& event) override;
  void onClose() override;

 private:
  void DrawCells();
  void UpdateExpend();
  bool CanPay() const;
  void RefreshHurBtn();
  void ShowHp(float share, int remain);
  void RefresResourceBar();
  void Wobble();
  void OnHurtClick();
  void OnPlusClick();
  void OpenPetSanctuaryWhileItPays();
  void OnSpin(const EventObject& event);
  void StartTurnTableOnComplete(Ref<protos::TryShootMonsterBuilding_S> reply);
  void FlyEnergyScores();
  void CountHpDown(int remain);
  void EndStep(Ref<protos::TryShootMonsterBuilding_S> reply);
  void Defeated(Ref<protos::TryShootMonsterBuilding_S> reply);
  void SetHighlight(int index, bool on);
  int Hp() const;

  Ref<MonsterBuildData> monsterBuildData;
  std::vector<int> _damages;
  AssetsEntry consumeAsset;
  float turnTableCellNum = 7;
  int turnSelectIndex = 0;
  bool _isRunning = false;
  bool _isNetWorkStart = false;
  // The last strike has felled the monster; the wheel waits only to close.
  bool _fallen = false;
  Handle<Node> _wheel;
};

}  // namespace thornvale
