#pragma once

#include "activities/gifts/json_info_bean.h"
#include "core/prelude.h"

namespace protos {
struct IAPStorer;
struct payStorer;
}  // namespace protos

namespace thornvale {

// A shelf entry rebuilt from a purchase result or from a pay gift's reply: it has no place in the
// order nor contents until the next whole shelf.
Ref<protos::IAPStorer> StorerOf(const JsonInfoBean& info);
Ref<protos::IAPStorer> StorerOf(const protos::payStorer& paid);

}  // namespace thornvale
