/*
 * Holds what is known of the island being visited: its owner, likes, welcome message, comments and
 * red packets. A map reply fills most of it, the like and comment replies amend it, and Clear
 * resets the owner, the like state and the comment stream for the next visit. Comments arrive page
 * by page through GetBulletScreen, which turns to replaying the held ones after a pause.
 */
#pragma once

#include <vector>

#include "core/container.h"
#include "core/system_data_module.h"
#include "social/other_build_farm_data_module.h"

namespace thornvale {

class IUserDataModule;

class OtherBuildFarmDataModuleImpl : public SystemDataModule, public IOtherBuildFarmDataModule {
 public:
  static constexpr int kPageSize = 50;
  // The highest start index still asked of the server, counted in comments, not pages. With 1000
  // comments held the next request starts at 1000; with 1050 held the stream replays instead.
  static constexpr int kLastPage = 1000;
  // Lies above kLastPage, so once it is set every further call replays.
  static constexpr int kAllFetched = 10000;
  static constexpr double kReplayPause = 20;

  bool IsLike() const override { return _isLike; }
  int LikeCount() const override { return _likeCount; }
  Ref<OtherUser> GetOtherUser() const override { return _otherUser; }
  void Clear() override;
  void TryLike() override;
  Task<std::vector<Ref<protos::BulletScreenBean>>> GetBulletScreen(
      CompletionSource<> cancel) override;
  int64_t OtherUserId() const override { return _otherUserId; }
  // Returned by reference, as is the comment count below, so a caller can change the held value
  // directly.
  std::string& WelcomeMsg() override { return _welcomeMsg; }
  int& CommentCnt() override { return _commentCnt; }
  int CommentSwitch() const override { return _commentSwitch; }
  bool HasVisit(int64_t uid) const override;
  void AddVisit(int64_t uid) override;
  bool VisitISUnlock() const override;
  Task<bool> CheckInBlack(int64_t uid) override;
  Task<std::vector<int64_t>> GetMyVisitRecord() override;
  const std::vector<int64_t>& MyVisitRecord() const override { return _myVisitRecord; }
  void AddLikeCount() override { ++_likeCount; }
  const std::vector<Ref<protos::RedPacketBean>>& RedPacketBeans() const override {
    return _redPacketBeans;
  }

  OtherFarmBuildingModel Model() const { return _model; }

  void subscribeEvents(EventSystem&) override;
  void ClearAllData(bool) override { Clear(); }

 private:
  void OnMapReply(const EventObject& event);
  void OnLikeReply(const EventObject& event);
  void OnCommentReply(const EventObject& event);
  Ref<OtherUser> MakeOwner(const protos::GetFriendMap_S& reply) const;
  Task<std::vector<Ref<protos::BulletScreenBean>>> ReplayAll(CompletionSource<> cancel);

  Injected<IUserDataModule> _users;
  int _npcId = 0;
  int64_t _otherUserId = 0;
  bool _isLike = false;
  // True from sending a like until its reply or Clear; TryLike does nothing meanwhile.
  bool _liking = false;
  int _likeCount = 0;
  OtherFarmBuildingModel _model = OtherFarmBuildingModel::UnKnow;
  Ref<OtherUser> _otherUser;
  std::string _welcomeMsg;
  int _commentCnt = 0;
  int _commentSwitch = 0;
  // Raised by one before each request, so -1 makes the first start at 0, and 49 after fifty
  // comments makes the next start at 50.
  int _bulletStartIndex = -1;
  std::vector<int64_t> _hasVisitUid;
  // The players visited, as the server last listed them.
  std::vector<int64_t> _myVisitRecord;
  std::vector<Ref<protos::BulletScreenBean>> _bulletScreens;
  std::vector<Ref<protos::RedPacketBean>> _redPacketBeans;
};

}  // namespace thornvale
