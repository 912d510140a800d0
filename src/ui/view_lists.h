#pragma once

#include <algorithm>
#include <span>
#include <string_view>

// The views that the interface treats specially.
namespace thornvale::ViewLists {

inline bool Has(std::span<const std::string_view> list, std::string_view key) {
  return std::ranges::find(list, key) != list.end();
}

// Open without the opening sound.
inline constexpr std::string_view mAudioBlackMenu[] = {"NetLoading",
                                                       "WorkNodeView_CommonMask2",
                                                       "WorkNodeView_HoleMask2",
                                                       "WorkNodeView_SwitchMask2",
                                                       "WorkNodeView_ArrowGuide2",
                                                       "WorkNodeView_StoryDialogView2",
                                                       "WorkNodeView_UIAnimation2"};

// Make up the HUD, and are always there.
inline constexpr std::string_view IGNODE_FARM_HUD_VIEW[] = {
    "hud_main",           "CommonView",  "FeaturesView",          "MainTaskView",
    "AccountLevelUpView", "HudDropView", "HudGiftAndActivityView"};

// Lie over the screen without being in the way.
inline constexpr std::string_view IGNORE_OTHER_VIEW[] = {
    "NoticeScrollTip", "InstanceCameraEffectView", "CameraEffectView"};

// Stay open when a scene is unloaded.
inline constexpr std::string_view IGNORE_UNLOAD_SCENE_UI[] = {"TimeLineView", "ScreenMaskView"};

// Open and close unannounced.
inline constexpr std::string_view IGNORE_SEND_EVENT_UI[] = {"NetLoading", "HudDropView",
                                                            "MainAdView", "MovieView"};

// Are not closed by the back key.
inline constexpr std::string_view IGNORE_ANDROID_BACK[] = {"LoginView",
                                                           "TimeLineView",
                                                           "NetLoading",
                                                           "HudDropView",
                                                           "MainAdView",
                                                           "MainDmView",
                                                           "MovieView",
                                                           "hud_main",
                                                           "CommonView",
                                                           "FeaturesView",
                                                           "HudGiftAndActivityView",
                                                           "MainTaskView",
                                                           "AccountLevelUpView",
                                                           "ShowUnlockFeatureView",
                                                           "AccountLevelUpViTip",
                                                           "WorkNodeView_CommonMask2",
                                                           "WorkNodeView_HoleMask2",
                                                           "WorkNodeView_SwitchMask2",
                                                           "WorkNodeView_ArrowGuide2",
                                                           "WorkNodeView_StoryDialogView2",
                                                           "WorkNodeView_UIAnimation2",
                                                           "PopupTipOneBtn",
                                                           "PopupTipTwoBtn",
                                                           "Popup_tip_twoBtnOneX",
                                                           "CommonWatchADPop",
                                                           "MergeGameMainView",
                                                           "dialog_edit",
                                                           "dialog_edit_oneBuidling",
                                                           "dialog_farm_grow",
                                                           "OperatingGiftView",
                                                           "MonthCardView",
                                                           "RebateView",
                                                           "LevelFundViewModule",
                                                           "SignTyroView",
                                                           "SignView"};

// Off the back stack, so that the back key does not close them at once; once nothing on the stack
// is left to close, it is theirs, and they lead out by their own steps. A crop's growth panel
// closes, rather than stay behind the offer to quit.
inline constexpr std::string_view ANSWER_ANDROID_BACK[] = {
    "dialog_edit_oneBuidling", "dialog_edit", "dialog_farm_grow", "OtherFarmBuildingMainView",
    "AirportTaskView"};

// Stay usable while a guide runs.
inline constexpr std::string_view IGNORE_GUIDE_BACK[] = {"RewardView",
                                                         "ActivityGiftDuplicateView",
                                                         "WorkNodeView_ArrowGuide2",
                                                         "WorkNodeView_StoryDialogView2",
                                                         "WorkNodeView_HoleMask2",
                                                         "ViSupplyView",
                                                         "OperatingCenterView",
                                                         "ElfTempleView",
                                                         "IceGiftNewView",
                                                         "ExpendDiscountView",
                                                         "ActivityGiftView",
                                                         "BlindBoxActivityView",
                                                         "ScrapsViewTip",
                                                         "JouneryPhotosMainView",
                                                         "ScrapsView",
                                                         "AccountTaskDogView",
                                                         "GetCustomOrBuildingView"};

// Cover the whole screen.
inline constexpr std::string_view kFullScreenViews[] = {"FishingView", "ProsperityView"};

// Are hidden, or made inert, together.
inline constexpr std::string_view kMainHudViews[] = {"hud_main", "FeaturesView", "CommonView",
                                                     "HudGiftAndActivityView", "MainTaskView"};

// Belong to the guide's pointing, so opening them leaves its arrow alone.
inline constexpr std::string_view kKeepGuideArrow[] = {
    "MainTaskWindowView", "CommonMaskTip", "WorkNodeView_HoleMask2", "WorkNodeView_ArrowGuide2"};

// Whether the view is spared when the screen is cleared, and does not count as being in the way.
inline bool IsPermanent(std::string_view key) {
  return Has(IGNORE_UNLOAD_SCENE_UI, key) || Has(IGNODE_FARM_HUD_VIEW, key) ||
         Has(IGNORE_OTHER_VIEW, key);
}

}  // namespace thornvale::ViewLists
