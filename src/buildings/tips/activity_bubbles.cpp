// The bubbles of the buildings that belong to activities and festivals.
#include "activities/limit_time_activity.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/ranking/ranking_center_module.h"
#include "buildings/building_event.h"
#include "buildings/red/red_util.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "buildings/tips/special_building_bubbles.h"
#include "core/game.h"
#include "engine/widgets/button.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/activities/activity_type.h"
#include "services/guide/guide_service.h"
#include "ui/effects/spine_tools.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr int kCalendarLevel = 3;
constexpr int kReady = 2;
constexpr int kWaiting = 1;
// A value of the ranking's spine clip, not of a count, though it equals kReady.
constexpr int kExchangeClip = 2;

// A tap does nothing while a guide runs, before the user is known, or below level 3.
void OpenCalendar() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  if (!GuideRuns() && user && user->Level >= kCalendarLevel) OpenView("ActivityCalendarView");
}

Handle<Node> BuildingNode(const RedTipBinding& binding) {
  return binding.building ? binding.building->GetNode() : Handle<Node>();
}

// Gives an empty handle when the building is gone, so that no path is looked up on a missing node.
Handle<Node> BuildingPart(const RedTipBinding& binding, std::string_view path) {
  const Handle<Node> building = BuildingNode(binding);
  return building ? building->Find(path) : Handle<Node>();
}

// The face component is added at the first refresh and reused after that; the arguments go to its
// RefresData unchanged.
template <class Face, class... Args>
void RefreshFace(const Handle<Node>& bubble, const Args&... args) {
  if (const auto face = bubble->GetOrAdd<Face>()) face->RefresData(args...);
}

}  // namespace

// The pattern of the Init methods here: each hands Bind the Show method that takes the binding and
// the count. Some call GetSpriteHeight before that.
void FarmBuildingRedTip::InitActivityCenterRedNode(const RedTipBinding& binding) {
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowActivityCenter);
}

void FarmBuildingRedTip::ShowActivityCenter(const RedTipBinding&, int count) {
  // Create gives true when it makes the bubble, so the tap is set once and not at every count.
  if (Create(redTipNode, RedUtil::SetRedNodeActivityCenter)) {
    SetOnClick(redTipNode->Find<Button>("clickImage"), &OpenCalendar);
  }
  // A positive count is not enough: the tip's own node must be active in the tree too. This is
  // judged only when a count arrives.
  redTipNode->SetActive(count > 0 && GetNode()->ActiveInTree());
}

void FarmBuildingRedTip::InitFeatureDrawnRedNode(const RedTipBinding& binding) {
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowFeatureDrawn);
}

// Never sets the bubble active or inactive itself. The face is called for every count, 0 included,
// and so has to decide what an empty count looks like.
void FarmBuildingRedTip::ShowFeatureDrawn(const RedTipBinding& binding, int count) {
  Create(redTipNode, RedUtil::SetRedNodeActivityCenter);
  if (binding.face) binding.face(redTipNode, BuildingNode(binding), count);
}

void FarmBuildingRedTip::InitTreasureGiftPotRedNode(const RedTipBinding& binding) {
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowTreasureGiftPot);
}

void FarmBuildingRedTip::ShowTreasureGiftPot(const RedTipBinding&, int count) {
  // Uses the same template as the activity center; only the view behind the tap differs.
  if (Create(redTipNode, RedUtil::SetRedNodeActivityCenter)) {
    SetOnClick(redTipNode->Find<Button>("clickImage"), [] { OpenView("TreasureGiftView"); });
  }
  redTipNode->SetActive(count > 0 && GetNode()->ActiveInTree());
}

void FarmBuildingRedTip::InitFeatureBubbleRedNode(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowFeatureBubble);
}

// A bubble of the feature's own template, shown while its count is above 0, on which the feature
// draws then.
void FarmBuildingRedTip::ShowFeatureBubble(const RedTipBinding& binding, int count) {
  Create(redTipNode, RedUtil::BubbleTemplate{binding.bubble});
  redTipNode->SetActive(count > 0);
  // At 0 the face is not asked, so what it drew last stays on the hidden bubble until the next
  // positive count.
  if (count > 0 && binding.face) binding.face(redTipNode, BuildingNode(binding), count);
}

void FarmBuildingRedTip::HolidayBudingRed(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowHoliday);
}

// What a tap on the bubble does is its feature's, set once as the bubble is made.
void FarmBuildingRedTip::ShowHoliday(const RedTipBinding& binding, int count) {
  // Create has to stand first in the condition: with the operands swapped, a binding without a
  // face would get no bubble, and the lines below use it.
  if (Create(redTipNode, RedUtil::SetHolidayBuilding) && binding.face) {
    binding.face(redTipNode, BuildingNode(binding), count);
  }
  // The building's own sprites change before the return for an empty count, so that a fall from 2
  // to 0 also puts sprite2 back in place of sprite1 and its Fx.
  SelfSetActive(BuildingPart(binding, "sprite/sprite1"), count == kReady);
  SelfSetActive(BuildingPart(binding, "Fx"), count == kReady);
  SelfSetActive(BuildingPart(binding, "sprite/sprite2"), count != kReady);
  redTipNode->SetActive(count > 0);
  if (count < 1) return;
  // A count of 1 shows the time and starts its countdown, 2 shows what can be taken, and a higher
  // count shows neither part.
  SelfSetActive(redTipNode->Find("getParent"), count == kReady);
  SelfSetActive(redTipNode->Find("timeParent"), count == kWaiting);
  SelfSetActive(BuildingPart(binding, "Food"), count == kReady);
  if (count == kWaiting) redTipNode->GetOrAdd<RedNode_Holidaybuilding>()->SetCountDown();
}

