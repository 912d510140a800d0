/*
 * Checks how assets are found, shared and given back by the resource service, the dependency
 * manifest, the sprite helpers and two older static loaders. A test lays packaged files with
 * Content::AddFile, puts updates under the hotfix path or bundles in a folder of its own, then
 * loads and looks at which copy came back. Many steps depend on their order, since what an earlier
 * line loaded decides whether a later change on disk is seen. TakeErrors hands over what was
 * reported up to then.
 */
#include "engine/assets/sprite.h"
#include "services/resources/manifest_helper.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_ext.h"
#include "services/resources/resources_manager.h"
#include "services/resources/resources_service_impl.h"
#include "tables/LimitTimeActivity.h"
#include "tests/support/services_test.h"
#include "ui/built_views.h"
#include "util/zip_helper.h"

namespace thornvale {
namespace {

using testing::ElementsAre;

class Resources : public ServicesTest {
 protected:
  // HasAsset is asked of the implementation, so the injected service must be a
  // ResourcesServiceImpl.
  bool IsLoaded(std::string_view path) {
    return RefCast<ResourcesServiceImpl>(resources.Get())->HasAsset(path);
  }
  // Where a file must lie to be taken before the packaged one of the same relative path.
  std::filesystem::path Updated(const std::string& path) {
    return resources->HotfixResPath() + "/" + path;
  }
};

TEST_F(Resources, AHotUpdateWinsOverThePackageAndAFileIsReadOnce) {
  Content::AddFile("Old.ini", "packaged");
  Content::AddFile("New.ini", "packaged");
  WriteFileAtomically(Updated("New.ini"), "updated");
  // Spaces around a name are ignored.
  EXPECT_EQ(resources->LoadDataStr(" New.ini "), "updated");
  EXPECT_EQ(Finish(resources->LoadDataStrAsync("Old.ini")), "packaged");

  // Old.ini has been read by now, so the text kept from that read wins over an update that arrives
  // later.
  WriteFileAtomically(Updated("Old.ini"), "too late");
  EXPECT_EQ(resources->LoadDataStr("Old.ini"), "packaged");

  // A failed read is not remembered: the same name loads once its file exists. An empty file
  // counts as found and gives an empty string, not the failure.
  EXPECT_THAT([&] { resources->LoadDataBytes("None.ini"); }, Fails("you load data is is none. "));
  WriteFileAtomically(Updated("None.ini"), "");
  EXPECT_EQ(resources->LoadDataStr("None.ini"), "");
}

TEST_F(Resources, AnUpdatedBundleReplacesThePackagedTemplateUnlessItIsDamaged) {
  WriteFileAtomically(DataFolder() / "new.xml", "<Node><Node name='New'/></Node>");
  // The asset's path is looked up in lower case, under the platform's folder and with the bundle's
  // extension. A bundle that cannot be read gives no asset and one error.
  WriteFileAtomically(Updated("Windows/prefab/building/996001.u3d"), "garbage");
  EXPECT_FALSE(resources->TryLoadAsset("Prefab/Building/996001"));
  EXPECT_EQ(TakeErrors().size(), 1);

  std::filesystem::remove(Updated("Windows/prefab/building/996001.u3d"));
  ZIPHelper::ZipCompressSingle("Prefab/Building/996001.xml", DataFolder() / "new.xml",
                               Updated("Windows/prefab/building/996001.u3d"));
  // The child named New exists only in the zipped template, so finding it proves that the update
  // was used, and that the failed load before it did not stick.
  EXPECT_TRUE(resources->SpawnAsset("Prefab/Building/996001")->Find("New"));
}

TEST_F(Resources, OverlappingLoadsEachHoldTheBundleAndAFailedOneLeavesNothing) {
  EXPECT_FALSE(Finish(resources->LoadAssetsAsync("Test/Hut")));
  EXPECT_THAT(TakeErrors(), ElementsAre("Missing asset: Test/Hut"));
  EXPECT_FALSE(resources->UnloadAssets("Test/Hut"));

  Content::AddFile("Test/Barn.xml", "<Node/>");
  // This load is left unfinished so that the next request for the same path overlaps it. Both end
  // with the same asset, yet each counts as a hold of its own.
  const auto first = resources->LoadAssetsAsync("Test/Barn");
  const Handle<Node> barn = Finish(resources->LoadAssetsAsync("Test/Barn"));
  EXPECT_EQ(first.Get(), barn);
  // Two loads need two releases: the bundle stays after the first, goes at the second, and a third
  // finds nothing. A release may name the asset or its path.
  EXPECT_TRUE(resources->UnloadAssets(barn));
  EXPECT_TRUE(IsLoaded("Test/Barn"));
  EXPECT_TRUE(resources->UnloadAssets(" Test/Barn"));
  EXPECT_FALSE(IsLoaded("Test/Barn"));
  EXPECT_FALSE(resources->UnloadAssets(barn));
}

TEST_F(Resources, TheManifestOrdersDependenciesFirstAndRefusesCycles) {
  DefaultManifestHelper manifest;
  // Here r needs a and b, and a needs b, which gives b, a, r: each bundle follows what it needs,
  // and b appears once though it is reached twice.
  manifest.LoadAssetBundleManifest(
      R"({"AssetBundleManifest": {"r": ["a", "b"], "a": ["b"], "x": ["y"], "y": ["x"]}})");
  EXPECT_THAT(manifest.GetSortedDependencies("r"), ElementsAre("b", "a", "r"));
  EXPECT_THAT([&] { manifest.GetSortedDependencies("x"); }, Fails(": y x"));
  EXPECT_THAT([&] { manifest.LoadAssetBundleManifest("{}"); }, Fails("you Manifest is none."));
  // A name may hold one percent sign, as the atlas names below do, but not two.
  EXPECT_THAT([&] { resources->LoadAsset("a%b%c"); }, Fails("have Two %. Name:a%b%c"));
}

TEST_F(Resources, EveryAtlasSpriteOfTheContentLoadsByItsShortName) {
  const std::vector<std::string> names =
      resources->LoadAsset<Atlas>("Atlas/BuildingIcon%BuildingIcon")->SpriteNames();
  // Without this an empty atlas would pass, as the loop would check nothing.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_TRUE(ResourceServiceExtension::LoadSprite(name));

  // The full path of a sprite is its atlas, a dot and the sprite's name.
  const std::string path = "Atlas/BuildingIcon%BuildingIcon.";
  EXPECT_TRUE(ResourcesManager::PackOrPreafbLoader<Sprite>(path + names.front()));
  EXPECT_FALSE(Finish(ResourceServiceExtension::LoadSpriteAsync(path + "none")));
  EXPECT_THAT(TakeErrors(), ElementsAre("Missing asset: " + path + "none"));
}

// The activity centre stands each activity that it lists on a card whose picture its row names,
// and a card whose go opens a view names one that the game has.
TEST_F(Resources, EveryActivityCardOfTheContentHasItsPictureAndItsView) {
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    // Hidden rows get no card, so they need neither picture nor view.
    if (row->activitycenter_hide == 1) continue;
    SCOPED_TRACE(row->name);
    EXPECT_TRUE(ResourceServiceExtension::LoadSprite("texture/activitycenterbg/" + row->icon))
        << row->icon;
    // A skip of the form 2_Name splits into "2" and "Name", and only that leading 2 makes the
    // second part a view's key.
    const std::vector<std::string> skip = Split(row->skip, '_');
    if (skip.size() > 1 && skip.front() == "2") EXPECT_TRUE(IsViewBuilt(skip[1])) << row->skip;
  }
  TakeErrors();
}

TEST_F(Resources, ASceneIsLoadedOnce) {
  Content::AddFile("Scenes/Yard.xml", "<Node><Node name='Gate'/></Node>");
  const Ref<SceneLoad> load = Finish(resources->LoadSceneAsync("Yard"));
  Play(1);
  EXPECT_TRUE(load->isDone);
  // A scene that is already loaded gives an empty result, not a second copy.
  EXPECT_FALSE(Finish(resources->LoadSceneAsync("Yard")));
  resources->UnloadSceneAsync("Yard");
  Play(1);
  EXPECT_FALSE(Node::FindInScene("Gate"));
}

TEST_F(Resources, TheOlderManagerForgetsAnEntryAtTheReleaseAfterItsLast) {
  Content::AddFile("Test/Barn.xml", "<Node/>");
  EXPECT_TRUE(ResourcesManager::PackOrPreafbLoader("Test/Barn"));
  // One load is followed by two releases: the entry outlives the first and goes at the second.
  ResourcesManager::UnloadAssets("Test/Barn");
  EXPECT_TRUE(ResourcesManager::HasEntry("Test/Barn"));
  ResourcesManager::UnloadAssets("Test/Barn");
  EXPECT_FALSE(ResourcesManager::HasEntry("Test/Barn"));
}

TEST_F(Resources, ABundleFileBesideTheResourcesWinsAndIsReadOnceEvenWhenDamaged) {
  const std::filesystem::path folder = DataFolder() / "Beside";
  ResourcesExt::setAssetBundleResourcesPath(folder.string() + "/");
  std::filesystem::create_directories(folder / "Test");
  // Hut lies in both places with different children, which tells the copies apart. Shed is only
  // packaged, and Barn is only a damaged bundle.
  Content::AddFile("Test/Hut.xml", "<Node><Node name='Packaged'/></Node>");
  Content::AddFile("Test/Shed.xml", "<Node><Node name='Shed'/></Node>");
  WriteFileAtomically(DataFolder() / "hut.xml", "<Node><Node name='Bundled'/></Node>");
  ZIPHelper::ZipCompressSingle("Hut.xml", DataFolder() / "hut.xml",
                               folder / "Test/Hut.AssetBundle");
  WriteFileAtomically(folder / "Test/Barn.AssetBundle", "garbage");

  EXPECT_TRUE(ResourcesExt::Load<Node>("Test/Hut")->Find("Bundled"));
  // The bundle was read above, so damaging its file now changes nothing.
  WriteFileAtomically(folder / "Test/Hut.AssetBundle", "garbage");
  EXPECT_TRUE(RefCast<TemplateAsset>(ResourcesExt::Load("Test/Hut"))->root->Find("Bundled"));
  EXPECT_TRUE(ResourcesExt::Load<Node>("Test/Shed")->Find("Shed"));
  EXPECT_TRUE(RefCast<TemplateAsset>(ResourcesExt::Load("Test/Shed")));

  EXPECT_FALSE(ResourcesExt::Load<Node>("Test/Barn"));
  // A damaged bundle is remembered as well: the good one written here is not read, unlike in the
  // service above, which tries again.
  ZIPHelper::ZipCompressSingle("Barn.xml", DataFolder() / "hut.xml",
                               folder / "Test/Barn.AssetBundle");
  EXPECT_FALSE(ResourcesExt::Load("Test/Barn"));
  EXPECT_FALSE(ResourcesExt::Load<Sprite>("Test/Nowhere"));
}

}  // namespace
}  // namespace thornvale
