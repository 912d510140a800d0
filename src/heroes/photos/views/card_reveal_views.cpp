/*
 * Reveals a list of won cards one after another, either as album cards that are dealt, shaken and
 * turned over or as hero cards that are just dealt. Opening builds one hidden item per card, waits
 * for the start effect, then starts the subclass's PlayEffect, which walks itemList and finishes
 * by showing the confirm button. The base class holds the timings, Content and itemList, while the
 * subclasses choose the container, the prefab and the routine through virtual calls. Album reveals
 * also carry a run number, so that a skip can replace a running reveal with ForcedFlip.
 */
#include "heroes/photos/views/card_reveal_views.h"

#include "activities/enter_game/enter_game_popup.h"
#include "core/serializable_data.h"
#include "engine/anim/skeleton.h"
#include "engine/widgets/layout.h"
#include "heroes/photos/jounery_photos_shop_data_module.h"
#include "heroes/views/hero_card_slot_item.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kTitleClip[] = "reward";
constexpr char kAlbumCardPath[] = "Prefab/UI/JouneryShop/JouneryPhotosRewardView_Item";
constexpr char kHeroCardPath[] = "Prefab/UI/HeroPhotoShop/HeroPhotosRewardView_Item";
constexpr int kFewColumns = 5;
constexpr Vec3 kDenseScale{0.5f, 0.45f, 1};

bool AlbumPacksAreOut() {
  return Injected<JouneryPhotosShopDataModule>()->GetSeverDataCatch().empty();
}

}  // namespace

void JouneryPhotosRewardView_Item::FillFace(const JouneryPhotosRewardData& data) {
  // Deal and Play work on root and animator, so both SetData versions call FillFace before
  // anything else.
  root = Find("root");
  animator = root->Get<Animator>();
  SelfSetActive(Find("newFlag"), data.isnew);
  // A hero card draws its own name and face.
  if (const Handle<Text> name = Find<Text>("NameTxt")) name->SetText(Game::Localize(data.nameKey));
  if (const Handle<Image> face = Find<Image>("cardFrontIcon")) LoadSprite(face, data.frontCardIcon);
}

void JouneryPhotosRewardView_Item::SetData(const JouneryPhotosRewardData& data) {
  FillFace(data);
  const Handle<Node> board = Find("cardBackBorad");
  SelfSetActive(board, !data.cardBoardIcon.empty());
  if (!data.cardBoardIcon.empty()) LoadSprite(board->Get<Image>(), data.cardBoardIcon);
  if (!data.backCardIcon.empty()) LoadSprite(Find<Image>("cardBackIcon"), data.backCardIcon);
  const Handle<Node> stars = Find("Starts");
  // With startNum 3 and five children, children 0 to 2 are switched on and 3 and 4 off.
  for (int i = 0; i < stars->ChildCount(); ++i) stars->Child(i)->SetActive(i < data.startNum);
}

void HeroPhotosRewardView_Item::SetData(const JouneryPhotosRewardData& data) {
  FillFace(data);
  Find("bitem")->GetOrAdd<HeroCardSlotItem>()->SetData(data.cardId, 0);
  // The reveal shows the hero alone, not what the hero finds at work.
  SelfSetActive(Find("seedArray"), false);
  SelfSetActive(Find("mainBtn"), false);
}

void JouneryPhotosRewardView_Item::Deal() {
  if (!root->ActiveSelf()) root->SetActive(true);
}

void JouneryPhotosRewardView_Item::Play(JouneryPhotoRewardAnimType state, bool fromStart) {
  // A card without an animator is still dealt; it just appears without moving.
  if (!animator) return;
  if (fromStart) {
    // The explicit time 0 starts the state over even when the card is already in it, which
    // ForcedFlip needs for a card caught in mid-turn.
    animator->Play(EnumName(state), 0.f);
  } else {
    animator->Play(EnumName(state));
  }
}

