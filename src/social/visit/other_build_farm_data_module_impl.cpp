#include "social/visit/other_build_farm_data_module_impl.h"

#include <algorithm>

#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/clock.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/visit.h"
#include "services/localization/localization_service.h"
#include "social/visit_data.h"
#include "tables/AccountHeadIcon.h"
#include "tables/FriendNpc.h"
#include "tables/Unlock.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

constexpr int kVisitUnlock = 146;
constexpr int kFirstNpcId = 10001;
constexpr char kAlreadyLiked[] = "[测试] 已经点过赞了";

using Beans = std::vector<Ref<protos::BulletScreenBean>>;

// A player's head icon that the tables do not know is shown as the first one.
std::string HeadIconOf(int icon) {
  Ref<AccountHeadIcon_event> row = AccountHeadIcon_event::Get(icon);
  if (!row && !AccountHeadIcon_event::All().empty()) row = AccountHeadIcon_event::All().front();
  if (!row) Log::Warning("Icon '{0}' is not exist in excel.", icon);
  return row ? row->ImageUrl : std::string();
}

std::string HeadFrameOf(int frame) {
  const Ref<AccountHeadIcon_HeadFrame> row = AccountHeadIcon_HeadFrame::Get(frame);
  return row ? row->Image : std::string();
}

Ref<OtherUser> FromReply(const protos::OtherUser& user) {
  return MakeRef<OtherUser>(user.name, user.level, HeadIconOf(user.icon),
                            HeadFrameOf(user.headFrame));
}

}  // namespace

void OtherBuildFarmDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetFriendMap_C::kId, {this, &OtherBuildFarmDataModuleImpl::OnMapReply});
  BindEvent(protos::TryGiveLike_C::kId, {this, &OtherBuildFarmDataModuleImpl::OnLikeReply});
  BindEvent(protos::PostComment_C::kId, {this, &OtherBuildFarmDataModuleImpl::OnCommentReply});
  BindEvent(LocalMessageType::AlreadyEnterScene, {this, [] {}});
}

void OtherBuildFarmDataModuleImpl::Clear() {
  _otherUser = nullptr;
  _npcId = 0;
  _otherUserId = 0;
  _isLike = false;
  _likeCount = 0;
  _model = OtherFarmBuildingModel::UnKnow;
  _bulletScreens.clear();
  _bulletStartIndex = -1;
  _liking = false;
}

void OtherBuildFarmDataModuleImpl::OnMapReply(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetFriendMap_S>();
  if (!reply) return;
  _isLike = !reply->canGiveLike;
  _likeCount = reply->likeCount;
  const int64_t uid = reply->OtherUser ? reply->OtherUser->uid : 0;
  _model =
      uid > kLastNpcId ? OtherFarmBuildingModel::OtherUserModel : OtherFarmBuildingModel::NpcModel;
  if (_model == OtherFarmBuildingModel::NpcModel) _npcId = static_cast<int>(uid);
  _otherUserId = uid;
  _otherUser = MakeOwner(*reply);
  _welcomeMsg = reply->welcomeMsg;
  _commentCnt = reply->commentCnt;
  _commentSwitch = reply->commentSwitch;
  _redPacketBeans = reply->redPacketList;
}

// A row that the tables lack leaves a plain owner rather than a visit that never loads.
Ref<OtherUser> OtherBuildFarmDataModuleImpl::MakeOwner(const protos::GetFriendMap_S& reply) const {
  const bool tabledNpc = _model == OtherFarmBuildingModel::NpcModel && _npcId >= kFirstNpcId;
  if (tabledNpc) {
    if (const Ref<FriendNpc_Data> npc = FriendNpc_Data::Get(_npcId)) {
      return MakeRef<OtherUser>(Game::LocalizationService()->GetRawString(npc->Name), npc->Level,
                                npc->Icon, npc->HeadFrame);
    }
    Log::Warning("Null friend npc data . id :{0}", _npcId);
  }
  if (!reply.OtherUser) {
    Log::Warning("Null friend user data.");
    return MakeRef<OtherUser>("", 0, HeadIconOf(0), "");
  }
  return FromReply(*reply.OtherUser);
}

