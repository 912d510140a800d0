/*
 * Keeps the state of each cow and bakery box as one underscore-joined string per index in the
 * preferences. Savers and getters build their keys with the same helpers, so a slot is read back
 * from where it was written.
 */
#include "core/game_data_module.h"

#include <fmt/format.h>

#include "engine/device/preferences.h"

namespace thornvale {
namespace {

constexpr int kFreeCows = 3;
constexpr int kFreeBakeryBoxes = 2;

std::string CowKey(int index) { return fmt::format("cow_{}", index); }
std::string BakeryBoxKey(int index) { return fmt::format("bakeryBox_{}", index); }

}  // namespace

void GameDataModule::SaveCowData(int cowindex, int cowState, const std::string& productEndTime) {
  Preferences::SetString(CowKey(cowindex), fmt::format("{}_{}", cowState, productEndTime));
}

std::string GameDataModule::GetCowData(int cowindex) {
  // A cow never saved reads by its index: cow 2 gives "1_", state 1 with an empty end time, and
  // cow 3 gives "0_".
  return Preferences::GetString(CowKey(cowindex), cowindex < kFreeCows ? "1_" : "0_");
}

void GameDataModule::SaveBakeryBoxData(int cowindex, int cowState,
                                       const std::string& productEndTime, int goodsid) {
  Preferences::SetString(BakeryBoxKey(cowindex),
                         fmt::format("{}_{}_{}", cowState, productEndTime, goodsid));
}

std::string GameDataModule::GetBakeryBoxData(int cowindex) {
  // The default keeps all three fields of a saved box, so "1__0" is state 1, an empty end time and
  // goods id 0.
  return Preferences::GetString(BakeryBoxKey(cowindex),
                                cowindex < kFreeBakeryBoxes ? "1__0" : "0__0");
}

}  // namespace thornvale
