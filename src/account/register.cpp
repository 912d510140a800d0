#include "account/head_icon_data_module.h"
#include "account/icons/views/account_select_head_icon_view.h"
#include "account/settings/views/comment_views.h"
#include "account/settings/views/setting_all_view.h"
#include "account/settings/views/setting_toggle_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterAccount(ClassRegistry& registry) {
  registry.Add<HeadIconDataModule, LookDataModule<HeadIconKind>>();
  registry.Add<FrameIconDataModule, LookDataModule<FrameIconKind>>();
  registry.Add<AccountSelectHeadIconView>();
  registry.Add<SettingToggleView>();
  registry.Add<SettingAllView>();
  registry.Add<CommentView>();
  registry.Add<BadCommentView>();
}

}  // namespace thornvale
