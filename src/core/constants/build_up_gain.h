/*
 * Numbers the kinds of upgrade gain and maps a kind to the name of its icon. The two namespaces
 * use the same names for different things: a number in BuildUpGainType, a text in BuildUpGainIcon.
 */
#pragma once

namespace thornvale {

// What a building gains from an upgrade.
namespace BuildUpGainType {
inline constexpr int AddValue = 1;
inline constexpr int AddSpeed = 2;
inline constexpr int AddTimes = 3;
inline constexpr int UnlockItem = 4;
inline constexpr int AddSalePrice = 5;
inline constexpr int AddStock = 6;
}  // namespace BuildUpGainType

namespace BuildUpGainIcon {

inline constexpr const char* AddValue = "icon_direction_l";
inline constexpr const char* AddSpeed = "icon_time_1";
inline constexpr const char* AddTimes = "ui_gnbuju";
inline constexpr const char* AddSalePrice = "UI_fup";
inline constexpr const char* AddStock = "icon_time_2";

// Unqualified names here are the icons, so the cases must spell out BuildUpGainType. GetIcon(2)
// gives "icon_time_1"; UnlockItem, 4, has no icon and gives "" like an unknown number.
constexpr const char* GetIcon(int type) {
  switch (type) {
    case BuildUpGainType::AddValue:
      return AddValue;
    case BuildUpGainType::AddSpeed:
      return AddSpeed;
    case BuildUpGainType::AddTimes:
      return AddTimes;
    case BuildUpGainType::AddSalePrice:
      return AddSalePrice;
    case BuildUpGainType::AddStock:
      return AddStock;
    default:
      return "";
  }
}

}  // namespace BuildUpGainIcon

}  // namespace thornvale
