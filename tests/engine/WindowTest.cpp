/*
 * Builds small scenes under the stage's content node and checks them in one of two ways. Some
 * tests save an offscreen window's screenshot and read its pixels, others measure a frame and
 * compare the number of draw calls. Pictures are written to the fixture's folder first and loaded
 * from there, so a test knows each colour and size exactly. The last test pushes SDL events into
 * the queue and pumps them through the window to see which taps and window events come out.
 */
#include "engine/Window.h"

#include "engine/AssetManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Inlay.h"
#include "engine/RuntimeFixture.h"
#include "engine/Shapes.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

class Drawing : public RuntimeFixture {
protected:
    // Each call writes the same file again, so a loader that kept textures by file name would hand
    // the first colour out twice.
    Texture plain(Color color) {
        writePicture("plain.png", 40, 40, color);
        return runtime.loader.readTexture("plain.png");
    }

    Surface shot(Window& window) {
        window.screenshot(folder / "shot.png");
        const Surface saved(IMG_Load((folder / "shot.png").c_str()));
        // This format has four bytes a pixel with the colour in the low three as 0xRRGGBB, which
        // colorAt relies on.
        return Surface(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_RGB888, 0));
    }

    static Color colorAt(const Surface& picture, int x, int y) {
        // The pitch counts bytes and a pixel has four, hence the division. The mask drops the
        // unused top byte. The point has to lie within the picture.
        return static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] & 0xFFFFFF;
    }

    /// The box around all that is not black.
    static Rect inkOf(const Surface& picture) {
        // A picture that is black all over leaves this as it is, so it equals the {} expected for
        // a part without ink.
        Rect ink;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                if (colorAt(picture, x, y))
                    ink = ink.united({1.0 * x, 1.0 * y, 1, 1});
        return ink;
    }

    Node& content = runtime.stage.content();
    TextStyle style{.font = runtime.fonts.get("bariol_bold"), .size = 40};
};

// The expected counts run on from one another: each step adds nodes to the same scene, so a step's
// cost is the difference from the count before.
TEST_F(Drawing, OnlyAChangeOfPageBlendOrClipCostsADrawCall) {
    const Texture red = plain(0xFF0000), blue = plain(0x0000FF);
    const auto calls = [this] { return measureFrame(runtime).drawCalls; };
    EXPECT_EQ(calls(), 0);
    for (int i = 0; i < 50; ++i) {
        content.add(make<Image>(red.part({0, 0, 10, 10}, "part"))).at(i, i).rotated(i).faded(0.5);
        // The blue pictures lie just off the stage: 40 wide at -41, one ends at -1, and the others
        // begin at the right edge. They stand between the red ones in drawing order, so the single
        // call expected below also shows that unseen nodes break no batch.
        content.add(make<Image>(blue)).at(i % 2 ? -41 : stageWidth, 0);
    }
    EXPECT_EQ(calls(), 1);
    // Same texture as the parts above, so only the blend differs, and that alone costs the second
    // call.
    content.add(make<Image>(red)).blend = Blend::Add;
    EXPECT_EQ(calls(), 2);

    // Text in two fonts, a filled shape and a line may add only one call together, so they all
    // have to draw from one page.
    content.add(make<TextField>(200, 50, "Win", style)).outlined(0);
    content.add(make<RoundedShape>(50, 50, 10, 0xFFFFFF));
    content.add(make<Polyline>()).pen(4, 0xFFFFFF).moveTo(0, 0).lineTo(50, 50);
    content.add(make<TextField>(200, 50, "100", TextStyle{runtime.fonts.get("impact")}));
    EXPECT_EQ(calls(), 3);

    Clipped& clipped = content.add(make<Clipped>(Rect{100, 100, 50, 50}));
    // The clip does not shift its children: the picture covers 0 to 40 while the clip begins at
    // 100, so nothing of it shows and no call is added.
    clipped.add(make<Image>(blue));
    EXPECT_EQ(calls(), 3);
    clipped.add(make<RoundedShape>(200, 200, 0, 0xFFFFFF));
    EXPECT_EQ(calls(), 4);
}

