/*
 * Keeps the prosperity funds: one cell for each pay type, holding reward nodes that each have a
 * free and a paid side. Cells are built from the tables, and SyncMsgFundBean then fills in claims,
 * payment, times and score from the server. A node stores no state of its own but works it out
 * from its cell whenever asked. Claim requests go to the cell that GetActiveCell picks, and their
 * replies announce the assets received.
 */
#include "social/prosperity/prosperity_fund_data.h"

#include <algorithm>
#include <limits>

#include "core/data_manager.h"
#include "core/game.h"
#include "core/time_util.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "protos/offer_records.h"
#include "protos/prosperity.h"
#include "services/platform/sdk_service.h"
#include "tables/Prosperity.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

// The difference is divided by 1000, so GetServerSeconds is taken to count in milliseconds, like
// the argument. Whole seconds are rounded down and never negative: 2500 left gives 2, while 999
// left or a time gone by gives 0.
float SecondsUntil(int64_t millis) {
  const double left = static_cast<double>(millis - TimeUtil::GetServerSeconds());
  return std::max(0.0f, std::floor(static_cast<float>(left / kMillisecondsPerSecond)));
}

Ref<ProsperityFundData> Funds() { return Game::Data().Get<ProsperityFundData>(); }

std::vector<AssetsEntry> ToEntries(const std::vector<Ref<protos::Assets>>& assets) {
  return ProtoToAssets(assets);
}

}  // namespace

// Looked up by pay type each time; the cell already holds its nodes, and a Ref back to it would
// make the two hold each other.
Ref<ProsperityFundCell> ProsperityFundInfo::Cell() const { return Funds()->GetCell(payType); }

bool ProsperityFundInfo::IsNumLocked() const {
  const Ref<ProsperityFundCell> cell = Cell();
  // Without a cell there is no score to compare, so the node counts as locked.
  return !cell || cell->GetProsperityNum() < tab->ProsperityValue;
}

LevelFundStatus ProsperityFundInfo::GetFreeState() const {
  if (IsNumLocked()) return LevelFundStatus::Lock;
  const Ref<ProsperityFundCell> cell = Cell();
  if (!cell) return LevelFundStatus::Lock;
  return cell->IsFreeCollect(tab->id) ? LevelFundStatus::AlreadyReceive
                                      : LevelFundStatus::CanReceive;
}

LevelFundStatus ProsperityFundInfo::GetPayState() const {
  if (IsNumLocked()) return LevelFundStatus::Lock;
  const Ref<ProsperityFundCell> cell = Cell();
  // The paid side stays locked until the fund is paid for, even when the score is high enough.
  if (!cell || !cell->IsPayed()) return LevelFundStatus::Lock;
  return cell->IsPayCollect(tab->id) ? LevelFundStatus::AlreadyReceive
                                     : LevelFundStatus::CanReceive;
}

int ProsperityFundInfo::GetNeedNum() const { return tab->ProsperityValue; }
int ProsperityFundInfo::GetCid() const { return tab->id; }
const std::string& ProsperityFundInfo::GetFreeIcon() const { return tab->NormalIcon; }
const std::string& ProsperityFundInfo::GetPayIcon() const { return tab->PayIcon; }
bool ProsperityFundInfo::HasFreeLight() const { return tab->NormalLight > 0; }
bool ProsperityFundInfo::HasPayLight() const { return tab->PayLight > 0; }
AssetsEntry ProsperityFundInfo::GetFreeReward() const { return CovertToAssets(tab->NormalReward); }
AssetsEntry ProsperityFundInfo::GetPayReward() const { return CovertToAssets(tab->PayReward); }

void ProsperityFundCell::FillTab(const Ref<Prosperity_Fund>& row) {
  // _order lists each id once, in the order the rows came. A second row with the same id replaces
  // the node but keeps its place.
  if (!fundInfos.contains(row->id)) _order.push_back(row->id);
  fundInfos[row->id] = MakeRef<ProsperityFundInfo>(row, payType);
}

