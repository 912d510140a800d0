/*
 * Turns the rankings held by the champion data service into rows that a ranking panel can draw,
 * with one pair of templates serving both the group list and the final list. A list model holds
 * just its activity type and asks the injected services again on each call, so its answers follow
 * the data held at that moment. A row is different: made through ChampionRanking::Create, it sorts
 * its rank's rewards and looks up its previous rank once, in its constructor, and keeps both.
 */
#include "activities/ranking/champion_ranking.h"

#include <fmt/format.h>
#include <algorithm>

#include "activities/ranking/champion.h"
#include "core/game_app.h"
#include "core/log.h"
#include "protos/player_records.h"
#include "protos/ranking.h"
#include "tables/AccountHeadIcon.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "tables/ItemsSpecial.h"
#include "tables/PhotoCard.h"
#include "ui/common/tips/reward_tips.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kMaxPieces = 20;
constexpr int kBoxItemType = 12;

template <class Bean>
constexpr bool kIsGroup = std::is_same_v<Bean, protos::PersonBean>;

// Reads a text column through a member pointer, so that an id without a table row gives an empty
// string.
template <class Row>
std::string Or(const Ref<Row>& row, std::string Row::* column) {
  return row ? (*row).*column : std::string();
}

}  // namespace

// Smaller ranks are better, so a bigger number than before is a fall: from 3 to 5 gives 0, from 5
// to 3 gives 2.
int IChampionRankingData::rankState() const {
  if (ranking() > lastRanking()) return 0;
  return ranking() == lastRanking() ? 1 : 2;
}

// Clears the three lists first, so a second call replaces the rewards instead of adding to them.
void IChampionRankingData::SortRewards(const std::string& rewardText) {
  _rewards.clear();
  _icons.clear();
  _frames.clear();
  for (const AssetsEntry& asset : CovertToMultAssets(rewardText)) {
    if (asset.type == AssetsType::HeroFrame) {
      _frames.push_back(asset);
    } else if (asset.type == AssetsType::HeroIcon) {
      _icons.push_back(asset);
    } else {
      _rewards.push_back(asset);
    }
  }
}

template <class Bean>
std::vector<Ref<Bean>> RankingModuleOf<Bean>::Beans() const {
  const Injected<IChampionImp> champions;
  if constexpr (kIsGroup<Bean>) {
    return champions->ChampionGroupRank(_activityType);
  } else {
    return champions->ChampionRank(_activityType);
  }
}

template <class Bean>
Ref<Bean> RankingModuleOf<Bean>::Own() const {
  const Injected<IChampionImp> champions;
  if constexpr (kIsGroup<Bean>) {
    return champions->GetChampionMineGroupInfo(_activityType);
  } else {
    return champions->GetChampionMineInfo(_activityType);
  }
}

// The configured size of the list, not the number of beans received, so a panel that walks up to
// it can pass the end of Beans().
template <class Bean>
int RankingModuleOf<Bean>::GetRankingCount() const {
  return Injected<IRankingCenterModule>()->GetRankingNumber(static_cast<int>(_activityType),
                                                            kIsGroup<Bean>);
}

// A negative index takes the robot path as well. The robot gets the rank of its place: index 12 in
// a list of 10 beans gives rank 13. Its kind follows NewRobotBean's view of the activity, not
// Bean, which is why both returns go through Create.
template <class Bean>
Ref<IChampionRankingData> RankingModuleOf<Bean>::GetRankingData(int rankingIndex) const {
  const auto beans = Beans();
  // Rows keep their list model, which lives as long as a row does.
  const Ref<IChampionRankingModule> self(const_cast<RankingModuleOf*>(this));
  if (rankingIndex >= 0 && rankingIndex < static_cast<int>(beans.size()))
    return ChampionRanking::Create(self, beans.at(rankingIndex));
  Log::Error(fmt::format("{}.GetRankingData() rankingIndex={}, beans.Count={}",
                         kIsGroup<Bean> ? "GroupRankingModule" : "FinalRankingModule", rankingIndex,
                         beans.size()));
  return ChampionRanking::Create(
      self, Injected<IRankingCenterModule>()->NewRobotBean(_activityType, rankingIndex + 1));
}

template <class Bean>
RankingRecord RankingModuleOf<Bean>::GetRankingBean() const {
  if (const auto own = Own()) return own;
  return {};
}

template <class Bean>
RankingRecord RankingModuleOf<Bean>::GetRankingBean(int64_t userId) const {
  for (const auto& bean : Beans()) {
    if (bean->userId == userId) return bean;
  }
  return {};
}

// Taken from the rank in the player's own entry, so rank 1 gives 0 whatever the list holds. The
// overload with a user id searches the held beans and gives the position there instead.
template <class Bean>
int RankingModuleOf<Bean>::GetRankingIndex() const {
  const auto own = Own();
  return own ? own->ranking - 1 : -1;
}

template <class Bean>
int RankingModuleOf<Bean>::GetRankingIndex(int64_t userId) const {
  const auto beans = Beans();
  const auto found =
      std::ranges::find(beans, userId, [](const auto& bean) { return bean->userId; });
  return found == beans.end() ? -1 : static_cast<int>(found - beans.begin());
}

template <class Bean>
int RankingModuleOf<Bean>::GetLastRanking(int64_t userId) const {
  return Injected<IRankingCenterModule>()->GetLastRanking(_activityType, userId, -1);
}

