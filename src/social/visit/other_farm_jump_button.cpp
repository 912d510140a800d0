/*
 * Shows a button that leads to another island and carries out the visit behind it. SetUID decides
 * whether the button is offered and which of its two pictures is active; a click checks those
 * pictures again before it calls VisitOtherFarm, which can also be called without a button.
 */
#include "social/other_farm_jump_button.h"

#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/widgets/button.h"
#include "launch/farm_state_param.h"
#include "social/other_build_farm_data_module.h"
#include "social/other_build_farm_state_param.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr int kFromAList = 1;
constexpr char kBlocked[] = "visit_prompt_block";

}  // namespace

void OtherFarmJumpButton::Awake() {
  baseObject::Awake();
  _img1 = Find("NotVisited");
  _img2 = Find("Visited");
  _jumpBtn = Find<Button>("Go");
  if (_jumpBtn) SetOnClick(_jumpBtn, {this, [this] { _routines.Start(jumpClick()); }});
}

void OtherFarmJumpButton::SetUID(int npcId, int64_t uid, const std::string& name, int level) {
  _module = GameApp::Resolve<IOtherBuildFarmDataModule>();
  _npcId = npcId;
  _uid = uid;
  _name = name;
  _level = level;
  // An id of 0 means there is nobody to visit. When the visit is not offered, both pictures and
  // the whole node are hidden; otherwise exactly one picture shows.
  const bool offered = VisitedId() != 0 && _module && _module->VisitISUnlock();
  const bool visited = offered && _module->HasVisit(VisitedId());
  if (_img1) _img1->SetActive(offered && !visited);
  if (_img2) _img2->SetActive(visited);
  GetNode()->SetActive(offered);
}

bool OtherFarmJumpButton::IsOffered() const {
  return (_img1 && _img1->ActiveSelf()) || (_img2 && _img2->ActiveSelf());
}

// The name is taken by value because the coroutine still needs it after waiting for the blacklist
// check, when a caller's string may be gone.
Task<> VisitOtherFarm(int64_t npcId, int64_t id, std::string name) {
  const auto module = GameApp::Resolve<IOtherBuildFarmDataModule>();
  if (!module) co_return;
  if (co_await module->CheckInBlack(id)) {
    Tip::T(Game::Localize(kBlocked, name, name));
    co_return;
  }
  EnterVisit({.IsNpc = npcId != 0,
              .NpcId = static_cast<int>(npcId),
              .OtherUserUid = id,
              .NpcType = kFromAList,
              .FromMyMap = false});
  module->AddVisit(id);
  Game::UI()->CloseAllView();
}

Task<> OtherFarmJumpButton::jumpClick() {
  if (!IsOffered()) co_return;
  co_await VisitOtherFarm(_npcId, VisitedId(), _name);
}

}  // namespace thornvale
