/*
 * Drives the popup that lists a building's gains: the time and experience gains of its level, then
 * one entry for each kind of buff. onOpen keeps the building and ShowItem builds the cells; a tap
 * on a cell sends BuffView_SelectItem, which moves the highlight in the cells and the details in
 * the popup. The details compare present values with those of the next step, read from BuildUpdate
 * rows for the level and from BuffUtil lines for the heroes. The go button then leads to the
 * upgrade or to the heroes, depending on the selected entry.
 */
#include "buildings/buffs/views/show_buff_view.h"

#include <cmath>

#include <fmt/format.h>

#include "buildings/building_data.h"
#include "buildings/building_utils.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "config/item_cfg.h"
#include "engine/base/parse.h"
#include "engine/widgets/layout.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "heroes/role_list_view_param.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildUpdate.h"
#include "tables/BuildingCardSlot.h"
#include "tables/FarmBuff.h"
#include "tables/Unlock.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

// The default gain of a buff entry when no hero can tell: two percent.
constexpr int kDefaultRoleGain = 2;

// A fraction as a whole percent: 0.15 gives "15%".
std::string Percent(float fraction) {
  // Rounds to the nearest whole number, so 0.156 gives 16%.
  return fmt::format("{0}%", static_cast<int>(std::lround(fraction * 100)));
}

// A speed-up takes time away; every other buff adds. The sign follows the buff's kind, not its
// place in the list: the farm lists a larger harvest before its heroes' speed-up.
std::string Signed(const BuffUtil::Describe& line, std::string_view number) {
  const bool faster = std::get<3>(line) == static_cast<int>(FarmBuffType::SpeedUp);
  return fmt::format("{0}{1}%", faster ? "-" : "+", number);
}

// Where no line can tell, the first entry is the speed-up.
std::string Signed(BuffViewType type, std::string_view number) {
  return fmt::format("{0}{1}%", type == BuffViewType::RoleBuff_1 ? "-" : "+", number);
}

int ValueOf(const BuffUtil::Describe& line) { return TryParseInt(std::get<2>(line)).value_or(0); }

}  // namespace

void BuffItem::SetData(Ref<BuffViewData> data) {
  _data = std::move(data);
  _selected = Find("Select");
  SelfSetActive(_selected, false);
  LoadSprite(Find<Image>("Icon"), _data->iconUrl);
  SetContent(Find<Text>("Num"), _data->valueDescribe);
  baseObject::OnClick(".", {this, &BuffItem::OnClick});
  // The cell hears its own tap through this event as well; OnDisable takes the binding off again.
  BindEvent(LocalMessageType::BuffView_SelectItem);
}

void BuffItem::handleEvent(const EventObject& event) {
  if (event.Type() != LocalMessageType::BuffView_SelectItem) return;
  // The bound cells get the same entry, so the one that owns it lights up and the others go dark.
  SelfSetActive(_selected, event.m_eventData.GetOr<Ref<BuffViewData>>() == _data);
}

void BuffItem::OnClick() {
  // A tap on the lit cell sends nothing, so neither the details nor the sound repeat.
  if (_selected && _selected->ActiveSelf()) return;
  Game::Event().Dispatch(LocalMessageType::BuffView_SelectItem, _data);
}

void BuffItem::OnDisable() {
  UnBindEvent(LocalMessageType::BuffView_SelectItem);
  BaseItem::OnDisable();
}

void ShowBuffView::InitUI() { OnClick("goBtn", {this, &ShowBuffView::OnSkipBtnClick}); }

void ShowBuffView::onOpen(const Payload& arg) {
  _buildModel = arg.Get<Ref<BuildingData>>();
  SetContent(Find<Text>("level"), std::to_string(_buildModel->level));
  const auto title = Find<Text>("title");
  SetContent(title, ItemCfg::Instance().GetName(_buildModel->cid));
  // The layout is rebuilt after the text is set, because the title's width depends on the
  // building's name.
  RebuildLayout(title->GetNode()->Parent());
  ShowItem();
}

void ShowBuffView::subscribeEvents(EventSystem& events) {
  BasePopup::subscribeEvents(events);
  BindEvent(LocalMessageType::BuffView_SelectItem);
}

