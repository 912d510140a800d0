#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "tables/fwd.h"
#include "world/regions/unlock_const.h"

namespace engine {
class Button;
}  // namespace engine

namespace thornvale {

// Draws the node of a gated feature: hidden, grey with the level that it needs, or open with a
// "new" mark until its first click.
class UnlockController : public Component {
 public:
  int ID() const;
  void SetID(int id);
  int UnlockLevel() const;
  void SetRefreshAction(UnlockConst::OnUnlockCallBack draw) { mRefreshLockUIFunc = draw; }
  // Images of these names are never greyed.
  void SetIgnoreNodeName(const std::vector<std::string>& names);

  void RefreshSelf();
  void Refresh(UnlockConst::Status status, bool anim);
  // Counts as a visit.
  void RefreshNewFlag();

 private:
  void DrawOpen(bool anim, bool popIn);
  void RefreshUI(UnlockConst::Status state, bool anim);
  void GreyImages(bool grey);
  void ShowCondition();
  void OnFirstClick();
  void Visit();

  Ref<Unlock_Data> mData;
  UnlockConst::Status mCurStatus = UnlockConst::Status::UnKonw;
  UnlockConst::OnUnlockCallBack mRefreshLockUIFunc;
  std::vector<std::string> ignoreList;
  Handle<Button> btn;
  Handle<Node> newNode;
};

}  // namespace thornvale
