#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "services/video/video_player.h"
#include "ui/layer_bases.h"

namespace thornvale {

ENGINE_ENUM(PauseFunType, TapContinue, SelectContinue, ReplayTapContinue);
ENGINE_ENUM(CurDataStates, None, Pause, Complete);

// What a pause shows, and what it does by itself once the player has waited long enough.
struct HandlerUIData {
  Handle<Node> uigameobj;
  Callback<void(Handle<Node>)> autohandler;
};

// One stop of a video: "label_triggertime_endtime_funtype".
struct PlayRulesData {
  float triggertime = 0;
  float endtime = 0;
  PauseFunType funtype = PauseFunType::TapContinue;
  CurDataStates curstates = CurDataStates::None;
  HandlerUIData handlerdata;

  static std::vector<PlayRulesData> ParseList(std::string_view rules);
};

// The opening story: a film that stops to be tapped on, for a repair to be chosen, and for the
// truth or a lie, until the player closes it.
class StoryVideoView : public BaseBlocker {
 public:
  static constexpr char kKey[] = "StoryVideoView";
  static constexpr char startvideo[] = "StoryVideoView_StartVideo.mp4";
  static constexpr char endvideo[] = "StoryVideoView_EndVideo.mp4";

  // On to the next stop of the film, as a skip does, noting when it is the last.
  void FastForward();
  // Turns the film's picture about the screen's axis and fits it to the screen: sideways, it
  // spans the screen's height across and its width down.
  static void StretchImageFullScreen(const Handle<Node>& image, int rotAngle);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void BindRules(std::vector<PlayRulesData>& rules);
  void BindButtons();
  PlayRulesData* CurrentRule();
  bool IsPlaying(std::string_view video) const { return _playingName == video; }
  Handle<VideoPlayer> Play(const std::string& video, const Handle<Node>& image, Callback<> atEnd);

  void continueHandler();
  void repairHandler(int index);
  void selectVideoEnd();
  void TrySwitchInstance();
  void SetRootActive(const Handle<Node>& root);
  void PointHandAt(const Handle<Node>& hand, const char* button);
  void Sethandpos();
  void SetThirdhandpos();
  void HandLoopStep(bool choice);
  void skipButtonHandler();
  void JumpToNextRule();
  void replayButtonHandler();
  void restartPlay();
  void disposeData();
  void KillAutoHandler();
  void KillHandTween();

  std::vector<std::string> videolist;
  std::vector<PlayRulesData> firstRulesList;
  std::vector<PlayRulesData> endRulesList;
  float showCloseTime = 0;
  float autoSkipTime = 0;
  std::vector<PlayRulesData>* currulesList = nullptr;
  int curIndex = 0;
  float playedTime = 0;
  float curvideoPlayTime = 0;
  bool isplay = false;
  bool isshowClose = false;
  Handle<VideoPlayer> curVideoPlayer;
  Handle<VideoPlayer> _videoplayer;
  std::string _playingName;
  Ref<Tween> autoHandlerTween;
  Ref<Tween> handmoveTween;
  bool curlistIsEnd = false;
  int handmoveIndex = 0;

  Handle<Node> _firstRoot, _secondRoot, _thirdRoot;
  Handle<Node> _continueicon, _hand, _raw, _raw2;
  Handle<Node> _repairHand, _choiceHand;
  Handle<Node> _skipButton, _closeButton;
};

}  // namespace thornvale
