/*
 * Shows short hints outside the main guides: an arrow or an animated hand that a view asks for by
 * itself. A view asks the NeedGuide of its arguments type, passes such arguments to
 * ManualGuide::Generate, and then drives the returned hint through Start, Next and Stop. Generate
 * finds the handler by the arguments' runtime type and initialises it, which also subscribes it to
 * screen touches until Stop. Two kinds of state decide whether a hint is due: counters in the
 * player's storage, and the single queued fact in ManualGuide, which passes from the jump to a
 * seed through the dispatch hint to the hero choice.
 */
#include "guide/manual/manual_guide.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "buildings/card_slots/views/building_card_slot_view.h"
#include "core/config_service.h"
#include "core/event_subscriber.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "guide/arrow_helper.h"
#include "guide/views/work_node_view_ui_animation2.h"
#include "instances/instance_data_module.h"
#include "services/guide/guide_service.h"
#include "services/resources/ui_util_keys.h"
#include "ui/common/asset_icons.h"
#include "ui/ui_pool.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kCardSlotView[] = "BuildingCardSlotView";
constexpr char kCardSlotSelectView[] = "BuildingCardSlotSelectView";
constexpr char kFactoryView[] = "PlantView2";
constexpr char kTapGesture[] = "YinDao_xiaoshou_zhenshou";
constexpr char kSowGesture[] = "YinDao_xiaoshou_zhongshou";

// No guide runs and the player is at home.
bool HintsAllowed() {
  return !Game::Guide()->HasGoingGuide() && Injected<IInstanceDataModule>()->ExistMajorCity();
}

// A key that was not stored yet reads as 0, so a new player counts as having seen no hint.
int StoredTimes(const std::string& key) { return Game::Storage()->UserLoad<int>(key, 0); }
void StoreTimes(const std::string& key, int times) { Game::Storage()->UserSave(key, times); }

// True when the queued fact of that kind names the building and its dispatch state; a match from
// the second jump on clears the queue instead.
template <class Info>
bool FreshInfoFor(int buildingCid, bool dispatched, bool limitJumps) {
  // The lookup goes by type and the queue holds one fact at most, so a fact of another kind reads
  // as none and the hint is not due.
  const Ref<Info> info = ManualGuide::GetInfo<Info>();
  if (!info || info->buildingCid != buildingCid || info->dispatched != dispatched) return false;
  if (limitJumps && info->searchTimes >= 2) {
    ManualGuide::ClearInfos();
    return false;
  }
  return true;
}

ArrowSetting CardSlotArrow() { return ArrowSetting::DelayedTimeSetting(4); }

// What every hint shares: its arguments, and a screen touch that moves it on.
template <class Arguments>
class Handler : public EventSubscriber, public IManualGuide {
 public:
  // Not virtual: the factory calls it on the concrete type, so a derived Init hides this one and
  // has to call it. The arguments are copied, so the caller's object may go afterwards. Arguments
  // of another type leave `_arguments` empty, which later methods check before use.
  void Init(const ManualGuideArguments& arguments) {
    Trace("Init()");
    if (const auto* own = dynamic_cast<const Arguments*>(&arguments)) _arguments = *own;
    // Bound before Start(), so a touch can reach OnTouch() as soon as the hint is generated.
    BindEvent(LocalMessageType::TouchScreen, {this, [this] { OnTouch(); }});
  }
  void Start() override { Trace("Start()"); }
  void Next() override { Trace("Next()"); }
  void Stop() override {
    Trace("Stop()");
    UnBindAllEvents();
  }

 protected:
  virtual void OnTouch() { Next(); }
  void Trace(const std::string& message) const { GuideConst::LogError(*this, message); }

  std::optional<Arguments> _arguments;
};

