/*
 * Binds a popup's rows to the notification switches kept by the data module. Opening the popup
 * initializes the rows found under ItemRoot, and closing it disposes them. A tap only asks the
 * module for a change; the row is redrawn when the module's status map raises onReplaced, so that
 * map stays the one source of what is shown.
 */
#include "sdk/notifications/views/notification_setting_view.h"

#include "services/localization/localization_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "NotificationSettingView";

}  // namespace

void NotificationSettingItem::Initialize() {
  // A second opening with no close between would otherwise add the onReplaced handler twice.
  if (_bound) Dispose();
  SetOnClick(mainBtn, {this, &NotificationSettingItem::OnMainBtnClicked});
  NotificationDataModule->NotificationStatus().onReplaced.Add(
      {this, &NotificationSettingItem::OnNotificationStatusReplaced});
  _bound = true;
  // A kind with no entry gives null and is shown as off; a tap on it then asks for on.
  const bool* isOpen =
      NotificationDataModule->NotificationStatus().entries().Find(notificationType);
  Show(isOpen && *isOpen);
  if (describe) {
    describe->SetText(LocalizationService->GetRawString("PN_TXT_" + EnumName(notificationType)));
  }
}

void NotificationSettingItem::Dispose() {
  SetOnClick(mainBtn, {});
  // Get() is tested so that unbinding still completes when there is no module.
  if (const auto module = NotificationDataModule.Get()) {
    module->NotificationStatus().onReplaced.RemoveAll(Owner(this));
  }
  _bound = false;
}

// The row redraws when the switch tells of its change, as every other row of its kind does.
void NotificationSettingItem::OnMainBtnClicked() {
  const bool* isOpen =
      NotificationDataModule->NotificationStatus().entries().Find(notificationType);
  NotificationDataModule->ChangeStatus(notificationType, !(isOpen && *isOpen));
}

void NotificationSettingItem::OnNotificationStatusReplaced(NotificationType type, bool,
                                                           bool isOpen) {
  // The signal carries changes of any kind, so a row passes over those of the others.
  if (type == notificationType) Show(isOpen);
}

void NotificationSettingItem::Show(bool isOpen) {
  SelfSetActive(selectRoot, isOpen);
  SelfSetActive(unSelectRoot, !isOpen);
}

void NotificationSettingView::InitUI() {
  _itemRoot = Find("ItemRoot");
  _closeBtn = Find<Button>("CloseBtn");
}

std::vector<Handle<NotificationSettingItem>> NotificationSettingView::Rows() const {
  return _itemRoot ? _itemRoot->GetAllInChildren<NotificationSettingItem>()
                   : std::vector<Handle<NotificationSettingItem>>();
}

void NotificationSettingView::onOpen(const Payload&) {
  SetOnClick(_closeBtn, {this, &NotificationSettingView::OnCloseBtnClicked});
  for (const auto& row : Rows()) row->Initialize();
}

void NotificationSettingView::onClose() {
  BasePopup::onClose();
  SetOnClick(_closeBtn, {});
  for (const auto& row : Rows()) row->Dispose();
}

void NotificationSettingView::OnCloseBtnClicked() { BaseUIView::CloseView(kKey); }

}  // namespace thornvale
