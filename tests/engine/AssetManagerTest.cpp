/*
 * Follows assets from queued names through the loader to textures and sounds found by name, with
 * errors collected in faults. The tests write their own files, queue them and run a frame, as load
 * calls nothing back before then. Further tests end a scope or manager while loading, fix the
 * order of results, and feed in broken pictures.
 */
#include "engine/AssetManager.h"

#include "engine/RuntimeFixture.h"
#include "engine/Window.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Property;

class AssetQueue : public RuntimeFixture {
protected:
    // Runs the queue to its end and requires that nothing completes within load itself and that
    // one frame finishes it all. Progress is appended, so a second call adds to the earlier
    // values.
    void loadAll() {
        bool done = false;
        assets.load(
            scope, [&] { done = true; }, [this](double fraction) { progress.push_back(fraction); });
        EXPECT_FALSE(done);
        frame();
        EXPECT_TRUE(done);
    }

    AssetManager assets{runtime.loader};
    std::vector<double> progress;
};

TEST_F(AssetQueue, LoadsAFolderAndFindsByNameAtlasAndPrefix) {
    writePicture("room/Sheet.jpg", 64, 32);
    write("room/Sheet.xml", R"(<TextureAtlas imagePath="Sheet.jpg">
        <SubTexture name="coin_02" x="32" y="0" width="32" height="20"/>
        <SubTexture name="coin_00" x="0" y="0" width="32" height="32"/></TextureAtlas>)");
    writePicture("room/coin_01.png", 8, 8);
    writeSound("room/cheer.mp3");
    write("room/notes.txt", "no asset");
    // Makes three steps, hence the thirds below: the atlas with its picture, the single coin and
    // the sound. The text file is passed over, and the coin named a second time is not loaded
    // again.
    assets.enqueue("room/").enqueue("room/coin_01.png");
    loadAll();

    EXPECT_THAT(progress, ElementsAre(1.0 / 3, 2.0 / 3, 1));
    EXPECT_EQ(assets.texture("Sheet", "coin_02").region(), (Rect{32, 0, 32, 20}));
    // The result is sorted by name across atlas and single pictures, although the XML lists
    // coin_02 first.
    EXPECT_THAT(assets.textures("coin_"),
                ElementsAre(Property(&Texture::name, "coin_00"), Property(&Texture::name, "coin_01"),
                            Property(&Texture::name, "coin_02")));
    EXPECT_TRUE(assets.sound("cheer"));
    // findTexture leaves no fault when the name is missing, whereas texture, used below, reports
    // it.
    EXPECT_FALSE(assets.findTexture("chip"));
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_FALSE(assets.texture("Sheet", "coin_01"));
    EXPECT_THAT(faults, ElementsAre(HasSubstr("coin_01")));

    const Texture held = assets.texture("coin_01");
    // Four bytes a pixel: 4 * (2048 + 64) = 8448. After the purge only the 256 bytes of the coin
    // remain, kept alive by the held texture.
    EXPECT_EQ(measureFrame(runtime).textureBytes, 4U * (64 * 32 + 8 * 8));
    assets.purge();
    EXPECT_EQ(measureFrame(runtime).textureBytes, 4U * 8 * 8);
}

TEST_F(AssetQueue, ReportsWhatCannotBeHadByNameAndStillCompletes) {
    writePicture("good.png", 8, 8);
    // This file exists outside the asset folder, so a refusal is due to its place and not to its
    // absence.
    writePicture("../secret.png", 8, 8);
    // Signature and header of a PNG take 33 bytes, so this one still states its size but breaks
    // off before its pixels are complete.
    write("cut.png", runtime.loader.folder().read("good.png").substr(0, 45));
    write("noise.mp3", std::string(4000, 'x'));
    write("torn.xml", "<TextureAtlas imagePath=");
    write("escape.xml", R"(<TextureAtlas imagePath="../secret.png"/>)");
    // The piece would end at 4 + 5 = 9 in a picture 8 wide.
    write("beyond.xml", R"(<TextureAtlas imagePath="good.png">
        <SubTexture name="wide" x="4" y="0" width="5" height="8"/></TextureAtlas>)");
    const std::string absolute = folder.parent_path() / "secret.png";
    const std::pair<std::string, std::string> cases[] = {
        {"absent.png", "absent.png"}, {"absent.mp3", "absent.mp3"},   {"nowhere", "nowhere"},
        {"cut.png", "cut.png"},       {"noise.mp3", "noise.mp3"},     {"torn.xml", "torn.xml"},
        {"beyond.xml", "wide"},       {"escape.xml", "lies outside"}, {"a/../../secret.png", "lies outside"},
        {absolute, "lies outside"},   {"..", "lies outside"},
    };
    for (const auto& [path, report] : cases) {
        SCOPED_TRACE(path);
        faults.clear();
        assets.purge();
        // The good picture is queued behind the bad entry to show that the queue goes on after a
        // failure. Faults and textures are cleared for each case, since exactly one of each is
        // expected.
        assets.enqueue(path).enqueue("good.png", "spare");
        loadAll();
        EXPECT_THAT(faults, ElementsAre(HasSubstr(report)));
        EXPECT_THAT(assets.findTextures(""), ElementsAre(Property(&Texture::name, "spare")));
    }
}

