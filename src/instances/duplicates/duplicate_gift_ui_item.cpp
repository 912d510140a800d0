/*
 * Draws a chest of the score track and claims its reward. SetData and SetLast both go through
 * Store, which finds the widgets and the table row before anything is drawn; SetData then applies
 * the state, score and tip, while SetLast turns the button off and lists the merged rewards. A tap
 * sends one claim at a time, and its reply leads to ShowClaimed. The chest's own state isn't
 * changed by the reply here, but by the next SetData or SetGiftState.
 */
#include "instances/duplicates/duplicate_gift_ui_item.h"

#include "core/data_manager.h"
#include "core/game.h"
#include "core/string_utils.h"
#include "engine/anim/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "heroes/photos/card_pack_tip.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/expend_discount_data.h"
#include "protos/duplicate.h"
#include "protos/task_records.h"
#include "services/sound/sound_service_extension.h"
#include "tables/PhotoCard.h"
#include "tables/TimeLimitDuplicate.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/text_extensions.h"
#include "util/ui_coordinates.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

// The states aren't in order of progress: a chest goes from 1 to 2 and ends at 0.
constexpr int kClaimed = 0;
constexpr int kScoreShort = 1;
constexpr int kClaimable = 2;
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseScale = 1.2f;
constexpr char kRewardTitle[] = "ui_levelup_Reward";
constexpr float kTipSeconds = 5;

bool HoldsDiamondsOrVigor(const std::string& award) {
  for (const AssetsEntry& entry : CoverToMultassetsT(award)) {
    if (entry.type == AssetsType::Currency && (entry.id == static_cast<int>(CurrencyType::Di) ||
                                               entry.id == static_cast<int>(CurrencyType::Vi)))
      return true;
  }
  return false;
}

}  // namespace

void DuplicateGiftUIItem::FindParts() {
  // The button marks the lookup as done, so later calls don't attach the click handler again.
  if (_getBtn) return;
  _getBtn = Find<Button>("Button");
  // The icon sits on the button's own node, so the pulse scales the tappable area too.
  _icon = Find<Image>("Button");
  _value = Find<Text>("Text");
  _finish = Find("Recived");
  _BuffGain = Find("BuffGain");
  _fx = Find("FX");
  if (_getBtn) SetOnClick(_getBtn, {this, &DuplicateGiftUIItem::OnGetBtnClick});
}

void DuplicateGiftUIItem::Store(const Ref<protos::DuplicateGiftItem>& data, int instanceid,
                                float hideFx_x) {
  FindParts();
  _instanceid = instanceid;
  _hideFxx = hideFx_x;
  _giftId = data->giftID;
  _data = TimeLimitDuplicate_ProgressReward::Get(_giftId);
  // Starts with the closed icon; SetGiftState replaces it when the chest is claimed.
  if (_data) LoadSprite(_icon, _data->BoxIcon);
}

void DuplicateGiftUIItem::SetData(const Ref<protos::DuplicateGiftItem>& data, int instanceid,
                                  float hideFx_x) {
  if (!data) return;
  Store(data, instanceid, hideFx_x);
  SetGiftState(data->giftState);
  SetValueTxt();
  const Handle<Node> icon = _icon ? _icon->GetNode() : nullptr;
  // An item may be given new data, and its earlier tip can be of either kind, so both are removed
  // before the new one is attached.
  RemoveComponent<JouneryPhotosShopView_TipControl>(icon);
  TipControlExtension::RemoveTipListen(icon);
  SetRewardTip(data->giftAward);
}

// A card pack alone shows its own tip and icon; anything else lists what the chest holds.
void DuplicateGiftUIItem::SetRewardTip(const std::string& award) {
  const float buff =
      Game::Data().ExpendDiscount->GetCurActiveDiscounNum(ExpendDiscountType::LevelStageRewardBuff);
  const std::string discounted = UIUtil::ChangeRewardStrByBuffDiscounNum(award, buff).text;
  // A factor of 1 means no buff. The mark also needs diamonds or vigor in the award, so a buffed
  // chest with just items shows none.
  SelfSetActive(_BuffGain, buff != 1 && HoldsDiamondsOrVigor(award));
  const std::vector<AssetsEntry> rewards = CoverToMultassetsT(discounted);
  const Handle<Node> icon = _icon ? _icon->GetNode() : nullptr;
  if (!icon) return;
  if (rewards.size() == 1 && rewards.front().type == AssetsType::JouneryPhotos) {
    TipControlExtension::JouneryPhotosCardPackageTip(icon, rewards.front().id, TipDirection::Up);
    if (const auto pack = PhotoCard_CardPack::Get(rewards.front().id))
      LoadSprite(_icon, pack->Icon);
    return;
  }
  TipControlExtension::TipBox(icon, TipDirection::Up, kRewardTitle, rewards);
}

