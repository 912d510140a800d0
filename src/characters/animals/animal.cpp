/*
 * Takes an animal through standing by, waiting for food, eating and resting: Update moves it on by
 * the clock, StartEating by a feed. ChangeState does the work of entering a state, which is to
 * start or stop the AI, play clips and fill the tag. Start finds the skeleton and the AI that the
 * other methods work on, and either may be missing. The tag is an entity of its own, kept only as
 * an id and looked up at each use. The behaviour classes at the end play clips on a node without
 * this cycle.
 */
#include "characters/animals/animal.h"

#include <cmath>
#include <stdexcept>

#include "buildings/tags/animal_action_tag.h"
#include "buildings/tags/tag_shortcuts.h"
#include "characters/farm_elf_ai.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/skeleton.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/Farm.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/effects/spine_tools.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

using Direction = CConst::ElfDirection;

// A clip with the sign its figure's horizontal scale takes; -1 mirrors it.
struct Walk {
  const char* clip;
  float sign;
};

// Two walk clips cover eight facings: each serves four of them, two as drawn and two mirrored. Any
// other value gets the idle clip.
Walk WalkOf(Direction facing) {
  switch (facing) {
    case Direction::Down:
    case Direction::DownRight:
      return {"walk_s", 1};
    case Direction::Left:
    case Direction::DownLeft:
      return {"walk_s", -1};
    case Direction::Right:
    case Direction::UpRight:
      return {"walk_n", -1};
    case Direction::UP:
    case Direction::UpLeft:
      return {"walk_n", 1};
    default:
      return {"idle", 1};
  }
}

std::string_view NameOf(AnimalState state) {
  switch (state) {
    case AnimalState::Standby:
      return "Standby";
    case AnimalState::WaitingForFeed:
      return "WaitingForFeed";
    case AnimalState::Eating:
      return "Eating";
    case AnimalState::PostEating:
      return "PostEating";
  }
  // Reached only by a value outside the enum, so the log line still has something to print.
  return "?";
}

// The device's clock, in seconds.
double Now() { return Clock::RealTime(); }

}  // namespace

void Animal::Init(int64_t nextTime, int animalId, int sid) {
  mSid = sid;
  mNextFeedTime = nextTime;
  SetConfig(animalId);
}

void Animal::SetConfig(int animalId) {
  mFarmAnimal = Farm_Animal::Get(animalId);
  if (!mFarmAnimal) Log::Error("GetFarm_Animal failed id = {0}", animalId);
}

// The state change comes last because entering Standby already uses the AI and the tag. The tag
// also needs the row that SetConfig loads; without it none appears until a later entry into
// Standby or WaitingForFeed.
void Animal::Start() {
  mSpineobj = GetNode()->GetInChildren<Skeleton>();
  mFarmElf_AI = GetNode()->Get<FarmElf_AI>();
  if (mFarmElf_AI) {
    mFarmElf_AI->SetAnimalAction({this, &Animal::BeClick});
    mFarmElf_AI->SetLimitPosList(GetZoneTiles());
  }
  ChangeState(AnimalState::Standby);
}

// Subtracts as doubles and narrows only the small difference, so a long-running clock doesn't cost
// the fractions of a second.
float Animal::SecondsInState() const { return static_cast<float>(Now() - _stateStartTime); }

void Animal::Update() {
  // Nobody fed it for 120 seconds. The check stands before the switch, so the Standby case runs in
  // this same update and can send the animal straight back to WaitingForFeed, which starts a new
  // wait.
  if (_currentState == AnimalState::WaitingForFeed &&
      Now() - mLastWaitingForFeedingTime >= mWatingFeedDuration) {
    ResetRoutine();
    ChangeState(AnimalState::Standby);
  }
  switch (_currentState) {
    case AnimalState::Standby:
      if (TimeUtil::GetServerSeconds() >= mNextFeedTime) ChangeState(AnimalState::WaitingForFeed);
      break;
    // Eating and resting are timed from the state's start, not by clips: entered at second 10,
    // Eating gives way to PostEating at 12 and to Standby at 14.
    case AnimalState::Eating:
      if (SecondsInState() >= EatingDuration) ChangeState(AnimalState::PostEating);
      break;
    case AnimalState::PostEating:
      if (SecondsInState() >= PostEatingDuration) ChangeState(AnimalState::Standby);
      break;
    case AnimalState::WaitingForFeed:
      break;
  }
}

