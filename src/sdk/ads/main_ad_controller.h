#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/singleton.h"

namespace thornvale {

struct EventObject;

struct MainAdConst {
  // The price factors of the energy offer, by discount step.
  static constexpr std::array<float, 10> DISCOUNT = {0.75f, 0.7f,  0.65f, 0.6f,  0.55f,
                                                     0.5f,  0.45f, 0.4f,  0.35f, 0.3f};
  static constexpr int DefaultDiscout = 3;
  static constexpr int DefaultLevel = 1;
};

// The numbers by which the HUD's timed offers are chosen, kept for each player on the device: the
// chance that the energy offer comes in place of the ad offer, which grows with every ad offer used
// or missed, the energy offer's level and discount step, and whether an ad offer was ever made.
class MainAdController : public RefCounted, public Singleton<MainAdController> {
 public:
  enum class OpenType { AD = 0, Purch = 1 };

  // The device's keys, each followed by the player's id.
  static constexpr char MainAD_PurchProbability_key[] = "MainAD_PurchProbability_key_";
  static constexpr char MainAD_FirstAd_key[] = "MainAD_FirstAd_key_";
  static constexpr char MainAD_Purch_Level_key[] = "MainAD_Purch_Level_key_";
  // Unlike the others, this one has no "_" before the id.
  static constexpr char MainAD_Purch_Discount_key[] = "MainAD_Purch_Discount_key";

  void Init();

  bool IsFirstAd() const;
  void SetNoFirstAd();
  float GetProbability() const;
  void SetProbability(float probability);
  void AddProbability(float probability);
  int GetPurchLevel() const;
  void SetPurchLevel(int level);
  void AddPurchLevel(int change);
  int GetDiscountLevel() const;
  void SetDiscountLevel(int step);
  void AddDiscountLevel(int change);
  // The level and the discount step of the energy offer.
  std::pair<int, int> GetCurPurchLevelAndDiscount() const;

  // An energy offer was bought: the next offers are dearer.
  void OnPurchSuccess();
  // An energy offer ran out untaken: the next offers are cheaper.
  void OnPurchFail();
  void OnShowAd();
  void OnCloseAd();

  // Offers energy for money when the player is short of it.
  void NoViAndShowView();
  // Chooses between the ad offer and the energy offer, once asked to.
  void Check2ShowMainAdView();
  bool IsOpenView() const;
  void OpenView(OpenType type);
  // Whether the energy offer's pause since the last offer is over.
  bool IsReadyPurch() const;
  bool RandomPurch() const;
  static bool AdIsReady();
  void SetLastOpenTime();
  int64_t GetLastOpenTime() const { return LastOpenTime; }
  void SaveBuyViNum(int count) { buyNum = count; }
  int LoadBuyViNum() const { return buyNum; }

  // The energy that the energy offer being bought adds.
  int buyNum = 0;
  bool checkFlag = false;
  float addProWhenAdSuccuss = 7;
  float addProWhenAdFail = 35;

 private:
  void OnNoViToMainAd(const EventObject& event);
  static std::string Key(std::string_view name);

  int64_t LastOpenTime = 0;
  bool _listening = false;
};

// The server's side of the ad-for-energy offer.
class MainAdViewHelper {
 public:
  // Unix seconds of the last purchase of energy for an ad.
  static inline int LastBuyTimes = 0;

  static void RefeshTimes(Callback<> cb);
  // Whether the pause after the last purchase is over.
  static bool DisplayAdView();
  static void AdSuccess(Callback<> cb);
  static void AdFail(Callback<> cb);
  // A tap on an offer counts as a purchase at once, until the server says when it was.
  static void TempAddTimes() { LastBuyTimes += kTapPause; }

  static constexpr int kTapPause = 60;

 private:
  static void Report(int hasReward, Callback<> cb);
};

}  // namespace thornvale
