/*
 * Shows one line of a story or guide dialog at a time and reports the dialogue id that a tap leads
 * to. Outside code fills the view through its setters; SetChooseView stores the ids that may
 * follow, and a tap on the screen, the special button or a reply sends one of them out through
 * EventClick. The view does not load the next line itself. Typing and shaking run on a helper
 * component added to the view's node on first use, and a second component fades between animator
 * states. IsLeft has to be set before SetShortName, which reads it to choose the name plate.
 */
#include "guide/views/work_node_view_story_dialog_view2.h"

#include "activities/enter_game/enter_game_popup.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/base/parse.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "guide/analyse_data_module.h"
#include "guide/timeline_manager.h"
#include "services/resources/resource_service_extension.h"
#include "services/sound/sound_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Character.h"
#include "tables/StoryDialogue.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kTextBox[] = "Root/DownTextAndBtnParent/ImageArrow/TextBGFixed";
constexpr char kShortNameLeft[] =
    "Root/DownTextAndBtnParent/ImageArrow/GameObjectShortName/ImageShortNameLeft";
constexpr char kShortNameRight[] =
    "Root/DownTextAndBtnParent/ImageArrow/GameObjectShortName/ImageShortNameRight";
// How far a shake reaches on x and y, here for the camera and in the next constant for the whole
// dialog; both callers pass 0 for z.
constexpr float kCameraShake = 3;
constexpr float kDialogShake = 10;
constexpr float kShakeDelay = 0.5f;
constexpr float kCrossFadeSeconds = 0.25f;

std::vector<std::string> SplitIds(const std::string& text) { return engine::Split(text, '|'); }

// Gives the localized text of a dialogue row. A missing row throws with its id in the message, so
// a wrong id in a choice can be traced to the table.
std::string LineOf(int dialogId) {
  const Ref<StoryDialogue_Data> row = StoryDialogue_Data::Get(dialogId);
  if (!row) throw std::out_of_range(Format("StoryDialogue_Data has no row {0}", dialogId));
  return Game::Localize(row->msg);
}

}  // namespace

std::string WorkNodeView_StoryDialogView2::BackGroundName() {
  return "WorkNodeView_StoryDialogView2_BackGround";
}

// The click handlers read _nextId1 when the tap comes, not when they are bound, so binding them
// once here is enough for every later SetChooseView. The replies stay hidden until a choice
// arrives.
void WorkNodeView_StoryDialogView2::InitUI() {
  _talkOne = Find<Button>("TalkOne");
  _talkTwo = Find<Button>("TalkTwo");
  _specialBtn = Find<Button>("SpecialBtn");
  _skipBtn = Find<Button>("SkipBtn");
  LeftImage = Find<Image>("LeftImage");
  RightImage = Find<Image>("RightImage");
  leftArrow = Find("leftArrow");
  rightArrow = Find("rightArrow");
  _DownTextAndBtnParent = Find("DownTextAndBtnParent");
  OnClick("SkipBtn", {this, [this] {
                        if (SkipEventClick) SkipEventClick();
                      }});
  OnClick("SpecialBtn", {this, [this] { Click(_nextId1); }});
  OnClick("FullScreenBtn", {this, [this] { Click(_nextId1); }});
  HideReplies();
  DispatchEvent(LocalMessageType::CC_GUIDE_HIDE_ARROW);
}

void WorkNodeView_StoryDialogView2::onOpen(const Payload&) {
  // With no row remembered, the first row given to SetRoleIconImage after opening sets the
  // picture, even if it has the same pose as the last one before closing.
  lastDialogueData = nullptr;
  BindEvent(LocalMessageType::CC_STORYDIALOG2OPEN_DELETEMODEL, {this, [] {}});
  Analyse_DataModule::SaveAnalyzeUIEnterCount(getName());
  gameobject->KeepAcrossScenes();
}

