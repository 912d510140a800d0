// The chests of finished islands in the entry view: a chest flies from the cell to the middle and
// opens, the rewards, each blind box and a card pack show in turn, and then the next page with
// work left is shown.
#include "core/game.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "instances/entry/instance_entry_item.h"
#include "instances/entry/instance_entry_toggle.h"
#include "instances/entry/instance_entry_view.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "protos/duplicate.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Clip of the chest's animator. PlayChest uses this one name both to read the clip's length and to
// restart it, so the wait at the end fits the clip that plays.
constexpr char kChestClip[] = "jieduanjiangli";
// For this long the chest is put back on the cell's button each frame, so it stays on the cell if
// the cell moves meanwhile.
constexpr float kFollowSeconds = 1.5f;
constexpr float kFxSeconds = 1;
constexpr float kClipTail = 0.1f;

std::vector<RewardTemplate> TemplatesOf(const std::vector<Ref<protos::Assets>>& assets) {
  std::vector<RewardTemplate> list;
  for (const auto& asset : assets) list.emplace_back(*asset);
  return list;
}

}  // namespace

// Cells that are not active in the tree are passed over, so a chest sets out only from a cell that
// is on show.
void InstanceEntryView::RefreshReward() {
  for (DuplicateRootData& page : _duplicateRootDataList) {
    for (const auto& item : page.items) {
      if (item && item->GetNode()->ActiveInTree()) item->PlayReward();
    }
  }
}

// Takes one chest into the queue and starts it if none is playing. With chest A in flight, B is
// only queued; when A's rewards are done, OpenReward without arguments takes B from the front. A
// bean that is playing or waiting already is logged and not queued twice.
void InstanceEntryView::PopupReward(Ref<protos::FinishRewardBean> bean,
                                    Handle<InstanceEntryItem> item) {
  // A hidden view forgets the chest in flight along with the waiting ones, so neither blocks the
  // first chest after the view is shown again.
  if (!gameobject->ActiveInTree()) {
    _rewardQueue.clear();
    _flyData.reset();
    return Log::Error("InstanceEntryView is hidden and drops the chest of {0}", bean->instanceId);
  }
  if (_flyData && _flyData->bean == bean)
    return Log::Error("InstanceEntryView shows the chest of {0} already", bean->instanceId);
  const bool queued =
      std::ranges::any_of(_rewardQueue, [&](const FlyData& data) { return data.bean == bean; });
  if (!queued) {
    _rewardQueue.push_back({bean, item});
    FindChest();
  } else {
    Log::Error("InstanceEntryView has the chest of {0} queued already", bean->instanceId);
  }
  // _flyData marks the view as busy: it is set when a chest starts and reset only once its rewards
  // are done, which keeps chests one at a time and in order of arrival.
  if (!_flyData && !_rewardQueue.empty()) {
    FlyData next = _rewardQueue.front();
    _rewardQueue.pop_front();
    OpenReward(std::move(next));
  }
}

// Looks the parts up at the first chest and keeps them; _flyGo doubles as the mark that this was
// done. Each part may be missing, so the code that uses them tests each one.
void InstanceEntryView::FindChest() {
  if (_flyGo) return;
  _flyGo = Find("ChestView");
  _flyRoot = _flyGo ? _flyGo->FindDeep("GiftRoot") : nullptr;
  _flyAni = _flyRoot ? _flyRoot->Get<Animator>() : nullptr;
  _flyFx = _flyRoot ? _flyRoot->FindDeep("fx") : nullptr;
  // The button gets a click handler that does nothing, and its image serves as the backdrop that
  // PlayChest darkens.
  if (const auto button = _flyGo ? _flyGo->GetInChildren<Button>(Include::Inactive) : nullptr) {
    SetOnClick(button, {this, [] {}});
    _flyBg = button->GetNode()->Get<Image>();
  }
  _flyImg = _flyRoot ? _flyRoot->GetInChildren<Image>(Include::Inactive) : nullptr;
  // The animator stays off and the image hidden until PlayChest has placed the chest; the clip
  // runs only after the flight.
  if (_flyAni) _flyAni->SetEnabled(false);
  if (_flyImg) _flyImg->GetNode()->SetActive(false);
}

