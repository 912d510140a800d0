/*
 * Runs the story video as a chain of films: the start film, a repair film picked by the player,
 * then the end film. OnUpdate compares the film's position with the current rule, and at its end
 * time brings up that rule's choices and starts a timer that answers for an idle player. Buttons
 * and timer lead to the same handlers, which complete the rule and move on. currulesList and
 * curIndex name the current rule, and the list is null during a repair film, which has no stops.
 */
#include "guide/views/story_video_view.h"

#include <algorithm>

#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "services/video/video_manager.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// A hand rests 1.7 s on a choice and is hidden for 1 s, so a step of its loop takes 2.7 s.
constexpr float kHandPause = 1.7f;
constexpr float kHandHidden = 1;
constexpr char kHandClick[] = "YinDao_xiaoshou_clickCenter";
constexpr char kRepairButtons[3][15] = {"repairButton1", "repairButton2", "repairButton3"};

}  // namespace

std::vector<PlayRulesData> PlayRulesData::ParseList(std::string_view rules) {
  std::vector<PlayRulesData> list;
  for (const std::string& rule : Split(rules, '|', EmptyParts::kSkip)) {
    const std::vector<std::string> fields = Split(rule, '_');
    // The first field is not read: "1_0_12.5_1" gives triggertime 0, endtime 12.5 and funtype 1.
    // Shorter rules are dropped, unreadable numbers become 0, and a type out of range is clamped,
    // so 7 becomes 2.
    if (fields.size() < 4) continue;
    list.push_back({.triggertime = TryParseFloat(fields[1]).value_or(0),
                    .endtime = TryParseFloat(fields[2]).value_or(0),
                    .funtype = static_cast<PauseFunType>(
                        std::clamp(TryParseInt(fields[3]).value_or(0), 0, 2))});
  }
  return list;
}

void StoryVideoView::InitUI() {
  _firstRoot = Find("firstRoot");
  _secondRoot = Find("secondRoot");
  _thirdRoot = Find("thirdRoot");
  _continueicon = Find("continueicon");
  _hand = Find("Hand");
  _raw = Find("vieoRawImage");
  _raw2 = Find("vieoRawImage2");
  _repairHand = _secondRoot->Find("selectParent/handmove");
  _choiceHand = _thirdRoot->Find("endSelectParent/handmove");
  _skipButton = Find("skipButton");
  _closeButton = Find("closeButton");
  for (const Handle<Node>& node : {_continueicon, _hand, _skipButton}) node->SetActive(false);
  BindButtons();

  const Handle<Node> data = gameobject;
  firstRulesList = PlayRulesData::ParseList(SerializableData::GetString(data, "firstVideoDatas"));
  endRulesList = PlayRulesData::ParseList(SerializableData::GetString(data, "endVideoDatas"));
  videolist = Split(SerializableData::GetString(data, "repairVideos"), '|', EmptyParts::kSkip);
  showCloseTime = SerializableData::GetFloat(data, "showCloseTime", 0);
  autoSkipTime = SerializableData::GetFloat(data, "autoSkipTime", 0);
  // The handlers are written into the parsed rules in place, so this has to follow the parsing; a
  // list parsed again would need binding again.
  BindRules(firstRulesList);
  BindRules(endRulesList);
  isplay = false;
}

void StoryVideoView::BindButtons() {
  for (const char* name : {"continueButton", "truthButton", "liesButton"})
    Find<Button>(name)->onClick.Add({this, &StoryVideoView::continueHandler});
  for (int index = 0; index < 3; ++index)
    Find<Button>(kRepairButtons[index])->onClick.Add({this, [this, index] {
                                                        repairHandler(index);
                                                      }});
  Find<Button>("skipButton")->onClick.Add({this, &StoryVideoView::skipButtonHandler});
  Find<Button>("replayButton")->onClick.Add({this, &StoryVideoView::replayButtonHandler});
  Find<Button>("closeButton")->onClick.Add({this, &StoryVideoView::TrySwitchInstance});
}

