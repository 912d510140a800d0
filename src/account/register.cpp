/*
 * Adds the account area's data modules, views, row components and list items to the registry it is
 * given, and keeps no state of its own. Entries with a second template argument pair a concrete
 * module with the interface or shared base named beside it; the others are added under their own
 * type alone.
 */
#include "account/head_icon_data_module.h"
#include "account/icons/views/account_select_head_icon_view.h"
#include "account/profile/bepraised_data_module_impl.h"
#include "account/profile/views/account_info_view.h"
#include "account/profile/views/account_rename_view.h"
#include "account/profile/views/satisfaction_up_view.h"
#include "account/settings/setting_account_bind.h"
#include "account/settings/views/choose_language_view.h"
#include "account/settings/views/comment_views.h"
#include "account/settings/views/setting_account_view.h"
#include "account/settings/views/setting_all_view.h"
#include "account/settings/views/setting_toggle_view.h"
#include "account/settings/views/setting_view.h"
#include "account/tasks/account_task_data_module.h"
#include "account/tasks/views/account_task_dog_view.h"
#include "account/tasks/views/account_task_grid_tip.h"
#include "account/tasks/views/account_task_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterAccount(ClassRegistry& registry) {
  // The head icon and the frame icon modules share one template and differ by their kind.
  // SettingToggleView asks for both by their concrete types, while this entry also names the
  // shared base.
  registry.Add<HeadIconDataModule, LookDataModule<HeadIconKind>>();
  registry.Add<FrameIconDataModule, LookDataModule<FrameIconKind>>();
  registry.Add<AccountSelectHeadIconView>();
  registry.Add<SettingToggleView>();
  registry.Add<SettingAllView>();
  registry.Add<CommentView>();
  registry.Add<BadCommentView>();
  registry.Add<SettingView>();
  registry.Add<ChooseLanguageView>();
  registry.Add<AccountRenameView>();
  registry.Add<AccountInfoView>();
  registry.Add<SatisfactionUpView>();
  registry.Add<BepraisedDataModuleImpl, IBepraisedDataModule>();
  registry.Add<SettingAccountView>();
  registry.Add<SettingAccountBind>();
  // The implementation comes first and the interface second, as in the other paired entries.
  registry.Add<AccountTaskImpl, IAccountTask>();
  registry.Add<AccountTaskView>();
  registry.Add<AccountTaskGridTip>();
  registry.Add<AccountTaskDogView>();
  registry.Add<AccountTaskDayItem>();
  registry.Add<AccountTaskGridItem>();
  registry.Add<AccountTaskGiftItem>();
  registry.Add<AccountTaskSpineItem>();
}

}  // namespace thornvale
