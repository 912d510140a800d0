// How each kind of drop flies, and what its arrival sets off.

#include <map>
#include <string>

#include "activities/festival/elf_gift_data_module.h"
#include "core/constants/c_const_enums.h"
#include "engine/base/random.h"
#include "engine/render/particles.h"
#include "hud/drop_targets.h"
#include "instances/instance_data_module.h"
#include "player/item_type.h"
#include "player/utility.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "tables/ItemsSpecial.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/drops/hud_drop_view.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

using CConst::SpecialType;

constexpr char kLandingSound[] = "1046";
constexpr int ExBookId = 43021602;
// The building drop with this id stands for people.
constexpr int kPeopleId = 1;
// Given to courses as straightShare, so a straight flight that would take 1 second takes 0.8.
constexpr float flyTimesScale = 0.8f;
constexpr float kScatterRadius = 50;
constexpr float kStaggerSeconds = 0.03f;

// The numbers under which the HUD's views bind their widgets.
enum HudBinder {
  kHomeWarehouse = -1,
  kAwayWarehouse = -2,
  kStoreButton = -5,
  kCurrencyToScore = -10,
  kElfTemple = -12,
  kDezaScore = -22,
  kElfGift = -40,
  kPetScore = -50,
};

// A zero flyEndPos counts as not given, and the kind's own target is used. A given end supplies x
// and y, with z at 0.
Vec3 EndOr(const DropVisual& visual, Vec3 ownTarget) {
  const Vec2 end = visual.drop.Settings.flyEndPos;
  return end == Vec2(0) ? ownTarget : Vec3(end, 0);
}

void Dress(Handle<Node> icon, const std::string& sprite, float scale) {
  LoadSprite(icon->Find<Image>("Icon"), sprite);
  SelfSetActive(icon->Find("Count"), false);
  icon->SetLocalScale(scale);
}

void ShowTrail(Handle<Node> icon) { SelfSetActive(icon->Find("ui_tuowei_jingyan"), true); }

// Both parts are needed, for an id means something only within its kind: currencies, specials and
// items are looked up in separate tables.
bool IsPeople(const DropVisual& visual) {
  return visual.drop.kind == DropKind::Building && visual.drop.AssetId == kPeopleId;
}

// Whatever is not an elf gift score is announced as a temple item, so the temple event also goes
// out for unrelated items, and the id is passed along to tell them apart.
void AnnounceToElves(int itemId) {
  const bool isGift = Injected<IElfGiftDataModule>()->IsElfGiftScore(itemId);
  Game::Event().Dispatch(
      isGift ? LocalMessageType::ElfGiftFlyEnd : LocalMessageType::ElfTempleFlyEnd, itemId);
}

// A building rises and flashes before it leaves.
void AppendRise(const Ref<Sequence>& flight, Handle<Node> icon, float scale) {
  constexpr float kSeconds = 0.3f;
  // Read before anything is appended, because the callback below is placed by its time from the
  // start of the whole sequence. After 1 second of hops the rise runs from 1.0 to 1.3, the
  // particles play at 1.2, and the pause ends at 1.8, when the next appended step begins.
  const double start = flight->Duration();
  flight->Append(TweenMoveY(icon, icon->Position().y + 2, kSeconds)->SetEase(Ease::Linear))
      ->Join(TweenScale(icon, scale, kSeconds)->SetEase(Ease::Linear))
      ->InsertCallback(start + kSeconds - 0.1,
                       {icon, [icon] { icon->Find("Moment")->GetInChildren<Particles>()->Play(); }})
      ->AppendInterval(0.5);
}

// Where a score appears and where it lands: for the known ones, just by their counters.
std::pair<Vec3, Vec3> ScoreRoute(const DropVisual& visual, Vec3 origin) {
  using enum CurrencyType;
  const auto score = static_cast<CurrencyType>(visual.drop.AssetId);
  if (score == AdorablePetSanScore1 || score == AdorablePetSanScore2 || score == tmccScore ||
      score == dwyScore) {
    // These scores ignore the request's origin and its flyEndPos. They appear 2 units above their
    // counter, as far as KeepOnScreen allows, and fall onto it. Which view is asked for the
    // counter depends on whether there is a major city.
    const Vec3 end = Injected<IInstanceDataModule>()->ExistMajorCity()
                         ? FeaturesViewDropTarget(kPetScore)
                         : CommonViewDropTarget(kPetScore);
    return {DropMotion::KeepOnScreen(end + Vec3(0, 2, 0)), end};
  }
  // Relies on the values from DezaScore1 to DezaScore4 standing together in the enum; another
  // value placed between them would take this route too.
  if (score >= DezaScore1 && score <= DezaScore4) {
    const Vec3 end = ActivityStripDropTarget(kDezaScore);
    return {DropMotion::KeepOnScreen(end - Vec3(1.8f, 0, 0)), end};
  }
  // Other scores start where CreateDrop put the icon and end at flyEndPos, or at position zero if
  // none was given.
  return {origin, EndOr(visual, Vec3(0))};
}

}  // namespace

