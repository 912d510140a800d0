/*
 * Works out what a factory request does ahead of the server's answer. PassBy7503Factory finds the
 * factory, has RestoreFactory copy its present state, books what is paid, and lets a SlotAction
 * change the live slot records. The action also writes the slot and its times back into the
 * request and adds rewards to the answer. Order matters: the copy must be taken before the first
 * change, and the payment booked before Run, since PayToFinish stops when it failed. The numbers
 * given by PassBy7503Sort decide which slot produces and how the queue is chained.
 */
#include "farm/factory/factory_prediction.h"

#include <algorithm>
#include <cmath>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/lcg_random.h"
#include "core/log.h"
#include "core/time_util.h"
#include "farm/asset_messages.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/factory/plant_view2_data_module.h"
#include "farm/predicted_reply.h"
#include "net/net_manager.h"
#include "player/expend_discount_data.h"
#include "protos/factory.h"
#include "tables/BuildUpdate.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "ui/common/tip.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using enum BakeryBoxState;
using GridRecord = Ref<protos::FactoryBuildingGridData>;
using Slots = std::vector<GridRecord>;

BakeryBoxState StateOf(const GridRecord& grid) {
  return static_cast<BakeryBoxState>(grid->cow_state);
}
void Become(const GridRecord& grid, BakeryBoxState state) {
  grid->cow_state = static_cast<int>(state);
}
bool IsProducing(const GridRecord& grid) {
  return StateOf(grid) == ProductState || StateOf(grid) == GuideProductState;
}
bool IsFinished(const GridRecord& grid) {
  return StateOf(grid) == WaitingReceive || StateOf(grid) == GuideWaitingReceive;
}

// With zero dates a free slot cannot raise the tail or the base of the queue, which are maxima
// over end_date.
void Free(const GridRecord& grid) {
  Become(grid, UnlockState);
  grid->start_date = grid->end_date = 0;
  grid->item_id = 0;
}

// Producing slots first, then the queued ones, the finished, the free and the locked, each group
// in the order in which they start.
void PassBy7503Sort(Slots& slots) {
  // Producing slots are numbered before the sort by start_date and so keep their former order
  // among themselves. Say 1 is finished, 2 is queued from 500 and 3 is queued from 300: 3 becomes
  // 1, 2 stays 2 and 1 becomes 3.
  std::ranges::stable_sort(slots, {}, [](const GridRecord& grid) { return grid->grid_index; });
  int number = 0;
  for (const GridRecord& grid : slots) {
    // sort_index keeps the number that a slot had before it was first renumbered here. Tell puts
    // it in the request, because grid_index is a rank that changes as slots are sorted.
    if (grid->sort_index == 0) grid->sort_index = grid->grid_index;
    if (IsProducing(grid)) grid->grid_index = ++number;
  }
  std::ranges::stable_sort(slots, {}, [](const GridRecord& grid) { return grid->start_date; });
  const auto numberWhere = [&](auto belongs) {
    for (const GridRecord& grid : slots) {
      if (belongs(grid)) grid->grid_index = ++number;
    }
  };
  numberWhere([](const GridRecord& grid) { return StateOf(grid) == ReadyState; });
  numberWhere(IsFinished);
  numberWhere([](const GridRecord& grid) { return StateOf(grid) == UnlockState; });
  numberWhere([](const GridRecord& grid) {
    return !IsProducing(grid) && !IsFinished(grid) && StateOf(grid) != ReadyState &&
           StateOf(grid) != UnlockState;
  });
  std::ranges::stable_sort(slots, {}, [](const GridRecord& grid) { return grid->grid_index; });
}

// One action on one factory. It changes the factory's own slot records.
class SlotAction {
 public:
  // The slot is looked up by its present grid_index, before a sort renumbers it. _slot stays null
  // if no slot has that number, and Run must not be called then, as the actions other than Start
  // read _slot without a check.
  SlotAction(protos::FactoryBuildingNewUpdateData_C& request, FactoryBuildData& factory,
             PredictedReply& reply, std::vector<Ref<protos::Assets>>& assets)
      : _request(request), _factory(factory), _reply(reply), _assets(assets) {
    _slots = factory.ToDataCacheProvider();
    const auto found = std::ranges::find(_slots, request.gridIndex,
                                         [](const GridRecord& grid) { return grid->grid_index; });
    if (found != _slots.end()) _slot = *found;
    _duration = Duration();
  }

