#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "ui/layer_bases.h"

namespace thornvale {

class CursorBuilding;

// What a long press picked up: the building, where it stood, and how it was turned.
struct OneBuildingEdit {
  int cid = 0;
  std::string sid;
  Vec3 pos{0, 0, 0};
  Vec3i realPos{0, 0, 0};
  bool deleteWhenCancel = false;
  bool isTurn = false;
};

// One building, picked up by a long press, moved with the cursor and sent alone. Its argument is a
// OneBuildingEdit.
class dialog_edit_oneBuidling : public BaseDialog {
 public:
  // The back key cancels, as the cursor's cancel button does.
  void OnEscape() override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void AddPanel();
  void Wire();
  void ReturnToTheModeBefore();
  void OnConfirm();
  void OnCancel();
  void OnTurn();
  void OnRemove();
  void OnChangeBuilding(const EventObject& event);

  Handle<CursorBuilding> _cursor;
  Handle<Node> CenterDownPanel;  // Holds the panel.
  Handle<Button> _confirmBtn;
};

}  // namespace thornvale
