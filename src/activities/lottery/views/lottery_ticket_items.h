#pragma once

#include <string>

#include "protos/fwd.h"
#include "tables/LotteryTicket.h"
#include "ui/base_item.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

namespace thornvale {

// The clips of a lottery cell: waving while closed ("close" unpaid, "hello" paid), resting closed,
// opening, and resting open.
ENGINE_ENUM(LotteryGridSpineType, None, close, closeidle, hello, idle, open);

// One cell of the lottery board: a closed card that a paid board opens, and the prize that flies
// off it.
class LotteryTicketView_GridItem : public BaseItem {
 public:
  void SetData(Ref<protos::LotteryTicketBean> bean, int index, bool isget);
  void SetFrontIdleSpine();
  void SetFrontMoveSpine(LotteryGridSpineType type);
  // Opens the card, then calls back.
  void GetEffect(Callback<> callback);
  void SetReward(int rewardId);
  bool IsGet() const { return isget; }
  Handle<Node> RewardRoot() const { return rewardRoot; }

 private:
  void FindParts();
  void UseHandler();
  void OnPlaySkeletonAnim(LotteryGridSpineType anim, LotteryGridSpineType transitionAnim,
                          Callback<> callback);

  Handle<Node> cardRoot, backCardBtn, rewardRoot;
  Handle<Button> frontCardBtn;
  Handle<Image> rewardIcon;
  Handle<Text> rewardNumTxt;
  Handle<Node> gridSkeleton;
  bool isget = false;
  int gridIndex = 0;
  Ref<protos::LotteryTicketBean> _lotterySeverBean;
};

// One prize of the board's list, marked once won; a box or blind box shows what it may hold.
class LotteryTicketView_RewardItem : public BaseItem {
 public:
  void SetData(Ref<LotteryTicket_Grid> row, bool isget);
  void RefreshData(bool isget);

 private:
  void FindParts();

  Handle<Button> bgButton, boxPromptButton;
  Handle<Image> rewardIcon, getBgImage;
  Handle<Text> rewardNum;
  Handle<Node> specialPrompt, getPromptParent;
  Ref<LotteryTicket_Grid> localrewardData;
  bool isget = false;
};

}  // namespace thornvale