void HudDropView::StartVisual(const DropVisual& visual) {
  // The row is read through a lambda so that it is looked up only for kinds whose id belongs to
  // the item table; a currency's or special's id would be the wrong key there. Using the row
  // unchecked relies on SortOut, which queues these kinds only if their row exists.
  switch (const auto item = [&] { return Item_items::Get(visual.drop.AssetId); };
          visual.drop.kind) {
    case DropKind::Currency:
      return DropCurrencyOne(visual);
    case DropKind::Special:
      return DropSpecialOne(visual);
    case DropKind::CurrencyLikeItem:
      return DropItemOne(visual, *item());
    case DropKind::PetSanctuaryScore:
      return DropPetSanctuaryScoreOne(visual, *item());
    case DropKind::InventoryItem:
      return DropInventoryItemOnce(visual, *item());
    case DropKind::ToCell:
      return DropToFullBuildingItemOnce(visual, *item());
    case DropKind::OtherItem:
    case DropKind::Building:
      return DropOther(visual, *item());
  }
}

// Puts the icon at its start, shows it and begins the sequence; callers append the flight itself
// afterwards. A curved flight gets its hops here. A straight one gets none, but starts at a random
// point within 50 units of the origin, so that the icons of one drop do not all lie on top of each
// other.
void HudDropView::AppendLaunch(const Ref<Sequence>& flight, Handle<Node> icon,
                               const DropVisual& visual, TipDirection jump, float scale,
                               bool withTrail) {
  const DropSetting& setting = visual.drop.Settings;
  if (setting.isStraightLineFly) {
    const Vec2 scatter = kScatterRadius * DropMotion::RandomInUnitDisc();
    icon->SetLocalPosition(Vec3(setting.ScreenOriginPos + scatter, 0));
  } else {
    flight->Append(_motion.JumpToTarget(icon, jump, scale));
  }
  icon->SetActive(true);
  // Appended behind the hops, so the trail shows up when the flight proper begins and not during
  // the jump.
  if (withTrail) flight->AppendCallback({icon, [icon] { ShowTrail(icon); }});
}

namespace {

// One map, shared by all views of this class. As a function's static it is built on first use, so
// a target can be added even while other globals are still being initialised.
std::map<CurrencyType, std::string>& FeatureCurrencyTargets() {
  static std::map<CurrencyType, std::string> targets;
  return targets;
}

}  // namespace

// Adding a type again replaces its node. Only the name is kept, and it is looked up when a flight
// asks for the target.
void HudDropView::AddCurrencyTarget(CurrencyType type, std::string node) {
  FeatureCurrencyTargets()[type] = std::move(node);
}

// Added targets win over the switch, so a feature can redirect even a currency that is listed
// below. A currency found in neither lands at CoTarget.
Vec3 HudDropView::CurrencyTarget(CurrencyType type) const {
  const auto& targets = FeatureCurrencyTargets();
  if (const auto feature = targets.find(type); feature != targets.end()) {
    return Target(feature->second);
  }
  switch (type) {
    case CurrencyType::Di:
      return Target("DiTarget");
    case CurrencyType::Ex:
      return Target("ExTarget");
    case CurrencyType::Vi:
    case CurrencyType::ViMax:
      return Target("EnTarget");
    case CurrencyType::Satisfaction:
      return Target("PeopleTarget");
    case CurrencyType::FishScore:
      return Target("FishScoreTarget");
    case CurrencyType::Integra:
      return Target(ActivityStripGiftButtonShown() ? "GiftBtnTarget" : "RabateTarget");
    case CurrencyType::ElfTemple:
    case CurrencyType::ElfTemple1:
      return ActivityStripDropTarget(kElfTemple);
    case CurrencyType::CurrencyToScore:
      return ActivityStripDropTarget(kCurrencyToScore);
    case CurrencyType::ElfGift:
      return CommonViewDropTarget(kElfGift);
    default:
      return Target("CoTarget");
  }
}