// Does the entry work even when the state is the current one, and restarts its timer; it doesn't
// check whether the move makes sense, which is left to the callers.
void Animal::ChangeState(AnimalState newState) {
  Log::Debug("从 {0} 转换到 {1}", NameOf(_currentState), NameOf(newState));
  _currentState = newState;
  _stateStartTime = Now();
  switch (newState) {
    case AnimalState::Standby:
      if (mFarmElf_AI) mFarmElf_AI->StartOrStopBehaviour(true);
      // Has to precede Tag(), which finds nothing while the entity id is 0.
      EnsureTag();
      if (const auto tag = Tag()) tag->SetFeedEndTime(mNextFeedTime / 1000);
      break;
    case AnimalState::WaitingForFeed:
      mLastWaitingForFeedingTime = Now();
      if (mFarmElf_AI) mFarmElf_AI->StartOrStopBehaviour(true);
      SetAnimalAction();
      EnsureTag();
      if (const auto tag = Tag(); tag && mFarmAnimal)
        tag->SetData({AssetsType::Item, mFarmAnimal->AnimalFoodId, mFarmAnimal->ConsumeFoodNum});
      break;
    case AnimalState::Eating:
      // Busy and stopped, the AI can't walk the animal off during its meal. It is released when
      // the clip first completes, which needn't coincide with the end of the Eating state.
      if (mFarmElf_AI) {
        mFarmElf_AI->SetBusy(true);
        mFarmElf_AI->StartOrStopBehaviour(false);
        mFarmElf_AI->ClickClear();
      }
      PlayThenIdle("eat", {this, [this] {
                             if (!mFarmElf_AI) return;
                             mFarmElf_AI->SetBusy(false);
                             mFarmElf_AI->StartOrStopBehaviour(true);
                           }});
      break;
    case AnimalState::PostEating:
      HideAnimalTag();
      Play("idle", true);
      break;
  }
}

// Sets the state and its timer alone, with none of the entry work of ChangeState: no tag, clip or
// AI call.
void Animal::AnimalStateMachine() {
  _currentState = AnimalState::Standby;
  _stateStartTime = Now();
}

// Enters Eating without a drop, since the product comes from StartEating; zero or less leaves the
// state as it is.
void Animal::SetAnimalInitStatus(int64_t nextFeedTime) {
  if (nextFeedTime > 0) ChangeState(AnimalState::Eating);
}

// Only a waiting animal can eat, so a second call during the same meal is logged and yields no
// second product.
void Animal::StartEating(Vec3) {
  if (_currentState != AnimalState::WaitingForFeed)
    return Log::Debug("无法开始吃东西，当前状态是: {0}", NameOf(_currentState));
  ChangeState(AnimalState::Eating);
  DropProduct();
}

// Runs on after StartEating returns. The row and the position are read after the delay, so the
// drop starts from where the animal is by then.
Task<> Animal::DropProduct() {
  co_await DelayReal(kDropDelay);
  if (!mFarmAnimal) co_return;
  const Vec3 from = GetNode()->Position();
  DropHelper::Drop(
      DropSetting(AssetsType::Item, mFarmAnimal->ProductGoodId, mFarmAnimal->ProductGoodNum)
          .From(Vec2(from.x, from.y), PosType::World),
      {});
}

// The order of the checks decides the answer to a tap: an eating animal ignores it, a lack of food
// shows the tip in any other state, a waiting one passes the tap to its tag, and otherwise it
// plays happy with the AI held. Without a tag nothing happens.
void Animal::BeClick() {
  if (_currentState == AnimalState::Eating) return;
  const auto tag = Tag();
  if (!tag) return;
  if (tag->ResNotEnough()) return tag->ShowTip();
  if (_currentState == AnimalState::WaitingForFeed) return tag->OnClickFeed();
  if (!mFarmElf_AI) return;
  mFarmElf_AI->SetBusy(true);
  mFarmElf_AI->StartOrStopBehaviour(false);
  mFarmElf_AI->ClickClear();
  PlayThenIdle("happy", {});
  ResumeAfterHappy();
}

// Releases the AI after a fixed time, whatever the length of the happy clip.
Task<> Animal::ResumeAfterHappy() {
  co_await DelayReal(kHappySeconds);
  if (!mFarmElf_AI) co_return;
  mFarmElf_AI->SetBusy(false);
  mFarmElf_AI->StartOrStopBehaviour(true);
}

void Animal::SetAnimalAction() {
  const Walk walk = WalkOf(mFarmElf_AI ? mFarmElf_AI->GetDirection() : Direction::haibaoDir);
  if (mSpineobj) {
    const Handle<Node> figure = mSpineobj->GetNode();
    const Vec3 scale = figure->LocalScale();
    // Taking the absolute value first keeps repeated calls from flipping the figure back and
    // forth: a scale of -1.5 with sign 1 gives 1.5, and with sign -1 stays -1.5.
    figure->SetLocalScale({walk.sign * std::abs(scale.x), scale.y, scale.z});
  }
  Play(walk.clip, true);
  const bool down = mFarmElf_AI && mFarmElf_AI->GetDirection() == Direction::Down;
  // Any facing but Down clears the count. With a limit of 30, the 31st call in a row facing Down
  // restarts the tree.
  mSameActionCount = down ? mSameActionCount + 1 : 0;
  if (mSameActionCount > kSameFacingLimit) ResetRoutine();
}