// The callbacks are emptied and the typing stopped before the events go out, so code that reacts
// to the closing does not meet a view that still reports taps to its old owner. The next popup is
// asked for last, after the base class has closed this view.
void WorkNodeView_StoryDialogView2::onClose() {
  EventClick = nullptr;
  SkipEventClick = nullptr;
  lastDialogueData = nullptr;
  StopTextSlowly();
  DispatchEvent(LocalMessageType::StoryDialogViewClose);
  DispatchEvent(LocalMessageType::ViewCloseAddVimultipleHandShow);
  BaseToast::onClose();
  if (const Injected<IEnterGamePopupImpl> popups; popups) popups->PopupNext();
}

// With no listener, as after onClose, the tap is dropped.
void WorkNodeView_StoryDialogView2::Click(int id) {
  if (EventClick) EventClick(id);
}

void WorkNodeView_StoryDialogView2::Reply(int id) {
  Click(id);
  HideReplies();
}

// Only the second id is cleared. _nextId1 has to stay, because with the replies gone a tap on the
// screen or the special button still sends it.
void WorkNodeView_StoryDialogView2::HideReplies() {
  _nextId2 = 0;
  SelfSetActive(_talkOne->GetNode(), false);
  SelfSetActive(_talkTwo->GetNode(), false);
}

void WorkNodeView_StoryDialogView2::Show() { SelfSetActive(Find("Root"), true); }

// The two numbers are ignored; the line is shown just as SetText shows it.
void WorkNodeView_StoryDialogView2::SetContent(const std::string& text, float, float) {
  SetText(text);
}

// Makes the text box bounce: it starts at 0.95, grows to 1.05 in 0.1 seconds and settles at 1 in
// another 0.05. Older tweens are killed first, so that a line arriving in the middle of a bounce
// starts from 0.95 again and two tweens do not pull at the same scale.
void WorkNodeView_StoryDialogView2::PopText() {
  const Handle<Node> box = _DownTextAndBtnParent;
  KillTweens(box);
  box->SetLocalScale(0.95f);
  TweenScale(box, 1.05f, 0.1f)
      ->SetEase(Ease::OutQuad)
      ->OnComplete({this, [box] { TweenScale(box, 1.f, 0.05f)->SetEase(Ease::OutQuad); }});
}

// A line comes in under the finger that tapped the last one away: the second click of a double
// click is not a tap on it.
void WorkNodeView_StoryDialogView2::ShowNewLine() {
  engine::PointerDispatcher::Current().NoteRepurposed(Find("FullScreenBtn"));
}

// Shows the whole line at once. A typing routine under way is not stopped here and would write its
// own text over this one at its next step, so a caller who cuts a typed line short calls
// StopTextSlowly first.
void WorkNodeView_StoryDialogView2::SetText(const std::string& text) {
  ShowNewLine();
  PopText();
  Find<Text>("TextContent")->SetText(text);
  SelfSetActive(Find(kTextBox), !text.empty());
  // Comes last, so that the layout is worked out with the new text and with the box already shown
  // or hidden.
  RebuildLayout(Find(kTextBox));
}

// Types the line instead of showing it whole, and unlike SetText gives the box no bounce. finish
// is handed on to the helper component, which calls it after the last letter.
void WorkNodeView_StoryDialogView2::SetTextSlowly(const std::string& text, Callback<> finish) {
  ShowNewLine();
  gameobject->GetOrAdd<WorkNodeView_StoryDialogView2Mono>()->TextSlowly(Find<Text>("TextContent"),
                                                                        text, std::move(finish));
  SelfSetActive(Find(kTextBox), !text.empty());
  RebuildLayout(Find(kTextBox));
}

void WorkNodeView_StoryDialogView2::StopTextSlowly() {
  // The helper component is there only after a first typed line or shake; before that there is
  // nothing to stop.
  if (const auto typing = gameobject->Get<WorkNodeView_StoryDialogView2Mono>()) {
    typing->StopTextSlowly();
  }
}

