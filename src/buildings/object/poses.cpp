// The clips that a building's figure or animator plays.

#include "account/mail/mail_data_module.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_total_data.h"
#include "buildings/building_utils.h"
#include "buildings/gift_building_data.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "social/visit_data.h"
#include "ui/effects/spine_tools.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

// Picks and starts the clips of a building: a looping idle at rest, a birth clip on arrival, an
// answer to a tap, and the clips for collecting, mail and work. Methods look up a skeleton or an
// animator beneath the building's node, and a building that lacks the part or the clip is mostly
// left as it is. A one-shot clip hands over to a loop through a callback or a timed call, so what
// plays next may start long after the method has returned. Collect events choose their clip by an
// index that follows the building's level.
constexpr float kLongestBirth = 2;
constexpr int kNameLineWeight = 13;
// The templates whose gift poses never change, and the buildings with a rope.
constexpr std::array kStillGifts = {"51021008", "51021016", "51021023"};
constexpr std::array kRopeBuildings = {51020720, 51020721};

// Templates have only some of the clips that the game may ask for.
bool Loop(Handle<Skeleton> figure, std::string_view clip) {
  // The order of the tests matters: a null figure is never asked for its clips, and a clip that
  // the skeleton lacks leaves the present animation running.
  return figure && figure->HasClip(clip) && figure->SetAnimation(0, clip, true);
}

// Searches beneath the first child only. A building without children gives null, since Child(0)
// needs one to exist.
Handle<Node> InPicture(Handle<Node> building, std::string_view name) {
  return building->ChildCount() > 0 ? building->Child(0)->Find(name) : nullptr;
}

// At level 2, with a spineStartIndex of 1 and three change clips, the action "stop" gives
// "stop_2".
std::string CollectClip(std::string_view action, BuildingEvent& building,
                        const BuildingTotalData& record) {
  return Format("{0}_{1}", action,
                BuildingEvent::GetSpineIndex(record.buildingdata->level, record.spineStartIndex,
                                             building.CollectSpineAniMaxNum()));
}

void PlayGroupDown(const std::vector<Ref<BuildingTotalData>>& group) {
  for (const auto& record : group) {
    // Looked up by sid at the moment of playing, because the call may come after a delay in which
    // a building has gone.
    const auto building = BuildingUtils::GetBuildingEventBySid(record->buildingdata->sid);
    if (building) building->PlaySpineByName(CollectClip("down", *building, *record));
  }
}

}  // namespace

Handle<Skeleton> BuildingEvent::Figure() const { return GetNode()->GetInChildren<Skeleton>(); }

// False without a gift record as well as for a countdownTime below 1; both cases get the clips
// without the 2 at the end.
bool BuildingEvent::IsGiftCountingDown() const {
  const auto gift = BuildingDataModule()->GetGiftBuildDataBySid(model->sid);
  return gift && gift->countdownTime >= 1;
}

void BuildingEvent::PlayDefaultLoop() {
  const auto named = GetNode()->GetInChildren<DefaultAnimation>();
  Loop(Figure(), named ? named->mDefaultAnimationName : "idle");
}

void BuildingEvent::PlayEntry(bool isJump) {
  const Handle<Skeleton> figure = Figure();
  const Handle<Animator> animator = GetNode()->GetInChildren<Animator>();
  // May run after the birth clip has ended. If the building's lifecycle version has moved on since
  // the copy was taken, the late call does nothing. A figure takes precedence over an animator.
  const auto settle = [this, version = _buildingLifecycleVersion, figure] {
    if (version != _buildingLifecycleVersion) return;
    if (figure) return PlayDefaultLoop();
    AutoPlayAnimatorIdle("idle");
  };
  if (!isJump) {
    // Both kinds are tried, and each call passes over the kind that the building lacks.
    PlayDefaultLoop();
    AutoPlayAnimatorIdle("idle");
  } else if (!figure && !animator) {
    Squash();
  } else if (figure && figure->HasClip("born")) {
    SpineTools::Play(figure->GetNode(), "born", false, {this, settle});
  } else if (!figure && animator->HasClip("born")) {
    // The animator cannot be null here, since a building with neither figure nor animator was
    // dealt with above.
    AutoPlayAnimatorIdle("born");
    // The wait is capped at two seconds: a clip of 1.5 seconds hands over after 1.5, one of 5
    // seconds after 2.
    DelayedCall(std::min(animator->ClipLength("born"), kLongestBirth), {this, settle});
  } else {
    // A figure without "born" goes straight to its loop, even if the building also has an animator
    // with such a clip.
    settle();
  }
}

