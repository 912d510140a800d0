#include "characters/pier/elves_ai_view.h"

#include "characters/pier/elves_controller.h"
#include "characters/pier/elves_data_module.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/render/sprite_renderer.h"
#include "protos/hero_records.h"
#include "services/resources/resources_service.h"
#include "ui/ui_service.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

constexpr float kHalfTile = 0.25f;

constexpr int kInFrontOfThePier = 5;

std::string FigureName(int slot) { return "VisitingElf" + std::to_string(slot); }

// Drawn with the pier, just in front of it.
void SortWith(Handle<Node> figure, Handle<Node> pier) {
  const Handle<SpriteRenderer> stall = pier->FindDeep<SpriteRenderer>("sprite");
  for (const Handle<Renderer>& renderer : figure->GetAllInChildren<Renderer>()) {
    renderer->sortingLayer = stall ? stall->sortingLayer : "Building";
    renderer->sortingOrder = (stall ? stall->sortingOrder : 0) + kInFrontOfThePier;
  }
}

}  // namespace

void ElvesAIView111::Arrive(const Ref<protos::Elves>& elves, Handle<Node> pier) {
  if (!pier) return;
  Handle<Node> figure = pier->FindDeep(FigureName(elves->wayPrimaryKey));
  if (!figure) {
    figure = Injected<IResourcesService>()->SpawnAsset(kTemplate, pier->Parent());
    figure->name = FigureName(elves->wayPrimaryKey);
    figure->SetParent(pier);
  }
  SortWith(figure, pier);
  figure->GetOrAdd<ElvesAIView111>()->MoveData(elves);
}

void ElvesAIView111::MoveData(const Ref<protos::Elves>& elves) {
  _elves = elves;
  Pos = elves->wayPrimaryKey;
  _moving = false;
  // Before the pier under it.
  OnTapDown::RegisterTapDown(GetNode(), true, {this, &ElvesAIView111::OnTap});
  Come();
}

void ElvesAIView111::Come() {
  Walk(ElvesController::Instance().GetPointListByElves(_elves, false), false);
}

void ElvesAIView111::Back() {
  Walk(ElvesController::Instance().GetPointListByElves(_elves, true), true);
}

void ElvesAIView111::BackData(const Ref<protos::Elves>& elves, Callback<> action) {
  ElvesController::Instance().BackRemoveRank(elves);
  _elves = elves;
  Pos = elves->wayPrimaryKey;
  _action = std::move(action);
  Back();
}

void ElvesAIView111::UpdateMove(const Ref<protos::Elves>& elves, std::vector<Vec3> path) {
  _elves = elves;
  Walk(std::move(path), false);
}

void ElvesAIView111::Walk(std::vector<Vec3> path, bool back) {
  _isBack = back;
  _index = 0;
  _movePosLst = std::move(path);
  if (!_movePosLst.empty()) GetNode()->SetPosition(_movePosLst.front());
  OnMove();
}

void ElvesAIView111::OnMove() {
  if (_movePosLst.empty() || _index + 1 >= std::ssize(_movePosLst)) return EndMove();
  _from = _movePosLst.at(_index);
  _to = _movePosLst.at(++_index) + Vec3(0, kHalfTile, 0);
  // Facing the way it goes: a figure drawn looking left is turned for the right.
  const Vec3 scale = GetNode()->LocalScale();
  GetNode()->SetLocalScale({(_to.x > _from.x ? -1.f : 1.f) * std::abs(scale.x), scale.y, scale.z});
  _segmentStart = TimeUtil::GetNowTimeStampMillisecond();
  _moving = true;
}

void ElvesAIView111::Update() {
  if (!_moving) return;
  const float done =
      std::min(static_cast<float>(TimeUtil::GetNowTimeStampMillisecond() - _segmentStart) /
                   (moveSpeed * 1000),
               1.f);
  GetNode()->SetPosition(_from + (_to - _from) * done);
  if (done < 1) return;
  _moving = false;
  OnMove();
}

void ElvesAIView111::EndMove() {
  _moving = false;
  if (_isBack) {
    if (_action) _action();
    return;
  }
}

// The slot's elf of the moment: a new one may have taken the place of the one that walked in.
void ElvesAIView111::OnTap() {
  const auto& waiting = Injected<IElvesDataModuleImp>()->AllElvesDic();
  const auto found = waiting.find(Pos);
  if (found != waiting.end() && found->second) OpenView("ElvesFeedView", found->second->elvesSid);
}

}  // namespace thornvale
