/*
 * Picks the order of a notice's arguments from its row's type.
 */
#include "activities/festival/festival_notices.h"

#include "hud/notice/notice_scroll_data_module.h"
#include "protos/player_records.h"
#include "tables/BroadcastConfig.h"

namespace thornvale {

std::optional<std::string> FestivalNoticeWording(const protos::UserBroadcastBean& bean,
                                                 const BroadcastConfig_Data& row) {
  // With activityType 12, type 1201 gives kind 1 and 1202 gives kind 2; any other remainder puts
  // the score before the name.
  const int kind = row.type - row.activityType * 100;
  if (kind == 1) return NoticeScrollDataModuleImpl::Word(row, {bean.name});
  if (kind == 2) return NoticeScrollDataModuleImpl::Word(row, {bean.name, bean.score});
  return NoticeScrollDataModuleImpl::Word(row, {bean.score, bean.name});
}

}  // namespace thornvale
