/*
 * Turns a permission type into its Android permission string.
 */
#include "services/platform/permission_type.h"

#include <stdexcept>

namespace thornvale {

std::string GetPermissionKey(PermissionType type) {
  switch (type) {
    case PermissionType::None:
      // None gives an empty string and does not throw.
      return {};
    case PermissionType::Notification:
      return "android.permission.ACCESS_NOTIFICATION_POLICY";
    case PermissionType::NotificationPost:
      return "android.permission.POST_NOTIFICATIONS";
    case PermissionType::ExternalStorageWrite:
      return "android.permission.WRITE_EXTERNAL_STORAGE";
  }
  // Reached only by a value outside the listed ones, such as 7 cast to the enum.
  throw std::invalid_argument(EnumName(type));
}

}  // namespace thornvale
