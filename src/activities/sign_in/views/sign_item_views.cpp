/*
 * Draws one calendar day from its server entry and its table row, sends the claim at a tap and
 * plays the day's reward. SetData stores both sources, then has the subclass show the state, the
 * tip and the day's label in that order. Init has to run first, because it finds the nodes that
 * these steps write to. A tap only sends the request; the look of a claimed day comes from
 * ClickAni or from the next SetData.
 */
#include "activities/sign_in/views/sign_item_views.h"

#include "activities/sign_in/sign_data_module.h"
#include "activities/sign_in/sign_factory.h"
#include "activities/sign_in/sign_utility.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/widgets/canvas.h"
#include "protos/sign_in.h"
#include "services/resources/ui_util_keys.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "tables/DaySign.h"
#include "tables/ItemBox.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/open_chest_box_extension.h"
#include "ui/common/tip.h"
#include "ui/common/tips/press_tip_views.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/common/tips/tip_pop_up.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using DayState = SignDataModule::SignState;

constexpr float kEffectFadeSeconds = 2;
constexpr Color kTyroDayColor = Color::FromHex(0x4F3B9A);
constexpr char kFirstLevelDigits[] = "001";

bool Is(int state, DayState wanted) { return state == static_cast<int>(wanted); }

}  // namespace

// The overrides call this before finding their own parts. MaskBg is looked up twice: as the node
// that the state switches on and off, and as the image whose colour a claim resets.
void SignDayCell::Init() {
  _maskBg = Find("MaskBg");
  _enableBg = Find("EnableBg");
  _awardIcon = Find<Image>("Content/Icon");
  _awardTxt = Find<Text>("Content/AwardTxt");
  _maskBgImage = Find<Image>("MaskBg");
  _maskArrow = Find<Image>("MaskBg/Arrow");
  _claimButton = Find<Button>("Content");
  SetOnClick(_claimButton, {this, [this] { OnSignBtnClick(); }});
}

// Reports 0 until SetData has stored a day, so callers need no null check of their own.
int SignDayCell::State() const { return _signData ? _signData->state : 0; }

// The entry must not be null. Without a table row for it, the state and the day's label are still
// drawn, while the icon, the count and the tip stay as they were.
void SignDayCell::SetData(const Ref<protos::SignInGridData>& data, int type) {
  _signData = data;
  _signBean = _dataModule->GetDataModel(type, data->index);
  // Comes before ShowDay, since the newbie cell picks its label's colour here and applies it
  // there.
  ShowState(data->state);
  if (_signBean) {
    if (const auto icon = SignUtility::GetIcon(_signBean)) LoadSprite(_awardIcon, *icon);
    if (_awardTxt) _awardTxt->SetText(" " + SignUtility::GetCount(_signBean).value_or(""));
    ShowTip();
  }
  ShowDay(Game::Localize("txt_sign_day", data->index));
}

void SignDayCell::OnSignBtnClick() {
  PlayNormalUIBtnSound();
  if (Is(State(), DayState::CanSignIn)) _dataModule->ReqSendReward(_signData->index);
}

void SignDayCell::ClickAni(Callback<> callback) {
  for (const auto& image : {_maskBgImage, _maskArrow}) {
    if (!image) continue;
    SelfSetActive(image->GetNode(), true);
    image->color = kWhite;
  }
  if (const auto effect = HighlightEffect()) {
    effect->SetActive(true);
    // The group's alpha covers the whole effect, so one tween fades all that hangs under it.
    const auto group = effect->GetOrAdd<CanvasGroup>();
    TweenField(group, &CanvasGroup::alpha, 0.0f, kEffectFadeSeconds);
  }
  if (callback) callback();
}

// The claim fades the highlight out and leaves it so; the view moves the same highlight to the
// next claimable day, which must not stay invisible.
void SignDayCell::ShowHighlight(Handle<Node> effect, bool shown) {
  if (!effect) return;
  if (shown) {
    if (const auto group = effect->Get<CanvasGroup>()) {
      // A fade still running would write its own alpha over the 1 set below.
      KillTweens(group);
      group->alpha = 1;
    }
  }
  effect->SetActive(shown);
}

// Without a table row the icon's name is empty; the image handles may be null too.
SignDayCell::ClaimParts SignDayCell::ClaimTargets() const {
  return {_awardIcon, _signBean ? SignUtility::GetIcon(_signBean).value_or("") : "", _maskArrow};
}

// Heroes and boxes open views of their own; what is left flies to the HUD if RewardDrop gives a
// setting, and otherwise nothing plays.
void SignDayCell::GetReward() {
  if (!_signBean) return;
  const AssetsEntry reward = SignUtility::GetAsset(_signBean);
  if (reward.type == AssetsType::Hero) return SetHero(reward.id);
  if (reward.type == AssetsType::ItemBox) return SetBoxAnim(reward.id);
  if (const auto drop = RewardDrop(reward)) DropHelper::Drop(*drop, {});
}

