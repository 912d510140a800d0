#pragma once

#include <vector>

#include "core/container.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Button;
}  // namespace engine

namespace thornvale {

class ICurrencyDataModule;
class IItemDataModule;

// The two or three things that clearing a locked building takes, and what the player holds of
// each; its button pays what is missing and starts the clearing. Opened with (cid, callback).
class BuildingUnlockView : public BasePopup {
 public:
  using Argument = std::pair<int, Callback<>>;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void InitExpendPanel();
  void ShowEntry(const Handle<Node>& slot, const AssetsEntry& entry);
  void OnMainBtnClicked();
  void BuildingUnlockSuccessful(bool successful);
  int GetOwnerNumber(AssetsType assetsType, int id) const;

  Injected<ICurrencyDataModule> CurrencyDataModule;
  Injected<IItemDataModule> ItemDataModule;
  std::vector<Handle<Node>> _expendTrans;
  Handle<Button> _mainBtn;
  Ref<BuildingLock_tile> _configData;
  Callback<> _callBack;
};

}  // namespace thornvale