DropCourse HudDropView::CurrencyCourse(const DropVisual& visual, CurrencyType type,
                                       float scale) const {
  return {.target = EndOr(visual, CurrencyTarget(type)),
          .scale = scale,
          .straightShare = flyTimesScale,
          .easesLikeStar = type == CurrencyType::Ex,
          .staysOnScreen = true};
}

void HudDropView::DropCurrencyOne(const DropVisual& visual) {
  const auto type = static_cast<CurrencyType>(visual.drop.AssetId);
  // Left before anything is held or created. TakeNext has already counted this icon as started, so
  // the entry still drains from the queue.
  if (type == CurrencyType::Prosperity) return;
  const DropSetting& setting = visual.drop.Settings;
  // Stays empty for a drop that is only for show: nothing is held then, and its landing sends no
  // refresh. Otherwise the result of HoldFlyingCurrency is kept from launch to landing, together
  // with this icon's share.
  std::optional<CurrencyArrival> arrival;
  if (!setting.IsOnlyShow) {
    arrival = {HoldFlyingCurrency(type, visual.amount), type, visual.amount};
  }

  const auto row = Currency_currency::Get(visual.drop.AssetId);
  const bool isExp = type == CurrencyType::Ex;
  const bool isEnergy = type == CurrencyType::Vi || type == CurrencyType::ViMax;
  const Handle<Node> icon =
      CreateDrop(isExp ? ExpTemplatePath : TemplatePath, "CurrencyRoot", visual);
  Dress(icon, row->ImageUrl, row->dropScale);
  // Ex, Vi and ViMax start at their own node if there is one. Other currencies look up
  // PowerStartTarget too, but keep the place that CreateDrop gave them.
  if (const auto start = Find(isExp ? "ExpStartTarget" : "PowerStartTarget");
      start && (isExp || isEnergy)) {
    icon->SetPosition(start->Position());
  }

  // Runs after BeginFlight's handler has taken the flight off its list, which PlayArrivalSound
  // needs in order to recognise the last star.
  const auto arrive = [this, icon, arrival, type, sound = row->flySound] {
    ReleaseDrop(icon);
    if (arrival) DispatchEvent(LocalMessageType::RefreshHudCurrencies, *arrival);
    PlayArrivalSound(type, sound);
  };
  const Ref<Sequence> flight = BeginFlight({this, arrive});
  AppendLaunch(flight, icon, visual, isExp ? TipDirection::Right : TipDirection::Left,
               row->dropScale);
  // Icons of one drop finish their hops together but leave one after another: index 0 at once,
  // index 4 after 0.12 seconds. Straight flights are told apart by their scattered starts instead.
  if (!setting.isStraightLineFly) flight->AppendInterval(kStaggerSeconds * visual.index);
  flight->Append(_motion.Fly(icon, setting, CurrencyCourse(visual, type, row->dropScale)));
}

void HudDropView::DropSpecialOne(const DropVisual& visual) {
  const auto special = static_cast<SpecialType>(visual.drop.AssetId);
  // Before anything is made, for the HUD throws at a special that it does not know.
  const DropCourse course = {.target = ActivityStripDropTarget(special),
                             .straightShare = flyTimesScale,
                             .easesLikeStar = true};
  const auto row = ItemsSpecial_Data::Get(visual.drop.AssetId);
  const Handle<Node> icon = CreateDrop(TemplatePath, "CurrencyRoot", visual);
  Dress(icon, row->icon, row->dropScale);

  const auto arrive = [this, icon, special, amount = visual.amount] {
    ReleaseDrop(icon);
    // Specials outside the range from RebateVi to RebateScore land without a note or an event. The
    // test depends on the order of the enum.
    if (special < SpecialType::RebateVi || special > SpecialType::RebateScore) return;
    PlayNextEnergyNote();
    DispatchEvent(LocalMessageType::RefreshRebate, amount);
  };
  const Ref<Sequence> flight = BeginFlight({this, arrive});
  AppendLaunch(flight, icon, visual, visual.drop.Settings.jumpDirection, row->dropScale);
  flight->Append(_motion.Fly(icon, visual.drop.Settings, course));
}

