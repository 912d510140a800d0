#pragma once

#include "core/event_object.h"
#include "core/local_message_type.h"
#include "protos/activity.h"
#include "services/activities/activity_type.h"

namespace thornvale {

// What both entrances of activity 40, the elves' gift's and the genie's, hear: items, views
// closing, the guide's end, the island, the elves' gift's flights and top reward, level-ups and the
// activity's phases and list.
inline const EventId kElfActivityIconEvents[] = {LocalMessageType::ITEM_CHANGED,
                                                 LocalMessageType::EVENT_CLOSE_VIEW,
                                                 LocalMessageType::CC_GUIDE_END,
                                                 LocalMessageType::CC_ENTER_FARMSCENE,
                                                 LocalMessageType::ElfGiftFlyEnd,
                                                 LocalMessageType::ElfGiftGetedMaxReward,
                                                 LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,
                                                 LocalMessageType::CC_VIEW_ACCOUNT_LEVEL_UP,
                                                 LocalMessageType::LimitActivityStateChange,
                                                 protos::GetAllActivity_C::kId};

// The phase of activity 40, which both entrances follow.
ActivityState ElfActivityPhase();

}  // namespace thornvale