// A hint that points the guide's arrow, a moment after it is asked to.
template <class Arguments>
class ArrowHandler : public Handler<Arguments> {
 public:
  ~ArrowHandler() override { KillArrow(); }
  void Stop() override {
    // The tween is kept after it has fired, so a set field means that an arrow was asked for,
    // whether it is still pending or already on screen. A second Stop() finds it empty and leaves
    // the arrow view alone.
    if (_guideTween) {
      Game::UI()->CloseView(UiUtilKeys::KeyWorkNodeView_ArrowGuide2);
      KillArrow();
    }
    Handler<Arguments>::Stop();
  }

 protected:
  void PointLater(float seconds, Callback<> point) {
    // At most one arrow is pending: a new request cancels the one before it.
    KillArrow();
    _guideTween = DelayedCall(seconds, std::move(point));
  }

 private:
  void KillArrow() {
    // The field is emptied before Kill(), so anything the kill sets off finds no tween here.
    if (const auto tween = std::exchange(_guideTween, nullptr)) tween->Kill();
  }
  Ref<Tween> _guideTween;
};

// A hint that plays the guide's hand over its view, once for each player.
template <class Arguments>
class HandHandler : public Handler<Arguments> {
 public:
  void Init(const ManualGuideArguments& arguments) {
    Handler<Arguments>::Init(arguments);
    // Without a script or a parent node no hand is made; `_guideScript` then stays null and
    // Start() shows and counts nothing.
    if (_hand || !this->_arguments || !this->_arguments->script) return;
    const Handle<Node> parent = this->_arguments->script->parentGo;
    if (!parent) return;
    _hand = UIPool::Spawn(GuideConst::ProductPromptPath, GuideConst::ProductPromptPath, parent);
    _hand->SetLocalPosition({0, 0, 0});
    _hand->SetLocalScale(1);
    _hand->SetActive(false);
    _guideScript = _hand->Get<GuideInDaoXiaoShou>();
    // The node comes from a pool and may carry the component from an earlier use, so one is added
    // only when it is missing.
    if (!_guideScript) _guideScript = _hand->Add<GuideInDaoXiaoShou>();
  }
  void Start() override {
    if (!this->_arguments) return;
    const std::string key = this->_arguments->guideKey();
    const int count = StoredTimes(key);
    this->Trace(Format("Start() {0}, maxTimes={1}", count, this->_arguments->maxTimes()));
    // Any earlier showing ends it here; maxTimes() is only traced. The two agree while MaxTimes is
    // 1, so a higher MaxTimes would need this test changed as well.
    if (count > 0 || !_guideScript) return;
    // Counted before the animation plays, so a hint that is cut short still counts as shown.
    StoreTimes(key, count + 1);
    _hand->SetActive(true);
    Play(*_guideScript);
  }
  void Stop() override {
    Handler<Arguments>::Stop();
    // Stop() can come twice, from a touch and then from the view. Emptying the field first returns
    // the hand to the pool just once.
    if (const Handle<Node> hand = std::exchange(_hand, nullptr)) {
      hand->SetActive(false);
      UIPool::UnSpawn(hand);
    }
    // The component lives on the pooled node, which another view may now take, so the handle must
    // not outlive the return.
    _guideScript = nullptr;
  }

 protected:
  virtual void Play(GuideInDaoXiaoShou& hand) = 0;
  Handle<GuideInDaoXiaoShou> _guideScript;

 private:
  Handle<Node> _hand;
};

// Start() and each touch go through Next(), and each showing uses up one count. Factory 803101 has
// a limit of 2: Start() stores 1 and points, the first touch stores 2 and points again, and the
// next touch changes nothing.
class FactoryBuildingProduct : public ArrowHandler<FactoryBuildingProductArguments> {
 public:
  void Start() override {
    Trace("Start()");
    Next();
  }
  void Next() override {
    if (!_arguments) return;
    const int count = StoredTimes(_arguments->guideKey());
    const int maxTimes = _arguments->maxTimes();
    Trace(Format("Next() {0}, maxTimes={1}", count, maxTimes));
    if (count >= maxTimes) return;
    StoreTimes(_arguments->guideKey(), count + 1);
    // The factory's id is copied into the callback, which therefore needs nothing from this
    // object.
    PointLater(0.5f, {kNoOwner, [factory = _arguments->buildingId] {
                        ArrowHelper::Handle_UI_To_Ground(kFactoryView, 2000, factory);
                      }});
  }
};