void InstanceEntryView::OpenReward(FlyData data) {
  if (!gameobject->ActiveInTree()) {
    _rewardQueue.clear();
    _flyData.reset();
    return;
  }
  // The copy is stored before the routine starts, because DropReward reads the chest from _flyData
  // and not from the routine's argument.
  _flyData = data;
  StartRoutine(PlayChest(std::move(data)));
}

// Plays the chest in stretches: 1.5 s on the cell, the move, the stay, then the clip with a short
// tail. With the default settings and a clip of 1 s that is 1.5 + 0.5 + 0.5 + 1.1 = 3.6 s before
// the rewards show.
Task<> InstanceEntryView::PlayChest(FlyData data) {
  // Without the chest's nodes or a live cell there is nothing to animate, but the rewards are
  // still shown and the queue still moves on.
  if (!_flyGo || !_flyRoot || !data.item) {
    DropReward();
    co_return;
  }
  const Handle<Node> anchor = data.item->rewardBtn();
  _flyGo->SetActive(true);
  if (_flyAni) _flyAni->SetEnabled(false);
  if (anchor) _flyRoot->SetPosition(anchor->Position());
  // With no animator the length is 0, and the last wait shrinks to the tail of 0.1 s.
  const float clip = _flyAni ? _flyAni->ClipLength(kChestClip) : 0;
  const float scaleFrom = SerializableData::GetFloat(gameobject, "giftScaleFrom", 0.25f);
  const float scaleTo = SerializableData::GetFloat(gameobject, "giftScaleTo", 1);
  const float move = SerializableData::GetFloat(gameobject, "giftMove", 0.5f);
  const float stay = SerializableData::GetFloat(gameobject, "giftStay", 0.5f);
  _flyRoot->SetLocalScale(Vec3(scaleFrom));
  if (_flyImg) _flyImg->GetNode()->SetActive(true);
  if (_flyBg) _flyBg->color = Color(0, 0, 0, 0.01f);
  data.item->PlayCheer();
  // The handle is tested on each pass, so a cell that disappears ends the following early and the
  // chest flies on from its last place. At 60 frames a second the full stretch is about 90 passes.
  for (float followed = 0; followed < kFollowSeconds && anchor;
       followed += engine::Clock::DeltaTime()) {
    _flyRoot->SetPosition(anchor->Position());
    co_await NextFrame();
  }
  if (_flyImg) {
    _flyImg->GetNode()->SetLocalScale(Vec3(1));
    _flyImg->color = Color(1, 1, 1, 1);
  }
  TweenMove(_flyRoot, Vec3(0), move);
  TweenScale(_flyRoot, scaleTo, move);
  if (_flyBg) {
    TweenValue(Color(0, 0, 0, 0.01f), Color(0, 0, 0, 0.5f), move, {this, [this](Color color) {
                                                                     if (_flyBg)
                                                                       _flyBg->color = color;
                                                                   }});
  }
  // The tweens are started and not awaited, so this wait of the same length is what holds the
  // effect back until the chest has arrived.
  co_await Delay(move);
  SelfSetActive(_flyFx, true);
  co_await Delay(stay);
  if (_flyAni) {
    _flyAni->SetEnabled(true);
    _flyAni->Restart(kChestClip);
  }
  // The effect is hidden on a clock of its own, one second after the clip starts, however long the
  // clip is.
  DelayedCall(kFxSeconds, {this, [this] { SelfSetActive(_flyFx, false); }});
  co_await Delay(clip + kClipTail);
  if (gameobject->ActiveInTree()) DropReward();
}