void HudDropView::DropInventoryItemOnce(const DropVisual& visual, const Item_items& row) {
  const Handle<Node> counter = Find("InventoryRoot");
  // Thrown before an icon is made, so a missing counter leaves no icon behind.
  if (!counter) throw std::logic_error("you must set inventory first.");
  const Vec3 warehouse = Utility::IsMajorCityScene() ? FeaturesViewDropTarget(kHomeWarehouse)
                                                     : CommonViewDropTarget(kAwayWarehouse);
  // A zero target means that there is no place to put the counter, which then stays where it was.
  // Once _countsGoods is set, OnUpdate keeps matching the counter's visibility to the button's
  // until the view closes.
  if (row.isWareHouseCount != 0 && warehouse != Vec3(0)) {
    counter->SetPosition(warehouse);
    _countsGoods = true;
    ShowCounterWhereSeen();
  }

  const Handle<Node> icon = CreateDrop(TemplatePath, "ItemRoot", visual, "ItemStartTarget");
  Dress(icon, row.icon, row.dropScale);
  const auto land = [this, icon, visual] {
    PlayUISound(kLandingSound);
    ReleaseDrop(icon);
    CountLanded(visual);
  };
  const Ref<Sequence> flight = BeginFlight([] { PlayUISound(kLandingSound); });
  AppendLaunch(flight, icon, visual, TipDirection::Left, row.dropScale);
  // The landing is a step inside the sequence, followed by a pause of 1 second. During the pause
  // the flight is still in _cacheDropSequence, so OnUpdate does not close the view, and the new
  // count can be seen for a moment.
  flight
      ->Append(_motion.Fly(icon, visual.drop.Settings,
                           {.target = EndOr(visual, warehouse), .scale = row.dropScale}))
      ->AppendCallback({this, land})
      ->AppendInterval(1);
}

void HudDropView::DropItemOne(const DropVisual& visual, const Item_items& row) {
  const Handle<Node> icon = CreateDrop(TemplatePath, "ItemRoot", visual, "ItemStartTarget");
  Dress(icon, row.icon, row.dropScale);
  const auto arrive = [this, icon, visual] {
    ReleaseDrop(icon);
    CountLanded(visual);
    AnnounceToElves(visual.drop.AssetId);
  };
  const Ref<Sequence> flight = BeginFlight({this, arrive});
  AppendLaunch(flight, icon, visual, TipDirection::Left, row.dropScale);
  // KindOf sends only ids from Skin to ElfGift here, the range in which item ids double as
  // CurrencyType values. The cast therefore gives the currency whose target and easing this item
  // shares.
  const DropCourse course =
      CurrencyCourse(visual, static_cast<CurrencyType>(row.id), row.dropScale);
  flight->Append(_motion.Fly(icon, visual.drop.Settings, course));
}

// A node that the layout lacks is no error here: the general Target node steps in.
Vec3 HudDropView::ItemTarget(std::string_view name) const {
  const Handle<Node> node = Find(name);
  return node ? node->Position() : Target("Target");
}

Vec3 HudDropView::OtherTarget(const DropVisual& visual) const {
  const std::optional<int> buttons = FeaturesViewButtonsShown();
  if (visual.drop.AssetId == ExBookId && buttons) {
    // The button count picks one of OtherTarget3 to OtherTarget5, so it is clamped: 1 button gives
    // OtherTarget3 and 7 give OtherTarget5. With no count at all, the book goes to the plain
    // target below.
    return ItemTarget(Format("OtherTarget{0}", std::clamp(*buttons, 3, 5)));
  }
  return ItemTarget(IsPeople(visual) ? "PeopleTarget" : "Target");
}

void HudDropView::DropOther(const DropVisual& visual, const Item_items& row) {
  // Not the same test as DropKind::Building: this one looks at the row's type, while IsPeople
  // looks at the drop's kind and id. Where both hold, the building's template wins.
  const bool isBuilding = row.type == static_cast<int>(ItemType::Building);
  const char* path = isBuilding         ? BuildingTemplatePath
                     : IsPeople(visual) ? PeopleTemplatePath
                                        : TemplatePath;
  const Handle<Node> icon = CreateDrop(path, "ItemRoot", visual, "OtherStartTarget");
  // The icon starts at scale 0. Depending on the flight, the hops, the rise or the scale given at
  // take-off bring it to dropScale.
  Dress(icon, IsPeople(visual) ? "" : row.icon, 0);

  const auto arrive = [this, icon, isBuilding, id = row.id] {
    ReleaseDrop(icon);
    DispatchEvent(LocalMessageType::DropItemCompleted,
                  static_cast<int>(isBuilding ? kStoreButton : kHomeWarehouse));
    PlayUISound(kLandingSound);
    AnnounceToElves(id);
  };
  const DropSetting& setting = visual.drop.Settings;
  const Ref<Sequence> flight = BeginFlight({this, arrive});
  AppendLaunch(flight, icon, visual, TipDirection::Left, row.dropScale,
               !isBuilding && !setting.isStraightLineFly);
  DropCourse course = {
      .target = EndOr(visual, isBuilding ? ItemTarget("OtherTarget") : OtherTarget(visual)),
      .scale = row.dropScale,
      .straightShare = flyTimesScale};
  if (isBuilding) {
    // Sits between the launch and the flight, so a building first rises, flashes and pauses, and
    // only then leaves, shrinking to nothing on its way.
    AppendRise(flight, icon, row.dropScale);
    course.endScale = 0;
  }
  flight->Append(_motion.Fly(icon, setting, course));
}