// Leads from a building's production to its card slot, and hands the fact on to the hero choice.
template <class Arguments>
class BuildingDispatch : public ArrowHandler<Arguments> {
 public:
  void Start() override {
    this->Trace("Start()");
    this->PointLater(0.2f, [] {
      // The view may have closed during the delay, so it is looked up when the callback runs.
      if (const auto slots = FindOpenView<BuildingCardSlotView>()) slots->GuideMaskTip();
      ArrowSetting setting = CardSlotArrow();
      setting.ArrowDir = static_cast<int>(ArrowDir::DirLeft);
      setting.SetOffset({-50, 50});
      ArrowHelper::Handle_To_UI_Only(kCardSlotView, -1, setting);
    });
    const Ref<BuildingDispatchInfo> info = ManualGuide::GetInfo<BuildingDispatchInfo>();
    if (!info) return;
    // The local reference keeps the fact alive for the lines below once the queue has let go of
    // it.
    ManualGuide::RemoveInfo(info);
    // The arrow is shown whatever the count, but the hero choice gets its fact only after a first
    // jump: with searchTimes 1 it is handed on, with 2 it is dropped.
    if (info->searchTimes > 1) return;
    const auto handedOn = MakeRef<BuildingCardSlotInfo>();
    // A new object is needed because GetInfo() tells facts apart by type; the assignment copies
    // just the shared base fields.
    static_cast<IManualGuideInfo&>(*handedOn) = *info;
    ManualGuide::AddInfo(handedOn);
  }
};

class BuildingCardSlotSelect : public ArrowHandler<BuildingCardSlotSelectArguments> {
 public:
  void Start() override {
    Trace("Start()");
    PointLater(0.5f,
               [] { ArrowHelper::Handle_To_UI_Only(kCardSlotSelectView, -1, CardSlotArrow()); });
    _guideIndex = 1;
    // The fact is used up here, so the hint is not due again until a new one is queued.
    ManualGuide::ClearInfos();
  }
  // After a card slot was chosen, the hero to put there.
  void Next() override {
    Trace(Format("Next() {0}", _guideIndex));
    // Moves on only from step 1, so a call before Start(), after Stop() or a second time does
    // nothing.
    if (_guideIndex != 1) return;
    PointLater(0.5f,
               [] { ArrowHelper::Handle_To_UI_Only(kCardSlotSelectView, 1, CardSlotArrow()); });
    _guideIndex = 2;
  }
  void Stop() override {
    ArrowHandler::Stop();
    _guideIndex = 0;
  }

 protected:
  // Touches do not advance this hint; the step to the hero needs an explicit Next().
  void OnTouch() override {}

 private:
  // 0 before Start() and after Stop(), 1 while pointing for the card slot, 2 while pointing for
  // the hero.
  int _guideIndex = 0;
};

class BuildingCardSlotDetails : public ArrowHandler<BuildingCardSlotDetailsArguments> {
 public:
  void Start() override {
    Trace("Start()");
    PointLater(0.5f, [] { ArrowHelper::Handle_To_UI_Only(kCardSlotView, -12, CardSlotArrow()); });
    ManualGuide::ClearInfos();
  }
};

// Next() is not overridden, so a touch is merely traced and the hand stays until Stop().
class FarmBuildingHarvest : public HandHandler<FarmBuildingHarvestArguments> {
 protected:
  void Play(GuideInDaoXiaoShou& hand) override { hand.PlayAnimation(kTapGesture); }
};

// The first touch ends these.
class FarmBuildingProduct : public HandHandler<FarmBuildingProductArguments> {
 public:
  void Next() override { Stop(); }