// A speaker who goes on talking in the same pose keeps the picture shown.
void WorkNodeView_StoryDialogView2::SetRoleIconImage(const Ref<const StoryDialogue_Data>& row) {
  if (!row) return;
  // Side, character and pose are compared, so another line in the same pose neither loads the
  // sprite again nor restarts the idle animation. A change in any one of the three goes on to the
  // code below.
  if (lastDialogueData && lastDialogueData->Right == row->Right &&
      lastDialogueData->characterID == row->characterID &&
      lastDialogueData->speaklimbsAnimation == row->speaklimbsAnimation) {
    return;
  }
  // Remembered before the load, so a picture that was not found and was replaced by
  // kMissingRoleIcon is not looked for again while the pose stays the same.
  lastDialogueData = row;
  const bool right = row->Right == 1;
  SelfSetActive(LeftImage->GetNode()->Parent(), !right);
  SelfSetActive(leftArrow, !right);
  SelfSetActive(RightImage->GetNode()->Parent(), right);
  SelfSetActive(rightArrow, right);
  const Handle<Image> picture = right ? RightImage : LeftImage;
  // Character 12 with the pose value 3 is loaded from texture/storyroleicon/12/3.
  const std::string path =
      Format("{0}{1}/{2}", kRoleIconRoot, row->characterID, row->speaklimbsAnimation);
  if (Ref<Sprite> sprite = ResourceServiceExtension::LoadSprite(path)) {
    picture->sprite = std::move(sprite);
  } else {
    Log::Debug("storydialog error================" + path);
    LoadSprite(picture, kMissingRoleIcon);
  }
  if (const auto animator = picture->GetNode()->Get<engine::Animator>())
    animator->Play("idle", 0.f);
}

// onDone runs inside the call, before it returns, so the caller must be ready for it by then. The
// talk and idle versions below behave the same way.
void WorkNodeView_StoryDialogView2::PlayModelAnimation_Sp(const std::string&, Callback<> onDone) {
  if (onDone) onDone();
}

void WorkNodeView_StoryDialogView2::PlayModelAnimation_Talk(Callback<> onDone) {
  if (onDone) onDone();
}

void WorkNodeView_StoryDialogView2::PlayModelAnimation_Idle(Callback<> onDone) {
  if (onDone) onDone();
}

// "101|102" sets the ids to 101 and 102 and shows both replies with the text of those rows. "101"
// sets only _nextId1 and hides the replies, so that a tap on the screen leads on. Ids after the
// second are ignored.
void WorkNodeView_StoryDialogView2::SetChooseView(const std::string& chooseIDs) {
  const std::vector<std::string> ids = SplitIds(chooseIDs);
  if (ids.size() < 2) {
    _nextId1 = ParseInt(chooseIDs);
    HideReplies();
    return;
  }
  _nextId1 = ParseInt(ids[0]);
  _nextId2 = ParseInt(ids[1]);
  SelfSetActive(_talkOne->GetNode(), true);
  SelfSetActive(_talkTwo->GetNode(), true);
  _talkOne->GetNode()->Child(0)->Get<Text>()->SetText(LineOf(_nextId1));
  _talkTwo->GetNode()->Child(0)->Get<Text>()->SetText(LineOf(_nextId2));
  OnClick("TalkOne", {this, [this] { Reply(_nextId1); }});
  OnClick("TalkTwo", {this, [this] { Reply(_nextId2); }});
}

void WorkNodeView_StoryDialogView2::SetSpecialBtn(const std::string& content) {
  SelfSetActive(_specialBtn->GetNode(), !content.empty());
  if (!content.empty()) {
    _specialBtn->GetNode()->GetInChildren<Text>()->SetText(Game::Localize(content));
  }
}

// The action also decides whether the button is seen: an empty one hides it.
void WorkNodeView_StoryDialogView2::SetSkipBtn(Callback<> act) {
  SkipEventClick = std::move(act);
  SelfSetActive(_skipBtn->GetNode(), static_cast<bool>(SkipEventClick));
}

