/*
 * Lets the player cycle through a table of gears, each a multiple and the vigor it needs. SetUp
 * loads the table, SetCurMultiple moves curIndex and curMultiple together and stores the choice,
 * and the queries compare the gears with the vigor now held. The gears must stand in rising order
 * of need, since the code takes the next index for the next dearer gear.
 */
#include "player/user_multiple_data_module.h"

#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/system_config_info.h"
#include "player/currency_data_module.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "tables/Collectionrategear.h"
#include "tables/Unlock.h"
#include "ui/tip_service.h"

namespace thornvale {
namespace {

constexpr int kMultipleUnlockId = 161;

// The key is the uid followed by the name, so uid 42 stores under 42AddMultipleShowTip and
// accounts on one device keep separate choices.
std::string ChoiceKey() {
  const Injected<IUserDataModule> users;
  return (users ? std::to_string(users->UiD) : "") + "AddMultipleShowTip";
}

int Vigor() { return Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi); }

}  // namespace

void UserMultipleDataModuleImpl::SetUp() {
  _multipleList.clear();
  for (const auto& row : Collectionrategear_magnification::All()) {
    _multipleList.push_back({row->Openmagnification, row->Physicalstrength});
  }
}

// Resets only the values in memory; the stored choice stays, whereas ShutDown overwrites it with
// 1.
void UserMultipleDataModuleImpl::ClearAllData(bool) {
  curMultiple = 1;
  curIndex = 0;
}

void UserMultipleDataModuleImpl::ShutDown() {
  curMultiple = 1;
  Game::Storage()->UserSave(ChoiceKey(), curMultiple);
}

int UserMultipleDataModuleImpl::SetCurMultiple() {
  if (!isOpenByLv()) {
    Injected<ITipService>()->TL("21");
    return 1;
  }
  // With needs of 10, 20 and 50 and 30 vigor, the first call moves from index 0 to 1. The next
  // finds nothing higher within reach and returns to index 0.
  const std::vector<UserMultipleBean> higher = AffordableHigherGears();
  curIndex = higher.empty() ? 0 : curIndex + 1;
  const int multiple = (higher.empty() ? _multipleList.at(0) : higher.front()).Multiple;
  if (multiple != lastMultiple)
    Injected<ITipService>()->T(Game::Localize("Collection_rate_1", multiple));
  lastMultiple = std::exchange(curMultiple, multiple);
  Game::Storage()->UserSave(ChoiceKey(), curMultiple);
  return curMultiple;
}

bool UserMultipleDataModuleImpl::IsMaxCurMultiple() const {
  if (Utility::IsMajorCityScene()) return false;
  int highest = -1;
  for (int i = 0; i < std::ssize(_multipleList); ++i) {
    if (_multipleList[i].NeedViNum <= Vigor()) highest = i;
  }
  // When only the first gear is affordable, standing on it does not count as the maximum; when
  // none is, any index does.
  return highest > 0 ? curIndex >= highest : curIndex > highest;
}

bool UserMultipleDataModuleImpl::IsCanMultiple(const AssetsEntry& firstCost) const {
  return firstCost.Is(CurrencyType::Vi) && !Utility::IsMajorCityScene();
}

bool UserMultipleDataModuleImpl::IsMultipleOpen() const {
  return isOpenByLv() && !Utility::IsMajorCityScene();
}

int UserMultipleDataModuleImpl::GetViFindIsCanCatMultiple() const {
  // No hint is given while the current multiple is below the stored choice, which counts as 1 if
  // none was saved.
  if (curMultiple < Game::Storage()->UserLoad(ChoiceKey(), 1)) return 0;
  if (Utility::IsMajorCityScene()) return 0;
  const std::vector<UserMultipleBean> higher = AffordableHigherGears();
  return higher.empty() ? 0 : higher.back().Multiple;
}

bool UserMultipleDataModuleImpl::isOpenByLv() const {
  const Injected<IUserDataModule> users;
  int level = Injected<SystemConfigInfo>()->QuerySystemValue(
      users->AbVersion == 1 ? SystemInfoType::switch_open_addMultiplelevel_1
                            : SystemInfoType::switch_open_addMultiplelevel_0);
  // A configured value below 1 means not set, and the unlock table's level applies. Without that
  // row the feature stays closed.
  if (level < 1) {
    const auto unlock = Unlock_Data::Get(kMultipleUnlockId);
    if (!unlock) {
      Log::Error("unlockdata is null");
      return false;
    }
    level = unlock->Level;
  }
  return users->GetSelfUser()->Level >= level;
}

std::vector<UserMultipleBean> UserMultipleDataModuleImpl::AffordableHigherGears() const {
  std::vector<UserMultipleBean> gears;
  for (const UserMultipleBean& gear : _multipleList) {
    if (gear.NeedViNum <= Vigor() && gear.NeedViNum > _multipleList.at(curIndex).NeedViNum) {
      gears.push_back(gear);
    }
  }
  return gears;
}

}  // namespace thornvale
