#pragma once

#include "services/entities/entity_logic.h"
#include "ui/view_layer.h"

namespace engine {
class Canvas;
}

namespace thornvale {

// For an entity that lives on a layer of the interface and follows something on the map.
class ViewBindEntityData : public EntityData {
 public:
  ViewBindEntityData(Handle<Node> target, thornvale::ViewLayer layer)
      : Target(std::move(target)), ViewLayer(layer) {}

  bool IsBuildingBind() const { return BuildingID > 0 && CellPos != Vec3i(0); }

  const Handle<Node> Target;
  const thornvale::ViewLayer ViewLayer;
  int BuildingID = 0;
  Vec3i CellPos{0};
};

// Keeps a node of the canvas over a point of its target: the child "locktip" if there is one, else
// the mount point, the building's centre or the target itself.
class ViewBinding {
 public:
  void Bind(const Handle<Node>& follower, const ViewBindEntityData& data);
  void SetTarget(const Handle<Node>& target);
  const Handle<Node>& Target() const { return _target; }
  // The offset, in canvas units, is not applied to "locktip".
  void Place(const Handle<Node>& follower, Vec3 offset) const;

 private:
  Handle<Node> _target;
  Handle<Node> _bindTarget;
  Handle<Canvas> _mainCanvas;
  Vec3 _bindTargetWorldPosition{0};
};

// The base of every tag and bubble over the map; T derives from ViewBindEntityData.
template <class T>
class ViewBindEntityLogic : public EntityLogicOf<T> {
 public:
  const Handle<Node>& Target() const { return _binding.Target(); }
  void SetTarget(const Handle<Node>& target) { _binding.SetTarget(target); }

 protected:
  using EntityLogicOf<T>::OnShow;

  // In canvas units.
  virtual Vec3 GetOffset() = 0;
  // True for a kind that places itself.
  virtual bool ManualControlPosition() { return false; }

  void OnShow(const Ref<T>& entityData) override {
    if (!entityData) throw NullReference("Data type must be {ViewBindEntityData}.");
    _binding.Bind(this->GetNode(), *entityData);
    RefreshPos();
  }

  void OnHide(bool isShutdown, const Payload& userData) override {
    EntityLogic::OnHide(isShutdown, userData);
    _binding = {};
  }

  void LateUpdate() override { RefreshPos(); }

  void RefreshPos() {
    if (Target() && !ManualControlPosition()) _binding.Place(this->GetNode(), GetOffset());
  }

 private:
  ViewBinding _binding;
};

class DefaultViewBindEntityLogic final : public ViewBindEntityLogic<ViewBindEntityData> {
 protected:
  Vec3 GetOffset() override { return Vec3(0); }
};

}  // namespace thornvale
