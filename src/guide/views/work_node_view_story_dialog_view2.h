#pragma once

#include <optional>
#include <string>

#include "ui/layer_bases.h"

namespace engine {
class Animator;
}

namespace thornvale {

struct StoryDialogue_Data;

// The one dialog in which every guide and story line is spoken: the speaker's picture on one side,
// the line below it, reply, special and skip buttons. The dialog nodes drive it line by line.
class WorkNodeView_StoryDialogView2 : public BaseToast {
 public:
  static constexpr char kKey[] = "WorkNodeView_StoryDialogView2";
  static constexpr char kRoleIconRoot[] = "texture/storyroleicon/";
  static constexpr char kMissingRoleIcon[] = "texture/storyroleicon/cuowu";
  static std::string BackGroundName();

  // The dialogue id of a tap on the view, the special button or a reply.
  Callback<void(int)> EventClick;
  Callback<> SkipEventClick;
  bool IsLeft = true;
  bool IsFixed = true;

  void Show();
  void SetContent(const std::string& text, float x = 0, float y = 0);
  void SetText(const std::string& text);
  void StopTextSlowly();
  void SetTextSlowly(const std::string& text, Callback<> finish);
  void SetRoleIconImage(const Ref<const StoryDialogue_Data>& row);
  // A pose is a picture with no speaking animation of its own: it is over at once.
  void PlayModelAnimation_Sp(const std::string& animation, Callback<> onDone);
  void PlayModelAnimation_Talk(Callback<> onDone);
  void PlayModelAnimation_Idle(Callback<> onDone = {});
  // One id, or two parted by "|" for a choice between the replies of those rows.
  void SetChooseView(const std::string& chooseIDs);
  void SetSpecialBtn(const std::string& content);
  void SetSkipBtn(Callback<> act);
  void SetButtonLeft(const std::string& text, Callback<> act);
  void SetButtonRight(const std::string& text, Callback<> act);
  void PlaySound(const std::string& name);
  void SetScreenShakeTime(float seconds);
  void SetDialogueShakeTime(float seconds);
  // Empty plays nothing and never calls back.
  void PlayTimeLine(const std::string& path, int type, float duration, Callback<> finish);
  void SetSymbol(const std::string& flag);
  void SetShortName(int characterId, const std::string& name);
  // Shows the plate's mark of that gender, none below 0, its sound at the interface's volume.
  static void SetBgColorWithGender(Handle<Node> plate, int gender);
  void SetModelImage(const std::string& path);
  void SetBackGround(const std::string& name);
  void SetSpeakMoodEffect(const std::string&) {}
  static void DestoryBackGround();

  int NextId1() const { return _nextId1; }
  int NextId2() const { return _nextId2; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void Click(int id);
  void Reply(int id);
  void HideReplies();
  void PopText();
  void ShowNewLine();
  void CloneBackGround(Handle<Image> image);
  Task<> PlaySoundTask(int id);
  void SetButton(Handle<Button> button, const std::string& text, Callback<> act);

  Handle<Button> _talkOne, _talkTwo, _specialBtn, _skipBtn;
  Handle<Image> LeftImage, RightImage;
  Handle<Node> leftArrow, rightArrow, _DownTextAndBtnParent;
  int _nextId1 = 0;
  int _nextId2 = 0;
  std::optional<int> soundId;
  Ref<const StoryDialogue_Data> lastDialogueData;
  Handle<Image> mOldBackGround;
};

// Types a line into a text a character at a time; a rich-text tag shows in one step.
class WorkNodeView_StoryDialogView2Mono : public Component {
 public:
  float mTextSpeed = 0.05f;

  void TextSlowly(Handle<Text> text, std::string content, Callback<> finish);
  void StopTextSlowly();
  // After half a second, shakes the node for that long.
  void Shake(Handle<Node> target, float rangeX, float rangeY, float rangeZ, float shakeTime);

 private:
  Task<> Type(Handle<Text> text, std::string content, Callback<> finish);

  std::optional<Task<>> taskTextSlowly;
};

// Plays a state of the animator beside it once, calling back near its end, or in a loop.
class WorkNodeView_StoryDialogView2Animator : public Component {
 public:
  void PlayLoop(const std::string& name);
  void PlayOnceTime(const std::string& name, Callback<> finish);
  static void ForceCrossFade(Handle<engine::Animator> machine, const std::string& name,
                             float transitionDuration, int layer,
                             std::optional<float> normalizedTime);

 private:
  void Update() override;

  Callback<> mFinishOnceTime;
  bool mIsLoop = false;
};

}  // namespace thornvale