// The button's caption as written, and its one action besides a reply's.
void WorkNodeView_StoryDialogView2::SetButton(Handle<Button> button, const std::string& text,
                                              Callback<> act) {
  button->GetNode()->Child(0)->Get<Text>()->SetText(text);
  const bool isOne = button == _talkOne;
  // Without this, the action of an earlier line would run together with the new one.
  button->onClick.Clear();
  // act runs before the reply is sent, and the id is read only after it, so an act that changes
  // the ids through SetChooseView also changes what this tap reports.
  button->onClick.Add({this, [this, isOne, act] {
                         if (act) act();
                         Reply(isOne ? _nextId1 : _nextId2);
                       }});
  SelfSetActive(button->GetNode(), !text.empty());
}

void WorkNodeView_StoryDialogView2::SetButtonLeft(const std::string& text, Callback<> act) {
  SetButton(_talkOne, text, std::move(act));
}

void WorkNodeView_StoryDialogView2::SetButtonRight(const std::string& text, Callback<> act) {
  SetButton(_talkTwo, text, std::move(act));
}

// The name is a number written as text. Zero, or text that is not a number, means no sound and is
// passed over quietly.
void WorkNodeView_StoryDialogView2::PlaySound(const std::string& name) {
  const std::optional<int> id = TryParseInt(name);
  if (!id || *id == 0) return;
  StartRoutine(PlaySoundTask(*id));
}

// The sound started last is stopped before the next one is requested. soundId is filled in only
// when PlayUISound has delivered its id, so it is empty until a first sound has started.
Task<> WorkNodeView_StoryDialogView2::PlaySoundTask(int id) {
  if (soundId) Game::Audio()->StopSound(*soundId, 0);
  soundId = co_await PlayUISound(std::to_string(id));
}

// A time of zero or less does nothing, and neither does a call while there is no main camera. This
// one moves the camera's node, SetDialogueShakeTime the view's own.
void WorkNodeView_StoryDialogView2::SetScreenShakeTime(float seconds) {
  const Handle<Camera> camera = Camera::Main();
  if (seconds <= 0 || !camera) return;
  gameobject->GetOrAdd<WorkNodeView_StoryDialogView2Mono>()->Shake(camera->GetNode(), kCameraShake,
                                                                   kCameraShake, 0, seconds);
}

void WorkNodeView_StoryDialogView2::SetDialogueShakeTime(float seconds) {
  if (seconds <= 0) return;
  gameobject->GetOrAdd<WorkNodeView_StoryDialogView2Mono>()->Shake(gameobject, kDialogShake,
                                                                   kDialogShake, 0, seconds);
}

void WorkNodeView_StoryDialogView2::PlayTimeLine(const std::string& path, int type, float duration,
                                                 Callback<> finish) {
  // Tested before the HUD is hidden: with no timeline there would be no closing callback to bring
  // the HUD back.
  if (path.empty()) return;
  Game::UI()->DisplayHud(false);
  // The HUD returns before finish runs, so a finish that starts another timeline can hide it again
  // and have the last word.
  Callback<> onClose = {this, [finish] {
                          Game::UI()->DisplayHud(true);
                          if (finish) finish();
                        }};
  if (type != 0) {
    TimelineManager::CreateUITimeLine(path, duration, std::move(onClose), false);
  } else {
    TimelineManager::CreateTimeLine(path, duration, std::move(onClose));
  }
}

// Any flag other than "1" or "2", the empty one included, hides both symbols.
void WorkNodeView_StoryDialogView2::SetSymbol(const std::string& flag) {
  SelfSetActive(Find("Root/ImageSymbol1"), flag == "1");
  SelfSetActive(Find("Root/ImageSymbol2"), flag == "2");
}