void ShowBuffView::handleEvent(const EventObject& event) {
  if (event.Type() != LocalMessageType::BuffView_SelectItem) return;
  SelectNoneSelect(event.m_eventData.Get<Ref<BuffViewData>>());
  PlayNormalUIBtnSound();
}

void ShowBuffView::onClose() {
  BasePopup::onClose();
  ClearItem();
}

// The popup hears the first selection only after opening, so it selects the first entry itself.
void ShowBuffView::ShowItem() {
  // The level's gains go in first, so the entry selected at opening is the build-time one whenever
  // the building has a row.
  auto entries = GetBuildUpBuffViewDatas();
  const auto buffs = GetRoleBuffViewDatas();
  entries.insert(entries.end(), buffs.begin(), buffs.end());
  for (const auto& entry : entries) AddItem<BuffItem>(Item_BuffItem, Find("Grid"))->SetData(entry);
  SelfSetActive(Find("Current"), !entries.empty());
  SelfSetActive(Find("Empty"), entries.empty());
  if (entries.empty()) return;
  // The cells must exist and be bound by now, or none would light up.
  DispatchEvent(LocalMessageType::BuffView_SelectItem, entries.front());
  SelectNoneSelect(entries.front());
}

Ref<BuildUpdate_data> ShowBuffView::Row(int step) const {
  // Rows are keyed by kind and level together: cid 1203 at level 4 with step 1 reads row 12035.
  return BuildUpdate_data::Get(_buildModel->cid * 10 + _buildModel->level + step);
}

std::vector<Ref<BuffViewData>> ShowBuffView::GetBuildUpBuffViewDatas() const {
  const auto row = Row(0);
  if (!row) return {};
  // Zero goes without a sign; otherwise a saving of 0.15 reads "-15%" and extra experience of 0.15
  // reads "+15%".
  const auto shown = [](float value, std::string_view sign) {
    return value == 0 ? std::string("0%") : fmt::format("{0}{1}", sign, Percent(value));
  };
  return {MakeRef<BuffViewData>(static_cast<int>(BuffViewType::BuildTimeUp), BuildUpSaveTimeIcon,
                                shown(row->SaveTime, "-"), "Exl_Buff_Build_Time"),
          MakeRef<BuffViewData>(static_cast<int>(BuffViewType::BuildExpUp), BuildUpExtraExpIcom,
                                shown(row->ExtraExp, "+"), "Exl_Buff_Build_Exp")};
}

ShowBuffView::Describes ShowBuffView::Shown() const {
  Describes lines = Current();
  // With no buff active, a building with card slots still lists its configured kinds with the
  // value 0, and they appear as "0%".
  if (lines.empty() && IsHaveRoleBuff(_buildModel->cid)) {
    for (const int id : getBuffidByConfig(_buildModel->cid)) {
      const auto row = FarmBuff_Data::Get(id);
      lines.emplace_back(row->BuffImageUrl, row->BuffDescribe, "0", row->BuffType);
    }
  }
  return lines;
}

std::vector<Ref<BuffViewData>> ShowBuffView::GetRoleBuffViewDatas() const {
  const Describes lines = Shown();
  std::vector<Ref<BuffViewData>> entries;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& [icon, describe, value, kind] = lines[i];
    const int type = static_cast<int>(BuffViewType::RoleBuff_1) + static_cast<int>(i);
    const std::string shown =
        value == "0" ? "0%" : Signed(lines[i], std::to_string(ValueOf(lines[i])));
    entries.push_back(MakeRef<BuffViewData>(type, icon, shown, describe));
  }
  return entries;
}

std::string ShowBuffView::SignedAt(BuffViewType viewType, int number) const {
  // A type below RoleBuff_1 wraps round to a huge index, which the length check below turns away.
  const size_t index =
      static_cast<size_t>(viewType) - static_cast<size_t>(BuffViewType::RoleBuff_1);
  // Shown is used here and not Current, so the sign still follows the kind when the lines are the
  // configured zeros.
  const Describes lines = Shown();
  return index < lines.size() ? Signed(lines[index], std::to_string(number))
                              : Signed(viewType, std::to_string(number));
}

