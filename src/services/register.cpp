/*
 * Enters the service implementations in the class registry under the interfaces by which others
 * resolve them, then registers component classes under string names.
 */
#include "core/class_registry.h"
#include "engine/assets/component_registry.h"
#include "services/entities/entity_service_impl.h"
#include "services/localization/language_text.h"
#include "services/localization/localization_service_impl.h"
#include "services/pools/object_pool_service_impl.h"
#include "services/resources/resources_service_impl.h"
#include "services/sound/audio_player.h"
#include "services/sound/sound_btn_clicked.h"
#include "services/sound/sound_service_impl.h"
#include "services/sound/sound_world_entity.h"

namespace thornvale {

void RegisterServices(ClassRegistry& registry) {
  // The one service here that is given a priority explicitly; the others take the default of Add.
  registry.Add<ResourcesServiceImpl, IResourcesService>(ResourcesServiceImpl::kPriority);
  registry.Add<ObjectPoolServiceImpl, IObjectPoolService>();
  // After the pools, in which it makes its own.
  registry.Add<EntityServiceImpl, IEntityService>();
  registry.Add<SoundServiceImpl, ISoundService>();
  registry.Add<LocalizationServiceImpl, ILocalizationService>();

  // Each name is a separate string, so renaming a class does not change the name it is registered
  // under.
  RegisterComponent<AudioPlayer>("AudioPlayer");
  RegisterComponent<AudioUtil>("AudioUtil");
  RegisterComponent<LanguageText>("LanguageText");
  RegisterComponent<SoundBtnClicked>("SoundBtnClicked");
  RegisterComponent<SoundUnlockWorldEntity>("SoundUnlockWorldEntity");
  RegisterComponent<SoundWorldEntity>("SoundWorldEntity");
}

}  // namespace thornvale
