/*
 * Holds three overlays of the guide: a speech bubble with a character's picture, a plain task tip
 * and a black fade. SetTipId drives the bubble: it looks up the table row, keeps it in _data,
 * fills in text and picture, and then places the bubble by the same row. The fade does not advance
 * by itself here; its owner calls Start and then polls UpdateToBlack or UpdateToOriginal until one
 * returns true. The task tip and the fade are kept across scene changes.
 */
#include "guide/views/work_node_view_story_tip_view2.h"

#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "guide/nodes/work_node_action_ui2.h"
#include "services/localization/localization_service.h"
#include "services/resources/resource_service_extension.h"
#include "tables/Guide2.h"
#include "tables/GuideCharacterTip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Two numbers parted by "|", read as the invariant culture writes them.
Vec2 ParsePair(const std::string& text) {
  // "12|-30" gives (12, -30); a single number or three of them throw.
  const std::vector<std::string> parts = engine::Split(text, '|');
  if (parts.size() != 2) throw std::invalid_argument("two numbers are needed: " + text);
  return {ParseFloat(parts[0]), ParseFloat(parts[1])};
}

}  // namespace

void WorkNodeView_StoryTipView2::InitUI() {
  _dialogPanelRectTran = Find("DialogPanel");
  _rootTran = Find("Root");
  _dialogRoot = Find("DialogRoot");
  _modelIconImg = Find<Image>("RoleImage");
  _textBg = Find("TextBG");
}

void WorkNodeView_StoryTipView2::onClose() {
  BaseToast::onClose();
  // With the row forgotten, the same tip can be set again after reopening; SetTipId refuses the id
  // that is still current.
  _data = nullptr;
  _modelIconImg->sprite = nullptr;
}

// An id below 1, the id already shown and an id without a row all throw. After a failed lookup
// _data is null, so the offsets count as zero and the side as left.
void WorkNodeView_StoryTipView2::SetTipId(int id) {
  if (id < 1) throw std::invalid_argument("guide tip id is zero.");
  if (_data && _data->Id == id) throw std::logic_error(Format("guide tip already. id :{0}", id));
  _data = GuideCharacterTip_Data::Get(id);
  if (!_data) throw std::out_of_range(Format("guide tip id is null. id:{0}", id));
  SetDialog(_data->Dialog);
  CreateModel(_data->CharacterID);
  CalibrationPosition();
}

void WorkNodeView_StoryTipView2::SetDialog(const std::string& dialog) {
  // Without a dialog key the earlier text stays.
  if (dialog.empty()) return;
  const Handle<Text> text = _dialogPanelRectTran->Child(0)->Child(0)->Get<Text>();
  text->SetText(Injected<ILocalizationService>()->GetRawString(dialog));
  // The text is laid out before the background, so that the background is worked out with the
  // text's new size.
  RebuildLayout(text->GetNode());
  RebuildLayout(_textBg);
}

void WorkNodeView_StoryTipView2::CreateModel(int modelId) {
  // Cleared before the load, so that a missing picture leaves none instead of the previous
  // speaker's.
  _modelIconImg->sprite = nullptr;
  Ref<Sprite> sprite =
      ResourceServiceExtension::LoadSprite(Format("{0}/{1}", HeadIconRootPath, modelId));
  if (!sprite) throw NullReference(Format("Tip icon is null '{0}'", modelId));
  _modelIconImg->sprite = std::move(sprite);
}

Vec2 WorkNodeView_StoryTipView2::RootPos() const {
  if (!_data) return Vec2(0);
  // A parse error is thrown again with the tip's id, which tells which table row to look at.
  try {
    return ParsePair(_data->RootPos);
  } catch (const std::exception&) {
    throw std::invalid_argument(Format("guide tip Root pos error. id:{0}", _data->Id));
  }
}

Vec2 WorkNodeView_StoryTipView2::RolePosFromRoot() const {
  return _data ? ParsePair(_data->RolePosFromRoot) : Vec2(0);
}

bool WorkNodeView_StoryTipView2::IsLeft() const { return !_data || _data->LeftOrRight == 0; }

// The row may name a view and an element id in it. If either is unset, or the view, its binder or
// the element is not found, the bubble is placed from the point (0, 0) instead.
void WorkNodeView_StoryTipView2::CalibrationPosition() {
  if (!_data) return;
  if (!_data->TargetUiName.empty() && _data->TargetUiId != 0) {
    const Handle<Node> view = WorkNode_Action_UI2::GetUGUIView(_data->TargetUiName).object;
    const Handle<UIDataBinder> binder = view ? view->Get<UIDataBinder>() : nullptr;
    if (const Handle<Node> target = binder ? binder->FindByID(_data->TargetUiId) : nullptr) {
      const Vec3 at = target->Position();
      return CalibrationTargetPosition(at.x, at.y);
    }
  }
  CalibrationTargetPosition(0, 0);
}