void WorkNodeView_StoryDialogView2::SetShortName(int characterId, const std::string& name) {
  const Handle<Node> left = Find(kShortNameLeft);
  const Handle<Node> right = Find(kShortNameRight);
  const Ref<Character_PropertyData> character = Character_PropertyData::Get(characterId);
  if (!character) {
    SelfSetActive(left, false);
    right->Find<Text>("TextShortName")->SetText("");
    SetBgColorWithGender(right, -1);
    return;
  }
  // The side comes from IsLeft, not from the row given to SetRoleIconImage. Both plates receive
  // the name below, but at most one is shown, and neither for an empty name.
  SelfSetActive(left, !name.empty() && IsLeft);
  SelfSetActive(right, !name.empty() && !IsLeft);
  SetBgColorWithGender(IsLeft ? left : right, character->CardGender);
  for (const Handle<Node>& plate : {left, right}) {
    plate->Find<Text>("TextShortName")->SetText(Game::Localize(name));
  }
  Find(std::string(kTextBox) + "/TextBGFixedBG")->SetLocalScale(Vec3(1, IsLeft ? 1 : -1, 1));
}

// The children of the Gender node are ordered by gender number: for 1, child 1 is shown and its
// siblings are hidden. A number below 0 hides the whole group, and a plate without that node is
// left as it is.
void WorkNodeView_StoryDialogView2::SetBgColorWithGender(Handle<Node> plate, int gender) {
  const Handle<Node> genders = plate ? plate->Find("Gender") : nullptr;
  if (!genders) return;
  genders->SetActive(gender >= 0);
  // The marks carry audio sources of their own, so the interface volume has to be copied to them
  // here; a muted group counts as 0.
  const Ref<ISoundService> sound = Game::Audio();
  const float volume =
      sound->IsMute(SoundGroup::UISound) ? 0.f : sound->GetVolume(SoundGroup::UISound);
  for (int index = 0; index < genders->ChildCount(); ++index) {
    const Handle<Node> mark = genders->Child(index);
    mark->SetActive(index == gender);
    for (const Handle<AudioSource>& source : mark->GetAllInChildren<AudioSource>(Include::Inactive))
      source->volume = volume;
  }
}

void WorkNodeView_StoryDialogView2::SetModelImage(const std::string& path) {
  const Handle<Image> role = Find<Image>("Root/ImageRole");
  role->preserveAspect = true;
  SelfSetActive(role->GetNode(), !path.empty());
  if (!path.empty()) LoadSprite(role, path);
}

// The old copy goes first, so that backgrounds do not pile up behind the view. An empty name
// therefore serves to clear the background.
void WorkNodeView_StoryDialogView2::SetBackGround(const std::string& name) {
  DestoryBackGround();
  const Handle<Image> back = Find<Image>("BackGround");
  SelfSetActive(back->GetNode(), !name.empty());
  if (name.empty()) return;
  // CloneBackGround reads this image's sprite next, so the sprite must be in place when the call
  // returns.
  LoadSprite(back, name, false);
  CloneBackGround(back);
}

// The copy stands behind the view, so that it outlasts the line.
void WorkNodeView_StoryDialogView2::CloneBackGround(Handle<Image> image) {
  const Handle<Node> copy = Instantiate(image->GetNode(), gameobject->Parent());
  copy->name = BackGroundName();
  copy->SetAsFirstSibling();
  copy->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  copy->SetLocalScale(1);
  copy->SetSize(Game::UI()->Canvas()->Size());
  mOldBackGround = copy->Get<Image>();
  mOldBackGround->sprite = image->sprite;
  // Hidden only after it has been copied; from here on the copy is what the player sees.
  image->GetNode()->SetActive(false);
}

// Looks the copy up by name, because the method is static and the copy, a sibling of the view, can
// still be there when the view is gone. onClose leaves it alone.
void WorkNodeView_StoryDialogView2::DestoryBackGround() {
  if (const Handle<Node> copy = Node::FindInScene(BackGroundName())) copy->DestroyNow();
}

