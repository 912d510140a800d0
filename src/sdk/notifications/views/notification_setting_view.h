#pragma once

#include "engine/scene/component.h"
#include "sdk/notifications/notification_data_module.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class ILocalizationService;

// One switch of the notification settings: its kind is set in the template, and while bound it
// shows that kind's switch, whoever changes it.
class NotificationSettingItem : public Component {
 public:
  void Fields(auto& visit) {
    visit("notificationType", notificationType);
    visit("selectRoot", selectRoot);
    visit("unSelectRoot", unSelectRoot);
    visit("mainBtn", mainBtn);
    visit("describe", describe);
  }

  NotificationType Kind() const { return notificationType; }
  void Initialize();
  void Dispose();

 private:
  void OnMainBtnClicked();
  void OnNotificationStatusReplaced(NotificationType type, bool was, bool isOpen);
  void Show(bool isOpen);

  Injected<INotificationDataModule> NotificationDataModule;
  Injected<ILocalizationService> LocalizationService;
  NotificationType notificationType = NotificationType::CallBack;
  Handle<Node> selectRoot;
  Handle<Node> unSelectRoot;
  Handle<Button> mainBtn;
  Handle<Text> describe;
  bool _bound = false;
};

// The switches of the notifications, one row a kind.
class NotificationSettingView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnCloseBtnClicked();
  std::vector<Handle<NotificationSettingItem>> Rows() const;

  Handle<Node> _itemRoot;
  Handle<Button> _closeBtn;
};

}  // namespace thornvale