  Slots& slots() { return _slots; }
  bool HasSlot() const { return _slot != nullptr; }

  void Run() {
    switch (static_cast<BoxBehave>(_request.behaver)) {
      case BoxBehave::JoinInFoctory:
      case BoxBehave::GuideJoinIn:
      case BoxBehave::PayItemJoinin:
        return Start();
      case BoxBehave::TimerEnd:
        return EndOfTime();
      case BoxBehave::PayForTimerEnd:
        return PayToFinish();
      case BoxBehave::GuidePayForTimerEnd:
      case BoxBehave::GuiPayForTimerEndCost1:
        return FinishNow();
      case BoxBehave::Get:
        return Collect();
      case BoxBehave::Unlock:
        return Unlock();
      case BoxBehave::Repeal:
        return Cancel();
      // Another behaviour leaves the slots and the request as they are and does not fail the
      // reply.
      default:
        return;
    }
  }

 private:
  BoxBehave Behaviour() const { return static_cast<BoxBehave>(_request.behaver); }

  // The result is in milliseconds, the unit of _now. The fraction of a second is cut off before
  // the discount is applied: 90.7 becomes 90, and with no discount 90000. A request that names no
  // goods or no building gives 0.
  int64_t Duration() const {
    if (_request.itemId == 0 || _request.buildingSid.empty()) return 0;
    const auto seconds = static_cast<int>(_factory.GetAllTime(_request.itemId));
    return int64_t{1000} *
           Game::Data().ExpendDiscount->GetDiscountAfter(ExpendDiscountType::FactoryBuff, seconds);
  }

  void Tell(const GridRecord& grid, int64_t startTime, int64_t endTime) {
    _request.gridIndex = grid->sort_index;
    _request.startTime = startTime;
    _request.endTime = endTime;
  }

  // The latest end among the slots that hold goods; for a bought start, among all open slots.
  int64_t Tail() const {
    int64_t tail = 0;
    for (const GridRecord& grid : _slots) {
      const bool counts = Behaviour() == BoxBehave::PayItemJoinin
                              ? StateOf(grid) != LockState
                              : StateOf(grid) == ReadyState || IsProducing(grid);
      if (counts) tail = std::max(tail, grid->end_date);
    }
    return tail;
  }

  void Start() {
    // The first sort puts the queue in front, so a free slot has number 1 only if nothing is
    // producing, queued or finished. Otherwise Put queues it, and the second sort settles its
    // place.
    PassBy7503Sort(_slots);
    const int64_t tail = Tail();
    const auto free = std::ranges::find_if(
        _slots, [](const GridRecord& grid) { return StateOf(grid) == UnlockState; });
    GridRecord taken;
    if (free != _slots.end()) {
      taken = *free;
      Put(taken, std::max(tail, _now), Behaviour() == BoxBehave::GuideJoinIn);
    } else {
      taken = ReuseFinishedSlot();
    }
    PassBy7503Sort(_slots);
    // With one finished slot and one free one, the free one has number 2 and Put marks it
    // ReadyState. The second sort ranks it ahead of the finished one, so it is now in front and
    // has to be set to produce here.
    if (StateOf(_slots.front()) == ReadyState) Become(_slots.front(), ProductState);
    if (!taken) return _reply.Fail("GRID_IS_WAITING");
    if (Behaviour() != BoxBehave::GuideJoinIn) Consume(_request.itemId, -1);
  }

  // With every slot busy, the goods of the first finished one are collected and it starts anew.
  GridRecord ReuseFinishedSlot() {
    // The slots are sorted by now, so the producing and queued ones come before the first finished
    // one and tail already holds their latest end.
    int64_t tail = 0;
    for (const GridRecord& grid : _slots) {
      if (!IsFinished(grid)) {
        if (StateOf(grid) != LockState) tail = std::max(tail, grid->end_date);
        continue;
      }
      const bool bought = Behaviour() == BoxBehave::PayItemJoinin;
      if (grid->item_id != 0) {
        _request.lastItemId = grid->item_id;
        const int64_t seed = grid->grid_index == 1 ? _now : bought ? std::max(tail, _now) : tail;
        GainGoods(grid->item_id, seed);
      }
      // A bought start does not begin before _now, while another follows the tail as it is. With
      // _now 1000 and a tail of 900 the first starts at 1000 and the second at 900; with a tail of
      // 0 both start at _now.
      const int64_t queuedStart = bought ? std::max(tail, _now) : (tail == 0 ? _now : tail);
      Put(grid, queuedStart, false);
      return grid;
    }
    return nullptr;
  }