// The tree starts over a frame after it stopped, as from a standstill.
Task<> Animal::ResetRoutine() {
  if (mFarmElf_AI) mFarmElf_AI->StartOrStopBehaviour(false);
  co_await NextFrame();
  if (mFarmElf_AI) mFarmElf_AI->StartOrStopBehaviour(true);
  mSameActionCount = 0;
}

void Animal::PlayerIdle() { Play("idle", true); }

void Animal::Play(const std::string& clip, bool loop) {
  if (mSpineobj) mSpineobj->SetAnimation(0, clip, loop);
}

// Plays the clip until its first completion, then idles and calls `after`. Without a skeleton
// `after` runs at once, so an AI held for the clip is still let go.
void Animal::PlayThenIdle(const std::string& clip, Callback<> after) {
  if (!mSpineobj) {
    if (after) after();
    return;
  }
  const Ref<Playback> playing = mSpineobj->SetAnimation(0, clip, true);
  if (!playing) return;
  // The clip is set to loop and may complete again, so `first` lets the handler act just once.
  playing->onComplete.Add({this, [this, after, first = true]() mutable {
                             if (!first) return;
                             first = false;
                             Play("idle", true);
                             if (after) after();
                           }});
}

// Empty when no tag was made, its entity is gone or its logic is of another type; callers must
// check.
Handle<AnimalActionTagLogic> Animal::Tag() const {
  if (mAnimalEntityID == 0) return {};
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(mAnimalEntityID);
  return entity ? HandleCast<AnimalActionTagLogic>(entity->Logic()) : nullptr;
}

void Animal::EnsureTag() {
  if (!mFarmAnimal) return;
  ShowAnimalTag(mFarmAnimal->AnimalFoodId, mFarmElf_AI ? mFarmElf_AI->GetSelfEntitySerialID() : 0,
                mFarmAnimal->ConsumeFoodNum, mSid);
}

// A nonzero id means a tag was already made, so repeated state changes don't stack up several.
void Animal::ShowAnimalTag(int itemId, int id, int needItemCount, int sid) {
  if (mAnimalEntityID != 0) return;
  mAnimalEntityID = thornvale::ShowAnimalActionTag(GetNode(), itemId, id, needItemCount, sid);
}

// Keeps the id, unlike OnAiDisable, so the same entity stays in use.
void Animal::HideAnimalTag() {
  if (const auto tag = Tag()) tag->TempHideEntity();
}

void Animal::OnDisable() {
  OnAiDisable();
  baseObject::OnDisable();
}

// Clearing the id lets the next EnsureTag make a new tag.
void Animal::OnAiDisable() {
  const auto entities = Injected<IEntityService>();
  if (mAnimalEntityID != 0 && entities->HasEntity(mAnimalEntityID))
    entities->HideEntity(mAnimalEntityID);
  mAnimalEntityID = 0;
}

int AnimalBehaviourBase::GetRandomInterval(const std::string& interval) {
  if (interval.empty()) return 0;
  const std::vector<std::string> parts = Split(interval, '|');
  // A single part that is no number gives 0 here, while a bad part in a pair throws.
  if (parts.size() == 1) return TryParseInt(parts[0]).value_or(0);
  if (parts.size() != 2) return 0;
  const auto low = TryParseInt(parts[0]);
  const auto high = TryParseInt(parts[1]);
  if (!low || !high) throw std::invalid_argument("interval: " + interval);
  return Random::Range(*low, *high);
}

AnimalBehaviour::AnimalBehaviour(Handle<Node> animal) : AnimalBehaviourBase(std::move(animal)) {
  _speakTagRoot = AnimalEntity ? AnimalEntity->FindDeep("SpeakTagRoot") : nullptr;
  if (AnimalEntity) SpineTools::Play(AnimalEntity, "Idle", true);
}

void AnimalBehaviour::EatFood() {
  // The callback holds the node's handle and not `this`, so it doesn't depend on this object still
  // being there when the clip ends.
  SpineTools::Play(AnimalEntity, "Eat", false,
                   {kNoOwner, [animal = AnimalEntity] { SpineTools::Play(animal, "Idle", true); }});
}

void AnimalBehaviour::Walk() { SpineTools::Play(AnimalEntity, "Walk", true); }

void AnimalBehaviour::Click() {
  SpineTools::Play(AnimalEntity, "Click", false,
                   {kNoOwner, [animal = AnimalEntity] { SpineTools::Play(animal, "Idle", true); }});
}

}  // namespace thornvale
