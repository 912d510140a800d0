#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "modes/explore/chapter/explore_storage.h"
#include "util/assets_entry.h"

namespace thornvale {

struct Explore_Grid;
class IExploreEvent;

// A grid won on the slot machine, with what it and the grids below it pay and bring.
class IExploreGrid : public RefCounted {
 public:
  // Its place on the ring.
  virtual int Index() const = 0;
  virtual std::vector<AssetsEntry> GetSelfAndSonReward() const = 0;
  virtual std::vector<Ref<IExploreEvent>> GetSelfAndSonEvent() const = 0;
  // Lets go of the events of the whole tree, with the chapter.
  virtual void Dispose() = 0;
};

class ExploreGrid : public IExploreGrid {
 public:
  ExploreGrid(const std::vector<std::shared_ptr<IExploreGridStorage>>& grids, int gridDataId,
              const std::optional<ExploreEventStorage>& eventStorage);

  int Index() const override;
  std::vector<AssetsEntry> GetSelfAndSonReward() const override;
  std::vector<Ref<IExploreEvent>> GetSelfAndSonEvent() const override;
  void Dispose() override;
  // What a normal or box grid pays by itself; none for the other kinds.
  virtual std::optional<std::vector<AssetsEntry>> GetSelfReward() const;
  // A grid with children leads on to them, whatever its row says.
  bool IsLuckGrid() const { return !_grids.empty(); }
  // Called back once the server has accepted the use of its event.
  void OnEventByFinished();

  const std::vector<Ref<IExploreGrid>>& Grids() const { return _grids; }
  Ref<Explore_Grid> GridData() const { return _gridData; }
  Ref<IExploreEvent> Event() const { return _event; }
  void SetEvent(Ref<IExploreEvent> event) { _event = std::move(event); }

 private:
  std::vector<Ref<IExploreGrid>> _grids;
  Ref<Explore_Grid> _gridData;
  Ref<IExploreEvent> _event;
};

// A normal or box grid whose own reward counts twice.
class DoubleExploreGrid : public ExploreGrid {
 public:
  using ExploreGrid::ExploreGrid;

  std::optional<std::vector<AssetsEntry>> GetSelfReward() const override;
};

// Three grids joined by a link, all paid.
class ThreeExploreGrid : public IExploreGrid {
 public:
  explicit ThreeExploreGrid(const std::vector<std::shared_ptr<ExploreGridStorage>>& gridStorage);

  int Index() const override { return _grids.at(1)->Index(); }
  std::vector<AssetsEntry> GetSelfAndSonReward() const override;
  // A triple brings no events of its own members.
  std::vector<Ref<IExploreEvent>> GetSelfAndSonEvent() const override { return {}; }
  void Dispose() override;
  const std::array<Ref<ExploreGrid>, 3>& Grids() const { return _grids; }

 private:
  std::array<Ref<ExploreGrid>, 3> _grids;
};

}  // namespace thornvale
