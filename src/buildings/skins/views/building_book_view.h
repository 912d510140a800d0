#pragma once

#include "core/prelude.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct BuildingLock_book;

// A short text about a building that has just become the player's; its close button may start the
// building's story dialog.
class BuildingBookView : public BasePopup {
 public:
  // Shows the page of a building, if it has one.
  static void OpenBook(int cid);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnClose();

  Ref<BuildingLock_book> mBuildingLock_book;
};

}  // namespace thornvale