void WorkNodeView_StoryDialogView2Mono::TextSlowly(Handle<Text> text, std::string content,
                                                   Callback<> finish) {
  // Two routines would otherwise write into the same text by turns.
  StopTextSlowly();
  text->SetText("");
  taskTextSlowly = StartRoutine(Type(text, std::move(content), std::move(finish)));
}

Task<> WorkNodeView_StoryDialogView2Mono::Type(Handle<Text> text, std::string content,
                                               Callback<> finish) {
  std::string shown;
  bool inTag = false;
  int closings = 0;
  for (const char letter : content) {
    shown += letter;
    if (letter == '<') inTag = true;
    // A tag is held back until its second '>'. In "<b>Hi</b>!" nothing new appears from the first
    // '<' on, then "<b>Hi</b>" shows in one step and "!" in the next. Shown earlier, the
    // half-written tag could be read as plain text.
    if (letter == '>' && inTag && ++closings == 2) inTag = false, closings = 0;
    // A letter that continues a character of several bytes waits with it.
    const bool midCharacter = (static_cast<unsigned char>(letter) & 0xC0) == 0x80;
    if (inTag || midCharacter) continue;
    text->SetText(shown);
    // At the default speed of 0.05 seconds, 20 plain letters take about one second.
    co_await Delay(mTextSpeed);
  }
  // Brings out what the loop still held back, such as a tag left open at the end of the content.
  text->SetText(shown);
  // Dropped before the callback, so that a finish that types the next line finds no running task
  // and does not cancel the routine it is called from.
  taskTextSlowly.reset();
  if (finish) finish();
}

// The text stays as far as it was typed, and the finish of a cancelled line is not called. With no
// line being typed this does nothing.
void WorkNodeView_StoryDialogView2Mono::StopTextSlowly() {
  if (taskTextSlowly) taskTextSlowly->Cancel();
  taskTextSlowly.reset();
}

void WorkNodeView_StoryDialogView2Mono::Shake(Handle<Node> target, float rangeX, float rangeY,
                                              float rangeZ, float shakeTime) {
  DelayedCall(kShakeDelay, {this, [target, rangeX, rangeY, rangeZ, shakeTime] {
                              // The node may be destroyed during the delay, so the handle is
                              // tested when the call comes due.
                              if (target)
                                TweenShakePosition(target, {rangeX, rangeY, rangeZ}, shakeTime);
                            }});
}

// A finish still waiting from PlayOnceTime is no longer called: Update passes over it while
// looping, and the next PlayOnceTime replaces it.
void WorkNodeView_StoryDialogView2Animator::PlayLoop(const std::string& name) {
  mIsLoop = true;
  ForceCrossFade(GetNode()->Get<engine::Animator>(), name, kCrossFadeSeconds, 0, std::nullopt);
}

void WorkNodeView_StoryDialogView2Animator::PlayOnceTime(const std::string& name,
                                                         Callback<> finish) {
  mIsLoop = false;
  mFinishOnceTime = std::move(finish);
  ForceCrossFade(GetNode()->Get<engine::Animator>(), name, kCrossFadeSeconds, 0, std::nullopt);
}

// A fade under way is finished first, so that the new one starts from a still pose.
void WorkNodeView_StoryDialogView2Animator::ForceCrossFade(Handle<engine::Animator> machine,
                                                           const std::string& name,
                                                           float transitionDuration, int,
                                                           std::optional<float> normalizedTime) {
  if (!machine) return;
  // Playing the current state directly is what ends the running fade.
  if (machine->IsInTransition()) machine->Play(machine->State());
  machine->CrossFade(name, transitionDuration, normalizedTime);
}

void WorkNodeView_StoryDialogView2Animator::Update() {
  const auto animator = GetNode()->Get<engine::Animator>();
  if (mIsLoop || !mFinishOnceTime || !animator || animator->NormalizedTime() < 0.9f) return;
  // The slot is emptied before the call, so finish runs once, and if it starts another
  // PlayOnceTime the new callback is not wiped out.
  std::exchange(mFinishOnceTime, nullptr)();
}

}  // namespace thornvale
