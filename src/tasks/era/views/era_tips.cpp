/*
 * Shows the small panels that explain an era and hides them again after a set time or on a tap on
 * the mask. The base class runs the showing, the timer and the hiding, and each derived panel only
 * finds its widgets and fills them in ShowContent. A derived Awake has to call the base one, which
 * finds the shared title and wires the mask.
 */
#include "tasks/era/views/era_tips.h"

#include "buildings/building_data_module.h"
#include "core/log.h"
#include "engine/scene/node.h"
#include "tables/AgeLevelUp.h"
#include "tables/Ground.h"
#include "tasks/era_upgrade_extensions.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/text_extensions.h"
#include "util/widget_extensions.h"

namespace thornvale {

void EraBaseTips::Awake() {
  _titleTxt = Find<Text>("PanelRoot/TitleText");
  _maskBtn = Find<Button>("MaskButton");
  SetOnClick(_maskBtn, {GetNode(), [this] { Hide(); }});
}

void EraBaseTips::Show(const Ref<AgeLevelUp_Data>& args) {
  GetNode()->SetActive(true);
  // Ends the countdown of an earlier showing, which would otherwise hide the panel too soon when
  // it is opened again.
  StopRoutines();
  // ShowContent can rely on a row that is not null; without one the panel opens with its present
  // texts.
  if (args) ShowContent(args);
  StartRoutine(HideLater());
}

void EraBaseTips::Hide() {
  StopRoutines();
  GetNode()->SetActive(false);
}

bool EraBaseTips::IsShown() const { return GetNode()->ActiveSelf(); }

Task<> EraBaseTips::HideLater() {
  co_await Delay(_duration);
  Hide();
}

void EraTitleTips::Awake() {
  EraBaseTips::Awake();
  _contentTxt = Find<Text>("PanelRoot/ContentText");
}

void EraTitleTips::ShowContent(const Ref<AgeLevelUp_Data>& era) {
  SetContent(_titleTxt, EraUpgradeExtensions::GetEraName(*era));
  SetContent(_contentTxt, EraUpgradeExtensions::GetEraUpgradeDesc(era));
}

void EraUnlockTips::Awake() {
  EraBaseTips::Awake();
  _contentTxt = Find<Text>("PanelRoot/ContentText");
}

void EraUnlockTips::ShowContent(const Ref<AgeLevelUp_Data>& era) {
  const Ref<Ground_tile> tile = Ground_tile::Get(era->UnlockBuildingId);
  if (!tile) return Log::Error("EraUnlockTips.Show() tileData is null");
  SetTips(_titleTxt, tile->Name);
  SetTips(_contentTxt, tile->BuildingDesc);
}

void EraUpgradeTips::Awake() {
  EraBaseTips::Awake();
  _iconImg = Find<Image>("PanelRoot/IconImage/Image");
  _flagTxt = Find<Text>("PanelRoot/IconImage/Text");
  _fromTxt = Find<Text>("PanelRoot/ArrowImage/FromText");
  _toTxt = Find<Text>("PanelRoot/ArrowImage/ToText");
}

void EraUpgradeTips::ShowContent(const Ref<AgeLevelUp_Data>& era) {
  SetContent(_titleTxt, EraUpgradeExtensions::GetEraName(*era));
  LoadSprite(_iconImg, era->EraIcon);
  SetTips(_flagTxt, "TXT_MAX_PLUS");
  // Offset 0 is also what EraUnlockItem uses, so this panel and the cell's tip show the same two
  // figures.
  const VigorCaps caps = Injected<IBuildingDataModule>()->GetVigors(0);
  SetContent(_fromTxt, caps.current);
  SetContent(_toTxt, caps.next);
}

}  // namespace thornvale
