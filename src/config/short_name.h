/*
 * Gives callers one place to reach settings, tables and config singletons by short names. Table
 * accessors are defined in the source file, while singleton accessors are templates whose bodies
 * are instantiated at the call. The class keeps no state of its own.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "tables/fwd.h"

namespace thornvale {

// Enough for the reference return types below; a caller that uses the table needs the full
// definition.
template <class T>
class LocalModel;
// Declared so that they can be default template arguments, for which an incomplete type will do.
class BluePrintCfg;
class BossCfg;
class BuildingGiftCfg;
class BuildingLockCfg;
class CashCowCfg;
class CharacterCfg;
class FarmStoreCfg;
class GroundLockCfg;
class IslandCfg;
class MergeGameCfg;
class ShopMallCfg;
class TileCfg;
class ViGiftCfg;

// Short names for the common settings, some tables and the config lookups.
class ShortName {
 public:
  // See CommonCfg::Get.
  static std::string GetCommonValue(std::string_view key);

  static const std::vector<Ref<Comic_C>>& GetAllComic();
  static const std::vector<Ref<Comic_TimeLine_C>>& GetAllComic_TimeLine();

  // Both lookups and listings on a returned table may reread it when the A/B version has changed.
  // That refills its list, so do not keep iterators into the list across such calls.
  static LocalModel<Item_items>& itemCfg();
  static LocalModel<Explore_Chapter>& LevelCfg();
  static LocalModel<Boss_Boss>& BossModel();
  static LocalModel<Skill_unitskillresult>& SkillCfg();
  static LocalModel<Comic_C>& ComicData();
  static LocalModel<Comic_TimeLine_C>& Comic_TimeLine_Data();

  // Templates, so that only their callers need the lookups' headers, some of which are features'.
  template <class T = thornvale::CharacterCfg>
  static T& CharacterCfg() {
    // T is a dependent type, so the class may be incomplete here but must be complete where the
    // accessor is called.
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::FarmStoreCfg>
  static T& farmStoreCfg() {
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::BluePrintCfg>
  static T& bluePrintCfg() {
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::BuildingLockCfg>
  static T& buildingLockCfg() {
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::CashCowCfg>
  static T& CashCowCfg() {
    return Singleton<T>::Instance();
  }
  // The name differs from the class: this returns the TileCfg singleton, which covers roads and
  // buildings as well as ground.
  template <class T = thornvale::TileCfg>
  static T& groundCfg() {
    return Singleton<T>::Instance();
  }
  // The qualified default is needed because inside this class the bare name IslandCfg means this
  // method.
  template <class T = thornvale::IslandCfg>
  static T& IslandCfg() {
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::ViGiftCfg>
  static T& ViGiftCfg() {
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::GroundLockCfg>
  static T& groundLockCfg() {
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::BossCfg>
  static T& bossCfg() {
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::MergeGameCfg>
  static T& MergeCfg() {
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::ShopMallCfg>
  static T& shopMallCfg() {
    return Singleton<T>::Instance();
  }
  template <class T = thornvale::BuildingGiftCfg>
  static T& buildingGiftCfg() {
    return Singleton<T>::Instance();
  }
};

}  // namespace thornvale
