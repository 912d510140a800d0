#pragma once

#include <optional>
#include <tuple>

#include "services/entities/entity_logic.h"
#include "world/beach/beach_data_module.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace thornvale {

class FarmElf_AI;
class IGuideService;

// The entity data of a thing on the beach.
class BeachObjectData final : public EntityData {
 public:
  explicit BeachObjectData(BeachModel model) : model(model) {}
  BeachModel model;
};

// A thing on the beach: it idles, and a tap collects it, for free, for an advert or at a price.
class BeachObjectLogic final : public EntityLogicOf<BeachObjectData> {
 public:
  static constexpr float LightTime = 3;  // The glow lasts at least this long before the flight.
  static constexpr char Brightness[] = "_Brightness";
  static constexpr char IdleSpine[] = "idles";
  static constexpr char TapSpine[] = "showtime";

  void OnMouseDownCallBack();
  void ReceiveItems();
  const BeachModel& Model() const { return _beachModel; }

 protected:
  void OnInitComponent() override;
  void OnShow(const Ref<BeachObjectData>& data) override;
  void OnHide(bool isShutdown, const Payload& userData) override;

 private:
  using Reply = Ref<protos::TapBeachItem_S>;
  using Parked = std::tuple<Reply, Ref<KillTime_Level>, int>;

  void PlayTap();
  void SendReq();
  void Post(Callback<void(const Reply&)> onReply, Callback<> onError);
  void CollectByElf(Handle<FarmElf_AI> elf, const Ref<KillTime_Level>& row);
  void OnElfDone();
  void OnElfCollectRefused();
  void KeepAfterFailedCollect();
  Task<> CollectSound();
  void StopCollectSound();
  void OnReply(const Reply& reply);
  void OnRefused();
  void FlyParked();
  void Fly(const Reply& reply);
  void StartGlow();
  void StopGlow();

  Injected<IGuideService> GuideService;
  BeachModel _beachModel;
  bool tapFlag = true;
  Handle<Node> _spineGo;
  bool _isInSpine = false;
  std::optional<Parked> _adCallBack;
  int _lastLightTimer = 0;
  Handle<Renderer> _mainRenderer;
  Ref<Material> _originMaterial;
  bool isPostUnlockSuccess = false;
  // The elf's request has no answer yet, and the elf is still at work.
  bool _elfRequestOut = false;
  bool _elfAtWork = false;
  Reply _buildingUnLockS;
  std::optional<int> _soundId;
};

}  // namespace thornvale