void CardRevealView::InitUI() {
  OnClick("confirmBtn", {this, &CardRevealView::OnConfirm});
  const Handle<Node> tuned = gameobject;
  // A template that leaves a timing out gets the same number as the field's initializer, so the
  // fallbacks here and in the class should change together.
  startEffect = SerializableData::GetFloat(tuned, "startEffect", 0.3f);
  showIntervalTime = SerializableData::GetFloat(tuned, "showIntervalTime", 0.5f);
  shakeIntervalTime = SerializableData::GetFloat(tuned, "shakeIntervalTime", 0.5f);
  flipIntervalTime = SerializableData::GetFloat(tuned, "flipIntervalTime", 0.5f);
  delayToShakeTime = SerializableData::GetFloat(tuned, "delayToShakeTime", 0.5f);
  delayToFlipTime = SerializableData::GetFloat(tuned, "delayToFlipTime", 0.5f);
  delayToBtnTime = SerializableData::GetFloat(tuned, "delayToBtnTime", 0.5f);
}

void CardRevealView::onOpen(const Payload& arg) {
  SelfSetActive(Find("confirmBtn"), false);
  const auto cards = arg.GetOr<std::vector<JouneryPhotosRewardData>>();
  const int count = static_cast<int>(cards.size());
  // Content has to be chosen before the loop, since AddCard puts its items under it.
  Content = ChooseContent(count);
  itemList.clear();
  for (const JouneryPhotosRewardData& card : cards) {
    const Handle<JouneryPhotosRewardView_Item> item = AddCard();
    item->SetData(card);
    // The inner root is hidden and not the item's own node; Deal later switches that same root on.
    item->Find("root")->SetActive(false);
    PlaceCard(item->GetNode(), count);
    itemList.push_back(item);
  }
  if (const Handle<Skeleton> title = Find<Skeleton>("tileSpine")) {
    // Pose and tracks are reset before the clip is set, so nothing of an earlier animation carries
    // over into it.
    title->SetToSetupPose();
    title->ClearTracks();
    title->SetAnimation(0, kTitleClip, false);
  }
  // Started last, because PlayEffect expects itemList to be complete and its cards hidden.
  StartRoutine(StartAfterEffect());
}

Task<> CardRevealView::StartAfterEffect() {
  co_await DelayReal(startEffect);
  StartRoutine(PlayEffect());
}

void CardRevealView::ShowConfirm() { SelfSetActive(Find("confirmBtn"), true); }

void CardRevealView::onClose() {
  // The subclasses run this from their own onClose and send their events after it.
  BaseToast::onClose();
  itemList.clear();
  ClearItem();
}

void CardRevealView::AnnounceWhenAlbumPacksAreOut() {
  // JouneryPhotosMainView listens for this event and requests the album's state again.
  if (AlbumPacksAreOut()) DispatchEvent(LocalMessageType::JouneryPhotoOpenPackageComplete);
}

void JouneryPhotosRewardView::onOpen(const Payload& arg) {
  OnClick("jumpAniBtn", {this, &JouneryPhotosRewardView::InterruptAndPlayFlip});
  SelfSetActive(Find("jumpAniBtn"), false);
  // -1 means that no card has begun to turn. It is reset before the base opens the view, or a skip
  // would take over the index of an earlier reveal and leave the first cards unturned.
  curPlayFinishIndex = -1;
  CardRevealView::onOpen(arg);
}

Handle<Node> JouneryPhotosRewardView::ChooseContent(int) { return Find("Content"); }

Handle<JouneryPhotosRewardView_Item> JouneryPhotosRewardView::AddCard() {
  return AddItem<JouneryPhotosRewardView_Item>(kAlbumCardPath, Content);
}

// The cancelled reveal finds out at its next card and ends there, without the confirm button.
Task<> JouneryPhotosRewardView::PlayEffect() {
  // Raising the number first ends the claim of an earlier run and gives this one a value of its
  // own. With three cards and every timing at 0.5, the deals start at 0, 0.5 and 1, the shakes at
  // 2, 2.5 and 3, the turns at 4, 4.5 and 5, and the confirm button comes at 6 seconds.
  Cancel();
  const int run = _cts;
  SelfSetActive(Find("jumpAniBtn"), true);
  for (const auto& item : itemList) {
    if (run != _cts) co_return;
    item->Deal();
    item->Play(JouneryPhotoRewardAnimType::kabao_chu, false);
    co_await Delay(showIntervalTime);
  }
  co_await Delay(delayToShakeTime);
  for (const auto& item : itemList) {
    if (run != _cts) co_return;
    item->Deal();
    item->Play(JouneryPhotoRewardAnimType::kabao_huangdong, true);
    co_await Delay(shakeIntervalTime);
  }
  co_await Delay(delayToFlipTime);
  for (int i = 0; i < std::ssize(itemList); ++i) {
    if (run != _cts) co_return;
    itemList[i]->Deal();
    itemList[i]->Play(JouneryPhotoRewardAnimType::kabao_fanzhuan, true);
    // Recorded when the turn starts, not when it ends, so a skip during the turn still counts this
    // card as unfinished.
    curPlayFinishIndex = i;
    co_await Delay(flipIntervalTime);
  }
  SelfSetActive(Find("jumpAniBtn"), false);
  co_await Delay(delayToBtnTime);
  ShowConfirm();
}

