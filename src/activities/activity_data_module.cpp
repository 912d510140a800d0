/*
 * Indexes the activity tables at login, so that a type or an instance id leads straight to its
 * row, or to null when there is none.
 */
#include "activities/activity_data_module.h"

#include "tables/LimitTimeActivity.h"

namespace thornvale {

void ActivityDataModule::OnLoginCallBack() {
  constexpr int kDuplicate = 2;
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    // Instance ids and types share one map: a row of type 2 with instance 301 goes under 301, one
    // of type 7 under 7.
    _allLocalDataDic.try_emplace(row->tpye == kDuplicate ? row->instanceId : row->tpye, row);
  }
  _allLocalRegistADataDic.clear();
  for (const auto& row : LimitTimeActivity_Regist::All()) {
    _allLocalRegistADataDic.try_emplace(row->tpye, row);
  }
}

Ref<LimitTimeActivity_LimitTime> ActivityDataModule::GetLocalData(int type, int instanceId) const {
  const auto row = _allLocalDataDic.find(instanceId >= 1 ? instanceId : type);
  return row == _allLocalDataDic.end() ? nullptr : row->second;
}

Ref<LimitTimeActivity_Regist> ActivityDataModule::GetRegistData(int type) const {
  const auto row = _allLocalRegistADataDic.find(type);
  return row == _allLocalRegistADataDic.end() ? nullptr : row->second;
}

}  // namespace thornvale