 protected:
  void Play(GuideInDaoXiaoShou& hand) override { hand.PlayAnimation(kSowGesture); }
};

class LivestockBuildingProduct : public HandHandler<LivestockBuildingProductArguments> {
 public:
  void Init(const ManualGuideArguments& arguments) {
    HandHandler::Init(arguments);
    // The base Init() must have run by now, since it sets both the script and the arguments.
    if (_guideScript && _guideScript->icon && _arguments)
      LoadSprite(_guideScript->icon, _arguments->itemId);
  }
  void Next() override { Stop(); }

 protected:
  void Play(GuideInDaoXiaoShou& hand) override {
    // The points have to be in place before the drag starts to follow them.
    LayThePath(hand);
    hand.Play();
  }

 private:
  // The hand drags from the host's first node over its next two, the food onto the animals, where
  // the template's own points would lie over the planting dialog's seed and plots. The hand is
  // pooled, and the drag is the only gesture that follows its points, so they are laid anew here.
  void LayThePath(GuideInDaoXiaoShou& hand) const {
    const Handle<ManualGuideScript> host = _arguments ? _arguments->script : nullptr;
    if (!host) return;
    // Host nodes 0, 1 and 2 give the places of startPoint, point1 and point3. A node the host
    // lacks leaves its point where it was.
    const Handle<Node> points[] = {hand.startPoint, hand.point1, hand.point3};
    for (int index = 0; index < std::ssize(points); ++index) {
      const Handle<Node> over = host->GetNode(index);
      if (over && points[index]) points[index]->SetPosition(over->Position());
    }
  }
};

using Factory = std::function<Ref<IManualGuide>(const ManualGuideArguments&)>;

// The key must be the arguments type that Guide expects, or its Init() finds no arguments to copy.
template <class Guide>
std::pair<const std::type_index, Factory> Pair(const std::type_info& arguments) {
  return {std::type_index(arguments), [](const ManualGuideArguments& given) {
            const auto guide = MakeRef<Guide>();
            guide->Init(given);
            return Ref<IManualGuide>(guide);
          }};
}

// Built on first use. The match is on the exact type, so a type derived from a listed one needs
// its own entry.
const std::unordered_map<std::type_index, Factory>& Actions() {
  static const std::unordered_map<std::type_index, Factory> actions{
      Pair<FactoryBuildingProduct>(typeid(FactoryBuildingProductArguments)),
      Pair<BuildingDispatch<FactoryBuildingDispatchArguments>>(
          typeid(FactoryBuildingDispatchArguments)),
      Pair<BuildingDispatch<FarmBuildingDispatchArguments>>(typeid(FarmBuildingDispatchArguments)),
      Pair<BuildingCardSlotSelect>(typeid(BuildingCardSlotSelectArguments)),
      Pair<BuildingCardSlotDetails>(typeid(BuildingCardSlotDetailsArguments)),
      Pair<FarmBuildingHarvest>(typeid(FarmBuildingHarvestArguments)),
      Pair<FarmBuildingProduct>(typeid(FarmBuildingProductArguments)),
      Pair<LivestockBuildingProduct>(typeid(LivestockBuildingProductArguments)),
  };
  return actions;
}

// Shortens names in the GCC and Clang style, where a length precedes each part:
// "N9thornvale28FarmBuildingProductArgumentsE" gives "FarmBuildingProductArgumentsE", closing
// letter included. For a dispatch handler this leaves its arguments' name, which tells the two
// apart. A name without digits is returned whole.
std::string TypeName(const std::type_info& type) {
  const std::string name = type.name();
  const size_t end = name.find_last_of("0123456789");
  return end == std::string::npos ? name : name.substr(end + 1);
}

}  // namespace

Handle<Node> ManualGuideScript::GetNode(int index) const {
  return index >= 0 && index < static_cast<int>(nodeGos.size()) ? nodeGos[index] : nullptr;
}

