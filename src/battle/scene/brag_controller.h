#pragma once

#include <string>
#include <vector>

#include "battle/boss/game_battle_boss_data_info.h"
#include "core/event_subscriber.h"
#include "core/singleton.h"
#include "engine/scene/node.h"

namespace thornvale {

class BossBattlePlayerController;

// The lines that the boss's side and the heroes brag with before a boss fight, one bubble at a
// time over the one who speaks; a tap skips a line. Also single bubbles during the fight.
class BragController : public EventSubscriber, public Singleton<BragController> {
 public:
  static constexpr char kBubble[] = "Prefab/Battle/TalkBg";
  static constexpr char kBubbleEnd[] = "TalkBgDeath";

  // Reads its times from the settings and listens for skips.
  BragController();

  // Every line of the boss in turn, then `cb`.
  void DoPreBattleBrag(Callback<> cb);
  void DoFightingBrag(Handle<BossBattlePlayerController> talker, std::string context,
                      Callback<> cb);
  // Ends the line on screen and shows the next.
  void EventToNext();
  void handleEvent(const EventObject& event) override;
  // A bubble for a while, then `cb`, unless a skip ended it. `turn` is the brag's step that says
  // it; a bubble of its own has none.
  Task<> Talk(Handle<BossBattlePlayerController> play, float time, std::string context,
              Callback<> cb, int turn = -1);
  static Task<> DoCallBack(Callback<> cb, float time);

  float ONE_SHOUTING_TIME = 1.5f;
  float Slit_Stay_Time = 2;
  std::vector<ShoutingStruct> shoutings;
  Callback<> preBattleBragCallBack;
  int shoutingNum = 0;
  Ref<GameBattleBoss_DataInfo> bossDataInfo;
  std::vector<Handle<Node>> talkGos;
  bool EventToNextFlag = false;

 private:
  void DoNextBrag();
  Handle<BossBattlePlayerController> Talker(ShoutingType type) const;
  static void EndBubble(const Handle<Node>& bubble);

  float _time = 0;
  // Counts the brag's steps, so that a line knows when a skip has moved the brag past it.
  int _turn = 0;
};

// The comic step of a boss fight's opening, which the mask has already played.
class ComicController : public Singleton<ComicController> {
 public:
  void DoCartoon(int /*boss*/, const Callback<>& cb) {
    if (cb) cb();
  }
};

}  // namespace thornvale