// Ends the flight and shows what was in the chest. The bean is held by a reference of its own and
// taken off both the cell and the data module, so the same chest is not offered again. _flyData
// stays set, since ShowBlindBoxReward reads the boxes from it.
void InstanceEntryView::DropReward() {
  if (!_flyData) return;
  const Ref<protos::FinishRewardBean> bean = _flyData->bean;
  if (_flyData->item) _flyData->item->RemoveFinishRewardBean();
  dataModule()->RemoveFinishRewardBean(bean->instanceId);
  SelfSetActive(_flyGo, false);
  // Boxes come first, as one item each, and then the plain assets: two boxes and three assets make
  // a list of five.
  std::vector<RewardTemplate> rewards;
  for (const auto& box : bean->blindBoxAssets)
    rewards.emplace_back(RewardDataType::Item, box->blindBoxId, 1);
  for (const auto& asset : bean->assets) rewards.emplace_back(*asset);
  if (rewards.empty()) return OpenReward();
  RewardModule main(std::move(rewards),
                    {this,
                     [this] {
                       Game::Event().Dispatch(LocalMessageType::CloseBlindBoxReward);
                       OpenReward();
                     }},
                    true);
  // The first card pack among the assets is the one played; 0 stands for none.
  int cardPack = 0;
  for (const auto& asset : bean->assets) {
    if (asset->AssetsType == static_cast<int>(RewardDataType::JouneryPhotos)) {
      cardPack = asset->AssetsCid;
      break;
    }
  }
  ShowBlindBoxReward(std::move(main), [this, cardPack] {
    if (cardPack != 0) return dataModule()->PlayOpenCardPack(cardPack);
    OpenReward();
  });
}

// Queues the views of one chest and starts the first: the main list, each blind box, then the
// closing action. A chest with two boxes queues four actions, of which one runs at once. Id and
// contents are captured by value, so the later actions do not depend on _flyData.
void InstanceEntryView::ShowBlindBoxReward(RewardModule otherReward,
                                           std::function<void()> jouneryPhotosReward) {
  mRewardActionQueue.push_back([otherReward] { OpenView("RewardView", otherReward); });
  if (_flyData) {
    for (const auto& box : _flyData->bean->blindBoxAssets) {
      const int id = box->blindBoxId;
      std::vector<RewardTemplate> contents = TemplatesOf(box->assets);
      mRewardActionQueue.push_back([this, id, contents] { ShowBilndBox(id, contents); });
    }
  }
  if (jouneryPhotosReward) mRewardActionQueue.push_back(std::move(jouneryPhotosReward));
  RunNextRewardAction();
}

// Runs one action per call. The action is moved out and popped before it runs, so it may itself
// add to the queue or call this method again without disturbing the front.
void InstanceEntryView::RunNextRewardAction() {
  if (mRewardActionQueue.empty()) return;
  const std::function<void()> action = std::move(mRewardActionQueue.front());
  mRewardActionQueue.pop_front();
  action();
}

// Shows the box as a single item and, when that view closes, its contents. CloseBlindBoxReward
// goes out only after the contents close, so the pair counts as one step.
void InstanceEntryView::ShowBilndBox(int blindBoxId, std::vector<RewardTemplate> templateList) {
  const RewardModule contents(
      std::move(templateList),
      {kNoOwner, [] { Game::Event().Dispatch(LocalMessageType::CloseBlindBoxReward); }});
  OpenView("RewardView",
           RewardModule({RewardTemplate(RewardDataType::Item, blindBoxId, 1)},
                        {kNoOwner, [contents] { OpenView("RewardView", contents); }}));
}

// Finishes the current chest and goes on to the next one. Moving to another tab waits until both
// queues are empty, so that it does not cut in on rewards still to be shown.
void InstanceEntryView::OpenReward() {
  _flyData.reset();
  if (!_rewardQueue.empty()) {
    FlyData next = _rewardQueue.front();
    _rewardQueue.pop_front();
    return OpenReward(std::move(next));
  }
  SelfSetActive(_flyGo, false);
  if (mRewardActionQueue.empty()) Later(0.1f, [this] { TryAutoSelectNextToggle(); });
}

// The view stays while the selected page's chest waits or plays.
bool InstanceEntryView::HasReward() const {
  if (!_snapEntryToggle || !_snapEntryToggle->layer() || _snapEntryToggle->layer()->empty())
    return false;
  // DropReward takes the bean off the module before the reward views open, so from then on
  // _flyData is what keeps this true. It counts for any selected page, since its island is not
  // compared.
  return dataModule()->HasFinishRewardBean(_snapEntryToggle->layer()->front()->Id()) ||
         _flyData.has_value();
}

}  // namespace thornvale