  void Put(const GridRecord& grid, int64_t queuedStart, bool forTheGuide) {
    grid->item_id = _request.itemId;
    // Number 1 starts at once and ignores queuedStart. Tell comes last because
    // dealWithGoodsEndTime may still pull end_date back to start_date.
    if (grid->grid_index == 1) {
      Become(grid, forTheGuide ? GuideProductState : ProductState);
      grid->start_date = _now;
    } else {
      Become(grid, ReadyState);
      grid->start_date = queuedStart;
    }
    grid->end_date = grid->start_date + _duration;
    dealWithGoodsEndTime(grid);
    Tell(grid, grid->start_date, grid->end_date);
  }

  // The first production of goods ends at once.
  static void dealWithGoodsEndTime(const GridRecord& grid) {
    // Guide slots keep their running time and are not recorded here. Other goods are recorded at
    // their first start, so a second start of the same goods takes the full _duration.
    if (StateOf(grid) == GuideProductState || StateOf(grid) == GuideWaitingReceive) return;
    const auto record = GameApp::Resolve<FactoryGoodRecordModule>();
    if (!record || record->GoodsHasBeenProduct(grid->item_id)) return;
    Become(grid, WaitingReceive);
    grid->end_date = grid->start_date;
    record->SetGoodAlreadyProduct(grid->item_id);
  }

  void EndOfTime() {
    if (StateOf(_slot) != ProductState) return _reply.Fail("CowState Not Product");
    if (_slot->end_date == 0) return _reply.Fail("GRID_MAKING_TIME_IS_NOT_OVER");
    Become(_slot, WaitingReceive);
    Tell(_slot, _slot->start_date, _slot->end_date);
    // The next slot follows from this one's end and not from _now: if it ended at 5000 and this
    // runs at 5300, the queue goes on from 5000 and loses no time.
    AdvanceQueue(_slot->end_date);
  }

  void PayToFinish() {
    if (_reply.HasFailed()) return;
    if (StateOf(_slot) == WaitingReceive) return _reply.Fail("GRID_MAKING_TIME_IS_OVER");
    // A payment is refused when 10000 ms or less remain: an end at 60000 fails at _now 50000,
    // since 0 < 1, and passes at 49999. A request without payAssets skips this test.
    if (!_request.payAssets.empty() && _slot->end_date - _now - 10000 < 1)
      return _reply.Fail("TIME_NOT_ENOUGH");
    if (StateOf(_slot) != ProductState) return _reply.Fail("GRID_IS_NOT_MAKING_STATE");
    FinishNow();
  }

  void FinishNow() {
    // GuidePayForTimerEnd and GuiPayForTimerEndCost1 come here without the checks of PayToFinish;
    // a slot that is not producing is then left alone, without a failure.
    if (!IsProducing(_slot)) return;
    Become(_slot, StateOf(_slot) == GuideProductState ? GuideWaitingReceive : WaitingReceive);
    _slot->end_date = _now;
    Tell(_slot, _slot->start_date, _now);
    AdvanceQueue(_now);
  }

  void Collect() {
    if (!IsFinished(_slot) || _slot->item_id <= 0)
      return _reply.Fail("GRID_IS_NOT_MAKE_OVER_STATE");
    // Tell and GainGoods read the dates and the goods that Free sets to 0, so Free has to follow
    // them.
    Tell(_slot, _slot->start_date, _slot->end_date);
    GainGoods(_slot->item_id, _slot->start_date);
    Free(_slot);
    AdvanceQueue(_now);
  }

  void Unlock() {
    if (StateOf(_slot) != LockState) return _reply.Fail("GRID_IS_UNLOCK");
    Free(_slot);
    Tell(_slot, 0, 0);
  }

  void Cancel() {
    if (StateOf(_slot) != ReadyState) return _reply.Fail("GRID_IS_NOT_READY_STATES");
    // base and the goods are read before Free clears them. Queued slots ahead of the cancelled one
    // keep their own start, as it is the smaller, and later ones move up. With A at 100-200, B at
    // 200-300 and C at 300-400, cancelling B gives base 200: A stays at 100 and C moves to
    // 200-300.
    const int64_t base = _slot->start_date;
    Consume(_slot->item_id, 1);
    Free(_slot);
    Tell(_slot, 0, _now);
    MoveQueue(base, [](int64_t moved, int64_t own) { return std::min(moved, own); });
  }