// Gives a rule the root to show and the action the timer takes if the player does nothing. For
// SelectContinue that is a random repair film, for the others it is the same as pressing continue.
void StoryVideoView::BindRules(std::vector<PlayRulesData>& rules) {
  for (PlayRulesData& rule : rules) {
    switch (rule.funtype) {
      case PauseFunType::SelectContinue:
        rule.handlerdata = {_secondRoot,
                            {this, [this](Handle<Node>) { repairHandler(Random::Range(0, 3)); }}};
        break;
      case PauseFunType::ReplayTapContinue:
        rule.handlerdata = {_thirdRoot, {this, [this](Handle<Node>) { continueHandler(); }}};
        break;
      default:
        rule.handlerdata = {_firstRoot, {this, [this](Handle<Node>) { continueHandler(); }}};
    }
  }
}

void StoryVideoView::onOpen(const Payload&) {
  restartPlay();
  isplay = true;
}

void StoryVideoView::onClose() {
  BaseBlocker::onClose();
  // Both timers go before the players do, since a pending one could still start a film or move a
  // hand after the close.
  KillHandTween();
  KillAutoHandler();
  Game::Event().Dispatch(LocalMessageType::StoryVideoView_PlayEnd);
  Game::Storage()->UserSave(CConst::IS_PLAY_VIDEO_KEY, false);
  VideoManager::Dispose(std::exchange(_videoplayer, {}));
  VideoManager::Dispose(std::exchange(curVideoPlayer, {}));
}

// Null means that there is no stop to wait for. Otherwise the pointer leads into the list itself,
// so callers change the rule's state through it.
PlayRulesData* StoryVideoView::CurrentRule() {
  if (!currulesList || curIndex >= static_cast<int>(currulesList->size())) return nullptr;
  return &(*currulesList)[curIndex];
}

void StoryVideoView::OnUpdate(float, float) {
  if (!isplay) return;
  const float position = curVideoPlayer ? static_cast<float>(curVideoPlayer->Time()) : 0;
  // The sum spans films: with 40 s behind it and 20 s into the current film it is 60 s.
  // isshowClose keeps the branch from repeating until disposeData clears it.
  if (!isshowClose && showCloseTime <= playedTime + position) {
    isshowClose = true;
    _closeButton->SetActive(true);
  }
  PlayRulesData* rule = CurrentRule();
  if (!curVideoPlayer || !rule) return;
  curvideoPlayTime = position;
  // The state lets a stop fire once, since the position stays past endtime on later frames.
  // triggertime plays no part here; it serves the jumps.
  if (curvideoPlayTime < rule->endtime || rule->curstates != CurDataStates::None) return;
  rule->curstates = CurDataStates::Pause;
  SetRootActive(rule->handlerdata.uigameobj);
  autoHandlerTween = DelayedCall(autoSkipTime, {this, [this, handler = rule->handlerdata] {
                                                  // The field is emptied first, because the handler
                                                  // calls KillAutoHandler and would otherwise kill the
                                                  // tween that is running it.
                                                  autoHandlerTween = nullptr;
                                                  handler.autohandler(handler.uigameobj);
                                                }});
}

Handle<VideoPlayer> StoryVideoView::Play(const std::string& video, const Handle<Node>& image,
                                         Callback<> atEnd) {
  _playingName = video;
  curVideoPlayer = VideoManager::PlayVideo({image->Get<RawImage>(), video, false, atEnd});
  return curVideoPlayer;
}

void StoryVideoView::continueHandler() {
  KillAutoHandler();
  if (PlayRulesData* rule = CurrentRule()) {
    rule->handlerdata.uigameobj->SetActive(false);
    rule->curstates = CurDataStates::Complete;
    // After the last rule the start film closes the view, while the end film plays on. There
    // curIndex stays on the completed rule, whose state keeps it from firing again.
    if (curIndex + 1 < static_cast<int>(currulesList->size())) {
      ++curIndex;
    } else if (IsPlaying(startvideo)) {
      TrySwitchInstance();
      return;
    }
  }
  if (curVideoPlayer) VideoManager::VideoContinue(curVideoPlayer);
  isplay = true;
}

void StoryVideoView::repairHandler(int index) {
  KillAutoHandler();
  if (PlayRulesData* rule = CurrentRule()) {
    rule->handlerdata.uigameobj->SetActive(false);
    rule->curstates = CurDataStates::Complete;
  }
  // The number of films comes from the layout's data and may be below the three buttons.
  if (index < 0 || index >= static_cast<int>(videolist.size())) {
    Log::Error("the story video has no repair film {}", index);
    return;
  }
  // The length must be read before Play replaces curVideoPlayer. The whole length counts, even if
  // the choice came before the film's end.
  playedTime = curVideoPlayer ? static_cast<float>(curVideoPlayer->Length()) : 0;
  Play(videolist[index], _raw2, {this, &StoryVideoView::selectVideoEnd});
  _raw2->SetActive(true);
  _raw->SetActive(false);
  // With no list OnUpdate finds no stops, and the skip button closes the view.
  currulesList = nullptr;
  curIndex = 0;
  curlistIsEnd = false;
  isplay = true;
}