void ProsperityFundCell::SyncMsgFundBean(const protos::ProsperFundBean& bean, bool force) {
  // A forced sync takes the claims from this bean alone; otherwise the ids are added to those
  // already known.
  if (force) {
    freeCollected.clear();
    payCollected.clear();
    timerEnd = 0;
  }
  freeCollected.insert(bean.alreadyNormal.begin(), bean.alreadyNormal.end());
  payCollected.insert(bean.alreadyPay.begin(), bean.alreadyPay.end());
  // Runs only on the change from unpaid to paid, so the purchase event isn't repeated by later
  // beans, and a forced sync that finds the fund paid doesn't announce it as new.
  if (!isPayed && bean.isPay) {
    isPayed = true;
    if (!force) EventSystem::Instance().Dispatch(LocalMessageType::EVENT_PROSPERITY_FUND_PURCHASE);
  }
  timerStart = bean.startTime;
  timerEnd = bean.endTime;
  prosperityNum = bean.prosperNum;
}

void ProsperityFundCell::Release() {
  fundInfos.clear();
  _order.clear();
  freeCollected.clear();
  payCollected.clear();
}

float ProsperityFundCell::GetTimerStartSecond() const { return SecondsUntil(timerStart); }
float ProsperityFundCell::GetTimerEndSecond() const { return SecondsUntil(timerEnd); }

bool ProsperityFundCell::IsActivated() const {
  // Both times are rounded down to whole seconds, so a fund counts as started when less than a
  // second remains before its start, and as over when less than a second remains before its end.
  return GetTimerStartSecond() <= 0 && GetTimerEndSecond() > 0;
}

bool ProsperityFundCell::IsCollectAll() const {
  // Both sides must be claimed, so a fund with nodes is not complete until it is paid for. A cell
  // without nodes counts as complete.
  return std::ranges::all_of(fundInfos, [](const auto& entry) {
    return entry.second->GetFreeState() == LevelFundStatus::AlreadyReceive &&
           entry.second->GetPayState() == LevelFundStatus::AlreadyReceive;
  });
}

int ProsperityFundCell::GetAbleToCollectCount() const {
  // Counts nodes, not rewards: a node with both sides waiting adds 1.
  return static_cast<int>(std::ranges::count_if(fundInfos, [](const auto& entry) {
    return entry.second->GetFreeState() == LevelFundStatus::CanReceive ||
           entry.second->GetPayState() == LevelFundStatus::CanReceive;
  }));
}

std::vector<Ref<ProsperityFundInfo>> ProsperityFundCell::GetFundList() const {
  std::vector<Ref<ProsperityFundInfo>> list;
  for (const int id : _order) list.push_back(fundInfos.at(id));
  return list;
}

std::vector<Ref<ProsperityFundInfo>> ProsperityFundCell::GetUnlockFundList() const {
  std::vector<Ref<ProsperityFundInfo>> list;
  for (const int id : _order) {
    // Goes by the score alone; whether the node is paid for or claimed plays no part.
    if (fundInfos.at(id)->GetNeedNum() <= prosperityNum) list.push_back(fundInfos.at(id));
  }
  return list;
}

// Measures the way from the highest need reached to the next one: with needs of 100, 200 and 400
// and a score of 250, reached is 200, next is 400 and the result is 0.25. Below the first need it
// is 0.
float ProsperityFundCell::GetNextNeedProgress() const {
  std::optional<int> reached;
  int next = std::numeric_limits<int>::max();
  for (const auto& [id, info] : fundInfos) {
    const int need = info->GetNeedNum();
    if (need <= prosperityNum) {
      reached = std::max(reached.value_or(need), need);
    } else {
      next = std::min(next, need);
    }
  }
  if (!reached) return 0;
  const double span = static_cast<double>(next) - *reached;
  return span > 0 ? static_cast<float>((prosperityNum - *reached) / span) : 0;
}

int ProsperityFundCell::GetPayId() const {
  for (const auto& row : Prosperity_Config::All()) {
    if (row->Type == payType) return row->PurchaseID;
  }
  // 0 means that no config row has this pay type; GetSkuPrice then answers an empty text without
  // asking the SDK.
  return 0;
}

std::string ProsperityFundCell::GetSkuPrice() const {
  const int payId = GetPayId();
  return payId < 1 ? std::string() : Game::Sdk()->GetSkuPrice(payId);
}

void ProsperityFundData::OnInitialize() { BuildCells(); }

void ProsperityFundData::BuildCells() {
  cells.clear();
  for (const auto& row : Prosperity_Fund::All()) {
    const int key = GroupIdToTriggerType(row->GroupId);
    // Indexing adds an empty entry for a new key, which the next line fills, so all rows with the
    // same key end up in one cell. SyncMsgFundBean finds the cell by the same key, the bean's
    // type.
    Ref<ProsperityFundCell>& cell = cells[key];
    if (!cell) cell = MakeRef<ProsperityFundCell>(key);
    cell->FillTab(row);
  }
}