  void AdvanceQueue(int64_t base) {
    MoveQueue(base, [](int64_t moved, int64_t) { return moved; });
  }

  // The head of the queue produces, and each queued slot starts where the one before it ends.
  void MoveQueue(int64_t base, auto startOf) {
    // The chain follows the order of _slots, so they are sorted first; a producing slot then
    // raises base to its own end before the first queued one is placed.
    PassBy7503Sort(_slots);
    for (const GridRecord& grid : _slots) {
      if (StateOf(grid) == ReadyState) {
        const int64_t start = startOf(base, grid->start_date);
        // end_date moves by the same distance as start_date, which keeps the length, and must
        // change while start_date still holds the old value. A slot at 300-400 that moves to 250
        // ends at 350.
        grid->end_date += start - grid->start_date;
        grid->start_date = start;
        if (grid->grid_index == 1) Become(grid, ProductState);
      }
      base = std::max(base, grid->end_date);
    }
  }

  // The materials of the goods, taken (`sign` -1) or given back (1).
  void Consume(int goodsId, int sign) {
    const Ref<Goods_goods> goods = Goods_goods::Get(goodsId);
    if (!goods) return;
    for (const AssetsEntry& need : RecipeAssets(goods->Needgoods)) {
      if (need.type == AssetsType::Item) {
        _reply.ChangeItem(need.id, sign * need.count);
      } else {
        _reply.ChangeCurrency(need.id, sign * need.count);
      }
    }
  }

  void GainGoods(int goodsId, int64_t seed) {
    for (const Ref<protos::Assets>& asset : GetGoodsRewardObj(goodsId)) {
      const auto type = static_cast<AssetsType>(asset->AssetsType);
      if (type == AssetsType::Item) {
        asset->AssetsNum = getFactoryDoubleBuff(asset->AssetsCid, asset->AssetsNum, seed);
        _reply.ChangeItem(asset->AssetsCid, asset->AssetsNum);
      } else if (type == AssetsType::Currency &&
                 asset->AssetsCid != static_cast<int>(CurrencyType::Ex)) {
        _reply.ChangeCurrency(asset->AssetsCid, asset->AssetsNum);
      }
      // Assets that are not booked in _reply, CurrencyType::Ex among them, are still listed in the
      // answer.
      _assets.push_back(asset);
    }
  }

  std::vector<Ref<protos::Assets>> GetGoodsRewardObj(int goodsId) const {
    const Ref<Goods_goods> goods = Goods_goods::Get(goodsId);
    if (!goods) return {};
    // These goods pay CurrencyType::Vi alone: neither their Reward entries nor experience are
    // added.
    if (goods->ReplaceVi >= 1) return {CurrencyAssets(CurrencyType::Vi, goods->ReplaceVi)};
    const Ref<BuildingData> building = BuildingDataModule()->GetBuildingBySid(_factory.buildID);
    const Ref<BuildUpdate_data> upgrade =
        building ? BuildUpdate_data::Get(building->UpgradeRowId()) : nullptr;
    std::vector<Ref<protos::Assets>> rewards;
    for (const AssetsEntry& entry : RecipeAssets(goods->Reward)) {
      rewards.push_back(MakeAssets(entry.type, entry.id, entry.count));
      const Ref<Item_items> item = Item_items::Get(entry.id);
      if (!item || item->exp == 0) continue;
      // Experience goes by the undoubled count, since GainGoods doubles later. Two items at exp 5
      // give 10, and an ExtraExp of 0.25 adds ceil(2.5) = 3, so 13.
      int experience = entry.count * item->exp;
      if (upgrade && upgrade->ExtraExp != 0)
        experience += static_cast<int>(std::ceil(upgrade->ExtraExp * experience));
      if (experience != 0) rewards.push_back(CurrencyAssets(CurrencyType::Ex, experience));
    }
    return rewards;
  }

  int getFactoryDoubleBuff(int itemId, int num, int64_t seed) const {
    const Ref<BuildingData> building = BuildingDataModule()->GetBuildingBySid(_factory.buildID);
    if (!building) return num;
    const float chance = FactoryBuildData::GetRealValueByGrainType(
        static_cast<int>(FactoryGain::DoubleChance), building->cid, building->level, itemId, false);
    if (chance == 0) return num;
    LCGRandom random(seed);
    // chance is a fraction. At 0.25 a draw of 24 or less doubles the goods, and 25 or more leaves
    // num. The draw depends on the seed, so the same seed and chance give the same result.
    if (chance * 100 <= static_cast<float>(random.Next(100))) return num;
    Tip::T(Game::Localize("Exl_double_product"));
    return num * 2;
  }