TEST_F(Drawing, AnInlaidPictureSharesItsAtlasDrawCallWhetherOrNotEitherWasUploaded) {
    Window window(runtime, {.offscreen = true});
    writePicture("face.png", 64, 64, 0x00FF00);
    Texture face;
    // The texture arrives through the callback, so the loader has to be drained before face is
    // used.
    runtime.loader.decodePicture(scope, runtime.loader.folder().read("face.png"), "face",
                                 [&face](Texture decoded) { face = decoded; });
    while (runtime.loader.pending() > 0)
        runtime.loader.deliver();

    const Texture atlas = plain(0xFF0000);
    content.add(make<Image>(atlas));
    // In the first round nothing has been drawn yet; in the second, the first screenshot has
    // already put both pictures on the screen. The parts are the two lower quarters of the 40 by
    // 40 atlas.
    for (const int x : {0, 20}) {
        content.add(make<Image>(inlay(face, atlas.part({1.0 * x, 20, 20, 20}, "spare")))).at(100 + x, 0);
        const Surface picture = shot(window);
        EXPECT_EQ(colorAt(picture, 110 + x, 10), 0x00FF00U) << x;
        // Points 10 and 30 at height 10 lie in the upper half, which the inlays must leave red.
        EXPECT_EQ(colorAt(picture, 10 + x, 10), 0xFF0000U) << x;
    }
    EXPECT_EQ(measureFrame(runtime).drawCalls, 1);
}

TEST_F(Drawing, ShowsPicturesShapesAndClipsWhereTheyAre) {
    // Read before the window exists, whereas the large picture is loaded after it, so both orders
    // are covered.
    const Texture early = plain(0xFF0000);
    Window window(runtime, {.offscreen = true});
    content.add(make<Image>(early)).at(100, 100);
    content.add(make<Clipped>(Rect{200, 100, 10, 40}))
        .add(make<RoundedShape>(40, 40, 0, 0x00FF00))
        .at(200, 100);
    // The line is 20 wide, so a square corner would reach 410, 90. The point 409, 91 is about 12.7
    // from the corner at 400, 100, beyond the radius of 10, and has to stay black because the
    // joint is round.
    content.add(make<Polyline>()).pen(20, 0x0000FF, 0.5).moveTo(300, 100).lineTo(400, 100).lineTo(400, 200);
    writePicture("large.png", 2048, 2048, 0xFFFF00);
    runtime.loader.loadPicture(scope, "large.png", "large",
                               [this](Texture large) { content.add(make<Image>(large)).at(500, -1500); });
    while (runtime.loader.pending() > 0)
        runtime.loader.deliver();

    const Surface picture = shot(window);
    const std::tuple<int, int, Color> cases[] = {
        {99, 100, 0},  {100, 100, 0xFF0000}, {139, 139, 0xFF0000}, {140, 139, 0}, {209, 120, 0x00FF00},
        {210, 120, 0}, {600, 0, 0xFFFF00},   {600, 547, 0xFFFF00}, {409, 91, 0},
    };
    for (const auto& [x, y, color] : cases)
        EXPECT_EQ(colorAt(picture, x, y), color) << x << ", " << y;
    EXPECT_NEAR(colorAt(picture, 350, 100), 0x80, 1);
    // This point lies under both strokes. Drawn twice at half strength, the blue would come to
    // about 0xBF instead of 0x80.
    EXPECT_EQ(colorAt(picture, 396, 104), colorAt(picture, 350, 100)) << "the joint is covered twice";
    EXPECT_THROW(window.screenshot(folder / "absent" / "shot.png"), std::runtime_error);
}

TEST_F(Drawing, AFoldedRegionAndItsPartsShowAtTheirWholeSize) {
    writePicture("Sheet.png", 40, 40, 0xFF0000);
    write("Sheet.xml", R"(<TextureAtlas imagePath="Sheet.png">
        <SubTexture name="panel" x="5" y="5" width="10" height="8">
          <Across length="200" margin="30" line="4" run="91"/><Down length="50" margin="20" line="0" run="1"/>
        </SubTexture></TextureAtlas>)");
    AssetManager assets(runtime.loader);
    assets.enqueue("Sheet.xml").load(scope, {});
    frame();
    const Texture panel = assets.texture("panel");
    EXPECT_EQ(panel.width(), 200);

    Window window(runtime, {.offscreen = true});
    // The margins move the ink to 100 + 30 and 100 + 20. Of the ten columns one is repeated 91
    // times, so the width is 9 + 91 = 100; the eight rows stay eight.
    const std::pair<Texture, Rect> cases[] = {{panel, {130, 120, 100, 8}},
                                              {panel.part({100, 24, 500, 500}, "end"), {100, 100, 30, 4}},
                                              {panel.part({0, 0, 20, 50}, "margin"), {}}};
    for (const auto& [texture, ink] : cases) {
        Image& image = content.add(make<Image>(texture)).at(100, 100);
        EXPECT_EQ(inkOf(shot(window)), ink) << texture.name();
        // Otherwise its ink would count in the next case.
        image.dispose();
    }
}

