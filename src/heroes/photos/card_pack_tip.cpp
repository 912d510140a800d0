/*
 * Shows a floating tip for one card pack when its node is tapped or held, and takes it away again.
 * SetTip stores a control's data, and the pointer handlers then lead through LoadTip to TipView,
 * which spawns the view from the pool, and to SetData, which fills and places it. The view, its
 * timer and its opening frame are shared by the controls, so one control can close a tip that
 * another opened. DisposeTip is the closing path that also runs the close callback, while CloseTip
 * only clears the shared state. A control without data opens nothing, so SetTip has to come first.
 */
#include "heroes/photos/card_pack_tip.h"

#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "heroes/photos/card_pack_shop_module.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/PhotoCard.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_placement.h"
#include "ui/ui_pool.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr int kHeroPack = 2;
constexpr char kOpenSound[] = "1064";

struct SharedTip {
  Handle<JouneryPhotosShopView_Tip> view;
  // Kept so that CloseTip can kill it; otherwise the timer of a closed tip could close the next
  // one early.
  Ref<Tween> autoClose;
  int64_t openedInFrame = 0;
};
constinit RunLocal<SharedTip> shared;

}  // namespace

void JouneryPhotosShopView_TipData::LookUp() {
  // The row comes first because the count is worked out from it. Values the caller has already
  // filled in are kept.
  if (!cardPack) cardPack = PhotoCard_CardPack::Get(cardPackageId);
  if (numTxt.empty()) numTxt = CardPackShopModule::GetNumStr(cardPack);
}

// An id without a table row leaves cardPack null, so this and the readers below give 0 or empty
// text instead of reading through it.
int JouneryPhotosShopView_TipData::star() const { return cardPack ? cardPack->Star : 0; }
std::string JouneryPhotosShopView_TipData::cardPackageIcon() const {
  return cardPack ? cardPack->Icon : "";
}
std::string JouneryPhotosShopView_TipData::ContentKey1() const {
  return cardPack ? cardPack->Desc : "";
}
std::string JouneryPhotosShopView_TipData::ContentKey2() const {
  return cardPack ? cardPack->Desc2 : "";
}
std::string JouneryPhotosShopView_TipData::baseNum() const {
  return cardPack ? cardPack->BaseNum : "";
}
int JouneryPhotosShopView_TipData::packKind() const { return cardPack ? cardPack->PackKind : 0; }

std::string JouneryPhotosShopView_TipData::GetStarSpriteName() const {
  // Star grades have their own pictures for hero packs only: a hero pack with 2 stars gives
  // card_sr, while an album pack with 2 stars gives xing. A missing row has kind 0 and so gives
  // xing too.
  if (packKind() != kHeroPack) return "xing";
  switch (star()) {
    case 1:
      return "card_r";
    case 2:
      return "card_sr";
    case 3:
      return "card_ssr";
    default:
      return "xing";
  }
}

void JouneryPhotosShopView_Tip::Awake() {
  BaseItem::Awake();
  for (const char* arrow : {"TipUp", "TipRight", "TipLeft", "TipBottom"}) {
    SelfSetActive(Find(arrow), false);
  }
}

void JouneryPhotosShopView_Tip::SetData(const JouneryPhotosShopView_TipData& tipData,
                                        Handle<Node> targetRect) {
  _tipData = tipData;
  _targetRect = targetRect;
  const Handle<Node> stars = Find("Starts");
  // The first star() children are lit and the others hidden: with 3 stars, children 0 to 2 are on.
  // Hiding matters as much as showing, since a reused view may have had more stars lit.
  for (int i = 0; i < stars->ChildCount(); ++i) stars->Child(i)->SetActive(i < tipData.star());
  RebuildLayout(stars);
  Find<Text>("descTextPro")
      ->SetText(Game::Localize(tipData.ContentKey1()) + "<sprite name=" +
                tipData.GetStarSpriteName() + "> " + Game::Localize(tipData.ContentKey2()));
  LoadSprite(Find<Image>("cardPackageIcon"), tipData.cardPackageIcon());
  Find<Text>("TitleText")->SetText(Game::Localize(tipData.TitleKey));
  Find<Text>("numText")->SetText(tipData.numTxt);
  // The size is read only after the texts are set and Bg is laid out again, because the text
  // decides how large Bg becomes. The root then takes that size, and Place relies on it.
  const Handle<Node> bg = Find("Bg");
  RebuildLayout(bg);
  GetNode()->SetSize(bg->Size());
  RebuildLayout(GetNode());
  Place();
}

void JouneryPhotosShopView_Tip::Place() {
  const TipDirection direction = _tipData.Direction;
  const bool up = direction == TipDirection::Up;
  const bool down = direction == TipDirection::Down;
  // Both arrows are set, so a reused view does not keep the one that points the other way.
  if (up || down) {
    SelfSetActive(Find("TipUp"), up);
    SelfSetActive(Find("TipBottom"), down);
  }
  // Placement counts the tip as at least kLeastHeight high: one of 280 is placed as if it were
  // 350, while one of 420 keeps its own height.
  const Vec2 size = GetNode()->Size();
  PlaceTipBeside(GetNode(), Find("Bg"), _targetRect, direction, _tipData.PosOffect,
                 {size.x, std::max(size.y, kLeastHeight)});
}

