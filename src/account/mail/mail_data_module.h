#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/date_time.h"
#include "util/assets_entry.h"

namespace thornvale {

enum class MailType { Global = 1, Reward = 2, Notification = 3 };

// One mail as the server last sent it, its texts in the player's language.
class IMailData : public RefCounted {
 public:
  virtual int64_t Sid() const = 0;
  virtual const std::string& Title() const = 0;
  virtual const std::string& Body() const = 0;
  virtual int64_t Sender() const = 0;
  virtual const std::string& SenderName() const = 0;
  virtual int SenderIcon() const = 0;
  virtual DateTime SendTime() const = 0;
  virtual std::optional<DateTime> TimeOut() const = 0;
  virtual bool HasRead() const = 0;
  virtual bool HasTake() const = 0;
  // None for a mail that never had attachments.
  virtual const std::optional<std::vector<AssetsEntry>>& Assets() const = 0;
  virtual MailType Type() const = 0;
};

// The mail holds attachments that are still to be taken.
inline bool HasUnclaimedAssets(const IMailData& mail) {
  return mail.Assets() && !mail.Assets()->empty() && !mail.HasTake();
}

// The player's mailbox; the server's updates are all that change it.
class IMailDataModule {
 public:
  virtual ~IMailDataModule() = default;

  // Unread first, then those with nothing to take, then the newest.
  virtual std::vector<Ref<IMailData>> GetAllMailList() const = 0;
  virtual int GetNewMailCount() const = 0;
  virtual Ref<IMailData> Get(int64_t sid) const = 0;
};

}  // namespace thornvale