template <class Bean>
std::string RankingModuleOf<Bean>::GetRankingRewards(int rankingIndex) const {
  return Injected<IChampionImp>()->ChampionData(_activityType).RewardOfRank(rankingIndex + 1);
}

template <class Bean>
void RankingModuleOf<Bean>::ScrollChanged(bool scrolling) {
  if (scrolling) RewardTips::Close();
}

// The body reads the members, since both parameters have been moved from by then. Neither may be
// null. The rank goes in as a row index and GetRankingRewards adds the 1 back. A group bean
// carries its previous rank itself, while a final bean's is looked up by user id.
template <class Bean>
RankingDataOf<Bean>::RankingDataOf(Ref<IChampionRankingModule> module, Ref<Bean> bean)
    : _module(std::move(module)), _bean(std::move(bean)) {
  SortRewards(_module->GetRankingRewards(_bean->ranking - 1));
  if constexpr (kIsGroup<Bean>) {
    _lastRanking = _bean->lastRanking;
  } else {
    _lastRanking = _module->GetLastRanking(_bean->userId);
  }
}

template <class Bean>
int64_t RankingDataOf<Bean>::robotId() const {
  return _bean->robotId;
}
template <class Bean>
int64_t RankingDataOf<Bean>::userId() const {
  return _bean->userId;
}
template <class Bean>
std::string RankingDataOf<Bean>::userName() const {
  return _bean->userName;
}
template <class Bean>
int RankingDataOf<Bean>::userHeadPhoto() const {
  return _bean->userHeadPhoto;
}
template <class Bean>
int RankingDataOf<Bean>::userHeadFrame() const {
  return _bean->userHeadFrame;
}
template <class Bean>
int RankingDataOf<Bean>::level() const {
  return _bean->level;
}
template <class Bean>
int RankingDataOf<Bean>::ranking() const {
  return _bean->ranking;
}
template <class Bean>
int RankingDataOf<Bean>::totalNumber() const {
  return _bean->totalNumber;
}

// The member templates are defined in this file, so both kinds are instantiated here for other
// files to link against.
template class RankingModuleOf<protos::PersonBean>;
template class RankingModuleOf<protos::RankingBean>;
template class RankingDataOf<protos::PersonBean>;
template class RankingDataOf<protos::RankingBean>;

namespace ChampionRanking {

Ref<IChampionRankingModule> Create(ActivityType activityType, bool isGroup) {
  if (isGroup) return MakeRef<GroupRankingModule>(activityType);
  return MakeRef<FinalRankingModule>(activityType);
}

// A record of the right kind that holds a null Ref also gives null, so no row is built around a
// null bean.
Ref<IChampionRankingData> Create(Ref<IChampionRankingModule> module, const RankingRecord& proto) {
  if (const auto* group = std::get_if<Ref<protos::PersonBean>>(&proto); group && *group)
    return MakeRef<GroupRankingData>(std::move(module), *group);
  if (const auto* final = std::get_if<Ref<protos::RankingBean>>(&proto); final && *final)
    return MakeRef<FinalRankingData>(std::move(module), *final);
  return nullptr;
}

// The last piece takes what the division leaves over, so the sum stays exact: 45 makes 19 pieces
// of 2 and one of 7. A count below 1 has to leave early, or pieces would be 0 or less and the
// division would break.
std::vector<std::pair<int, int>> ToList(std::pair<int, int> tuple) {
  const auto [id, count] = tuple;
  if (count < 1) return {};
  const int pieces = std::min(count, kMaxPieces);
  const int share = count / pieces;
  std::vector<std::pair<int, int>> list(pieces - 1, {id, share});
  list.emplace_back(id, count - (pieces - 1) * share);
  return list;
}

std::string GetIcon(const AssetsEntry& asset) {
  switch (asset.type) {
    case AssetsType::Currency:
      return Or(Currency_currency::Get(asset.id), &Currency_currency::ImageUrl);
    case AssetsType::Item:
      return Or(Item_items::Get(asset.id), &Item_items::icon);
    case AssetsType::ItemBox:
      return Or(ItemBox_Data::Get(asset.id), &ItemBox_Data::Icon);
    case AssetsType::HeroIcon:
      return Or(AccountHeadIcon_event::Get(asset.id), &AccountHeadIcon_event::ImageUrl);
    case AssetsType::HeroFrame:
      return Or(AccountHeadIcon_HeadFrame::Get(asset.id), &AccountHeadIcon_HeadFrame::Image);
    case AssetsType::Special:
      return Or(ItemsSpecial_Data::Get(asset.id), &ItemsSpecial_Data::icon);
    case AssetsType::JouneryPhotos:
      return Or(PhotoCard_CardPack::Get(asset.id), &PhotoCard_CardPack::Icon);
    default:
      return {};
  }
}

// An item of the box type shares its id with its row in ItemBox_Data, so both kinds end in the
// same lookup.
std::string GetDesc(const AssetsEntry& asset) {
  const bool isBox = asset.type == AssetsType::ItemBox;
  const auto item = asset.type == AssetsType::Item ? Item_items::Get(asset.id) : nullptr;
  if (!isBox && !(item && item->type == kBoxItemType)) return {};
  return Or(ItemBox_Data::Get(asset.id), &ItemBox_Data::content);
}

std::string ToString2(const protos::PersonBean& bean) {
  return fmt::format("userId={}, userName={}, ranking={}, lastRanking={}, totalNumber={}",
                     bean.userId, bean.userName, bean.ranking, bean.lastRanking, bean.totalNumber);
}

}  // namespace ChampionRanking

}  // namespace thornvale