void StoryVideoView::selectVideoEnd() {
  // Adds the repair film's length before Play swaps the player: 40 s of start film and 15 s of
  // repair film make 55 s.
  if (curVideoPlayer) playedTime += static_cast<float>(curVideoPlayer->Length());
  _videoplayer = Play(endvideo, _raw, {this, &StoryVideoView::TrySwitchInstance});
  currulesList = &endRulesList;
  curIndex = 0;
  curvideoPlayTime = 0;
  isplay = true;
  _raw->SetActive(true);
  _raw2->SetActive(false);
}

void StoryVideoView::TrySwitchInstance() {
  // Holds the film on its last frame while the view closes: 300 frames give frame 299, and a count
  // of 0 gives 1 rather than a negative frame.
  if (curVideoPlayer)
    VideoManager::VideoPauseFrame(curVideoPlayer,
                                  std::max<int64_t>(curVideoPlayer->FrameCount() - 1, 1));
  CloseView(kKey);
}

// Shows one set of choices and hides the other two; an empty root hides all three. The hand's loop
// is stopped first, as it belongs to the choices shown before.
void StoryVideoView::SetRootActive(const Handle<Node>& root) {
  KillHandTween();
  for (const Handle<Node>& each : {_firstRoot, _secondRoot, _thirdRoot}) each->SetActive(false);
  if (!root) return;
  root->SetActive(true);
  if (root == _secondRoot) {
    handmoveIndex = 0;
    // A loop killed in its hidden phase leaves the hand switched off, so it is switched on again
    // here.
    _repairHand->SetActive(true);
    Sethandpos();
    handmoveTween = DelayedCall(kHandPause, {this, [this] { HandLoopStep(false); }});
  } else if (root == _thirdRoot) {
    _closeButton->SetActive(true);
    _skipButton->SetActive(false);
    handmoveIndex = 0;
    SetThirdhandpos();
    handmoveTween = DelayedCall(kHandPause, {this, [this] { HandLoopStep(true); }});
  }
}

// A pointing hand moves along its row of choices at the height the layout gives it, on the
// buttons' lower edge: set on a button's middle it hid the words of the choice it pointed at.
void StoryVideoView::PointHandAt(const Handle<Node>& hand, const char* button) {
  const Vec3 at = hand->Position();
  hand->SetPosition({Find(button)->Position().x, at.y, at.z});
}

void StoryVideoView::Sethandpos() { PointHandAt(_repairHand, kRepairButtons[handmoveIndex % 3]); }

void StoryVideoView::SetThirdhandpos() {
  PointHandAt(_choiceHand, handmoveIndex == 0 ? "truthButton" : "liesButton");
}

// Hides the hand, then after the pause moves it to the next choice, shows it with its click
// animation and schedules itself again. handmoveTween holds whichever delay is pending, so
// KillHandTween stops the loop in either phase.
void StoryVideoView::HandLoopStep(bool choice) {
  const Handle<Node> hand = choice ? _choiceHand : _repairHand;
  hand->SetActive(false);
  handmoveTween =
      DelayedCall(kHandHidden, {this, [this, choice, hand] {
                                  handmoveIndex = (handmoveIndex + 1) % (choice ? 2 : 4);
                                  choice ? SetThirdhandpos() : Sethandpos();
                                  hand->SetActive(true);
                                  if (const auto animator = hand->Get<Animator>())
                                    animator->Play(kHandClick);
                                  handmoveTween = DelayedCall(
                                      kHandPause, {this, [this, choice] { HandLoopStep(choice); }});
                                }});
}

// Skips to the next stop, not to the film's end. On the last rule it does at once what the timer
// would have done, unless that rule is already complete.
void StoryVideoView::skipButtonHandler() {
  if (!currulesList) {
    TrySwitchInstance();
    return;
  }
  KillAutoHandler();
  const int count = static_cast<int>(currulesList->size());
  if (curIndex < count - 1) {
    JumpToNextRule();
  } else if (PlayRulesData* rule = CurrentRule();
             rule && rule->curstates != CurDataStates::Complete) {
    rule->handlerdata.autohandler(rule->handlerdata.uigameobj);
  }
}