void JouneryPhotosRewardView::InterruptAndPlayFlip() {
  SelfSetActive(Find("jumpAniBtn"), false);
  // The number changes before ForcedFlip starts. ForcedFlip itself does not compare it and runs
  // through to the confirm button.
  Cancel();
  StartRoutine(ForcedFlip());
}

// A card that was turning when the skip came turns again from its start; those before it stay.
Task<> JouneryPhotosRewardView::ForcedFlip() {
  // A skip while the third card turns finds index 2, so cards 0 and 1 keep their state and the
  // rest turn. A skip before the first turn finds -1, which becomes 0 and turns them all.
  const int first = std::max(curPlayFinishIndex, 0);
  for (int i = 0; i < std::ssize(itemList); ++i) {
    // A skip during the dealing leaves later cards hidden, so each one is dealt here before it
    // turns.
    itemList[i]->Deal();
    if (i >= first) itemList[i]->Play(JouneryPhotoRewardAnimType::kabao_fanzhuan, true);
  }
  co_await Delay(delayToBtnTime);
  ShowConfirm();
}

void JouneryPhotosRewardView::OnConfirm() {
  CloseView();
  DispatchEvent(LocalMessageType::PlayNextCardPack);
  DispatchEvent(LocalMessageType::ShowActivity3and1GiftEndBox);
}

void JouneryPhotosRewardView::onClose() {
  Cancel();
  CardRevealView::onClose();
  DispatchEvent(LocalMessageType::JouneryPhotoOpenPackageClose);
  AnnounceWhenAlbumPacksAreOut();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

Handle<Node> HeroPhotosRewardView::ChooseContent(int count) {
  // ChooseContent and PlaceCard test the same threshold, so shrunken cards and the dense scroll
  // view go together.
  const bool dense = count >= kDenseFrom;
  SelfSetActive(Find("itemScrollView"), !dense);
  SelfSetActive(Find("itemScrollView10"), dense);
  const Handle<Node> content =
      Find(dense ? "itemScrollView10/Viewport/Content" : "itemScrollView/Viewport/Content");
  // Up to five cards share a row of five columns. Beyond that the columns are half the count
  // rounded up, which makes two rows: 7 cards give 4 columns, 10 give 5.
  if (const Handle<GridLayout> grid = content->Get<GridLayout>())
    grid->columns = count <= kFewColumns ? kFewColumns : (count + 1) / 2;
  return content;
}

Handle<JouneryPhotosRewardView_Item> HeroPhotosRewardView::AddCard() {
  return AddItem<HeroPhotosRewardView_Item>(kHeroCardPath, Content);
}

void HeroPhotosRewardView::PlaceCard(Handle<Node> item, int count) {
  item->SetLocalScale(count >= kDenseFrom ? kDenseScale : Vec3(1));
}

// Dealt only, with nothing to skip or cancel.
Task<> HeroPhotosRewardView::PlayEffect() {
  for (const auto& item : itemList) {
    item->Deal();
    item->Play(JouneryPhotoRewardAnimType::kabao_chu, false);
    co_await Delay(showIntervalTime);
  }
  co_await Delay(delayToBtnTime);
  ShowConfirm();
}

void HeroPhotosRewardView::OnConfirm() {
  CloseView();
  DispatchEvent(LocalMessageType::PlayNextCardPack);
}

void HeroPhotosRewardView::onClose() {
  CardRevealView::onClose();
  AnnounceWhenAlbumPacksAreOut();
}

}  // namespace thornvale
