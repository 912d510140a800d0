#pragma once

#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "ui/tip_direction.h"
#include "util/assets_entry.h"

namespace thornvale {

// Screen is the world position of a node of the interface; World is a point of the island.
enum class PosType { Screen, World };

using CurrencyCount = std::pair<CurrencyType, int>;
using IdCount = std::pair<int, int>;

// An item that flies into a building's cell.
struct DropToFullBuildingSetting {
  bool IsNewCreate = false;
  Vec3i CellPos{};
  IdCount Items;
};

// What is to fly to the HUD, from where and how. Drops only show: the server's updates grant.
//
//   DropSetting drop(CurrencyType::Co, 20);
//   DropHelper::Drop(drop.From(plot->Position(), PosType::World));
class DropSetting {
 public:
  DropSetting() = default;
  // A box shows all that it may hold. Kinds that cannot fly are left out.
  DropSetting(AssetsType assetsType, int id, int count, bool straight = false);
  explicit DropSetting(const std::vector<AssetsEntry>& assets, bool straight = false);
  explicit DropSetting(const std::vector<Ref<protos::Assets>>& assetsList, bool straight = false);
  DropSetting(int id, int count, bool straight = false);
  DropSetting(CurrencyType currencyType, int count, bool straight = false);
  DropSetting(CurrencyCount dropCurrency, IdCount dropEntity, bool straight = false);
  DropSetting(const OrderedMap<CurrencyType, int>& dropCurrencies,
              const OrderedMap<int, int>& dropEntities, bool straight = false);
  explicit DropSetting(const OrderedMap<CurrencyType, int>& dropCurrencies, bool straight = false);
  explicit DropSetting(const OrderedMap<int, int>& dropEntities, bool straight = false);
  explicit DropSetting(std::vector<CurrencyCount> dropCurrencies, bool straight = false);
  explicit DropSetting(std::vector<IdCount> dropEntities, bool straight = false);
  DropSetting(bool isNewCreate, Vec3i cellPos, IdCount items, bool straight = false);

  DropSetting& From(Vec2 origin, thornvale::PosType space = thornvale::PosType::Screen) {
    ScreenOriginPos = origin;
    PosType = space;
    return *this;
  }

  // False only for a setting that was given nothing at all, not even an empty list.
  bool IsCanUse() const { return _canUse; }
  const std::vector<CurrencyCount>& GetDropCurrencies() const { return _dropCurrencies; }
  const std::vector<IdCount>& GetDropItems() const { return _dropItems; }
  const auto& GetDropToFullBuilding() const { return _dropToFullBuilding; }
  const std::vector<IdCount>& GetDropSpecial() const { return _dropSpecial; }
  const std::vector<IdCount>& DropBuilding() const { return _dropBuilding; }
  const std::vector<IdCount>& DropPetSanctuaryScores() const { return _dropPetSanctuaryScores; }

  // Set when the player's data does not hold the items yet.
  bool IsDisplayPriorityThanLogic = false;
  // Zero means each kind's own start, or its own target.
  Vec2 ScreenOriginPos{};
  Vec2 flyEndPos{};
  thornvale::PosType PosType = thornvale::PosType::Screen;
  TipDirection jumpDirection = TipDirection::Right;
  TipDirection straightLineFlyDirection = TipDirection::Right;
  float ScreenOriginScale = 1;
  bool IsTaskAssets = false;
  // The HUD's counters are neither held back nor raised.
  bool IsOnlyShow = false;
  // Items of the rarest quality fly only with this.
  bool isflyRare = false;
  bool isStraightLineFly = false;

 private:
  bool Append(const AssetsEntry& entry, std::vector<int>& openBoxes);
  void AppendItemBox(int itemBoxId, std::vector<int>& openBoxes);

  bool _canUse = false;
  std::vector<CurrencyCount> _dropCurrencies;
  std::vector<IdCount> _dropItems;
  std::vector<DropToFullBuildingSetting> _dropToFullBuilding;
  std::vector<IdCount> _dropSpecial;
  std::vector<IdCount> _dropBuilding;
  std::vector<IdCount> _dropPetSanctuaryScores;
};

}  // namespace thornvale