void ProsperityFundData::SyncMsgFundBean(const std::vector<Ref<protos::ProsperFundBean>>& beans,
                                         bool force) {
  for (const auto& bean : beans) {
    const Ref<ProsperityFundCell> cell = GetCell(bean->type);
    if (!cell) {
      Log::Error("error SyncMsgFundBean");
      // One unknown type is logged and skipped, so the beans after it are still taken in.
      continue;
    }
    cell->SyncMsgFundBean(*bean, force);
  }
}

void ProsperityFundData::Release() {
  // Whoever still holds an old cell is left with an empty one. BuildCells then makes new cells, so
  // payment and times don't carry over either.
  for (const auto& [key, cell] : cells) cell->Release();
  BuildCells();
}

bool ProsperityFundData::HasActiveCell() const {
  return std::ranges::any_of(cells, [](const auto& entry) { return entry.second->IsActivated(); });
}

int ProsperityFundData::GetAbleToCollectCount() const {
  int count = 0;
  for (const auto& [key, cell] : cells) count += cell->GetAbleToCollectCount();
  return count;
}

Ref<ProsperityFundCell> ProsperityFundData::GetCell(int payType) const {
  const auto found = cells.find(payType);
  return found == cells.end() ? nullptr : found->second;
}

Ref<ProsperityFundCell> ProsperityFundData::GetActiveCell() const {
  std::vector<Ref<ProsperityFundCell>> sorted;
  for (const auto& [key, cell] : cells) sorted.push_back(cell);
  if (sorted.empty()) return nullptr;
  std::ranges::sort(sorted, GameSort::ProsperityFundActivity);
  // The first in sort order is returned even when no fund is running, so callers that need a
  // running one must check IsActivated. Null comes back only when there are no cells.
  return sorted.front();
}

bool ProsperityFundData::ReqPay(const Ref<ProsperityFundCell>& cell) {
  if (cell) Game::Sdk()->Purchase(cell->GetPayId(), Callback<>{});
  return true;
}

bool ProsperityFundData::ReqReceiveNode(const Ref<ProsperityFundInfo>& info, bool isPay) {
  const Ref<ProsperityFundCell> active = GetActiveCell();
  if (!active || !info) return false;
  const bool claimable =
      isPay ? active->IsPayed() && info->GetPayState() == LevelFundStatus::CanReceive
            : info->GetFreeState() == LevelFundStatus::CanReceive;
  // Nothing is sent for a side that is locked or already claimed.
  if (!claimable) return false;
  protos::tryGetProsperFundReward_C request;
  request.type = active->GetPayType();
  request.receiveId = info->GetCid();
  request.isPay = isPay;
  // The reply only announces the assets; the claimed sets are filled by SyncMsgFundBean.
  NetManager::Post(request, {kNoOwner, [](const Ref<protos::tryGetProsperFundReward_S>& reply) {
                               DispatchEvent(LocalMessageType::EVENT_PROSPERITY_FUND_GET_REWARD,
                                             ToEntries(reply->assets));
                             }});
  return true;
}

bool ProsperityFundData::ReqReceiveAll(Callback<> callback) {
  const Ref<ProsperityFundCell> active = GetActiveCell();
  // With nothing to claim no request goes out, and the callback is not called.
  if (!active || active->GetAbleToCollectCount() == 0) return false;
  protos::tryGetAllProsperFundReward_C request;
  request.type = active->GetPayType();
  NetManager::Post(request,
                   {kNoOwner, [callback](const Ref<protos::tryGetAllProsperFundReward_S>& reply) {
                      DispatchEvent(LocalMessageType::EVENT_PROSPERITY_FUND_GET_REWARD,
                                    ToEntries(reply->assets));
                      if (callback) callback();
                    }});
  return true;
}

bool GameSort::ProsperityFundActivity(const Ref<ProsperityFundCell>& a,
                                      const Ref<ProsperityFundCell>& b) {
  if (a->IsActivated() != b->IsActivated()) return a->IsActivated();
  if (a->IsCollectAll() != b->IsCollectAll()) return a->IsCollectAll();
  // The pay type differs between cells, so no two tie and the order is the same each time.
  return a->GetPayType() < b->GetPayType();
}

}  // namespace thornvale