void FarmBuildingRedTip::InitChristmasInstanceRedNode(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowChristmas);
}

void FarmBuildingRedTip::ShowChristmas(const RedTipBinding&, int count) {
  Create(redTipNode, RedUtil::SetChristmasBuilding);
  redTipNode->SetActive(count > 0);
  // The face is filled only while the bubble shows, so a hidden one keeps its old content.
  if (count > 0) RefreshFace<RedTipNodeChristmasBuilding>(redTipNode);
}

void FarmBuildingRedTip::InitValentineInstanceRedNode(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowValentine);
}

void FarmBuildingRedTip::ShowValentine(const RedTipBinding& binding, int count) {
  Create(redTipNode, RedUtil::SetValentineBuilding);
  redTipNode->SetActive(count > 0);
  // Unlike the Christmas face, this one is also given the building's node, which is empty if the
  // building is gone.
  if (count > 0) RefreshFace<RedTipNodeValentineBuilding>(redTipNode, BuildingNode(binding));
}

void FarmBuildingRedTip::InitMaillInstanceRedNode(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowMaill);
}

void FarmBuildingRedTip::ShowMaill(const RedTipBinding& binding, int count) {
  Create(redTipNode, RedUtil::SetMaillBuilding);
  redTipNode->SetActive(count > 0);
  if (count > 0) RefreshFace<RedTipNodeMaillBuilding>(redTipNode, BuildingNode(binding));
}

void FarmBuildingRedTip::InitMagicPotRedNode(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowMagicPot);
}

// The pot's idle follows the ranking's exchanges whatever the count.
void FarmBuildingRedTip::ShowMagicPot(const RedTipBinding& binding, int count) {
  Create(redTipNode, RedUtil::SetMagicPotBuilding);
  // A building without a spine part skips the animation but still gets its bubble.
  if (const auto spine = BuildingPart(binding, "spine")) {
    const bool exchanging =
        Injected<IRankingCenterModule>()->GetBuildingSpineClip() == kExchangeClip;
    SpineTools::Play(spine, exchanging ? "Idle2" : "Idle1", true);
  }
  redTipNode->SetActive(count > 0);
  if (count <= 0) return;
  if (const auto button = redTipNode->Find("clickBtn")) {
    // The tap is set at each positive count, not just when the bubble is made, and the button is
    // added if the node has none.
    SetOnClick(button->GetOrAdd<Button>(), [] { OpenView("ScoreExchangeView"); });
  }
  // With 2 the complete face shows, with 1 the normal one; above 2 both are hidden though the
  // bubble itself is active.
  SelfSetActive(redTipNode->Find("completeRoot"), count == kReady);
  SelfSetActive(redTipNode->Find("normalRoot"), count == kWaiting);
}

void FarmBuildingRedTip::InitLuckyOarRedNode(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowLuckyOar);
}

// The count only triggers the update. Whether the bubble shows depends on the activity being open
// and the player's level being enough, and the face is refreshed even while hidden.
void FarmBuildingRedTip::ShowLuckyOar(const RedTipBinding& binding, int) {
  Create(redTipNode, RedUtil::SetLuckyOarBuilding);
  redTipNode->SetActive(Injected<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough());
  RefreshFace<RedTipNodeLuckyOarBuilding>(redTipNode, BuildingNode(binding));
}

void FarmBuildingRedTip::InitGathererCamp(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowGathererCamp);
}

// The count picks the face: idle, collecting, or ready to be received.
void FarmBuildingRedTip::ShowGathererCamp(const RedTipBinding&, int count) {
  // The bubble is not hidden at 0, because the idle face stands for that count.
  Create(redTipNode, RedUtil::SetGathererCampBuilding);
  const char* faces[] = {"Image/IdleImage", "Image/CollectingImage", "Image/ReceivableImage"};
  // Clamps the count to an index into faces: 0 or less gives 0, 1 gives 1, and 2 or 5 gives 2, so
  // the array is never read past its end.
  const int shown = count <= 0 ? 0 : count == 1 ? 1 : 2;
  for (int face = 0; face < 3; ++face) {
    const Handle<Node> button = redTipNode->Find(faces[face]);
    SelfSetActive(button, face == shown);
    // Only the face that shows gets the tap; all three open the same view.
    if (face == shown && button) {
      SetOnClick(button->GetOrAdd<Button>(), [] { OpenView("GathererCampView"); });
    }
  }
}

}  // namespace thornvale
