/*
 * Starts story scenes by path and takes them down again. Spawn shows the scene's entity, notes it
 * in Playing() and runs its main block; Delete looks the path up there, stops the blocks and hides
 * the entity. Whether a scene or a movie is running is kept in StoryScenes, which both of them
 * write.
 */
#include "guide/flowchart_helper.h"

#include <stdexcept>
#include <vector>

#include "core/game.h"
#include "engine/base/run_local.h"
#include "services/entities/entity_service_extension.h"
#include "ui/sequence/story_scenes.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The path is what Delete searches by, and the serial id is what leads back to the entity.
struct PlayingScene {
  std::string path;
  int serialId = 0;
  bool movie = false;
};

std::vector<PlayingScene>& Playing() {
  static constinit RunLocal<std::vector<PlayingScene>> playing;
  return *playing;
}

// A reference into StoryScenes, so assigning to it changes the shared flag.
bool& MovieFlag() { return StoryScenes::Movie(); }

bool& FlowchartFlag() { return StoryScenes::Playing(); }

void EnterMovie() {
  Game::Event().Dispatch(LocalMessageType::HideOrShowHudView, false);
  Game::Event().Dispatch(LocalMessageType::OnStartDragBuildingWhenOneBuildingEdit);
  OpenView("MovieView");
  Game::UI()->CloseView("MainTaskWindowView");
  MovieFlag() = true;
}

// Undoes EnterMovie, except that MainTaskWindowView stays closed.
void LeaveMovie() {
  Game::Event().Dispatch(LocalMessageType::HideOrShowHudView, true);
  Game::Event().Dispatch(LocalMessageType::OnEndDragBuildingWhenOneBuildingEdit);
  Game::UI()->CloseView("MovieView");
  MovieFlag() = false;
}

}  // namespace

bool FlowchartHelper::IsFlowchart() { return FlowchartFlag(); }
bool FlowchartHelper::IsMovieModel() { return MovieFlag(); }

void FlowchartHelper::Spawn(const std::string& path, Callback<> completed) {
  Spawn(path, false, std::move(completed));
}

Handle<engine::Flowchart> FlowchartHelper::Spawn(const std::string& path, bool isMovieModel,
                                                 Callback<> onComplete) {
  if (path.empty()) throw std::runtime_error("spawn flowchart path is empty.");
  const int serialId = ShowDefaultEntity(path);
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(serialId);
  const Handle<engine::Flowchart> flowchart =
      entity ? entity->GetNode()->GetOrAdd<engine::Flowchart>() : Handle<engine::Flowchart>();
  // Listed before the check below, so Delete can still hide the entity of a scene that has no main
  // block.
  Playing().push_back({path, serialId, isMovieModel});
  if (!flowchart || !flowchart->FindBlock(BLOCK_MAIN_NAME)) {
    throw std::runtime_error("execute block error. block name is not main. path:" + path);
  }
  // Reached after the checks only, so a scene that throws leaves the HUD and both flags as they
  // were.
  if (isMovieModel) EnterMovie();
  // Set before the block runs, so that its first commands already see a scene playing.
  FlowchartFlag() = true;
  flowchart->ExecuteBlock(BLOCK_MAIN_NAME, std::move(onComplete));
  return flowchart;
}

void FlowchartHelper::Delete(const std::string& path) {
  std::vector<PlayingScene>& playing = Playing();
  const auto scene =
      std::ranges::find_if(playing, [&](const PlayingScene& one) { return one.path == path; });
  if (scene == playing.end() || scene->serialId < 1) return;
  // Copied because erase invalidates the iterator, while the serial id is needed further down.
  const PlayingScene gone = *scene;
  playing.erase(scene);
  if (const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(gone.serialId)) {
    if (const auto flowchart = entity->GetNode()->Get<engine::Flowchart>()) {
      flowchart->StopAllBlocks();
    }
  }
  Injected<IEntityService>()->HideEntity(gone.serialId);
  if (MovieFlag()) LeaveMovie();
  FlowchartFlag() = false;
}

int64_t& FlowchartHelper::mFlowchartTime() { return StoryScenes::LastSeen(); }

bool& FlowchartHelper::mIsShowFunguns() {
  static constinit RunLocal<bool> showing;
  return *showing;
}

}  // namespace thornvale
