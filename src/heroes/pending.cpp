/*
 * Gives the photo album fixed answers (not open, no time left, no group, no red point) and
 * registers its module through AddNeutral.
 */
#include "core/class_registry.h"
#include "heroes/jounery_photos_module.h"

namespace thornvale {

bool JouneryPhotosModule::IsOpen() const { return false; }
int JouneryPhotosModule::GetLeftTime() const { return 0; }
Ref<PhotoCard_Config> JouneryPhotosModule::GetCurrentGroup() const { return nullptr; }
bool JouneryPhotosModule::HasRed() const { return false; }

void RegisterPendingHeroes(ClassRegistry& registry) { registry.AddNeutral<JouneryPhotosModule>(); }

}  // namespace thornvale