// The bubble is mirrored to stand on the left, and its text mirrored back to read.
void WorkNodeView_StoryTipView2::CalibrationTargetPosition(float x, float y) {
  // Setting the absolute position first lets every call start afresh; the table's offset is then
  // added once and does not build up when the tip is placed again.
  _rootTran->SetPosition({x, y, _rootTran->Position().z});
  _rootTran->SetAnchoredPosition(_rootTran->AnchoredPosition() + RootPos());
  const Handle<Node> text = _dialogPanelRectTran->Child(0)->Child(0);
  const Vec3 scale = _dialogRoot->LocalScale();
  const bool left = IsLeft();
  _dialogRoot->SetAnchoredPosition({left ? DialogLeftX : 0, _dialogRoot->AnchoredPosition().y});
  // The sign is set on the absolute value, so placing a bubble twice on the left keeps -1 instead
  // of flipping it back to 1.
  _dialogRoot->SetLocalScale({left ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
  text->SetLocalScale(Vec3(left ? -1 : 1, 1, 1));
}

void WorkNodeView_TaskTipView::InitUI() { tipText = Find<Text>("TextContent"); }

void WorkNodeView_TaskTipView::onOpen(const Payload& arg) {
  gameobject->KeepAcrossScenes();
  const auto row = arg.GetOr<Ref<Guide2_GuideData>>();
  if (!row) return;
  tipText->SetText(Game::Localize(row->TaskCompleteTip));
  const std::vector<std::string> parts = engine::Split(row->ArrowOffset, '|');
  // Only the second number is used: "40|-120" puts the text at height -120. A value without
  // exactly two parts, or with an unreadable second one, gives 0.
  const std::optional<float> y = parts.size() == 2 ? TryParseFloat(parts[1]) : std::nullopt;
  tipText->GetNode()->SetAnchoredPosition({0, y.value_or(0)});
}

void WorkNodeView_SwitchMask2::InitUI() { mImage = gameobject->Get<Image>(); }

void WorkNodeView_SwitchMask2::onOpen(const Payload&) { gameobject->KeepAcrossScenes(); }

void WorkNodeView_SwitchMask2::onClose() {
  BaseToast::onClose();
  // The base class may already have removed the node, so it is tested first. Clearing mImage
  // afterwards makes later polls return false.
  if (gameobject) gameobject->DestroyNow();
  mImage = nullptr;
}

void WorkNodeView_SwitchMask2::Start(bool isToBlack, float duration) {
  mDurationFragment = duration;
  // Begins with the colour at the other end of the fade, so that the right one is shown before the
  // first poll.
  if (mImage) mImage->color = isToBlack ? mColorCommon : mColorBlack;
  mTimeStart = engine::Clock::RealTime();
  mIsToBlack = isToBlack;
}

// A fade of no length is complete as soon as any time has passed.
float WorkNodeView_SwitchMask2::Progress() const {
  const auto passed = static_cast<float>(engine::Clock::RealTime() - mTimeStart);
  // Tested before the division, which a zero length would break. The result is not capped: 3
  // seconds into a fade of 2 give 1.5, and both callers clamp it.
  if (mDurationFragment <= 0) return passed > 0 ? 1.f : 0.f;
  return passed / mDurationFragment;
}

// Returns false while the fade runs or if the last Start went the other way. Once complete it
// returns true at every poll until the next Start, so the owner should act on the first.
bool WorkNodeView_SwitchMask2::UpdateToBlack() {
  if (!mImage || !mIsToBlack) return false;
  const float t = Progress();
  mImage->color = Color(0, 0, 0, std::min(t, 1.f));
  if (t < 1) return false;
  mImage->color = mColorBlack;
  return true;
}

bool WorkNodeView_SwitchMask2::UpdateToOriginal() {
  if (!mImage || mIsToBlack) return false;
  const float t = Progress();
  // The reverse of the fade above: a quarter of the way through, the black is still at 0.75.
  mImage->color = Color(0, 0, 0, std::max(1 - t, 0.f));
  if (t < 1) return false;
  mImage->color = mColorCommon;
  return true;
}

}  // namespace thornvale