void DuplicateGiftUIItem::SetGiftState(int giftState) {
  if (!_icon) return;
  const Handle<Node> icon = _icon->GetNode();
  // Ends a pulse that repeats without limit and resets its scale; otherwise a chest claimed in
  // mid-pulse would go on moving or stay enlarged.
  KillTweens(icon);
  icon->SetLocalScale(Vec3(1));
  switch (giftState) {
    case kClaimed:
      SelfSetActive(_finish, true);
      if (_data) LoadSprite(_icon, _data->BoxIconOpen);
      if (_getBtn) _getBtn->interactable = false;
      _isShowFX = false;
      break;
    case kScoreShort:
      SelfSetActive(_finish, false);
      if (_data) LoadSprite(_icon, _data->BoxIcon);
      if (_getBtn) _getBtn->interactable = false;
      _isShowFX = false;
      break;
    // Loads no icon of its own and relies on the closed one set by Store.
    case kClaimable:
      SelfSetActive(_finish, false);
      if (_getBtn) _getBtn->interactable = true;
      _isShowFX = true;
      TweenScale(icon, kPulseScale, kPulseSeconds)
          ->SetEase(Ease::InOutSine)
          ->SetLoops(-1, LoopType::Yoyo);
      break;
    default:
      break;
  }
}

void DuplicateGiftUIItem::SetValueTxt() {
  if (_data) SetIfThere(_value, StringUtils::FormatCurrency(_data->Integral, 1));
}

void DuplicateGiftUIItem::SetValurAndCurTxt(int curValue) {
  // A score of 0 leaves the text as SetValueTxt wrote it, with the needed score alone.
  if (curValue == 0 || !_data) return;
  SetIfThere(_value,
             StringUtils::Format1000("<color=#54ac76>{0}</color>/{1}", curValue, _data->Integral));
}

void DuplicateGiftUIItem::SetLast(const Ref<protos::DuplicateGiftItem>& data, int instanceid,
                                  float hideFx_x,
                                  const std::vector<AssetsEntry>& mergeallrewardlist) {
  if (!data) return;
  Store(data, instanceid, hideFx_x);
  SetView();
  _isShowFX = false;
  if (_icon)
    TipControlExtension::TipBox(_icon->GetNode(), TipDirection::Up, kRewardTitle,
                                mergeallrewardlist);
}

void DuplicateGiftUIItem::TipShow() {
  if (const auto tip = _icon ? _icon->GetNode()->Get<TipControl>() : nullptr)
    tip->Show(kTipSeconds);
}

void DuplicateGiftUIItem::SetView() {
  if (_getBtn) _getBtn->interactable = false;
  SelfSetActive(_finish, false);
  SelfSetActive(_value ? _value->GetNode() : nullptr, false);
}

// The module takes the new score and chests from the same reply; the track redraws itself.
void DuplicateGiftUIItem::OnGetBtnClick() {
  PlayNormalUIBtnSound();
  // exchange sets the flag and returns its old value, so a second tap leaves here. Both the reply
  // and the failure handler clear it; if either did not, the chest would stay blocked.
  if (std::exchange(_claiming, true)) return;
  // The chest as tapped: the reply may come after the track has redrawn it open.
  const Ref<Sprite> sprite = _icon ? _icon->sprite : nullptr;
  protos::TryGetDuplicateGift_C request;
  request.giftId = _giftId;
  request.activityType = _instanceid;
  NetManager::Post(request,
                   {this,
                    [this, sprite](const Ref<protos::TryGetDuplicateGift_S>& reply) {
                      _claiming = false;
                      if (reply) ShowClaimed(reply->assets, sprite);
                    }},
                   {this, [this](int) { _claiming = false; }});
}

void DuplicateGiftUIItem::ShowClaimed(const std::vector<Ref<protos::Assets>>& assets,
                                      const Ref<Sprite>& sprite) {
  const bool cardPack = std::ranges::any_of(assets, [](const Ref<protos::Assets>& asset) {
    return asset->AssetsType == static_cast<int>(AssetsType::JouneryPhotos);
  });
  // One card pack among the assets sends the whole reward down the drop path, without the reward
  // popup.
  if (cardPack) return DropHelper::DropSync(DropSetting(assets));
  const RewardModule rewards(ProtoToAssets(assets));
  // Without a picture there is nothing to fly, so the popup opens directly.
  if (!sprite) return void(OpenView("RewardView", rewards));
  const Vec3 start(UIUtil::WorldPos2CanvasPosWithCamera(_getBtn->GetNode()->Position()), 0);
  OpenView("FlyRewardView",
           FlyRewardViewData(sprite, start, FlyRewardViewData::EffectType::ShowType,
                             {kNoOwner, [rewards] { OpenView("RewardView", rewards); }}));
}

void DuplicateGiftUIItem::Update() {
  // Tested on each update because the item can move without new data. With _hideFxx at 5, the
  // effect shows at x = -4.9 and is hidden at x = 5.
  SelfSetActive(_fx, _isShowFX && std::abs(GetNode()->Position().x) < _hideFxx);
}

}  // namespace thornvale