  protos::FactoryBuildingNewUpdateData_C& _request;
  FactoryBuildData& _factory;
  PredictedReply& _reply;
  std::vector<Ref<protos::Assets>>& _assets;
  Slots _slots;
  GridRecord _slot;
  // Read once, so that all times set by one action agree.
  const int64_t _now = TimeUtil::GetNowTimeStampMillisecond();
  int64_t _duration = 0;
};

void Gain(PredictedReply& reply, const std::vector<Ref<protos::Assets>>& getAssets) {
  for (const auto& asset : getAssets) {
    const auto type = static_cast<AssetsType>(asset->AssetsType);
    // Other types are logged but still passed to reply.Gain with the rest.
    if (type == AssetsType::Item || type == AssetsType::Currency) continue;
    Log::Error("{0}.PassBy7503Factory() AssetsId={1}, AssetsType={2}, AssetsNum={3}",
               "DataCacheProvider", asset->AssetsCid, asset->AssetsType, asset->AssetsNum);
  }
  reply.Gain(getAssets);
}

// Puts the slots and the goods made before back as they were, and asks the server for the factory.
Callback<> RestoreFactory(const FactoryBuildData& factory) {
  const auto before = factory.ToRecord()->Clone();
  // The slots are cloned one by one so that the copy shares no record with the live factory, whose
  // slots the action changes in place.
  for (auto& grid : before->gridData) grid = grid->Clone();
  const auto record = GameApp::Resolve<FactoryGoodRecordModule>();
  const std::vector<int> produced = record ? record->ProducedGoods() : std::vector<int>();
  return {kNoOwner, [before, produced] {
            if (const auto goods = GameApp::Resolve<FactoryGoodRecordModule>())
              goods->RestoreProducedGoods(produced);
            const auto factories = GameApp::Resolve<IFactoryDataModule>();
            // The factory may be gone by the time that the undo runs or the server answers, so
            // both look it up again.
            if (!factories->GetFactoryBuildDataById(before->building_sid)) return;
            factories->UpdateState(before, false);
            protos::FactoryBuildingNewGetData_C request;
            request.buildingSid = before->building_sid;
            NetManager::Post(request,
                             {kNoOwner, [](const Ref<protos::FactoryBuildingNewGetData_S>& reply) {
                                if (GameApp::Resolve<IFactoryDataModule>()->GetFactoryBuildDataById(
                                        reply->factoryBuildingInfos->building_sid))
                                  GameApp::Resolve<IFactoryDataModule>()->UpdateState(
                                      reply->factoryBuildingInfos, true);
                              }});
          }};
}

}  // namespace

Prediction PassBy7503Factory(int, protos::FactoryBuildingNewUpdateData_C& request) {
  PredictedReply reply;
  protos::FactoryBuildingNewUpdateData_S answer;
  const Ref<FactoryBuildData> factory =
      GameApp::Resolve<IFactoryDataModule>()->GetFactoryBuildDataById(request.buildingSid);
  if (!factory) {
    reply.Fail("NOT_BUILDING");
    return reply.Finish(request.kId, answer, {});
  }
  Callback<> undo = RestoreFactory(*factory);
  SlotAction action(request, *factory, reply, answer.assets);
  if (!action.HasSlot()) {
    reply.Fail("NOT_TEMPLATE");
  } else {
    const auto behaviour = static_cast<BoxBehave>(request.behaver);
    // What the guide does costs nothing; what the player pays is taken as offered.
    if (behaviour != BoxBehave::GuideJoinIn && behaviour != BoxBehave::GuidePayForTimerEnd) {
      reply.Pay(request.payAssets);
      Gain(reply, request.getAssets);
    }
    action.Run();
  }
  answer.factoryBuildingInfos = MakeRef<protos::FactoryBuildingNewData>();
  answer.factoryBuildingInfos->building_sid = factory->buildID;
  answer.factoryBuildingInfos->gridData = action.slots();
  return reply.Finish(request.kId, answer, std::move(undo));
}

}  // namespace thornvale
