/*
 * Fills the small press tips, each in a single onOpen that unpacks its own argument type from the
 * payload and writes icons, counts and texts into the prefab's nodes. Nothing is kept between
 * calls, so whatever a tip shows comes from that argument, the tables or the player's data.
 */
#include "ui/common/tips/press_tip_views.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "player/user_data_module.h"
#include "services/localization/localization_service.h"
#include "tables/Character.h"
#include "tables/Skill.h"
#include "ui/common/asset_icons.h"
#include "ui/common/level_show_view.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"

namespace thornvale {

void TipsPopupSys::onOpen(const Payload& arg) {
  if (!arg.Is<Param>()) throw std::invalid_argument("Argument error. ");
  auto param = arg.Get<Param>();
  // Filtered before the loop, so that the width below counts just the cells that were made.
  param.rewards = ShownRewards(param.rewards);
  for (const PopupRewardData& reward : param.rewards) {
    const Handle<Node> cell = AddItem("Prefab/UI/_Common/Tips/TipPopupView_Item", Find("Content"));
    LoadSprite(cell->FindDeep<Image>("itemIcon"), reward.rewardIcon);
    cell->FindDeep<Text>("count")->SetText(Format("x{0}", reward.rewardNum));
  }
  // The background is never narrower than two cells: one reward gives 136 * 2 + 120 = 392, three
  // give 528.
  const float cells = std::max<float>(param.rewards.size(), 2);
  Find("Bg")->SetSize({136 * cells + 120, 180.5f});
  // The first step raises by 0.8 and each further one by 0.3: lift 1 gives 0.8, 2 gives 1.1, 3
  // gives 1.4.
  const float lift = param.lift > 0 ? (param.lift - 1) * 0.3f + 0.8f : 0;
  transform->SetPosition(param.point + Vec3(0, lift, 0));
}

void TipsSkillPopupIconView::onOpen(const Payload& arg) {
  const auto param = arg.Get<TipsSkillPopupIconViewParam>();
  transform->SetPosition(param.Center());
  const Ref<ILocalizationService> texts = Game::LocalizationService();
  const auto hero = Character_PropertyData::Get(param.HeroId);
  Find<Text>("Title")->SetText(texts->GetRawString(hero->CardName));
  int number = 0;
  // The ids are one text parted by bars, and cells are numbered from 1 in its order: "101|102"
  // gives skill 101 the number 1.
  for (const auto& skillId : Split(hero->SkillIds, '|')) {
    const auto skill = Skill_unitskillresult::Get(ParseInt(skillId));
    const auto cell = AddItem("Prefab/UI/_Common/Tips/TipSkillPopupViewItem", Find("Content"));
    SetContent(cell->FindDeep<Text>("IconIndex"), ++number);
    cell->FindDeep<Text>("Describe")->SetText(texts->GetRawString(skill->intro));
  }
  // A card asked for near the screen's edge moves in, so that no skill is cut off.
  const Handle<Node> card = Find("Bg");
  // The card's height depends on the skills just added, so Size is right only after this rebuild.
  UIUtil::RebuildLayoutForce(card);
  transform->SetPosition(UIUtil::CheckPos(param.Center(), card->Size()));
}

void TipsPopupAccountTaskView::onOpen(const Payload& arg) {
  const auto param = arg.Get<Param>();
  transform->SetPosition(param.Point);
  // With no reward, or a default one in front, the tip is still placed but keeps the icon and
  // count it had.
  if (param.Items.empty() || param.Items.front() == AssetsEntry()) return;
  const AssetsEntry& first = param.Items.front();
  LoadSprite(Find<Image>("Icon"), first.type, first.id);
  Find<Text>("Count")->SetText(Format("x{0}", first.count));
}

void TipsPopupAccountTaskSpineView::onOpen(const Payload& arg) {
  const auto param = arg.Get<Param>();
  transform->SetPosition(param.Point);
  Find<Text>("contentText")->SetText(param.desc);
}

void TipsPopupIconView::onOpen(const Payload& arg) {
  if (!arg.Is<Vec3>()) throw std::invalid_argument("Argument error. ");
  const Ref<UserData> user = Injected<IUserDataModule>()->GetSelfUser();
  Find<Text>("beforeText")->SetText(Format("LV.{0}", user->ExpLevel));
  Find<Text>("afterText")->SetText(Format("LV.{0}", user->ExpLevel + 1));
  Find<Text>("descText")
      ->SetText(
          Format("{0}/{1}", user->GetSumExp(), LevelShowView::GetMaxExpSumValue(user->ExpLevel)));
}

}  // namespace thornvale