// Heroes and boxes fall to the default and give none, so a caller may pass a reward of any kind. A
// building flies only where the subclass allows it.
std::optional<DropSetting> SignDayCell::RewardDrop(const AssetsEntry& reward) const {
  DropSetting drop(reward.type, reward.id, reward.count);
  switch (reward.type) {
    case AssetsType::Currency:
      return drop.From(DropOrigin());
    case AssetsType::Item:
      return DropsItemFromCell() ? drop.From(DropOrigin()) : drop;
    case AssetsType::Building:
      if (DropsBuilding()) return drop.From(DropOrigin());
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// An unknown id throws, whereas SetBoxAnim quietly returns on one. A hero whose Type is neither 0
// nor 2 opens nothing.
void SignDayCell::SetHero(int id) {
  const auto hero = CharacterStatic_Data::Get(id);
  if (!hero) throw std::runtime_error(Format("Character is null. id :'{0}'", id));
  if (hero->Type == 0 || hero->Type == 2)
    OpenView("GetElfView", std::pair<int, Callback<>>(id, {}));
}

void SignDayCell::SetBoxAnim(int id) {
  const auto box = ItemBox_Data::Get(id);
  if (!box) return;
  OpenChestBoxExtension::OpenChestBoxViewNoQue(DropOrigin(), CovertToMultAssets(box->content), {},
                                               {});
}

void SignDayCell::SetBinder(int id, Handle<Node> view) {
  UIDataBinder::DynamicBindProxy(id, view, GetNode());
}

void SignItemView::Init() {
  SignDayCell::Init();
  _dayTxt1 = Find<Text>("NormalBg/DayNum");
  _dayTxt2 = Find<Text>("EnableBg/DayNum");
}

// In a state other than these two both layers are hidden and the normal background shows.
void SignItemView::ShowState(int state) {
  SelfSetActive(_maskBg, Is(state, DayState::SignIn));
  SelfSetActive(_enableBg, Is(state, DayState::CanSignIn));
}

void SignItemView::ShowTip() {
  if (_awardIcon) SignFactory::TipBox(_awardIcon->GetNode(), _signBean, State());
}

void SignItemView::ShowDay(const std::string& text) {
  // Each background has its own label, so the number is there whichever one the state leaves
  // visible.
  for (const auto& label : {_dayTxt1, _dayTxt2}) {
    if (label) label->SetText(text);
  }
}

Vec2 SignItemView::DropOrigin() const {
  return _awardIcon ? Vec2(_awardIcon->GetNode()->Position()) : Vec2{};
}

// The view places the highlight under the claimable cell.
Handle<Node> SignItemView::HighlightEffect() const {
  if (const auto effect = Find("ui-7qiandao-1")) return effect;
  return Find("ui-7qiandao-2");
}

void SignTyroItemView::Init() {
  SignDayCell::Init();
  _normalBg = Find("NormalBg");
  _tipTxt = Find<Text>("NormalBg/DayNum");
  _tipIcon = Find("TipBtn");
}

void SignTyroItemView::ShowState(int state) {
  SelfSetActive(_maskBg, Is(state, DayState::SignIn));
  // Goes through ShowHighlight, not a plain switch, to restore the alpha that a claim faded to 0.
  ShowHighlight(HighlightEffect(), Is(state, DayState::CanSignIn));
  SelfSetActive(_normalBg, true);
  SelfSetActive(_enableBg, Is(state, DayState::CanSignIn));
  _dayColor = Is(state, DayState::CanSignIn) ? kWhite : kTyroDayColor;
}

void SignTyroItemView::ShowTip() {
  // SetData calls this only when it has found a row, so the row is read here without a check. A
  // day with a blind box gets no tip.
  if (!_tipIcon || SignUtility::HasBlindBox(_signBean)) return;
  const AssetsEntry reward = SignUtility::GetAsset(_signBean);
  if (reward.type == AssetsType::Hero) return ShowHeroTip(reward.id);
  TipControlExtension::TipItems(_tipIcon, TipDirection::Up, reward, TipTrigger::Pressed);
}

// A hero's tip lists the skills of its first level, whose row is the hero's id followed by 001.
void SignTyroItemView::ShowHeroTip(int heroId) {
  // The digits are joined as text, not added: hero 12 looks up row 12001. A failed parse and a
  // missing row both end in the error below.
  const auto firstLevel = TryParseInt(std::to_string(heroId) + kFirstLevelDigits);
  const auto hero = firstLevel ? Character_PropertyData::Get(*firstLevel) : nullptr;
  if (!hero) {
    Log::Error("No first level for the hero {0} of sign-in day {1}", heroId, _signData->index);
    return;
  }
  // The lambda holds this copy of the handle rather than the cell, and reads the position when it
  // is called.
  const Handle<Node> anchor = _tipIcon;
  TipExtesion::setTipData(
      anchor, UiUtilKeys::KeyTipsSkillPopupIconView,
      TipsSkillPopupIconViewParam{{anchor, [anchor] { return anchor->Position(); }}, hero->ID});
}

void SignTyroItemView::ShowDay(const std::string& text) {
  if (!_tipTxt) return;
  _tipTxt->SetText(text);
  _tipTxt->color = _dayColor;
}

Vec2 SignTyroItemView::DropOrigin() const { return Vec2(GetNode()->Position()); }

Handle<Node> SignTyroItemView::HighlightEffect() const {
  const Handle<Node> node = GetNode();
  // The highlight is known by its place as the first child; another node put before it would be
  // faded instead.
  return node && node->ChildCount() > 0 ? node->Child(0) : Handle<Node>();
}

void SignTyroItemView::OnSignBtnClick() {
  // A locked day plays the sound itself and returns; the other states leave the sound to the base
  // method, so a tap is heard once. Day 3 shows the text signTyrolock_3.
  if (Is(State(), DayState::Lock)) {
    PlayNormalUIBtnSound();
    Tip::T(Game::Localize(Format("signTyrolock_{0}", _signData->index)));
    return;
  }
  SignDayCell::OnSignBtnClick();
}

void SignTyroItemView::OnUnlockBtnClick() { Tip::T(Game::Localize("btn_signtyro_sign_2")); }

}  // namespace thornvale
