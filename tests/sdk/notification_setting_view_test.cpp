/*
 * Checks the settings view against the notification module behind it. A tap on a row changes the
 * status in the module, the On and Off nodes follow that status, and the plan made by
 * AddCallBackNotification reads it.
 */
#include "sdk/notifications/views/notification_setting_view.h"

#include "core/game_app.h"
#include "engine/widgets/layout_check.h"
#include "sdk/notifications/desktop_notifications.h"
#include "sdk/notifications/notification_data_module.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class NotificationSettingViewTest : public UiTest {
 protected:
  NotificationSettingViewTest() { StartDataModules(); }
  static bool IsOn() {
    // The result of Find is dereferenced unchecked, so the kind needs an entry, which the tests
    // have once the fixture has started the modules.
    return *Notifications()->NotificationStatus().entries().Find(NotificationType::CallBack);
  }
  static Ref<INotificationDataModule> Notifications() {
    return GameApp::Resolve<INotificationDataModule>();
  }
  static Handle<Node> Switch(const Ref<NotificationSettingView>& view, const char* look) {
    return view->Find(std::string("CallBackRow/") + look);
  }
};

TEST_F(NotificationSettingViewTest, ARowTogglesItsKindWhichOnlyTheNextPlanHonours) {
  EXPECT_TRUE(IsOn());
  Notifications()->AddCallBackNotification();
  ASSERT_EQ(DesktopNotifications::Scheduled().size(), 7);

  const auto view = OpenView<NotificationSettingView>();
  Frames();
  EXPECT_EQ(FindLayoutFaults(view->gameobject), std::vector<std::string>());
  Picture("NotificationSettingView");
  EXPECT_TRUE(Switch(view, "On")->ActiveSelf());
  Tap(view->Find("CallBackRow/RowBtn"));
  EXPECT_FALSE(IsOn());
  EXPECT_TRUE(Switch(view, "Off")->ActiveSelf());
  EXPECT_FALSE(Switch(view, "On")->ActiveSelf());
  // What was scheduled stays; the next plan leaves the kind out.
  EXPECT_EQ(DesktopNotifications::Scheduled().size(), 7);
  // Planning again also clears the seven from before; otherwise they would still be counted here.
  Notifications()->AddCallBackNotification();
  EXPECT_TRUE(DesktopNotifications::Scheduled().empty());

  Tap(view->Find("CallBackRow/RowBtn"));
  EXPECT_TRUE(IsOn());
  EXPECT_TRUE(Switch(view, "On")->ActiveSelf());
}

TEST_F(NotificationSettingViewTest, AReopenedRowFollowsChangesMadeElsewhereOnce) {
  auto view = OpenView<NotificationSettingView>();
  Tap(view->Find("CloseBtn"));
  EXPECT_FALSE(view->IsOpen());
  view = OpenView<NotificationSettingView>();
  // This change does not pass through the row, so the reopened view has to hear of it from the
  // module.
  Notifications()->ChangeStatus(NotificationType::CallBack, false);
  EXPECT_TRUE(Switch(view, "Off")->ActiveSelf());
  // One tap must toggle once. Were the handler of the first opening still attached, the status
  // would go on and straight off again.
  Tap(view->Find("CallBackRow/RowBtn"));
  EXPECT_TRUE(IsOn());
}

}  // namespace
}  // namespace thornvale
