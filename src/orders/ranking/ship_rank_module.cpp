/*
 * Holds one row's values as they were when the list was taken, and looks up its head icon and
 * frame in the tables when asked. The bean is kept for those lookups, and its absence marks a
 * placeholder.
 */
#include "orders/ranking/ship_rank_module.h"

#include "protos/ranking.h"
#include "tables/AccountHeadIcon.h"

namespace thornvale {
namespace {

constexpr const char* kNoHeadIcon = "icon_tou_hei";
constexpr const char* kNoHeadFrame = "touxiangkuang02";

}  // namespace

ShipRankModule::ShipRankModule(int64_t userid, int rank, std::string name, int level,
                               int totalSource, int lastRank, Ref<protos::RankingBean> rankBean)
    : _userId(userid),
      _place(rank),
      _playerName(std::move(name)),
      _playerLevel(level),
      _score(totalSource),
      _previousPlace(lastRank),
      _rankBean(std::move(rankBean)) {}

std::string ShipRankModule::GetHeadIconUrl() const {
  // A placeholder and a photo id without a table row both end at the default icon.
  const auto row = _rankBean ? AccountHeadIcon_event::Get(_rankBean->userHeadPhoto) : nullptr;
  return row ? row->ImageUrl : kNoHeadIcon;
}

std::string ShipRankModule::GetHeadFrameUrl() const {
  const auto row = _rankBean ? AccountHeadIcon_HeadFrame::Get(_rankBean->userHeadFrame) : nullptr;
  return row ? row->Image : kNoHeadFrame;
}

}  // namespace thornvale
