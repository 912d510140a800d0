// What the harness knows of the game itself: the way to the island, and where its cells are.
#include "activities/enter_game/enter_game_popup.h"
#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "guide/manual/manual_guide.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "launch/states/login_state.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "tables/EnterGame.h"
#include "tests/support/journey_player.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
bool JourneyPlayer::IslandIsPlayable() {
  return ClientState::IsCurrent(ClientState::STATE_BUILDFARM) && LoginState::LoginIsIndeedOver() &&
         !LoaderBarUI::GetLoaderBar() && !GameApp::Resolve<IInstanceDataModule>()->IsLoadingMap;
}

void JourneyPlayer::EnterIsland() {
  if (!IsRunning()) Launch();
  WaitUntil("the island", [this] { return Sees("UserAgreementView") || IslandIsPlayable(); });
  if (Sees("UserAgreementView")) Tap("UserAgreementView/Confirm");
  WaitUntil("the island", IslandIsPlayable);
  if (firstTimeHintsSeen) MarkFirstTimeHintsSeen();
  WaitUntilQuiet();
}

void JourneyPlayer::MarkFirstTimeHintsSeen() {
  for (const char* hint :
       {FarmBuildingProductArguments::GuideKey, FarmBuildingHarvestArguments::GuideKey,
        LivestockBuildingProductArguments::GuideKey})
    Game::Storage()->UserSave(hint, 1);
}

// The player's record is known only once the login has answered.
void JourneyPlayer::MarkStoryVideoSeenAtLogin() {
  const Ref<RefCounted> mark = MakeRef<RefCounted>();
  Game::Event().Listen(
      LocalMessageType::CC_LoginSuccessful,
      {mark.get(), [] { Game::Storage()->UserSave(CConst::IS_PLAY_VIDEO_KEY, false); }});
}

// Each login's first paid offer counts as already shown today, on the popups' daily counter.
void JourneyPlayer::MarkFirstPaidOfferSeenAtLogin() {
  const Ref<RefCounted> mark = MakeRef<RefCounted>();
  Game::Event().Listen(
      LocalMessageType::CC_LoginSuccessful,
      {mark.get(), [] {
         const Ref<UserData> self = GameApp::Resolve<IUserDataModule>()->GetSelfUser();
         if (!self) return;
         const DateTime today = TimeUtil::Now();
         for (const auto& row : EnterGame_Popup::All()) {
           if (!EnterGame_Extension::IsPayFirst(*row)) continue;
           Game::Storage()->ConfigureSave(
               Format("entergame_{0}_{1}", self->Uid, row->id),
               Format("{0}|{1}|{2}", today.DayOfYear(), row->times_per_day, today.Year()));
         }
       }});
}

// The middle of the cell's diamond, as the island's camera sees it now.
Vec2 JourneyPlayer::CellOnScreen(Vec2i cell) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera || !World::Current()) throw std::logic_error("there is no map to tap on");
  const Vec3 middle =
      WorldUtil::CellPos2WorldPosNotOffset({cell.x, cell.y, 0}) + Vec3(0, CConst::Tile_Height, 0);
  return Vec2(camera->WorldToScreen(middle));
}

}  // namespace thornvale
