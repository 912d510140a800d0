#pragma once

#include "core/container.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

struct ShopMall_ViSupply;
class ViSupplyDataModule;

// One way to get stamina: a video a few times a day, diamonds, or the store.
class ViSupplyView_Item : public BaseItem {
 public:
  void SetData(const Ref<ShopMall_ViSupply>& row);
  void RefreshItem();
  void Dispose();
  void handleEvent(const EventObject& event) override;

 private:
  void Bind();
  void adButtonHandler();
  void diamondButtonHandler();
  void payButtonHandler();
  void postSupplySever();

  Injected<ViSupplyDataModule> _supplies;
  Handle<Text> descText;
  Handle<Image> viIcon;
  Handle<Text> viNumText;
  Handle<Text> adRemainText;
  Handle<Button> diamondButton;
  Handle<Button> adButton;
  Handle<Button> payButton;
  Handle<Node> adIcon;
  Ref<ShopMall_ViSupply> supplydata;
  bool _isPaying = false;
};

// The page of stamina supplies, which may point a guide arrow at itself.
class ViSupplyView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OpenTimer();
  void CloseTimer();
  void OnCloseBtn();

  Handle<Button> closeBtn;
  Handle<Node> itemParent;
  int _timerId = 0;
  float _interval = 3;
};

}  // namespace thornvale