// A second tap before the answer would ask the server for a like it has already given.
void OtherBuildFarmDataModuleImpl::TryLike() {
  if (_liking) return;
  if (_isLike) return Tip::T(kAlreadyLiked);
  _liking = true;
  protos::TryGiveLike_C request;
  request.otherUid = _otherUserId;
  NetManager::Post(request);
}

void OtherBuildFarmDataModuleImpl::OnLikeReply(const EventObject& event) {
  _liking = false;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryGiveLike_S>();
  if (!reply) return;
  _redPacketBeans = reply->redPacketList;
  _isLike = true;
}

// Once every page is held, the stream only replays what is held: the player's own comment joins it,
// or an island just commented on would go back to reading as one without comments. While pages
// are still to come, the server lists the comment in them.
void OtherBuildFarmDataModuleImpl::OnCommentReply(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::PostComment_S>();
  if (!reply || !reply->bulletScreen || _bulletStartIndex < kLastPage) return;
  _bulletScreens.push_back(reply->bulletScreen);
}

Task<Beans> OtherBuildFarmDataModuleImpl::GetBulletScreen(CompletionSource<> cancel) {
  ++_bulletStartIndex;
  if (_bulletStartIndex > kLastPage) co_return co_await ReplayAll(cancel);
  protos::getBulletScreen_C request;
  request.reqUid = _otherUserId;
  request.startIndex = _bulletStartIndex;
  request.count = kPageSize;
  const auto reply = co_await NetManager::Ask(request);
  // A refused page counts as the last, so that the stream pauses instead of asking at once.
  if (!reply) _bulletStartIndex = kAllFetched;
  if (!reply) co_return co_await ReplayAll(cancel);
  const Beans& page = reply->bulletScreenList;
  if (std::ssize(page) < kPageSize) _bulletStartIndex = kAllFetched;
  _bulletScreens.insert(_bulletScreens.end(), page.begin(), page.end());
  if (page.empty()) co_return _bulletScreens;
  // The next page begins after the comments held; the first began at 0.
  _bulletStartIndex = static_cast<int>(_bulletScreens.size()) - 1;
  co_return page;
}

Task<Beans> OtherBuildFarmDataModuleImpl::ReplayAll(CompletionSource<> cancel) {
  co_await WaitUntil([cancel, until = Clock::Time() + kReplayPause] {
    return cancel.IsDone() || Clock::Time() >= until;
  });
  if (cancel.IsDone()) throw TaskCancelled();
  co_return _bulletScreens;
}

bool OtherBuildFarmDataModuleImpl::HasVisit(int64_t uid) const {
  return std::ranges::count(_hasVisitUid, uid) > 0;
}

void OtherBuildFarmDataModuleImpl::AddVisit(int64_t uid) {
  if (!HasVisit(uid)) _hasVisitUid.push_back(uid);
}

bool OtherBuildFarmDataModuleImpl::VisitISUnlock() const {
  const Ref<Unlock_Data> row = Unlock_Data::Get(kVisitUnlock);
  const Ref<UserData> self = _users ? _users->GetSelfUser() : nullptr;
  return row && self && self->Level >= row->Level;
}

Task<bool> OtherBuildFarmDataModuleImpl::CheckInBlack(int64_t uid) {
  protos::checkIsBlack_C request;
  request.checkUid = uid;
  const auto reply = co_await NetManager::Ask(request);
  co_return !reply || reply->isBlack == 1;
}

// A refused list leaves the one held.
Task<std::vector<int64_t>> OtherBuildFarmDataModuleImpl::GetMyVisitRecord() {
  const auto reply = co_await NetManager::Ask(protos::getMyVisitRecord_C{});
  if (reply) _myVisitRecord = reply->uidList;
  co_return _myVisitRecord;
}

Ref<UserData> VisitedUser() {
  const Ref<OtherUser> owner = Injected<IOtherBuildFarmDataModule>()->GetOtherUser();
  if (!owner) return nullptr;
  auto user = MakeRef<UserData>();
  user->Name = owner->Name;
  user->Level = owner->Level;
  return user;
}

}  // namespace thornvale
