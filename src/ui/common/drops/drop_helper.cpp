/*
 * Sends drops to HudDropView and reports their landing through a callback or a task. DropVi
 * bypasses that view: it plays a clip at the energy counter and announces the arrival itself.
 */
#include "ui/common/drops/drop_helper.h"

#include "core/game.h"
#include "engine/anim/animator.h"
#include "hud/drop_targets.h"
#include "ui/common/drops/hud_drop_view.h"
#include "ui/ui_service.h"
#include "util/ui_util.h"

namespace thornvale {

void DropHelper::Drop(const DropSetting& setting, Callback<> ac) {
  if (!setting.IsCanUse()) return;
  const Ref<HudDropView> view = OpenView<HudDropView>();
  view->SetCallBack(std::move(ac));
  view->Drop(setting);
}

Task<> DropHelper::Drop(DropSetting setting) {
  // Checked here as well, because the call below would return without running the callback and the
  // task would never complete.
  if (!setting.IsCanUse()) return {};
  const CompletionSource<> landed;
  Drop(setting, {kNoOwner, [landed] { landed.SetResult(); }});
  return landed.task();
}

void DropHelper::DropSync(const DropSetting& setting) { Drop(setting, {}); }

Task<> DropHelper::DropVi(int ViNum, Callback<> cb) {
  constexpr char kClip[] = "UI_item_bns";
  Handle<Node> effect;
  if (const std::optional<Vec3> counter = EnergyCounterPosition()) {
    effect = UIUtil::InstantiateByPath("Prefab/UI/HudDropView/ViTemplate", Game::UI()->ToastNode());
    effect->SetLocalScale(1);
    effect->SetPosition(*counter);
    const Handle<Animator> animator = effect->Get<Animator>();
    animator->SetEnabled(true);
    animator->Play(kClip, 0);
    co_await Delay(animator->ClipLength(kClip));
  }
  // Without a counter on screen there is no clip to wait for, but the arrival is still announced
  // and the callback still runs.
  Game::Event().Dispatch(LocalMessageType::RefreshHudCurrencies,
                         CurrencyArrival{0, CurrencyType::Vi, ViNum});
  cb();
  if (effect) effect->Destroy();
}

}  // namespace thornvale
