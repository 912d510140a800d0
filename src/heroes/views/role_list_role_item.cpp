/*
 * Draws a hero's cell, marks it as selected and passes on its taps, and turns drags on the picture
 * strip into rotation. SetData can run again on the same cell: it does the one-time setup through
 * OnInit, repaints the cell and ends any earlier glow. What a tap does and which marks show depend
 * on the RoleItemType given there. Both classes find the open hero list by name and reach it
 * through a narrow interface, so nothing happens when it is not open.
 */
#include "heroes/views/role_list_role_item.h"

#include "engine/widgets/image.h"
#include "heroes/player_data.h"
#include "tables/Character.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr double kArrowSeconds = 10;
constexpr float kGlowUp = 1.2f;
constexpr float kGlowDown = 2;
constexpr float kBrightest = 0.5f;  // The white laid over at the glow's height.
// A drag of 500 pixels makes half a turn, so 250 pixels give 90 degrees.
constexpr float kDegreesPerPixel = 180.0f / 500.0f;

}  // namespace

void RoleListView_RoleItem::OnInit() {
  // SetData calls this each time, but the tap must be bound just once, or one tap would run
  // OnClick several times.
  if (std::exchange(_inited, true)) return;
  BaseItem::OnClick(".", {this, &RoleListView_RoleItem::OnClick});
  for (const char* mark : {"selectImage", "selectImage_Check", "selectBlock"})
    SelfSetActive(Find(mark), false);
}

void RoleListView_RoleItem::SetData(RoleItemType type, const Ref<PlayerData>& hero, int index) {
  OnInit();
  _roleItemType = type;
  _playerdata = hero;
  _index = index;
  SetContent(Find<Text>("LevText"), Format("Lv{0}", hero->Level()));
  const Handle<Image> icon = Find<Image>("IconImage");
  LoadSprite(icon, "Atlas/CardIcon_1%CardIcon_1." + hero->m_icon);
  SetContent(Find<Text>("NameText"),
             hero->localpropertydata ? Game::Localize(hero->localpropertydata->CardName) : "");
  SelfSetActive(Find("starParent"), false);
  SelfSetActive(Find("SaleIcon"), false);
  // This comes before the ID test, so that a cell which last showed a hero for sale does not go on
  // glowing for an owned one.
  StopGlow();
  if (hero->ID != 0) return;
  // A hero for sale glows with a material of its own: up in 1.2 s, down in 2 s, for ever.
  SelfSetActive(Find("SaleIcon"), true);
  const Ref<Material> glowing = MakeRef<Material>();
  icon->material = glowing;
  // One round takes 3.2 seconds and repeats until StopGlow kills it. The callbacks hold the
  // material themselves, so it lives as long as the tween does.
  _glow = TweenSequence()
              ->Append(TweenValue(0.f, kBrightest, kGlowUp,
                                  {this, [glowing](float glow) { glowing->look.glow = glow; }}))
              ->Append(TweenValue(kBrightest, 0.f, kGlowDown,
                                  {this, [glowing](float glow) { glowing->look.glow = glow; }}))
              ->SetLoops(-1);
}

void RoleListView_RoleItem::StopGlow() {
  // _glow is emptied as the tween is killed, so a second call finds nothing to stop.
  if (_glow) std::exchange(_glow, nullptr)->Kill();
  if (const Handle<Image> icon = Find<Image>("IconImage")) icon->material = nullptr;
}

void RoleListView_RoleItem::OnDestroy() {
  StopGlow();
  BaseItem::OnDestroy();
}

// Cells of the evolve list have a single mark; the other types use the block and the check
// together.
void RoleListView_RoleItem::UpdateIsSelect(bool flag) {
  isSelect = flag;
  if (_roleItemType == RoleItemType::EvolveList_ItemType) {
    SelfSetActive(Find("selectImage"), flag);
    return;
  }
  SelfSetActive(Find("selectBlock"), flag);
  SelfSetActive(Find("selectImage_Check"), flag);
}

bool RoleListView_RoleItem::IsSelected() const {
  const Handle<Node> mark = Find("selectImage");
  return mark && mark->ActiveSelf();
}

void RoleListView_RoleItem::handle() { UpdateIsSelect(!isSelect); }

// The tap does not change isSelect or the marks; that is left to handle and UpdateIsSelect. A cell
// of the evolve list does nothing here.
void RoleListView_RoleItem::OnClick() {
  switch (_roleItemType) {
    case RoleItemType::BossSelect_ItemType:
      BaseUIView::DispatchEvent(
          isSelect ? LocalMessageType::CC_BossList_Select : LocalMessageType::CC_BossList_UnSelect,
          Handle<RoleListView_RoleItem>(this));
      break;
    case RoleItemType::RoleList_ItemType:
      if (const auto list = Game::UI()->GetVmByName("RoleListView")) {
        if (auto* heroes = dynamic_cast<IRoleListView*>(list.get()))
          heroes->SelectRole(_playerdata, _index);
      }
      break;
    case RoleItemType::EvolveList_ItemType:
      break;
  }
}

void RoleListView_RoleItem::ShowArrow() {
  SelfSetActive(Find("Arrow"), true);
  StartRoutine(HideArrowSoon());
}

Task<> RoleListView_RoleItem::HideArrowSoon() {
  co_await Delay(kArrowSeconds);
  HideArrow();
}

void RoleListView_RoleItem::HideArrow() {
  // Ends a countdown still running from ShowArrow, which could otherwise hide an arrow shown
  // later.
  StopRoutines();
  SelfSetActive(Find("Arrow"), false);
}

void RoleListView_RoleModelItem::Start() {
  if (const Handle<Button> button = GetNode()->Get<Button>()) button->onClick.Add({this, [] {}});
}

void RoleListView_RoleModelItem::OnBeginDrag(PointerEvent& event) {
  // Without this, the first step of a new drag would be measured from where the last drag ended.
  _lastPosition = event.position;
}

void RoleListView_RoleModelItem::OnDrag(PointerEvent& event) {
  // Moving 50 pixels to the right gives -18 degrees, and to the left +18. Vertical movement is
  // ignored.
  const float degrees = (_lastPosition.x - event.position.x) * kDegreesPerPixel;
  // Moved along with each event, so that the degrees are the step since the last event and not the
  // whole drag again.
  _lastPosition = event.position;
  const auto list = Game::UI()->GetVmByName("RoleListView");
  if (auto* preview = list ? dynamic_cast<IRolePreview*>(list.get()) : nullptr)
    preview->UpdateRoleModelRotation(degrees);
}

}  // namespace thornvale
