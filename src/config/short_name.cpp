/*
 * Forwards each short name to the common settings, a row class's list or a table of ClientTables.
 * The bodies stay here so that the header can do with forward declarations of the row classes and
 * LocalModel.
 */
#include "config/short_name.h"

#include "config/client_tables.h"
#include "config/common_cfg.h"
#include "tables/Boss.h"
#include "tables/Comic.h"
#include "tables/Explore.h"
#include "tables/Item.h"
#include "tables/Skill.h"

namespace thornvale {

std::string ShortName::GetCommonValue(std::string_view key) {
  return CommonCfg::Instance().Get(key);
}

const std::vector<Ref<Comic_C>>& ShortName::GetAllComic() { return Comic_C::All(); }

const std::vector<Ref<Comic_TimeLine_C>>& ShortName::GetAllComic_TimeLine() {
  return Comic_TimeLine_C::All();
}

// Returns the shared table itself, not a copy, so its lookups can trigger a reload that other
// holders of the table will see.
LocalModel<Item_items>& ShortName::itemCfg() { return ClientTables().Model<Item_items>(); }

LocalModel<Explore_Chapter>& ShortName::LevelCfg() {
  return ClientTables().Model<Explore_Chapter>();
}

LocalModel<Boss_Boss>& ShortName::BossModel() { return ClientTables().Model<Boss_Boss>(); }

LocalModel<Skill_unitskillresult>& ShortName::SkillCfg() {
  return ClientTables().Model<Skill_unitskillresult>();
}

LocalModel<Comic_C>& ShortName::ComicData() { return ClientTables().Model<Comic_C>(); }

LocalModel<Comic_TimeLine_C>& ShortName::Comic_TimeLine_Data() {
  return ClientTables().Model<Comic_TimeLine_C>();
}

}  // namespace thornvale
