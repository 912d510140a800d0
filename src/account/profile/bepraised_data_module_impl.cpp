#include "account/profile/bepraised_data_module_impl.h"

#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "protos/player_records.h"
#include "protos/visit.h"
#include "util/json.h"

namespace thornvale {

const std::map<int64_t, DateTime>& BepraisedDataModuleImpl::IPraisedDic() {
  if (!_IPraisedDic)
    _IPraisedDic =
        Game::Storage()->UserLoad<std::map<int64_t, DateTime>>(StorageTag::IPraisedDataDic);
  return *_IPraisedDic;
}

int BepraisedDataModuleImpl::GetPraisedNum(int64_t uid) const {
  const auto found = dic.find(uid);
  if (found == dic.end()) return 0;
  int sum = 0;
  for (const auto& record : found->second) sum += record->num;
  return sum;
}

void BepraisedDataModuleImpl::SavePraisedDicData(int64_t uid) {
  IPraisedDic();
  (*_IPraisedDic)[uid] = TimeUtil::Now();
  Game::Storage()->UserSave(StorageTag::IPraisedDataDic, *_IPraisedDic);
}

// A like of a year ago is of another day, though the month and day agree.
bool BepraisedDataModuleImpl::IsCanPraised(int64_t uid) {
  const auto& liked = IPraisedDic();
  const auto found = liked.find(uid);
  if (found == liked.end()) return true;
  return found->second.Date() != TimeUtil::Now().Date();
}

void BepraisedDataModuleImpl::SetPraiseinfo(const std::vector<Ref<protos::PraiseInfo>>& info) {
  praiseinfoList = info;
}

const std::vector<Ref<protos::PraiseInfo>>& BepraisedDataModuleImpl::GetPraiseinfo() const {
  return praiseinfoList;
}

void BepraisedDataModuleImpl::ClearAllData(bool) {
  if (serverDatas) serverDatas->clear();
  dic.clear();
  praiseinfoList.clear();
  // Dropped, not emptied: the next use loads the likes stored today, for this user or the next.
  _IPraisedDic.reset();
}

// A full sync at login adds to what is held.
void BepraisedDataModuleImpl::UpdateData(const std::vector<Ref<protos::BePraised>>& records, bool) {
  for (const auto& record : records) dic[record->uid].push_back(record);
  serverDatas = records;
}

}  // namespace thornvale
