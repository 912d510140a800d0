/*
 * Shows two small tips about an item. ItemTip fills in name and description and stays until it is
 * closed. SkipFunTip adds an arrow and, if given a callback, a press that leads elsewhere; it also
 * closes itself after a delay. While a guide is running, that countdown stands still.
 */
#include "ui/common/tips/item_tips.h"

#include "core/serializable_data.h"
#include "engine/widgets/layout.h"
#include "navigation/skip.h"
#include "player/item_data.h"
#include "player/item_util.h"
#include "services/guide/guide_service.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kLeastClampedHeight = 236;

}  // namespace

void ItemTip::InitUI() {
  SetOnClick(gameobject->GetOrAdd<Button>(), {this, [this] { CloseView(); }});
}

void ItemTip::onOpen(const Payload& arg) {
  SetData(arg.Get<ItemTipPar>());
  BindEvent(LocalMessageType::OnBossBattleEnd, {this, [this] { CloseView(); }});
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
}

void ItemTip::SetData(const ItemTipPar& par) {
  Find<Text>("name")->SetText(ItemUtil::GetName(par.Cid));
  Find<Text>("desc")->SetText(ItemUtil::GetDesc(par.Cid));
  Find("BG")->SetPosition(par.InitPos);
}

void SkipFunTip::onOpen(const Payload& arg) {
  skipdata = arg.Get<SkipFunTipData>();
  ShowArrow(skipdata.dirtype);
  Find<Text>("goodsNameText")->SetText(skipdata.Name);
  Find<Text>("goodsDescText")->SetText(skipdata.Desc);
  const bool offersGoTo = static_cast<bool>(skipdata.skipcallback);
  Find("skipButton")->SetActive(offersGoTo);
  // Without a callback the frame gets an empty handler, so SkipFun never runs with nothing to
  // call.
  OnClick("frame", offersGoTo ? Callback<>(this, &SkipFunTip::SkipFun) : Callback<>());

  const Handle<Node> frame = Find("frame");
  // The texts have just changed, so the layout is rebuilt before the size is read.
  RebuildLayout(frame);
  // A frame 180 high is placed as if it were 236, while one of 300 keeps its height.
  const Vec2 size = {frame->Size().x, std::max(frame->Size().y, kLeastClampedHeight)};
  transform->SetPosition(UIUtil::CheckPos(skipdata.InitPos, size));
  if (!Game::Guide()->HasGoingGuide()) Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
  // Falls back to 2 seconds if the node has no "delay_time".
  _secondsLeft = SerializableData::GetFloat(gameobject, "delay_time", 2);
}

void SkipFunTip::ShowArrow(SkipFunArrowDirType side) {
  Find("bottomImage")->SetActive(side == SkipFunArrowDirType::BottomType);
  Find("topImage")->SetActive(side == SkipFunArrowDirType::TopType);
  Find("leftImage")->SetActive(side == SkipFunArrowDirType::LeftType);
}

void SkipFunTip::OnUpdate(float elapseSeconds, float) {
  if (Game::Guide()->HasGoingGuide()) return;
  _secondsLeft -= elapseSeconds;
  if (_secondsLeft <= 0) CloseView();
}

void SkipFunTip::SkipFun() {
  // A copy, so that the callback and item stay valid even if the guide step or an event changes
  // this tip.
  const SkipFunTipData data = skipdata;
  Game::Guide()->Next();
  // If the skip by item fails, the tip stays open and the callback does not run, though the guide
  // has already moved on.
  if (data.itemdata && !Skip::Helper()->SkipWithItemId(data.itemdata->cid, true, true, false)) {
    return;
  }
  DispatchEvent(LocalMessageType::CC_GUIDE_SKIP_FUN_TIP_Close);
  DispatchEvent(LocalMessageType::Skip);
  data.skipcallback();
  CloseView();
  DispatchEvent(LocalMessageType::CC_GUIDE_GuideProductState_Open);
}

}  // namespace thornvale
