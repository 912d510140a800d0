#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/prelude.h"
#include "engine/base/date_time.h"
#include "protos/fwd.h"

namespace thornvale {

// The likes that the player has received, and whom the player liked today.
class IBepraisedDataModule {
 public:
  virtual ~IBepraisedDataModule() = default;

  // By uid, the moment this account last liked that player.
  virtual const std::map<int64_t, DateTime>& IPraisedDic() = 0;
  virtual int GetPraisedNum(int64_t uid) const = 0;
  virtual void SavePraisedDicData(int64_t uid) = 0;
  // False when the player liked that uid earlier today.
  virtual bool IsCanPraised(int64_t uid) = 0;
  virtual void SetPraiseinfo(const std::vector<Ref<protos::PraiseInfo>>& info) = 0;
  virtual const std::vector<Ref<protos::PraiseInfo>>& GetPraiseinfo() const = 0;
};

}  // namespace thornvale
