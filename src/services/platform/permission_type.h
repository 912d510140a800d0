#pragma once

#include <string>

#include "engine/base/named_enum.h"

namespace thornvale {

ENGINE_ENUM(PermissionType, None = 0, Notification = 1, NotificationPost = 2,
            ExternalStorageWrite = 3);

// The permission that a type stands for; throws for a type that has none.
std::string GetPermissionKey(PermissionType type);

}  // namespace thornvale
