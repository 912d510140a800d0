#include "buildings/tips/help_bubbles.h"

#include "characters/elves_mutual.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/widgets/layout.h"
#include "protos/assets.h"
#include "tables/ElvesMutual.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"

namespace thornvale {

void RedNode_ElvesMutual::Find() {
  if (HintBtn) return;
  HintObj = baseObject::Find("HintObj");
  ContentObj = baseObject::Find("ContentObj");
  HintBtn = baseObject::Find<Button>("HintObj");
  ContentTxt = baseObject::Find<Text>("ContentTxt");
  TipBgRect = ContentObj;
  ImgRect = baseObject::Find("ImgRect");
}

void RedNode_ElvesMutual::SetData(const std::string& sid) {
  Find();
  SelfSetActive(HintObj, true);
  SelfSetActive(ContentObj, false);
  const auto& requests = Injected<IElvesMutualImp>()->BuildMutual;
  const auto found = requests.find(sid);
  if (found == requests.end()) return Log::Error("BuildMutual not contain key:{0}", sid);
  _sid = sid;
  if (const auto row = ElvesMutual_txt::Get(found->second))
    SetContent(ContentTxt, Game::Localize(row->txt));
  HintBtn->onClick.Clear();
  HintBtn->onClick.Add({this, &RedNode_ElvesMutual::OnHint});
}

void RedNode_ElvesMutual::OnHint() {
  SelfSetActive(HintObj, false);
  SelfSetActive(ContentObj, true);
  if (ImgRect) RebuildLayout(ImgRect);
  if (TipBgRect) RebuildLayout(TipBgRect);
  _contentPosition = ContentObj->Position();
  Timer::OpenOneTimerWithSecond(kCompleteSeconds, {this, &RedNode_ElvesMutual::Complete});
}

void RedNode_ElvesMutual::Complete() {
  const Vec2 from(_contentPosition.x, _contentPosition.y);
  Injected<IElvesMutualImp>()->ReqTryCompletedMutual(
      _sid, {kNoOwner, [from](const std::vector<Ref<protos::Assets>>& assets) {
               DropHelper::Drop(DropSetting(assets).From(from), {});
             }});
}

}  // namespace thornvale