TEST_F(Drawing, CapitalsStandInTheMiddleOfTheirBoxAlsoAfterTheAtlasHasOverflowed) {
    Window window(runtime, {.offscreen = true});
    GlyphAtlas& atlas = runtime.fonts.atlas();
    for (const char* face : {"bariol_bold", "impact"}) {
        content.disposeChildren();
        // The box runs from 100 to 300 and from 100 to 149, which puts its middle at 200, 124.5.
        content.add(make<TextField>(200, 49, "HEH", TextStyle{runtime.fonts.get(face), 40})).at(100, 100);
        const Rect ink = inkOf(shot(window));
        EXPECT_NEAR(ink.centre().x, 200, 1.5) << face;
        EXPECT_NEAR(ink.centre().y, 124.5, 1) << face;

        // Holding the old page keeps its address from being used again, so a new page is sure to
        // compare unequal.
        const std::shared_ptr<Page> page = atlas.white().page();
        // Asks for ever more glyphs of the largest size until the atlas moves to another page. The
        // text field is not touched, yet it has to look the same afterwards.
        for (char32_t character = 'A'; atlas.white().page() == page; ++character)
            atlas.glyph({style.font.get(), character, GlyphAtlas::largestEm, 0});
        EXPECT_EQ(inkOf(shot(window)), ink) << face;
    }
}

TEST_F(Drawing, AZoomingCountUpStaysOnOnePage) {
    TextField& counter = content.add(make<TextField>(200, 60, "", style)).outlined(0);
    const std::shared_ptr<Page> page = runtime.fonts.atlas().white().page();
    for (long step = 1; step <= 300; ++step) {
        // The scale climbs from 1/150 to 2 while the text grows from "1" to 2430000000000, so both
        // the sizes and the digits keep changing.
        counter.scaled(step / 150.0).setText(std::to_string(step * step * step * step * step));
        measureFrame(runtime);
    }
    EXPECT_EQ(runtime.fonts.atlas().white().page(), page);
}

TEST_F(Drawing, AFingerTapsOnceThroughTheLetterboxAndLosingTheFocusCancelsIt) {
    Window window(runtime, {.offscreen = true});
    // On a stage of 1280 by 720 this gives a scale of one half and bars of 100 above and below.
    // The window point 510, 160 then falls on 1020, 120, the middle of the button.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 560);
    int taps = 0;
    content.add(make<Button>(plain(0xFFFFFF))).at(1000, 100).onTap([&] { ++taps; });
    std::vector<Window::Event> events;
    window.events.connect(scope, [&](Window::Event event) { events.push_back(event); });
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window.pumpInput();
    };
    // SDL gives finger positions as fractions of the window and also sends a mouse event marked as
    // coming from touch. Both are sent here, and together they may count as one tap only.
    const auto finger = [&](Uint32 type, Uint32 asMouse) {
        send({.tfinger = {.type = type, .x = 510.F / 640, .y = 160.F / 560}});
        send({.button = {.type = asMouse,
                         .which = SDL_TOUCH_MOUSEID,
                         .button = SDL_BUTTON_LEFT,
                         .x = 510,
                         .y = 160}});
    };

    finger(SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN);
    finger(SDL_FINGERUP, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(taps, 1);
    finger(SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN);
    // The focus goes while the finger is down, so the release that follows must not complete the
    // tap.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    finger(SDL_FINGERUP, SDL_MOUSEBUTTONUP);
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(events, testing::ElementsAre(Window::Event::FocusLost, Window::Event::Back));
}

} // namespace
} // namespace engine
