/*
 * Enters the activity modules, views and icons in the class registry, in one function that takes
 * the registry from its caller.
 */
#include "activities/activity_btn_state.h"
#include "activities/activity_info_sync_module.h"
#include "activities/center/views/activity_center_view.h"
#include "activities/collection/views/activity_collection_view.h"
#include "activities/collection/views/task_sign_collection_view.h"
#include "activities/collection/views/task_sign_share_icons.h"
#include "activities/limit_time_activity_data_module.h"
#include "activities/limit_time_activity_manager.h"
#include "activities/regist_activity_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterActivities(ClassRegistry& registry) {
  // The first type is the class itself and those after it are interfaces it is registered under.
  // Other modules ask for the interface, as in Injected<ILimitTimeActivityImp>, so dropping one
  // here would break such lookups while the class itself stayed registered.
  registry.Add<LimitTimeActivityDataModule, ILimitTimeActivityImp, IActivityStates>();
  registry.Add<LimitTimeActivityManager, ILimitTimeActivityMag>();
  registry.Add<ActivityInfoSyncModule>(-2);
  registry.Add<RegistActivityDataModule, IRegistActivityImp>();
  registry.Add<ActivityBtnState>();
  registry.Add<ActivityCenterView>();
  registry.Add<ActivityCenterView_ActivityItem>();
  registry.Add<ActivityCenterView_DescItem>();
  registry.Add<ActivityCollectionView>();
  registry.Add<TaskSignCollectionView>();
  registry.Add<ActivityTaskIcon>();
  registry.Add<ActivityTaskSignCollectIcon>();
  registry.Add<SevenClickIcon>();
  registry.Add<ShareIcon>();
}

}  // namespace thornvale
