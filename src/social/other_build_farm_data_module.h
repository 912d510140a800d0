#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

enum class OtherFarmBuildingModel { UnKnow = 0, NpcModel = 1, OtherUserModel = 2 };

// The owner of an island as a visit or a row of the island list shows them.
struct OtherUser : RefCounted {
  OtherUser(std::string name, int level, std::string imageUrl, std::string frameUrl,
            int singleAmount = 0, int remainNum = 0, int num = 0, int index = 0,
            int activityType = -1)
      : Name(std::move(name)),
        Level(level),
        ImageUrl(std::move(imageUrl)),
        FrameUrl(std::move(frameUrl)),
        SingleAmount(singleAmount),
        RemainNum(remainNum),
        Num(num),
        Index(index),
        ActivityType(activityType) {}

  const std::string Name;
  const int Level;
  const std::string ImageUrl;
  const std::string FrameUrl;
  const int SingleAmount;  // What each red packet of the island pays.
  const int RemainNum;     // Red packets left.
  const int Num;           // The score shown with an activity.
  const int Index;         // The rank shown, 0 for none.
  const int ActivityType;  // The activity whose icon is shown, -1 for none.
};

// Which island is being visited and what its owner shows to visitors; and the islands visited.
class IOtherBuildFarmDataModule {
 public:
  static constexpr int64_t kLastNpcId = 999999;

  virtual ~IOtherBuildFarmDataModule() = default;

  virtual bool IsLike() const = 0;
  virtual int LikeCount() const = 0;
  // Null outside visits.
  virtual Ref<OtherUser> GetOtherUser() const = 0;
  // Forgets the island visited.
  virtual void Clear() = 0;
  virtual void TryLike() = 0;
  // The next comments to fly: a page of the server's, or after the last one all of them again.
  virtual Task<std::vector<Ref<protos::BulletScreenBean>>> GetBulletScreen(
      CompletionSource<> cancel) = 0;
  virtual int64_t OtherUserId() const = 0;
  virtual std::string& WelcomeMsg() = 0;
  virtual int& CommentCnt() = 0;
  virtual int CommentSwitch() const = 0;
  virtual bool HasVisit(int64_t uid) const = 0;
  virtual void AddVisit(int64_t uid) = 0;
  virtual bool VisitISUnlock() const = 0;
  // Whether that player has barred visits; a check that fails counts as barred.
  virtual Task<bool> CheckInBlack(int64_t uid) = 0;
  // Asks the server which players' islands the player has visited, and keeps the list.
  virtual Task<std::vector<int64_t>> GetMyVisitRecord() = 0;
  virtual const std::vector<int64_t>& MyVisitRecord() const = 0;
  virtual void AddLikeCount() = 0;
  virtual const std::vector<Ref<protos::RedPacketBean>>& RedPacketBeans() const = 0;
};

}  // namespace thornvale
