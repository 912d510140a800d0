/*
 * Two aids for loading an island: one turns a map name that starts with the island's number into
 * the bare template path, by a fixed table, and the other raises the shared loading progress to a
 * limit in small steps.
 */
#include "launch/loading/download_instance_resource.h"

#include "core/log.h"
#include "launch/loader_bar_ui.h"

namespace thornvale {
namespace {

// A number may stand in several rows, as 206001 does with its two maps, so a row is identified by
// number and name together.
constexpr std::pair<int, const char*> kKnownMaps[] = {{101001, "OpenTheDoor"},
                                                      {101003, "longxiaxue"},
                                                      {101005, "ygzc"},
                                                      {101006, "xiaoben"},
                                                      {101007, "senlin"},
                                                      {200001, "ButterFlyIsland"},
                                                      {201001, "haidao"},
                                                      {202001, "niaodao"},
                                                      {203001, "nanguadao"},
                                                      {204001, "yanhuadao"},
                                                      {205001, "nvwujishi"},
                                                      {206001, "langlang1"},
                                                      {206001, "langlang2"},
                                                      {207001, "mogu01"},
                                                      {207001, "mogu02"},
                                                      {208001, "ButterFlyIslandnew"},
                                                      {211001, "shuishoudao"},
                                                      {211001, "shuishoudao_2"},
                                                      {213001, "hudiedao"},
                                                      {214001, "BraveIsland"},
                                                      {215001, "DistantIsland"},
                                                      {216001, "shumeidao"},
                                                      {216001, "yixianghuayuan"},
                                                      {217001, "colourfullisland_01"},
                                                      {217001, "colourfullisland_02"}};

}  // namespace

std::string DownloadInstanceResource::WorldMap(const std::string& nameMap) {
  for (const auto& [island, name] : kKnownMaps) {
    const std::string path = Format("Prefab/WorldMap/{0}", name);
    // "206001/Prefab/WorldMap/langlang2" gives "Prefab/WorldMap/langlang2".
    // "206001/Prefab/WorldMap/haidao" pairs the number with another island's map, matches no row
    // and comes back unchanged.
    if (nameMap == Format("{0}/{1}", island, path)) return path;
  }
  return nameMap;
}

Task<> DownloadInstanceResource::ProcessGoOn(float end, std::string name) {
  for (;;) {
    // Reads the last progress sent by anyone, so reports from elsewhere shorten the climb, and a
    // progress already at the end sends nothing.
    const bool isShort = LoaderBarUI::LastProgress() < end;
    Log::Debug("------:::progress W: {0}", isShort);
    if (!isShort) co_return;
    // From 0.5 to 0.6 takes about twenty reports, or four seconds, and the last may pass the end
    // by less than one step. The duration of 0 makes the bar jump instead of tween.
    LoaderBarUI::SendDownloadParam(LoaderBarUI::LastProgress() + 0.005f, name, 0);
    Log::Debug("------:::progress: {0}", LoaderBarUI::LastProgress());
    co_await Delay(0.2);
  }
}

}  // namespace thornvale