// Needs a list with a rule after the current one; both callers check this, and nothing here does.
void StoryVideoView::JumpToNextRule() {
  (*currulesList)[curIndex].handlerdata.uigameobj->SetActive(false);
  ++curIndex;
  // The jump does not go backwards: at 12 s a triggertime of 10 stays at 12, while one of 30 moves
  // on to 30.
  curvideoPlayTime = std::max((*currulesList)[curIndex].triggertime, curvideoPlayTime);
  VideoManager::VideoContinueToTime(curVideoPlayer, curvideoPlayTime);
}

// The stop left behind may not act by itself later on the one that follows.
void StoryVideoView::FastForward() {
  if (!currulesList || curIndex >= static_cast<int>(currulesList->size()) - 1) return;
  KillAutoHandler();
  JumpToNextRule();
  // With three rules this turns true on reaching index 2.
  curlistIsEnd = curIndex == static_cast<int>(currulesList->size()) - 1;
}

void StoryVideoView::StretchImageFullScreen(const Handle<Node>& image, int rotAngle) {
  image->SetAngles({0, 0, static_cast<float>(rotAngle)});
  if (rotAngle == 0 || rotAngle == 180) {
    image->SetAnchors({0, 0}, {1, 1});
  } else if (rotAngle == 90 || rotAngle == -90 || rotAngle == 270) {
    const Vec2 canvas = UIUtil::GetCanvasSize();
    const float a = canvas.x / canvas.y;
    // A quarter turn swaps the sides, so the image takes the canvas height as its width and the
    // canvas width as its height. On a 2000 by 1000 canvas a is 2: the anchors run from 0.25 to
    // 0.75 across, 1000 wide, and from -0.5 to 1.5 upwards, 2000 high.
    image->SetAnchors({0.5f - 1 / (2 * a), 0.5f - a / 2}, {0.5f + 1 / (2 * a), 0.5f + a / 2});
    image->SetAnchoredPosition({0, 0});
  }
  image->SetPivot({0.5f, 0.5f});
  image->SetOffsets({0, 0}, {0, 0});
}

void StoryVideoView::replayButtonHandler() {
  // OnUpdate stays idle for 0.2 s, as the old position could still lie past a stop that
  // disposeData has just reset, and would fire it at once.
  isplay = false;
  // The start film is wound back in its own player; after a repair or end film it has to be
  // started anew.
  if (IsPlaying(startvideo) && curVideoPlayer) {
    SetRootActive({});
    VideoManager::VideoContinueToTime(curVideoPlayer, 0);
    _raw2->SetActive(false);
    disposeData();
  } else {
    restartPlay();
  }
  DelayedCall(0.2f, {this, [this] { isplay = true; }});
}

void StoryVideoView::restartPlay() {
  SetRootActive({});
  _raw->SetActive(true);
  _videoplayer = Play(startvideo, _raw, {this, &StoryVideoView::TrySwitchInstance});
  disposeData();
  // disposeData leaves the list alone, and after a repair or end film it is null or the end
  // film's.
  currulesList = &firstRulesList;
  _raw2->SetActive(false);
}

void StoryVideoView::disposeData() {
  KillHandTween();
  KillAutoHandler();
  _closeButton->SetActive(true);
  curIndex = 0;
  playedTime = 0;
  curvideoPlayTime = 0;
  curlistIsEnd = false;
  isshowClose = false;
  _skipButton->SetActive(false);
  // Rules of both films are reset, or their stops would stay completed in a replay.
  for (std::vector<PlayRulesData>* rules : {&firstRulesList, &endRulesList})
    for (PlayRulesData& rule : *rules) rule.curstates = CurDataStates::None;
}

void StoryVideoView::KillAutoHandler() {
  // The field is emptied before the kill, and a call with nothing pending does nothing.
  if (Ref<Tween> tween = std::exchange(autoHandlerTween, nullptr)) tween->Kill();
}

void StoryVideoView::KillHandTween() {
  if (Ref<Tween> tween = std::exchange(handmoveTween, nullptr)) tween->Kill();
}

}  // namespace thornvale