// Tells whether the tap clip was started. The idle that follows is looked for only once that clip
// ends, so true says nothing about the idle.
bool BuildingEvent::OnClickAnimal(const std::string& animalSpineAnimation,
                                  const std::string& animalIdelAnimation) {
  const Handle<Skeleton> figure = Figure();
  if (!figure || !figure->HasClip(animalSpineAnimation)) return false;
  SpineTools::Play(figure->GetNode(), animalSpineAnimation, false,
                   {this, [figure, animalIdelAnimation] { Loop(figure, animalIdelAnimation); }});
  return true;
}

bool BuildingEvent::AutoPlayIdle(const std::string& animalIdelAnimation) {
  return Loop(Figure(), animalIdelAnimation);
}

// True means that an animator was found and enabled, not that it has the clip.
bool BuildingEvent::AutoPlayAnimatorIdle(const std::string& animalIdelAnimation) {
  const Handle<Animator> animator = GetNode()->GetInChildren<Animator>();
  if (!animator) return false;
  animator->SetEnabled(true);
  if (animator->HasClip(animalIdelAnimation)) animator->Play(animalIdelAnimation);
  return true;
}

void BuildingEvent::PlaySpineAnim() { AutoPlayIdle(IsGiftCountingDown() ? "idles2" : "idles"); }
void BuildingEvent::PlayAnimatorAnim() {
  AutoPlayAnimatorIdle(IsGiftCountingDown() ? "idles2" : "idles");
}

// Returns the clip's length so that a caller can time what follows, as OnCollectEvent does, or 0
// without a figure. If the clip is missing, the callback is dropped and never runs.
float BuildingEvent::PlaySpineByName(const std::string& spineanim, Callback<> callback,
                                     bool isloop) {
  const Handle<Skeleton> figure = Figure();
  if (!figure) return 0;
  // Clearing the tracks leaves the bones where the last clip put them, so the setup pose must be
  // restored as well.
  figure->ClearTracks();
  figure->SetToSetupPose();
  if (figure->HasClip(spineanim))
    SpineTools::Play(figure->GetNode(), spineanim, isloop, std::move(callback));
  return figure->ClipLength(spineanim);
}

// Counts the clips with "change" in their name and keeps the sum in collectspinmax. Zero also
// means not yet counted, so a figure without such clips is scanned again on each call.
int BuildingEvent::CollectSpineAniMaxNum() {
  if (const Handle<Skeleton> figure = Figure(); figure && collectspinmax == 0) {
    for (const auto& clip : figure->clips.All())
      collectspinmax += clip->name.find("change") != std::string::npos;
  }
  return collectspinmax;
}

// Wraps the level round the available clips, which are numbered from 1. With a start of 1 and
// three clips, levels 1, 2, 3 and 4 give 1, 2, 3 and 1; the remainder 0 stands for the last clip.
// A maximum of 0 turns the wrapping off.
int BuildingEvent::GetSpineIndex(int curBuildLev, int startSpineIndex, int spineMaxIndex) {
  int index = curBuildLev + startSpineIndex - 1;
  if (spineMaxIndex != 0) index %= spineMaxIndex;
  return index == 0 ? spineMaxIndex : index;
}

void BuildingEvent::OnCollectEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CollectMultiPlayChangeSpine)) {
    const auto change = event.Data<CollectLevelChange>();
    if (change.changed->buildingdata->sid != model->sid) return;
    const float seconds = PlaySpineByName(CollectClip("change", *this, *change.changed));
    // The finished group goes down once the change clip has run its length, or with no wait if
    // there is no figure. The call has no owner and carries its own copy of the change, so it does
    // not lean on this building.
    if (!change.finished.empty())
      DelayedCall(seconds, {kNoOwner, [change] { PlayGroupDown(change.finished); }});
    return;
  }
  const auto record = event.m_eventData.As<BuildingTotalData>();
  if (!record || record->buildingdata->sid != model->sid) return;
  PlaySpineByName(event.Is(LocalMessageType::CollectMultiPlayCloseSpine)
                      ? "close"
                      : CollectClip("stop", *this, *record),
                  {}, true);
}

