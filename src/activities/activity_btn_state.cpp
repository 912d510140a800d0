/*
 * Controls the button through which an activity is entered. SetState hides it, shows it in colour,
 * or shows it grey with a label naming the level needed, and keeps the lock status and level it
 * was given. TryClick later reads these two to choose between running the action and showing a
 * toast, so SetState has to be called whenever either changes.
 */
#include "activities/activity_btn_state.h"

#include "buildings/building_data_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "ui/common/tip.h"
#include "util/tools.h"
#include "world/regions/unlock_manager.h"

namespace thornvale {
namespace {

constexpr char kRedNode[] = "Red_Node__";
constexpr char kLevelKey[] = "7";
constexpr char kColorEnd[] = "</color>";
constexpr float kLabelFontSize = 35;
constexpr float kLabelMinFontSize = 20;
constexpr Vec2 kLabelSize{120, 100};
constexpr float kLabelOutline = 2;

}  // namespace

Handle<ActivityBtnState> ActivityBtnState::Of(const Handle<Node>& entrance) {
  return entrance ? entrance->GetOrAdd<ActivityBtnState>() : nullptr;
}

void ActivityBtnState::SetState(ActivityState activitystate, UnlockConst::Status unlock,
                                int unlockLevel, int activityId) {
  // Stored before the early return, so TryClick and LockInfo follow the latest call even when the
  // entrance is hidden.
  lockInfo = unlock;
  level = unlockLevel;
  const Handle<Node> node = GetNode();
  const bool runs =
      activitystate == ActivityState::Starting || activitystate == ActivityState::Delaying;
  if (unlock == UnlockConst::Status::Lock || !runs) {
    node->SetActive(false);
    return;
  }
  node->SetActive(true);
  if (activityId != -1 && unlock == UnlockConst::Status::Unlock) {
    EventSystem::Instance().Dispatch(LocalMessageType::OnActivityBtnShow, activityId);
  }
  GreyImages(unlock != UnlockConst::Status::Unlock);
  Handle<Node> label = node->Find(UnlockTextName);
  // A label made earlier is found by its name and used again. It is hidden once the entrance
  // unlocks, and a new one is made only when none exists.
  if (label) label->SetActive(unlock == UnlockConst::Status::Show);
  if (unlock != UnlockConst::Status::Show) return;
  if (!label) label = MakeLevelLabel();
  std::string text = Game::Localize(kLevelKey, level);
  // Breaks the line after the first closing colour tag: "<color>Lv 5</color> to open" puts "to
  // open" on the second line. A text without the tag stays on one line.
  if (const size_t end = text.find(kColorEnd); end != std::string::npos) {
    text.insert(end + std::string_view(kColorEnd).size(), "\n");
  }
  label->Get<Text>()->SetText(text);
}

// The red dot keeps its colours.
void ActivityBtnState::GreyImages(bool grey) {
  for (const Handle<Image>& image : GetNode()->GetAllInChildren<Image>()) {
    const Handle<Node> parent = image->GetNode()->Parent();
    // Looks at the direct parent only, so an image deeper under the red dot's node is treated like
    // the rest.
    if (parent && parent->name == kRedNode) continue;
    Tools::SpriteMakeGray(image, !grey);
  }
}

Handle<Node> ActivityBtnState::MakeLevelLabel() {
  const Handle<Node> label = Node::CreateRect(UnlockTextName, GetNode());
  label->SetLocalPosition(Vec3(0));
  label->SetLocalScale(Vec3(1));
  label->SetSize(kLabelSize);
  const Handle<Text> text = label->Add<Text>();
  text->color = kWhite;
  text->SetFontSize(kLabelFontSize);
  text->minFontSize = kLabelMinFontSize;
  text->shrink = true;
  text->outlineWidth = kLabelOutline;
  text->shadow = kLabelOutline;
  return label;
}

void ActivityBtnState::TryClick(const Callback<>& action, const std::string& sid,
                                bool isNeedGuideLimit) {
  // A click stopped by a guide gives no toast, unlike the two refusals below.
  if (isNeedGuideLimit && Game::Guide()->HasGoingGuide()) return;
  // With the unlock manager not open, both checks are skipped and the action runs whatever the
  // lock status.
  if (UnlockManager::Instance().Open()) {
    // Compares with Unlock and not with Lock, so an entrance that never had SetState called also
    // counts as locked.
    if (lockInfo != UnlockConst::Status::Unlock) {
      Tip::T(Game::Localize("tip_uiunlock_level", level));
      return;
    }
    if (Utility::IsCityScene() && Injected<IBuildingDataModule>()->IsSimulationBuilding(sid)) {
      Tip::T(Game::Localize("tip_unlock_area_first"));
      return;
    }
  }
  action();
}

}  // namespace thornvale
