/*
 * Turns the state of one gate into the look of its node. RefreshSelf asks UnlockUtil for the
 * state, Refresh weighs it against mCurStatus and shows or hides the node, and RefreshUI draws it,
 * through the caller's function if one is set, else with grey images and a condition label. An
 * open node with a new mark waits for its first click, which records the visit and unbinds the
 * controller from UnlockManager. SetID comes before all this, since without a row the id is 0.
 */
#include "world/regions/unlock_controller.h"

#include <algorithm>

#include "buildings/red/red_manager.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "tables/Unlock.h"
#include "ui/view_kit.h"
#include "world/regions/unlock_manager.h"

namespace thornvale {
namespace {

using UnlockConst::Status;

constexpr char kNewMark[] = "_newFlag";
constexpr char kConditionLabel[] = "__UnlockText";

void PopIn(Handle<Node> node, float seconds) {
  node->SetLocalScale(0);
  TweenScale(node, 1.f, seconds)->SetEase(Ease::OutElastic);
}

// An empty result means that a visit to this feature has no red dot to refresh.
std::string RedDotOf(int id) {
  switch (static_cast<UnlockConst::UnlockID>(id)) {
    case UnlockConst::UnlockID::Evolution:
      return "Main.Common.Leveup";
    case UnlockConst::UnlockID::OrderBuilding:
      return "Main.Hud_main.Order";
    case UnlockConst::UnlockID::ShipOrder:
      return "Main.Hud_main.ShipOrder";
    default:
      return {};
  }
}

}  // namespace

int UnlockController::ID() const { return mData ? mData->ID : 0; }

void UnlockController::SetID(int id) {
  if (id > 0) mData = Unlock_Data::Get(id);
}

int UnlockController::UnlockLevel() const { return mData ? mData->Level : 0; }

void UnlockController::SetIgnoreNodeName(const std::vector<std::string>& names) {
  ignoreList.insert(ignoreList.end(), names.begin(), names.end());
}

void UnlockController::RefreshSelf() {
  switch (UnlockUtil::CheckUnlockStatusByID(ID())) {
    case UnlockConst::State::Unlock:
      return Refresh(Status::Unlock, true);
    case UnlockConst::State::Show:
      return Refresh(Status::Show, false);
    case UnlockConst::State::Lock:
      // Only type Single stays in sight while locked. The other types are hidden here, and
      // UnlockManager decides which member of a line shows.
      const bool stays = mData && mData->Type == static_cast<int>(UnlockConst::LockType::Single);
      return Refresh(stays ? Status::Lock : Status::Hide, false);
  }
}

void UnlockController::Refresh(Status status, bool anim) {
  // Repeated progress events ask for the same status with animation and stop here, so nothing pops
  // twice. A call without animation redraws even an unchanged status.
  if (anim && status == mCurStatus) return;
  const Handle<Node> node = GetNode();
  // Read before mCurStatus is overwritten. Going from Hide to Unlock pops in, while a first draw,
  // from UnKonw, does not.
  const bool popIn = anim && mCurStatus == Status::Hide;
  mCurStatus = status;
  if (status == Status::Hide) {
    RefreshUI(Status::Lock, anim);
    return node->SetActive(false);
  }
  if (status == Status::Show) Log::Debug("guide complete start active");
  node->SetActive(true);
  if (status == Status::Unlock) return DrawOpen(anim, popIn);
  // A locked node animates only when it has just come out of hiding.
  RefreshUI(status, status == Status::Lock ? popIn : anim);
  if (status == Status::Lock && popIn) PopIn(node, 0.5f);
}

void UnlockController::DrawOpen(bool anim, bool popIn) {
  const Handle<Node> node = GetNode();
  // A button's backing stays grey unless the drawing below restores it.
  if (node->Get<Button>() && node->ChildCount() > 1 && node->Child(0)->Get<Image>()) {
    const auto backing = node->Child(node->name == "BluePrintBtn" ? 1 : 0)->Get<Image>();
    if (backing) backing->SetGrey(true);
  }
  RefreshUI(Status::Unlock, anim);
  if (popIn) PopIn(node, 1.5f);
  // The default drawing in RefreshUI looks this up; a caller's own draw function returns before
  // that, so it brings no mark of its own.
  if (!newNode) return;
  btn = node->Get<Button>();
  if (!btn) return;
  // Removing first keeps a single registration however often the open node is redrawn.
  btn->onClick.Remove({this, &UnlockController::OnFirstClick});
  btn->onClick.Add({this, &UnlockController::OnFirstClick});
}

void UnlockController::RefreshUI(Status state, bool anim) {
  const bool open = state == Status::Unlock;
  if (mRefreshLockUIFunc) return mRefreshLockUIFunc(open, anim);
  GreyImages(!open);
  SelfSetActive(Find(kConditionLabel), !open);
  newNode = Find(kNewMark);
  // The question is put only for an open feature, because asking is what enters the id in the
  // visit record.
  if (newNode) newNode->SetActive(open && UnlockUtil::GetUnlockIdIsNew(ID()));
  if (!open) ShowCondition();
}

void UnlockController::GreyImages(bool grey) {
  for (const Handle<Image>& image : GetNode()->GetAllInChildren<Image>()) {
    const Handle<Node> node = image->GetNode();
    if (node->name == kNewMark || std::ranges::count(ignoreList, node->name) > 0) continue;
    // Red dots keep their colour, but only images directly below such a node are spared.
    if (node->Parent() && node->Parent()->name == "Red_Node__") continue;
    image->SetGrey(grey);
  }
}

void UnlockController::ShowCondition() {
  // The spawned label takes the name that Find looks for, so later draws reuse it instead of
  // adding another.
  if (!Find(kConditionLabel))
    Spawn("Prefab/UI/Unlock/UnlockText", GetNode())->name = kConditionLabel;
  const Handle<Text> label = Find<Text>(kConditionLabel);
  const UnlockType kind = UnlockUtil::GetUnlockType(mData);
  if (kind == UnlockType::Level) {
    // With a needed level of 12, a player at 9 reads the text with 12 in it. A player at 12 whose
    // feature is still locked by another condition is told to finish the task.
    label->SetText(UnlockUtil::IsUnlockById(ID()) ? Game::Localize("btn_finishtask")
                                                  : Game::Localize("7", UnlockLevel()));
  } else if (kind == UnlockType::Building) {
    label->SetText(Game::Localize("测试  建筑解锁"));
  }
}

void UnlockController::RefreshNewFlag() {
  newNode = Find(kNewMark);
  if (mData && newNode) Visit();
}

void UnlockController::OnFirstClick() {
  btn->onClick.Remove({this, &UnlockController::OnFirstClick});
  Visit();
  UnlockManager::Instance().UnbindUnlockNode(Handle(this));
}

void UnlockController::Visit() {
  SelfSetActive(newNode, false);
  UnlockUtil::SetUnlockIdVisited(ID());
  if (const std::string dot = RedDotOf(ID()); !dot.empty()) RedManager::Instance().Refresh(dot, "");
}

}  // namespace thornvale
