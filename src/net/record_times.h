#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "protos/fwd.h"

namespace protos {
class Message;
}  // namespace protos

namespace thornvale {

// Replies may come in another order than their requests, and the server answers a resent request
// with the reply that it gave the first time. So each record keeps the server time of the reply
// that last set or removed it, by kind (its section of the updates) and key, and what an older
// reply says of it is out of date: the newer record wins. A record without a key stands for its
// whole section. A reply without a time says nothing of its age; it is taken and notes nothing.
class RecordTimes : public RefCounted, public Singleton<RecordTimes> {
 public:
  // What of a reply of that server time is not older than the records that it names; their time
  // becomes its own. The sections that carry news, as the changes of items and the regions
  // opened, are kept whole: only the items' totals go out of date (see IsLatest).
  Ref<protos::Updates> Fresh(const Ref<protos::Updates>& updates, int64_t time);
  Ref<protos::Removes> Fresh(const Ref<protos::Removes>& removes, int64_t time);
  // Whether no reply newer than that time has named the record since the reply of that time.
  bool IsLatest(std::string_view kind, std::string_view key, int64_t time) const;
  // Whether a reply of that server time may set the client's clock: one told earlier than a reply
  // that already set it, as the first reply told again to a resend, left the server earlier and
  // would put every timer behind. If so, the time is noted.
  bool SetsTheClock(int64_t time);
  // At a return to the login: the next login's whole state replaces everything.
  void Forget() {
    _times.clear();
    _clockSetAt = 0;
  }

  // The key of a record of the section, as Fresh reads it: "" for one that carries none.
  static std::string KeyOf(std::string_view kind, const protos::Message& record);
  // The fields that tell apart the records of a feature's section, handed over from its
  // register.cpp before the game starts; the sections of no one feature are listed here.
  static void AddSectionKey(std::string section, std::vector<std::string> fields);

 private:
  // Whether what the reply of that time says of the record is not out of date; if so, notes it.
  bool Take(std::string_view kind, const std::string& key, int64_t time);
  Ref<protos::Order> FreshBoard(const Ref<protos::Order>& board, int64_t time);
  Ref<protos::AgeTaskBean> FreshEraTasks(const Ref<protos::AgeTaskBean>& tasks, int64_t time);

  std::unordered_map<std::string, int64_t> _times;  // By kind and key.
  int64_t _clockSetAt = 0;                          // The server time of the clock's last reply.
};

}  // namespace thornvale
