#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class UserData;

// Only Lock and Unlock are ever assigned; a view takes anything but Lock as owned.
enum class HeadIconState { Lock = 0, Unlock = 1, UnlockButNotClicked = 2 };
using FrameIconState = HeadIconState;

// What tells head icons from head frames: their table, record, request, stored key and events.
struct HeadIconKind {
  using Row = AccountHeadIcon_event;
  using Record = protos::HeadIcon;
  static int IdOf(const Row& row);
  static int InUse(const UserData& user);
  static Task<bool> Change(int id);
  static constexpr std::string_view kClickedKey = "HeadIconId";
  // A head icon in use still shows its dot until it is tapped; a frame in use never does.
  static constexpr bool kInUseCanBeRed = true;
  static constexpr LocalMessageType kExpired = LocalMessageType::RefreshHeadIcons;
};

struct FrameIconKind {
  using Row = AccountHeadIcon_HeadFrame;
  using Record = protos::HeadFrame;
  static int IdOf(const Row& row);
  static int InUse(const UserData& user);
  static Task<bool> Change(int id);
  static constexpr std::string_view kClickedKey = "HeadFrameId";
  static constexpr bool kInUseCanBeRed = false;
  static constexpr LocalMessageType kExpired = LocalMessageType::RefreshHeadFrames;
};

// One head icon or frame of the tables: whether the player owns it, and its clock if it runs out.
template <class Kind>
class LookData : public RefCounted {
 public:
  explicit LookData(Ref<typename Kind::Row> row) : Data(std::move(row)) {}

  int Id() const { return Kind::IdOf(*Data); }
  HeadIconState State() const { return _state; }
  // 0 without a running clock.
  int TimerId() const { return _timerId; }

  // `endTime` in milliseconds since the epoch; 0 or past means for good.
  void UpdateData(HeadIconState state, int64_t endTime);
  void CloseTimer();
  void Dispose();

  const Ref<typename Kind::Row> Data;

 private:
  void OnExpired();

  HeadIconState _state = HeadIconState::Lock;
  int _timerId = 0;
};

using IHeadIconData = LookData<HeadIconKind>;
using IFrameIconData = LookData<FrameIconKind>;

// The looks that the player owns, fed by the server's sections, with the dots of those not yet
// tapped. Id 1 is the default, which never has a dot.
template <class Kind>
class LookDataModule : public SyncNetSystemDataModuleListGeneric<typename Kind::Record> {
 public:
  using Entry = LookData<Kind>;
  static constexpr int kDefaultId = 1;

  void OnLoginCallBack() override { Fill(); }
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override { _entries.clear(); }

  // A copy of the map; the entries are shared.
  std::map<int, Ref<Entry>> GetAll() const;
  Ref<Entry> GetById(int id) const { return _entries.GetOr(id); }
  // False without a request for an id that has no entry, and false after an error reply.
  Task<bool> TrySet(int id);

  bool HasRed() const;
  bool HasRed(int id) const;
  void SaveRed(int id);

 protected:
  void UpdateData(const std::vector<Ref<typename Kind::Record>>& records, bool) override;

 private:
  void Fill();
  std::vector<int> Clicked() const;
  bool CountsAsRed(const Entry& entry, const std::vector<int>& clicked) const;

  OrderedMap<int, Ref<Entry>> _entries;
  bool isInit = false;
};

class HeadIconDataModule : public LookDataModule<HeadIconKind> {
 public:
  std::map<int, Ref<IHeadIconData>> GetAllHeadIconDates() const { return GetAll(); }
  Ref<IHeadIconData> GetHeadIconDataById(int hid) const { return GetById(hid); }
  Task<bool> TrySetHeadIcon(int id) { return TrySet(id); }
};

class FrameIconDataModule : public LookDataModule<FrameIconKind> {
 public:
  std::map<int, Ref<IFrameIconData>> GetAllFrameIconDatas() const { return GetAll(); }
  Ref<IFrameIconData> GetFrameIconDataById(int fid) const { return GetById(fid); }
  Task<bool> TrySetFrameIcon(int id) { return TrySet(id); }
};

}  // namespace thornvale
