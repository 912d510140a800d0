/*
 * Runs the popup that presents a won elf. Opening hides the parts, schedules their appearance,
 * then looks the card up among the player's characters; the delayed calls read the elf found by
 * that search. A card with a model gets a live figure, one with just an image gets a picture, and
 * one that the player lacks gets neither. Closing goes from the button through CloseView to
 * onClose, which frees the figure before it tells the opener.
 */
#include "characters/reward/get_elf_view.h"

#include "characters/mc_avatar.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/render/particles.h"
#include "engine/widgets/image.h"
#include "heroes/base_character_data.h"
#include "heroes/character_data_module.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/CharacterStatic.h"
#include "tables/Item.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

constexpr float kNameDelay = 0.5f;
constexpr float kButtonSeconds = 0.5f;
constexpr float kWordsDelay = 0.9f;
constexpr char kSound[] = "1036";

}  // namespace

void GetElfView::InitUI() {
  OnClick("confirmBtn", {this, &GetElfView::OnCloseBtnClicked});
  OnClick("Close", {this, &GetElfView::OnCloseBtnClicked});
}

void GetElfView::onOpen(const Payload& arg) {
  // Needed when the same view object is opened again: left true, the flag would make both buttons
  // ignore every press.
  _closing = false;
  SelfSetActive(Find("tileImage"), false);
  // Scaled to nothing rather than hidden, because Reveal brings it in by a scale tween up to 1.
  Find("confirmBtn")->SetLocalScale(Vec3(0));
  if (const auto banner = Find<Skeleton>("tileSpine")) banner->SetAnimation(0, "reward", false);
  SelfSetActive(Find("nameText"), false);
  SelfSetActive(Find("descText"), false);
  DelayedCall(kNameDelay, {this, &GetElfView::Reveal});
  DelayedCall(kWordsDelay,
              {this, [this] { SelfSetActive(Find("descText"), _elfData != nullptr); }});
  PlayUISound(kSound);
  int cardId = 0;
  if (arg.Is<Argument>()) {
    const auto [card, closed] = arg.Get<Argument>();
    cardId = card;
    _closeCallBack = closed;
  } else {
    // Opened with a bare card id, so there is nobody to tell; the callback is emptied lest one
    // from another opening be called.
    cardId = arg.GetOr<int>();
    _closeCallBack = {};
  }
  ShowTheElf(cardId);
  if (const Handle<Node> moment = Find("MomentEffect")) {
    if (const auto sparks = moment->GetInChildren<Particles>()) sparks->Play(true);
  }
}

void GetElfView::Reveal() {
  // The name stays hidden for a card the player lacks, while the tile and the button appear in
  // either case, so the view can still be closed.
  SelfSetActive(Find("nameText"), _elfData != nullptr);
  SelfSetActive(Find("tileImage"), true);
  TweenScale(Find("confirmBtn"), 1, kButtonSeconds);
}

void GetElfView::ShowTheElf(int cardId) {
  // Cleared first, so that a failed search leaves null and not the elf of an earlier opening.
  _elfData = nullptr;
  // The characters are keyed by sid, not by card, hence the walk through them; the first one with
  // the card is taken.
  for (const auto& [sid, character] : Injected<ICharacterDataModule>()->GetAllCharacters()) {
    if (character->CardID == cardId) {
      _elfData = character;
      break;
    }
  }
  const auto config = _elfData ? CharacterStatic_Data::Get(cardId) : nullptr;
  ShowWords(cardId, config);
  // The picture would otherwise keep the figure of the elf shown before.
  const bool hasFigure = config && !config->ModelID.empty();
  SelfSetActive(Find("modelContainer"), hasFigure);
  // Figure and picture exclude each other: a row with both ModelID and RoleImage passes null here,
  // which hides the picture.
  ShowPicture(hasFigure ? nullptr : config);
  if (!hasFigure) return;
  _roleID = _dress.Show(kDress, config->ModelID, Find<RawImage>("modelContainer"));
  // The McAvatar is there to be fetched because RoleDress::Show adds one to a figure that lacks
  // it.
  _roleID->Get<McAvatar>()->playAnimationOfAnimator("AppearancesState", true);
}

// A hero has no figure to appear here, so its picture stands in the figure's place.
void GetElfView::ShowPicture(const Ref<CharacterStatic_Data>& config) {
  const Handle<Node> picture = Find("heroImage");
  const bool shown = config && !config->RoleImage.empty();
  SelfSetActive(picture, shown);
  if (shown) LoadSprite(picture->Get<Image>(), config->RoleImage);
}

// The elf's name and words, also for one without a figure; none for a card the player lacks.
void GetElfView::ShowWords(int cardId, const Ref<CharacterStatic_Data>& config) {
  // The card id is used as an item id too. The item's name goes first and the character row's name
  // is the fallback; the description has no fallback and becomes empty.
  const auto row = _elfData ? Item_items::Get(cardId) : nullptr;
  std::string name = row ? Game::Localize(row->name) : "";
  if (!row && config) name = Game::Localize(config->Name);
  SetContent(Find<Text>("nameText"), name);
  SetContent(Find<Text>("descText"), row ? Game::Localize(row->describe) : "");
}

// Once a press, however often it is pressed before the view has gone.
void GetElfView::OnCloseBtnClicked() {
  if (_closing) return;
  _closing = true;
  const auto config = _elfData ? CharacterStatic_Data::Get(_elfData->CardID) : nullptr;
  // A GuideID of 0 means that the elf has no guide. The guide is started while the view is still
  // open.
  if (config && config->GuideID != 0) Game::Guide()->StartPanelGuide(config->GuideID);
  CloseView();
}

void GetElfView::onClose() {
  // Emptied before it is called, so it runs once even if the call leads back here.
  std::exchange(onComplete, {})();
  _dress.Release();
  // Release has destroyed the node that this handle refers to.
  _roleID = {};
  BasePopup::onClose();
  // Comes last, when the figure is gone and the base class has closed, so the callback may open
  // another view. The member is emptied first, so a callback set during the call is kept.
  if (const Callback<> closed = std::exchange(_closeCallBack, {})) closed();
}

}  // namespace thornvale
