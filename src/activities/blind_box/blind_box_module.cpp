/*
 * Copies the blind box table at login and finds rows in that copy by id; until it is filled, a
 * lookup gives null instead of a first row.
 */
#include "activities/blind_box/blind_box_module.h"

#include <algorithm>

#include "tables/ActivityBlindbox.h"

namespace thornvale {

void BlindBoxModule::OnLoginCallBack() {
  SystemDataModule::OnLoginCallBack();
  _AllactivityBlindboxDatas = ActivityBlindbox_Data::All();
}

Ref<ActivityBlindbox_Data> BlindBoxModule::GetBlindBox(int id) const {
  const auto found = std::ranges::find(_AllactivityBlindboxDatas, id, &ActivityBlindbox_Data::ID);
  if (found != _AllactivityBlindboxDatas.end()) return *found;
  return _AllactivityBlindboxDatas.empty() ? nullptr : _AllactivityBlindboxDatas.front();
}

}  // namespace thornvale
