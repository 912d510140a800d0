// The notices about players: their wording by the row of BroadcastConfig_Data, or by the activity
// that words its own, and the stacks that hold back ranking and exchange notices so that they come
// a few at a time.

#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "protos/player_records.h"
#include "services/localization/localization_service.h"
#include "tables/BroadcastConfig.h"

namespace thornvale {
namespace {

// The rows of the kinds that have a wording of their own.
constexpr int kScoreRow = 57;
// Rows whose message takes only the player's name.
constexpr int kNameRows[] = {58, 59};
// This and the next two are values of the row's type, not of its activity: one place, a band of
// two places, and an exchange.
constexpr int kRankingType = 5;
constexpr int kRankingBandType = 6;
constexpr int kExchangeType = 7;
// The last place that is told at once; those behind it wait on a stack.
constexpr int kTopPlaces = 10;

// The activities worded in MakePlayerText itself; any other without a registered wording goes to
// UpdateRankingData.
enum ActivityKind {
  kGeneral = 0,
  kEvents = 1,
};

// Handed over before the game starts, the same for every run.
std::map<ActivityType, NoticeScrollDataModuleImpl::PlayerWording>& Wordings() {
  // Created on first use, so a wording can be added during the static initialization of another
  // source file, whatever the order.
  static std::map<ActivityType, NoticeScrollDataModuleImpl::PlayerWording> wordings;
  return wordings;
}

struct RowWording {
  NoticeScrollDataModuleImpl::PlayerWording wording;
  // Whether the notice starts paused when it is about the player's own deed.
  bool heldForOwn;
};

std::map<int, RowWording>& RowWordings() {
  static std::map<int, RowWording> wordings;
  return wordings;
}

}  // namespace

void NoticeScrollDataModuleImpl::AddPlayerWording(ActivityType type, PlayerWording wording) {
  // A second wording for the same activity replaces the first.
  Wordings().insert_or_assign(type, wording);
}

void NoticeScrollDataModuleImpl::AddRowWording(int row, PlayerWording wording, bool heldForOwn) {
  // Consulted only for general rows, and only while no wording is registered for the general
  // activity as a whole.
  RowWordings().insert_or_assign(row, RowWording{wording, heldForOwn});
}

void NoticeScrollDataModuleImpl::TellMissing(const BroadcastConfig_Data& row, const char* what,
                                             int64_t id) {
  Log::Error(Format("{0}.UpdateData() broadcastId={1}, {2}={3} does't exist",
                    ShortTypeName(typeid(NoticeScrollDataModuleImpl)), row.id, what, id));
}

std::string NoticeScrollDataModuleImpl::Word(const BroadcastConfig_Data& row,
                                             std::initializer_list<FormatArg> args) {
  return Game::LocalizationService()->GetStringList(row.message, args);
}

void NoticeScrollDataModuleImpl::UpdateData(
    const std::vector<Ref<protos::UserBroadcastBean>>& updateData, bool) {
  for (const auto& bean : updateData) {
    const auto row = BroadcastConfig_Data::Get(bean->bid);
    // An unknown row, or one with no passes to play, yields no notice.
    if (!row || row->count <= 0) continue;
    const PlayerText made = MakePlayerText(*bean, *row);
    if (made.skip) continue;
    if (made.stacked) {
      // A stacked notice bypasses the list below, so it does not count towards the groups that
      // delay later ones.
      Stack(
          *bean,
          MakePlayerNotice(*bean, *row, made.text, TimeUtil::DateTimeToTimestamp(DateTime::Now())),
          row->type);
      continue;
    }
    // Spreads a burst over time. With GroupNum 3, GroupTime 60 and 7 notices already listed, the
    // group is 2 and the start moves by 120; the first three start at once. The list holds notices
    // of all rows, and a GroupNum of 0 means no delay and avoids dividing by zero.
    const int group = row->GroupNum == 0
                          ? 0
                          : static_cast<int>(allPlayPlayerNoticeDataList.size()) / row->GroupNum;
    int64_t start = TimeUtil::DateTimeToTimestamp(DateTime::Now());
    if (group >= 1) start += static_cast<int64_t>(row->GroupTime) * group;
    const auto notice = MakePlayerNotice(*bean, *row, made.text, start);
    // Set before the notice is handed on, so the receiver already sees it as held.
    notice->pause = made.eraOfSelf;
    allPlayPlayerNoticeDataList.push_back(notice);
    SetPlayerNoticeList(notice);
  }
  UpdateRankingTimer();
}

Ref<NoticeScrollData> NoticeScrollDataModuleImpl::MakePlayerNotice(
    const protos::UserBroadcastBean& bean, const BroadcastConfig_Data& row, const std::string& text,
    int64_t startTime) const {
  // Every notice about a player gets this type, whoever it concerns; uid tells whose it is.
  const auto notice =
      MakeRef<NoticeScrollData>(bean.bid, static_cast<int>(NoticeScrollType::PlayerSelfType),
                                row.count, text, row.speed, startTime, row.delay);
  notice->activityType = row.activityType;
  notice->uid = bean.uid;
  return notice;
}

NoticeScrollDataModuleImpl::PlayerText NoticeScrollDataModuleImpl::MakePlayerText(
    const protos::UserBroadcastBean& bean, const BroadcastConfig_Data& row) const {
  // A registered wording takes precedence over all the cases below, and its notices are neither
  // stacked nor held.
  if (const auto wording = Wordings().find(static_cast<ActivityType>(row.activityType));
      wording != Wordings().end()) {
    const std::optional<std::string> text = wording->second(bean, row);
    return text ? PlayerText{.text = *text} : PlayerText{.skip = true};
  }
  const std::string& name = bean.name;
  const int64_t score = bean.score;
  switch (row.activityType) {
    case kGeneral: {
      const auto wording = RowWordings().find(row.id);
      if (wording == RowWordings().end()) return {};
      const std::optional<std::string> text = wording->second.wording(bean, row);
      if (!text) return {.skip = true};
      // Held only when the news is about this player; the same row about someone else plays
      // normally.
      return {.text = *text, .eraOfSelf = wording->second.heldForOwn && IsSelf(bean.uid)};
    }
    case kEvents:
      if (row.id == kScoreRow) return {.text = Word(row, {name, score})};
      if (std::ranges::count(kNameRows, row.id) > 0) return {.text = Word(row, {name})};
      return {.skip = true};
    default:
      return UpdateRankingData(bean, row);
  }
}

void NoticeScrollDataModuleImpl::Stack(const protos::UserBroadcastBean& bean,
                                       const Ref<NoticeScrollData>& notice, int type) {
  // Checked before the type, so the player's own exchange lands with their own notices rather than
  // among the exchanges.
  if (IsSelf(bean.uid)) {
    _playerNoticeDataList.push(notice);
  } else if (type == kExchangeType) {
    _exchangeNoticeDataList.push(notice);
  } else {
    _rankingNoticeDataList.push(notice);
  }
}

// A place beyond the first ten, and every exchange, waits on a stack.
NoticeScrollDataModuleImpl::PlayerText NoticeScrollDataModuleImpl::UpdateRankingData(
    const protos::UserBroadcastBean& bean, const BroadcastConfig_Data& row) const {
  const std::string& name = bean.name;
  const auto place = [&](size_t index) {
    // A missing place reads as 0, which is not beyond the first ten, so such a notice is not
    // stacked.
    return index < bean.rankInfo.size() ? bean.rankInfo[index] : 0;
  };
  // These ids are told at once whatever their type, as this test comes before those on type.
  if (row.id < 25 || (row.id >= 56 && row.id <= 97)) {
    // The name is passed only if the message has a place for it.
    const bool named =
        Game::LocalizationService()->IsLanguageHasKey(row.message).find("{0}") != std::string::npos;
    return {.text = named ? Word(row, {name}) : Word(row, {})};
  }
  if (row.type == kRankingBandType) {
    // The end of the band decides: 4 to 10 is told at once, while 8 to 12 waits.
    return {.text = Word(row, {name, place(0), place(1)}), .stacked = place(1) > kTopPlaces};
  }
  if (row.type == kRankingType) {
    // Place 10 is told at once, place 11 waits.
    return {.text = Word(row, {name, place(0)}), .stacked = place(0) > kTopPlaces};
  }
  return {.text = Word(row, {name}), .stacked = row.type == kExchangeType};
}

}  // namespace thornvale