TEST_F(AssetQueue, ALoadMayOutliveItsScopeOrItsManager) {
    writePicture("a.png", 8, 8);
    writePicture("b.png", 8, 8);
    const auto never = [](auto...) { ADD_FAILURE(); };
    {
        const Scope screen;
        // The scope ends before the frame, so neither callback may run, but the manager is still
        // there and keeps the picture.
        assets.enqueue("a.png").load(screen, never, never);
        // Here the scope lives on and the manager is gone at the end of the statement.
        AssetManager(runtime.loader).enqueue("a.png").load(scope, never, never);
    }
    auto freedMidway = std::make_unique<AssetManager>(runtime.loader);
    // The first progress call destroys the manager in the middle of its own delivery. The second
    // picture must then neither reach it nor stay pending.
    freedMidway->enqueue("a.png").enqueue("b.png").load(scope, never, [&](double) { freedMidway.reset(); });
    frame();

    EXPECT_FALSE(freedMidway);
    EXPECT_TRUE(assets.findTexture("a"));
    EXPECT_EQ(runtime.loader.pending(), 0);
}

TEST_F(AssetQueue, ResultsComeInOrderAndExactlyThoseThatWereAwaited) {
    // The large picture takes longer to decode, so the small one would arrive first if results
    // came as they were finished.
    writePicture("slow.png", 1024, 1024);
    writePicture("quick.png", 1, 1);
    std::vector<std::string> arrived;
    const auto note = [&](const Texture& texture) { arrived.push_back(texture.name()); };
    runtime.loader.loadPicture(scope, "slow.png", "slow", note);
    runtime.loader.loadPicture(scope, "quick.png", "quick", note);
    runtime.loader.awaitAll();
    // Asked for after the wait, so it belongs to the next delivery and not to the one that brings
    // the pictures.
    runtime.loader.afterwards(scope, [&] { arrived.push_back("late"); });

    runtime.loader.deliver();
    EXPECT_THAT(arrived, ElementsAre("slow", "quick"));
    runtime.loader.deliver();
    EXPECT_THAT(arrived, ElementsAre("slow", "quick", "late"));
}

TEST_F(AssetQueue, APictureFromOutsideIsCheckedAndItsFaultsAreNotOurs) {
    std::vector<double> widths;
    const auto note = [&](const Texture& texture) { widths.push_back(texture.width()); };
    // A width of 4096 is still accepted and 4097 is not, in either format. A refused picture calls
    // back with an empty texture of width 0, so the eight calls give eight widths in order.
    for (const auto& [file, width] :
         {std::pair{"a.png", 4096}, {"b.png", 4097}, {"c.jpg", 50}, {"d.jpg", 4097}}) {
        writePicture(file, width, 2);
        runtime.loader.decodePicture(scope, runtime.loader.folder().read(file), file, note);
    }
    // Nothing at all, a web page, and the bare opening bytes of a PNG and a JPEG.
    for (const char* bytes : {"", "<html>", "\x89PNG", "\xFF\xD8\xFF"})
        runtime.loader.decodePicture(scope, bytes, "junk", note);
    frame();

    EXPECT_THAT(widths, ElementsAre(4096, 0, 50, 0, 0, 0, 0, 0));
    EXPECT_THAT(faults, IsEmpty());
}

} // namespace
} // namespace engine