void ShowBuffView::SelectNoneSelect(const Ref<BuffViewData>& data) {
  const auto add = GetNextLevelAddValue(data->type);
  const auto info = Find<Text>("info");
  if (!add || add->empty()) {
    SetContent(info, Game::Localize("Exl_Buff_Max"));
  } else {
    SetContent(info, Game::Localize(data->infoDescribe, *add));
  }
  // ShowNextLevelInfo reads _buffviewData, so it has to be set before that call.
  _buffviewData = data;
  LoadSprite(Find<Image>("selecticon"), data->iconUrl);
  ShowNextLevelInfo();
}

std::optional<float> ShowBuffView::NextUpgradeValue(BuffViewType viewType) const {
  const auto value = [viewType](const BuildUpdate_data& row) {
    return viewType == BuffViewType::BuildExpUp ? row.ExtraExp : row.SaveTime;
  };
  const auto now = Row(0);
  const auto next = Row(1);
  if (!now || !next) return std::nullopt;
  // A level that changes nothing is skipped once: 0.10 now, 0.10 next and 0.15 after that gives
  // 0.15. Without that third row there is no value to show.
  if (value(*next) != value(*now)) return value(*next);
  const auto after = Row(2);
  return after ? std::optional(value(*after)) : std::nullopt;
}

// Of the heroes, the top level stops at the hero itself; each entry reads its own line, and a
// building whose heroes have no next line shows the default gain.
std::optional<std::string> ShowBuffView::GetNextLevelAddValue(BuffViewType viewType) const {
  if (viewType == BuffViewType::BuildTimeUp || viewType == BuffViewType::BuildExpUp) {
    const auto next = NextUpgradeValue(viewType);
    if (!next) return std::nullopt;
    // Row(0) is not null here, because NextUpgradeValue gives a value only when that row exists.
    const float now = viewType == BuffViewType::BuildExpUp ? Row(0)->ExtraExp : Row(0)->SaveTime;
    return fmt::format("{0}{1}", viewType == BuffViewType::BuildExpUp ? "+" : "-",
                       Percent(*next - now));
  }
  const auto hero = FirstHero();
  // A missing hero does not count as the top level; with no roles at all, the method ends at the
  // default gain below.
  if (hero && hero->m_nextLevelId < 0) return std::nullopt;
  const size_t index =
      static_cast<size_t>(viewType) - static_cast<size_t>(BuffViewType::RoleBuff_1);
  const Describes now = Current();
  const Describes next = Next();
  // Both lists must hold the line before it is read; with 4 now and 6 next the gain is 2.
  if (HeroCount() > 0 && index < now.size() && index < next.size())
    return SignedAt(viewType, ValueOf(next[index]) - ValueOf(now[index]));
  return SignedAt(viewType, kDefaultRoleGain);
}

void ShowBuffView::ShowNextLevelInfo() {
  const auto label = Find<Text>("selectNum");
  const BuffViewType type = _buffviewData->type;
  if (type != BuffViewType::BuildTimeUp && type != BuffViewType::BuildExpUp)
    return SetContent(label, GetNextRoleBuffValue(type));
  // The total after the step is shown here, not the gain: going from 0.10 to 0.15, experience
  // reads "+15%" beside the "+5%" of the info text.
  const auto next = IsMax() ? std::nullopt : NextUpgradeValue(type);
  SetContent(label, next ? fmt::format("{0}{1}", type == BuffViewType::BuildExpUp ? "+" : "-",
                                       Percent(*next))
                         : std::string("MAX"));
}

std::string ShowBuffView::GetNextRoleBuffValue(BuffViewType viewType) const {
  const auto hero = FirstHero();
  if (hero && hero->m_nextLevelId < 0) return "MAX";
  const size_t index =
      static_cast<size_t>(viewType) - static_cast<size_t>(BuffViewType::RoleBuff_1);
  const Describes next = Next();
  if (HeroCount() > 0 && index < next.size()) return SignedAt(viewType, ValueOf(next[index]));
  return SignedAt(viewType, kDefaultRoleGain);
}

bool ShowBuffView::IsMax() const {
  const auto row = Row(0);
  // A missing row does not count as the top level, so false does not prove that a next row exists.
  return row && row->NextId == 0;
}

bool ShowBuffView::IsHaveRoleBuff(int buildCid) {
  return static_cast<bool>(BuildingCardSlot_buliding::Get(buildCid));
}