void BuildingEvent::OnRefreshMailBuildingSpineState() {
  const Handle<Node> postman = InPicture(GetNode(), "spine");
  if (!postman) return;
  const bool delivers =
      Game::Guide()->CheckGuideIsCompleted(Game::Guide()->GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME());
  postman->SetActive(delivers);
  const Handle<Skeleton> figure = postman->Get<Skeleton>();
  if (!delivers || !figure) return;
  const auto mails = Injected<IMailDataModule>()->GetAllMailList();
  // Unclaimed assets outrank unread mail and start the loop at once, while mail that is only
  // unread plays its message clip first. An empty list falls through to "idle2".
  if (std::ranges::any_of(mails, [](const auto& mail) { return HasUnclaimedAssets(*mail); })) {
    Loop(figure, "idle1");
  } else if (std::ranges::any_of(mails, [](const auto& mail) { return !mail->HasRead(); })) {
    SpineTools::Play(postman, "Received message", false,
                     {this, [figure] { Loop(figure, "idle1"); }});
  } else {
    Loop(figure, "idle2");
  }
}

void BuildingEvent::OnRefreshChangeNameBuildText() {
  const Handle<Node> sign = InPicture(GetNode(), "name");
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  if (!sign || !self) return;
  const auto host = VisitedUser();
  sign->Get<WorldText>()->SetText(GetFormatText((host ? host : self)->Name));
}

// Breaks a name once, before the character that brings the weight to 13. ASCII weighs 2 and the
// rest 3, so "abcdefgh" becomes "abcdef" and "gh", and a name of wider characters breaks after
// four.
std::string BuildingEvent::GetFormatText(const std::string& text) {
  int weight = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool continuesACharacter = (byte & 0xc0) == 0x80;
    // Skipping UTF-8 continuation bytes counts a character once and keeps the break from splitting
    // it.
    if (continuesACharacter) continue;
    weight += byte < 128 ? 2 : 3;
    if (weight >= kNameLineWeight) return text.substr(0, i) + "\n" + text.substr(i);
  }
  return text;
}

void BuildingEvent::PlayWork() {
  if (!Figure()) return;
  const Handle<Node> node = GetNode();
  Loop(Figure(), "animation");
  if (farmBuildingRedTip) {
    farmBuildingRedTip->workSpine(node, true);
    SelfSetActive(node->Find("EffNode/workEffNode"), true);
    SelfSetActive(node->Find("EffNode/freeEffNode"), false);
  }
  for (const Handle<Node>& child : node->Children()) {
    if (child->SiblingIndex() == 0) child->SetActive(true);
    // Tested after the line above, so a first child with this text in its name ends up hidden.
    if (child->name.find("xiushanfeixu") != std::string::npos) child->SetActive(false);
  }
}

bool BuildingEvent::IsContainIds() const {
  return std::ranges::any_of(kStillGifts, [this](const char* id) {
    return GetNode()->name.find(id) != std::string::npos;
  });
}

void BuildingEvent::GiftBuildingPlaySpine(bool isidle) {
  if (IsContainIds()) return;
  // Inactive figures are included, so one that is shown later has been given its loop too.
  for (const auto& figure : GetNode()->GetAllInChildren<Skeleton>(Include::Inactive))
    Loop(figure, isidle ? "sleep" : "animation");
}

void BuildingEvent::OpenOrHidenRope(bool isActive) {
  if (std::ranges::count(kRopeBuildings, Cid) == 0) return;
  const Handle<Node> picture = GetNode()->Find("sprite");
  if (picture && picture->ChildCount() > 0) picture->Child(0)->SetActive(isActive);
}

void BuildingEvent::HideBuildLevel() { SelfSetActive(GetNode()->Find("BuildLV"), false); }

}  // namespace thornvale