// Flies to a cell of the world and not to a node of the interface, so it moves the icon itself
// instead of using DropMotion::Fly, whose course has a fixed target. The request's flyEndPos plays
// no part.
void HudDropView::DropToFullBuildingItemOnce(const DropVisual& visual, const Item_items& row) {
  constexpr float kSeconds = 0.7f;
  const DropSetting& setting = visual.drop.Settings;
  const Vec3i cell = visual.drop.cell;
  const Handle<Node> icon = CreateDrop(TemplatePath, "ItemRoot", visual);
  Dress(icon, row.icon, row.dropScale);
  icon->SetActive(true);

  const auto arrive = [this, icon, cell] {
    ReleaseDrop(icon);
    // The world is fetched on landing and not captured at launch, since it may have gone or
    // changed during the flight. A cell that has a building by then is left alone.
    if (const Handle<World> world = World::Current(); world && !world->HasBuilding(cell)) {
      world->ClearAndUpdateBuilding(std::vector{cell}, false);
    }
    PlayUISound(kLandingSound);
  };
  // The cell is looked for at every step, for the camera may be moving.
  const auto move = [icon, from = icon->LocalPosition(),
                     to = WorldUtil::CellPos2WorldPos(cell)](float progress) {
    const Vec3 onCanvas = UIUtil::WorldPos2CanvasPos(to, Game::UI()->GetCanvas());
    icon->SetLocalPosition(Lerp(from, onCanvas, progress));
  };
  const Ref<Sequence> flight = BeginFlight({this, arrive});
  if (!setting.isStraightLineFly) {
    flight->Append(_motion.JumpToTarget(icon, setting.jumpDirection, row.dropScale));
  }
  flight->Append(TweenValue(0.0f, 1.0f, kSeconds, {icon, move}));
}

void HudDropView::DropPetSanctuaryScoreOne(const DropVisual& visual, const Item_items& row) {
  const Handle<Node> icon = CreateDrop(TemplatePath, "PetSanctuaryRoot", visual);
  Dress(icon, row.icon, Random::Range(1.0f, 1.2f));
  // The position from CreateDrop is only the fallback. A known score starts beside its counter, so
  // the icon is moved before it is shown.
  const auto [start, end] = ScoreRoute(visual, icon->Position());
  icon->SetPosition(start);
  icon->SetActive(true);

  // The flag outlives the call, so successive icons curve to opposite sides even when they belong
  // to different drops.
  _scoreBendsOut = !_scoreBendsOut;
  const float bend = Random::Range(0.5f, 0.7f) * (_scoreBendsOut ? 1 : -1);
  const TipDirection side = visual.drop.Settings.jumpDirection;
  const bool upright = side == TipDirection::Up || side == TipDirection::Down;
  // The control point lies beside the middle of the way, shifted across the jump direction. From
  // (0, 2) to (0, 0) with Up and a bend of 0.6 it is (0.6, 1).
  const Vec3 control = (start + end) / 2.0f + (upright ? Vec3(bend, 0, 0) : Vec3(0, bend, 0));

  const auto arrive = [this, icon, visual] {
    ReleaseDrop(icon);
    CountLanded(visual);
    AnnounceToElves(visual.drop.AssetId);
  };
  // The fall is joined to the growth, so the icon changes size while it is already falling. There
  // is no AppendLaunch for this kind, which is why the icon is placed and shown above.
  BeginFlight({this, arrive})
      ->Append(_motion.Grow(icon, row.dropScale))
      ->Join(_motion.FallOnto(icon, start, control, end));
}

}  // namespace thornvale
