#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/common/drops/drop_motion.h"
#include "ui/common/drops/drop_queue.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct Item_items;

// Plays the drops that DropHelper hands it, a few icons at a time. It closes when the last has
// landed, and calls back in the frame after. The flights are in hud_drop_flights.cpp.
class HudDropView : public BaseToast {
 public:
  static constexpr char TemplatePath[] = "Prefab/UI/HudDropView/Template";
  static constexpr char ExpTemplatePath[] = "Prefab/UI/HudDropView/ExpTemplate";
  static constexpr char PeopleTemplatePath[] = "Prefab/UI/HudDropView/PeopleTemplate";
  static constexpr char BuildingTemplatePath[] = "Prefab/UI/HudDropView/BuildingTemplate";
  static constexpr int MaxDropStartsPerFrame = 2;

  // A currency that a feature keeps lands on the node of that name in the view's template.
  static void AddCurrencyTarget(CurrencyType type, std::string node);

  void Drop(const DropSetting& request);
  void SetCallBack(Callback<> callback) { _callBack.push_back(std::move(callback)); }

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;

  void Prewarm();
  void CountWarehouse(int64_t countedGoods);
  void SetInventoryNum(int used);
  void CountLanded(const DropVisual& visual);
  void ShowCounterWhereSeen();

  // A hidden icon at the drop's origin, or else at the node named `start`.
  Handle<Node> CreateDrop(const std::string& path, std::string_view root, const DropVisual& visual,
                          std::string_view start = {});
  void ReleaseDrop(Handle<Node> icon);
  // The sequence of one flight, which keeps the view open until `arrived` runs.
  Ref<Sequence> BeginFlight(Callback<> arrived);
  // The scatter before a straight flight, or the jump before a curved one.
  void AppendLaunch(const Ref<Sequence>& flight, Handle<Node> icon, const DropVisual& visual,
                    TipDirection jump, float scale, bool withTrail = true);

  void StartVisual(const DropVisual& visual);
  void DropCurrencyOne(const DropVisual& visual);
  void DropSpecialOne(const DropVisual& visual);
  void DropInventoryItemOnce(const DropVisual& visual, const Item_items& row);
  void DropItemOne(const DropVisual& visual, const Item_items& row);
  void DropOther(const DropVisual& visual, const Item_items& row);
  void DropToFullBuildingItemOnce(const DropVisual& visual, const Item_items& row);
  void DropPetSanctuaryScoreOne(const DropVisual& visual, const Item_items& row);

  Vec3 Target(std::string_view name) const { return Find(name)->Position(); }
  // Where an item or a building flies: its own node, or the item target when that is missing.
  Vec3 ItemTarget(std::string_view name) const;
  Vec3 CurrencyTarget(CurrencyType type) const;
  Vec3 OtherTarget(const DropVisual& visual) const;
  DropCourse CurrencyCourse(const DropVisual& visual, CurrencyType type, float scale) const;

  void PlayArrivalSound(CurrencyType type, int flySound);
  void PlayNextEnergyNote();
  void exStarTweenCompleted();
  Task<> TickExperience();

  DropMotion _motion;
  DropQueue _queue;
  std::vector<Handle<Node>> _activeDrops;
  std::vector<Ref<Sequence>> _cacheDropSequence;
  std::vector<Callback<>> _callBack;
  bool _hasDropWork = false;
  int _prewarmIndex = 0;

  // The warehouse's count as it is shown, and the goods that it leaves out until they land.
  int _inventoryNum = 0;
  int64_t _goodsInFlight = 0;
  bool _inventoryCounted = false;
  bool _countsGoods = false;  // Goods have flown to the warehouse since the view opened.
  int64_t _heldSeen = 0;      // What the warehouse held when the counter last looked.

  int _accumulateViStarCount = 0;
  int _exAudioCount = -1;
  float _viJumpDelta = 0.2f;
  bool _ticking = false;
  Task<> _ticker;
  int _tickerStopTimer = 0;
  bool _scoreBendsOut = false;
};

}  // namespace thornvale
