#include "activities/scraps/views/copy_bp_icon.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "activities/limit_time_activity_data_module.h"
#include "core/container.h"
#include "core/event_system.h"
#include "core/global_property.h"
#include "core/log.h"
#include "engine/base/log.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

// A registry that fails whenever it is asked for an activity.
class FailingActivities : public LimitTimeActivityDataModule {
 public:
  Ref<ActivityInfo> GetActivityInfo(ActivityType, int) const override {
    throw std::runtime_error("the registry is gone");
  }
};

class CopyBpIconTest : public UiTest {
 protected:
  CopyBpIconTest() {
    StartDataModules();
    Container::Current().RegisterInstance<ILimitTimeActivityImp>(MakeRef<FailingActivities>());
    GlobalProperty::LogLevel() = Log::WarningLevel;
    engine::LogListeners().Add(
        {engine::kNoOwner, [this](engine::LogKind kind, std::string_view text) {
           if (kind == engine::LogKind::kWarning) warnings.emplace_back(text);
         }});
  }
  std::vector<std::string> warnings;
};

// An error in the pass button's handling of an event goes no further than a warning that names
// the button and the event.
TEST_F(CopyBpIconTest, AnErrorWhileHandlingAnEventIsToldAsAWarning) {
  Node::CreateRect("ScrapsIconBtn")->Add<CopyBpIcon>();
  Frames();
  EXPECT_NO_THROW(EventSystem::Instance().Dispatch(LocalMessageType::RefreshLimitActivity));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], testing::HasSubstr("CopyBpIcon"));
  EXPECT_THAT(warnings[0], testing::HasSubstr("RefreshLimitActivity"));
}

// The host's closing leaves the button deaf to the events that it followed.
TEST_F(CopyBpIconTest, ADisposedButtonHearsNoMoreEvents) {
  Node::CreateRect("ScrapsIconBtn")->Add<CopyBpIcon>()->Dispose();
  Frames();
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshLimitActivity);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace thornvale