void JouneryPhotosShopView_TipControl::Awake() {
  baseObject::Awake();
  if (_hasData) _isUse = true;
}

void JouneryPhotosShopView_TipControl::SetTip(JouneryPhotosShopView_TipData tipData) {
  tipData.LookUp();
  _tipData = std::move(tipData);
  _hasData = true;
  _disposeTime = _tipData.showtime;
  _isUse = true;
  DisposeTip();
  // Unbinding first keeps a second SetTip on the same control from binding the touch handler
  // twice.
  UnBindEvent(LocalMessageType::OnTapUGUIEvent);
  BindEvent(LocalMessageType::OnTapUGUIEvent, {this, &JouneryPhotosShopView_TipControl::OnTouch});
}

// The press that opened the tip is also announced as a touch.
void JouneryPhotosShopView_TipControl::OnTouch() {
  // A tip opened in frame 500 ignores a touch announced in frame 500 and closes on one in frame
  // 501.
  if (shared->openedInFrame != Clock::FrameCount()) DisposeTip();
}

void JouneryPhotosShopView_TipControl::OnPointerClick(PointerEvent&) {
  if (OpensOn(TipTrigger::Click)) FunClick();
}

void JouneryPhotosShopView_TipControl::OnPointerDown(PointerEvent&) {
  if (OpensOn(TipTrigger::Pressed)) LoadTip();
}

void JouneryPhotosShopView_TipControl::OnPointerUp(PointerEvent&) {
  if (OpensOn(TipTrigger::Pressed)) DisposeTip();
}

void JouneryPhotosShopView_TipControl::FunClick() {
  LoadTip();
  // The timer starts after LoadTip, since closing an older tip in there kills the shared timer.
  // While a guide is running no timer is set, and the tip stays until something else closes it.
  if (!Game::Guide()->HasGoingGuide()) StartAutoClose();
}

void JouneryPhotosShopView_TipControl::Show(float duration) {
  if (duration <= 0) return;
  // The fraction is dropped, so 2.9 shows for 2 seconds. The value also replaces the showtime from
  // SetTip for later clicks.
  _disposeTime = static_cast<int>(duration);
  LoadTip();
  StartAutoClose();
}

void JouneryPhotosShopView_TipControl::StartAutoClose() {
  shared->autoClose = DelayedCall(static_cast<float>(_disposeTime),
                                  {this, &JouneryPhotosShopView_TipControl::DisposeTip}, false);
}

void JouneryPhotosShopView_TipControl::LoadTip() {
  if (!_hasData) return;
  // A common tip and any earlier card-pack tip go first, so that TipView spawns a new view and
  // plays its sound instead of returning the old one.
  TipControl::CloseTip();
  if (shared->view) DisposeTip();
  const Handle<JouneryPhotosShopView_Tip> tip = TipView();
  shared->openedInFrame = Clock::FrameCount();
  tip->SetData(_tipData, GetNode());
}

Handle<JouneryPhotosShopView_Tip> JouneryPhotosShopView_TipControl::TipView() {
  if (shared->view) return shared->view;
  PlayUISound(kOpenSound);
  const Handle<Node> node = UIPool::Spawn(kTipPath, kTipPath, Game::UI()->ToastNode());
  // A pooled node can come back with the scale, active state and component of its last use, so the
  // first two are set again and the component is added only if absent.
  node->SetLocalScale(1);
  node->SetActive(true);
  shared->view = node->GetOrAdd<JouneryPhotosShopView_Tip>();
  return shared->view;
}

// A tip destroyed with its parent is forgotten without going back to the pool.
void JouneryPhotosShopView_TipControl::DisposeTip() {
  // Read before CloseTip empties the handle. The callback therefore runs only when a tip was
  // really up, however many callers ask to close it.
  const bool wasShown = static_cast<bool>(shared->view);
  CloseTip();
  if (wasShown && _tipData.CloseCallBack) _tipData.CloseCallBack();
}

void JouneryPhotosShopView_TipControl::CloseTip() {
  // The shared fields are emptied before the view and timer are released, so a nested call finds
  // nothing left to close.
  if (const auto view = std::exchange(shared->view, {})) UIPool::UnSpawn(view->GetNode());
  if (const auto timer = std::exchange(shared->autoClose, {})) timer->Kill();
}

void JouneryPhotosShopView_TipControl::OnDisable() {
  // The tip hangs under the toast node, not under this one, so it would stay on screen when this
  // node is disabled.
  DisposeTip();
  UnBindEvent(LocalMessageType::OnTapUGUIEvent);
}

void AttachCardPackTip(Handle<Node> node, int cardPackId, TipDirection direction,
                       TipTrigger trigger) {
  constexpr int kShowSeconds = 5;
  // An image that is not a raycast target gets no pointer events, and the control would never hear
  // the press.
  if (const Handle<Image> image = node->Get<Image>()) image->raycastTarget = true;
  // The row and count are left empty for SetTip to look up from the id. Attaching again to the
  // same node reuses its control and replaces the data.
  node->GetOrAdd<JouneryPhotosShopView_TipControl>()->SetTip(
      {trigger, direction, "Exl_MangHe_02", cardPackId, kShowSeconds});
}

void DetachCardPackTip(Handle<Node> node) {
  RemoveComponent<JouneryPhotosShopView_TipControl>(node);
}

}  // namespace thornvale
