#pragma once

#include <algorithm>
#include <string>

#include "core/constants/const_string.h"
#include "core/data_module_manager.h"

namespace thornvale {

// The battle chapters' own strength and gold, which the server knows nothing of.
class GameDataModule : public DataModule {
 public:
  std::string getName() const override { return DatasName::GAME_DATAMODULE; }

  int PlayerStrength() const { return _playerStrength; }
  void SetPlayerStrength(int strength) { _playerStrength = std::clamp(strength, 0, kMaxStrength); }
  int GoldNum() const { return _goldNum; }
  void SetGoldNum(int gold) { _goldNum = std::max(gold, 0); }

  // The state of a cow or a bakery box in the preferences, as its values joined by "_".
  static void SaveCowData(int cowindex, int cowState, const std::string& productEndTime);
  static std::string GetCowData(int cowindex);
  static void SaveBakeryBoxData(int cowindex, int cowState, const std::string& productEndTime,
                                int goodsid);
  static std::string GetBakeryBoxData(int cowindex);
  static int MoneyBySpeedUPTime(int /*time*/) { return 2; }

  const int PlayerLev = 1;
  const int Money = 0;

 private:
  static constexpr int kMaxStrength = 100;

  int _playerStrength = kMaxStrength;
  int _goldNum = 90000;
};

}  // namespace thornvale