std::vector<int> ShowBuffView::getBuffidByConfig(int buildcid) {
  std::vector<int> ids;
  for (const auto& row : FarmBuff_Data::All()) {
    // An id already taken is passed over, so each buff is listed once, in table order.
    if (row->BuffToBuildingId == buildcid && std::ranges::count(ids, row->id) == 0)
      ids.push_back(row->id);
  }
  return ids;
}

int ShowBuffView::HeroCount() const {
  // This counts every role in the list, farm workers too, so a count above zero does not prove
  // that FirstHero finds one.
  const auto heroes =
      Injected<IBuildingCardSlotDataModule>()->GetAccordWithRoleNoFilter(_buildModel->cid);
  return heroes ? static_cast<int>(heroes->size()) : 0;
}

// Farm workers may serve the building too, and are no heroes.
Ref<PlayerData> ShowBuffView::FirstHero() const {
  const auto roles =
      Injected<IBuildingCardSlotDataModule>()->GetAccordWithRoleNoFilter(_buildModel->cid);
  if (!roles) return nullptr;
  const auto characters = Injected<ICharacterDataModule>();
  for (const int sid : *roles) {
    // The cast gives null for a character that is no PlayerData, and the search goes on with the
    // next sid.
    if (auto hero = RefCast<PlayerData>(characters->GetCharacterData(sid))) return hero;
  }
  return nullptr;
}

ShowBuffView::Describes ShowBuffView::Current() const {
  return BuffUtil::GetBuffIconAndDescribeFromBuilding(_buildModel->sid, false)
      .value_or(Describes{});
}

ShowBuffView::Describes ShowBuffView::Next() const {
  return BuffUtil::GetBuffIconAndDescribeFromBuilding(_buildModel->sid, true).value_or(Describes{});
}

void ShowBuffView::OnSkipBtnClick() {
  PlayNormalUIBtnSound();
  // With no entry selected the type is None, and the tap does no more than play its sound.
  switch (_buffviewData ? _buffviewData->type : BuffViewType::None) {
    case BuffViewType::RoleBuff_1:
    case BuffViewType::RoleBuff_2:
      CloseView();
      return OpenHeroPath();
    case BuffViewType::BuildTimeUp:
    case BuffViewType::BuildExpUp:
      CloseView();
      // _buildModel is still read after CloseView, so onClose must not clear it.
      if (IsMax()) return Tip::TL("tip_feedcowview_hightLev");
      OpenView("BuildUp", BuildingUtils::GetBuildingModelBySid(_buildModel->sid));
      Game::UI()->CloseView("PlantView2");
      return;
    default:
      return;
  }
}

// A locked thing says when it opens, so the toast names the era of the slots' unlock.
void ShowBuffView::SayWhenSlotsOpen() {
  const Ref<Unlock_Data> row =
      UnlockUtil::getUnlockDataByID(UnlockConst::UnlockID::BuildingCardSlotGuide);
  // Without the row there is no level to name, so a general toast is shown.
  if (!row) return Tip::TL("tip_comingSoon");
  Tip::T(Game::Localize("BuildingCardSlotGuide_Unlock", row->Level));
}

// A building with card slots and no buff yet leads to its slots; else to the first hero's level.
void ShowBuffView::OpenHeroPath() {
  const Injected<IBuildingCardSlotDataModule> slots;
  // Current is asked here, not Shown, which would fill in zero lines and hide that no buff is
  // active.
  if (Current().empty() && IsHaveRoleBuff(_buildModel->cid)) {
    if (UnlockUtil::CheckUnlockStatusByID(UnlockConst::UnlockID::BuildingCardSlotGuide) ==
        UnlockConst::State::Lock)
      return SayWhenSlotsOpen();
    const bool farm = _buildModel->cid == static_cast<int>(CConst::BuildingIds::Farm);
    OpenView("BuildingCardSlotSelectView",
             farm ? slots->GetFarmBuildingCardSlotContainer()
                  : slots->GetFactoryBuildingCardSlotContainer(_buildModel->sid));
    return;
  }
  if (UnlockUtil::CheckUnlockStatusByID(UnlockConst::UnlockID::Evolution) ==
      UnlockConst::State::Lock)
    return Tip::TL("share_not_unlock");
  if (const auto hero = FirstHero())
    OpenView("RoleListView", RoleLisrViewParam(hero->ID, true, false));
}

}  // namespace thornvale
