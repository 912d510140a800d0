/*
 * Gives the ranking screens and their parts typed access to their widgets by layout path. Several
 * of the classes offer the same kind of thing, such as a progress root or a title root, but each
 * layout names and nests its nodes in its own way. The paths are therefore not interchangeable,
 * and a binder has to be used with the layout that it was written for.
 */
#pragma once

#include "engine/anim/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/view_binder.h"

// The widgets of the ranking views.
namespace thornvale {

class ViewBinderActivityRankProgress : public ViewBinder {
 public:
  Handle<Slider> sliderExp() { return GetView<Slider>("ExpSlider"); }
};

// Close to ViewBinderPlantHarvest, with the same ProgressRoot path, but the cup background and the
// title root have other node names there.
class ViewBinderActProduce : public ViewBinder {
 public:
  Handle<Image> imgCupBG() { return GetView<Image>("Bg/Left/Show/bg/rankBG"); }
  Handle<Node> trProgressRoot() { return GetView("Bg/Left/Show/ProgressRoot"); }
  Handle<Node> trTitleRoot() { return GetView("Head/TitleRoot"); }
};

// Three steps, each with an Icon and a Desc under its own StepN node, so imageStep2 and txtStep2
// belong together.
class ViewBinderActRankInstruction : public ViewBinder {
 public:
  Handle<Button> btnClose() { return GetView<Button>("CloseBtn"); }
  Handle<Image> imageStep1() { return GetView<Image>("SepContainer/Step1/Icon"); }
  Handle<Image> imageStep2() { return GetView<Image>("SepContainer/Step2/Icon"); }
  Handle<Image> imageStep3() { return GetView<Image>("SepContainer/Step3/Icon"); }
  Handle<Text> txtStep1() { return GetView<Text>("SepContainer/Step1/Desc"); }
  Handle<Text> txtStep2() { return GetView<Text>("SepContainer/Step2/Desc"); }
  Handle<Text> txtStep3() { return GetView<Text>("SepContainer/Step3/Desc"); }
};

// Bg appears twice in most paths: the title root hangs from the outer one, and the rest of the
// widgets from the inner one.
class ViewBinderChampionView : public ViewBinder {
 public:
  Handle<Button> btnIntroduction() { return GetView<Button>("Bg/Bg/IntroductionBtn"); }
  Handle<Image> imageCapBG() { return GetView<Image>("Bg/Bg/Show/CapBG"); }
  Handle<Node> trProgressRoot() { return GetView("Bg/Bg/Show/ProgressRoot"); }
  Handle<Node> trTitleRoot() { return GetView("Bg/TitleRoot"); }
  Handle<Text> txtTitle() { return GetView<Text>("Bg/Bg/Show/Title"); }
  Handle<Text> txtTotalTitle() { return GetView<Text>("Bg/Bg/TotalShow/TotalTitle"); }
};

class ViewBinderPlantHarvest : public ViewBinder {
 public:
  Handle<Image> imageCupBG() { return GetView<Image>("Bg/Left/Show/bg/CupBG"); }
  Handle<Node> trProgressRoot() { return GetView("Bg/Left/Show/ProgressRoot"); }
  Handle<Node> trTitleSkinRoot() { return GetView("Head/TitleSkinRoot"); }
};

// Spans two branches of the layout. The close and go buttons, the slider and the player's own row
// are under ShipRank, while the six rewards and txtNum are under Reward.
class ViewBinderShipRankViewPros : public ViewBinder {
 public:
  Handle<Button> btnClose() { return GetView<Button>("ShipRank/CloseBtn"); }
  Handle<Button> btnGo() { return GetView<Button>("ShipRank/Bg (1)/Left/Show/GoBtn"); }
  // Shares its Mask parent with the node of imagePlayerHeadFrame, so the two are siblings and
  // neither contains the other.
  Handle<Image> imagePlayerHead() {
    return GetView<Image>("ShipRank/Bg (1)/Left/Show/MineRank1/RankBg/yuan/Mask/HeadIcon");
  }
  Handle<Image> imagePlayerHeadFrame() {
    return GetView<Image>("ShipRank/Bg (1)/Left/Show/MineRank1/RankBg/yuan/Mask/HeadKWhite");
  }
  Handle<Slider> sliderExp() { return GetView<Slider>("ShipRank/Bg (1)/Left/Show/ExpSlider"); }
  Handle<Node> trReward_1() { return GetView("Reward/reward_1"); }
  Handle<Node> trReward_2() { return GetView("Reward/reward_2"); }
  Handle<Node> trReward_3() { return GetView("Reward/reward_3"); }
  Handle<Node> trReward_4() { return GetView("Reward/reward_4"); }
  Handle<Node> trReward_5() { return GetView("Reward/reward_5"); }
  Handle<Node> trReward_6() { return GetView("Reward/reward_6"); }
  // The value in the "me" node beside the rewards, not the place in the ranking, which is
  // txtRankNum.
  Handle<Text> txtNum() { return GetView<Text>("Reward/me/ValueTxt"); }
  Handle<Text> txtPlayerName() {
    return GetView<Text>("ShipRank/Bg (1)/Left/Show/MineRank1/RankBg/NameTxt");
  }
  Handle<Text> txtRankNum() {
    return GetView<Text>("ShipRank/Bg (1)/Left/Show/MineRank1/RankBg/RankNum/Text");
  }
};

class ViewBinderShipRankViewProsReward : public ViewBinder {
 public:
  Handle<Animator> animEffect() { return GetView<Animator>(""); }
  Handle<Button> btnIcon() { return GetView<Button>(""); }
  Handle<Node> trEffect() { return GetView("IconRoot/ImgStart"); }
  Handle<Node> trIcon() { return GetView("IconRoot/icon"); }
  // A second picture beside trIcon, not a state of it, so code that switches between closed and
  // open has to set both nodes.
  Handle<Node> trIconCollect() { return GetView("IconRoot/icon_open"); }
  Handle<Text> txtTargetVal() { return GetView<Text>("ValueTxt"); }
};

}  // namespace thornvale