void GuideConst::LogError(const std::string& message) {
  // A development trace, which a journey must not take for a fault.
  if (!Injected<IConfigService>()->IsPublish()) Log::Debug(message);
}
void GuideConst::LogError(const ManualGuideArguments& arguments, const std::string& message) {
  LogError(TypeName(typeid(arguments)) + "." + message);
}
void GuideConst::LogError(const IManualGuide& guide, const std::string& message) {
  // typeid on a reference to a polymorphic class gives the runtime type, so the trace names the
  // concrete handler.
  LogError(TypeName(typeid(guide)) + "." + message);
}

const std::map<int, int> FactoryBuildingProductArguments::GuideTimes{
    {803101, 2}, {804101, 2}, {805101, 2}, {806101, 1}};

std::string FactoryBuildingProductArguments::guideKey() const {
  return Format(KeyFormat, buildingId);
}
int FactoryBuildingProductArguments::maxTimes() const {
  const auto found = GuideTimes.find(buildingId);
  // A factory outside the table gets 0, which keeps Next() from pointing.
  return found == GuideTimes.end() ? 0 : found->second;
}

bool FactoryBuildingProductArguments::NeedGuide(int buildingCid) {
  if (!HintsAllowed() || !GuideTimes.contains(buildingCid)) return false;
  // Built just to share guideKey() and maxTimes() with the handler, so the check reads the counter
  // that Next() writes, such as "803101_product_times".
  const FactoryBuildingProductArguments arguments = [&] {
    FactoryBuildingProductArguments made;
    made.buildingId = buildingCid;
    return made;
  }();
  return StoredTimes(arguments.guideKey()) < arguments.maxTimes();
}
// The building is ignored: one counter covers every plot, and the same holds for reaping and
// feeding below.
bool FarmBuildingProductArguments::NeedGuide(int) {
  return HintsAllowed() && StoredTimes(GuideKey) < MaxTimes;
}
bool FarmBuildingHarvestArguments::NeedGuide(int) {
  return HintsAllowed() && StoredTimes(GuideKey) < MaxTimes;
}
bool LivestockBuildingProductArguments::NeedGuide(int) {
  return HintsAllowed() && StoredTimes(GuideKey) < MaxTimes;
}
bool FarmBuildingDispatchArguments::NeedGuide(int buildingCid) {
  // The number of jumps is not limited here; BuildingDispatch looks at it itself when it starts.
  return HintsAllowed() && FreshInfoFor<BuildingDispatchInfo>(buildingCid, false, false);
}
bool FactoryBuildingDispatchArguments::NeedGuide(int buildingCid) {
  return HintsAllowed() && FreshInfoFor<BuildingDispatchInfo>(buildingCid, false, false);
}
bool BuildingCardSlotSelectArguments::NeedGuide(int buildingCid) {
  return HintsAllowed() && FreshInfoFor<BuildingCardSlotInfo>(buildingCid, false, true);
}
bool BuildingCardSlotDetailsArguments::NeedGuide(int buildingCid) {
  // Reads the same fact as the dispatch hints, but for a slot that already holds a hero. Asking
  // can change the queue: a matching fact with searchTimes 2 is cleared, and the answer is false.
  return HintsAllowed() && FreshInfoFor<BuildingDispatchInfo>(buildingCid, true, true);
}

// The returned hint already listens for touches, so its holder should call Stop() even if it was
// not started.
Ref<IManualGuide> ManualGuide::Generate(const ManualGuideArguments& arguments) {
  const auto found = Actions().find(std::type_index(typeid(arguments)));
  return found == Actions().end() ? nullptr : found->second(arguments);
}

void ManualGuide::AddInfo(Ref<IManualGuideInfo> info) {
  _infos.clear();
  _infos.push_back(std::move(info));
}

// Compares references, not contents; a fact that is no longer queued is ignored.
void ManualGuide::RemoveInfo(const Ref<IManualGuideInfo>& info) { std::erase(_infos, info); }

}  // namespace thornvale
