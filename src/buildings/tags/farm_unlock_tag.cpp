#include "buildings/tags/tag_shortcuts.h"
#include "buildings/tags/tag_tools.h"
#include "core/game.h"
#include "engine/widgets/text.h"
#include "player/user_data_module.h"
#include "tables/Unlock.h"

namespace thornvale {
namespace {

// A feature opens with the era, which the player's own level is not: the tag names the era, for a
// bare "Lv." reads as the level at the top of the screen, which the player may have reached.
constexpr char kOpensInEra[] = "farm_unlock_era";

// The era that opens a feature, over its building when that is tapped too early.
class FarmUnLockTagLogic final : public ViewBindEntityLogic<FarmUnLockTagData> {
 protected:
  void OnShow(const Ref<FarmUnLockTagData>& data) override {
    ViewBindEntityLogic::OnShow(data);
    ShowLevel();
    RefeshDisplayTime();
  }

  void OnUpdate(float elapseSeconds, float) override {
    if (showTime.RunsOut(GetNode(), elapseSeconds, {"panel"})) HideEntity();
  }

  void SubscribeEvent(EventSystem& events) override {
    events.Listen(LocalMessageType::EVENT_UPDATE, {this, &FarmUnLockTagLogic::ShowLevel},
                  Injected<IUserDataModule>());
  }

  Vec3 GetOffset() override { return {Data()->Offset.x, Data()->Offset.y + TagTools::kRoofGap, 0}; }

 private:
  static constexpr float SHOW_MAX_TIME = 5;

  void RefeshDisplayTime() { showTime.Start(SHOW_MAX_TIME); }

  void ShowLevel() {
    Find<Text>("panel/lockPanel/num")
        ->SetText(Game::Localize(kOpensInEra, Unlock_Data::Get(Data()->UnlockID)->Level));
  }

  TagTools::ShowTime showTime;
};

}  // namespace

EntityLogicType FarmUnLockTagLogicType() { return EntityLogicType::Of<FarmUnLockTagLogic>(); }

}  // namespace thornvale
