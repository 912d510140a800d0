#pragma once

#include "buildings/tags/tag_tools.h"
#include "services/entities/view_bind_entity.h"

namespace thornvale {

struct KillTime_Level;

class BeachTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  int Sid = 0;
  Ref<KillTime_Level> CfgData;
  Callback<> CallBack;
};

// The offer of a thing washed up on the beach: free, for an ad, or at a price.
class BeachTagLogic final : public ViewBindEntityLogic<BeachTagData> {
 public:
  // For the object whose tag is up, this is a click.
  static void Generate(const Handle<Node>& bindNode, int sid, const Ref<KillTime_Level>& cfgData,
                       Callback<> receive);

  void OnTagClicked();

 protected:
  void OnShow(const Ref<BeachTagData>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  Vec3 GetOffset() override { return Vec3(0); }

 private:
  void SetTagType(const KillTime_Level& row);
  void ShowAdOffer(const KillTime_Level& row);
  void OnTagAdVipHandler();

  TagTools::ShowTime _showTime;
};

}  // namespace thornvale
