/*
 * Bakes tiny clips from YAML settings and checks which are packed and which are refused, with the
 * file and line of the fault. BakeClips makes the first version of a clip; BakeFigureClips then
 * draws it again with the packed figures, so it has to come after both BakeClips and the adding of
 * those figures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bake/bakery.h"
#include "bake/steps.h"
#include "engine/content/content_fixture.h"
#include "support/media_files.h"

namespace {

class ClipBaking : public ContentFixture {};

TEST_F(ClipBaking, DrawsTheNamedTitlePictureAndRefusesOneThatIsNotThereOrAMisspeltSetting) {
    Bakery bakery(m_folder / "root", m_folder / "cache");
    const std::string clip = "size: [32, 18]\nseconds: 0.2\nfps: 5\ntitleAt: 0\n";
    bakery.AddSource({"menu/title.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10">)"
                                        R"(<rect width="40" height="10" fill="#ff0000"/></svg>)"});
    bakery.AddSource({"boot/good.clip.yaml", clip + "titlePicture: menu/title\n"});
    bakery.AddSource({"boot/lost.clip.yaml", clip + "titlePicture: menu/nowhere\n"});
    bakery.AddSource({"boot/typo.clip.yaml", clip + "titlePictrue: menu/title\n"});
    BakeClips(bakery);
    ASSERT_EQ(bakery.problems().size(), 2u);
    EXPECT_NE(bakery.problems()[0].find("content/boot/lost.clip.yaml:5: there is no picture 'menu/nowhere'"),
              std::string::npos)
        << bakery.problems()[0];
    EXPECT_NE(bakery.problems()[1].find("typo.clip.yaml:5"), std::string::npos) << bakery.problems()[1];
    EXPECT_NE(bakery.problems()[1].find("titlePictrue"), std::string::npos) << bakery.problems()[1];
    // A refused clip leaves no item behind, and the title picture is used without being packed by
    // this step.
    ASSERT_EQ(bakery.items().size(), 1u);
    EXPECT_EQ(bakery.items()[0].address, "boot/good");
    EXPECT_GT(bakery.items()[0].bytes.size(), 100u);
}

TEST_F(ClipBaking, AClipOfFiguresIsDrawnAgainOnceTheFiguresArePackedAndRefusedWithoutThem) {
    const std::string clip = "size: [32, 18]\nseconds: 0.2\nfps: 5\nfigures: true\ntowers: [{cubes: 2}]\n";
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "with the figure" : "without it");
        Bakery bakery(m_folder / "root", m_folder / "cache");
        bakery.AddSource({"boot/intro.clip.yaml", clip});
        BakeClips(bakery);
        ASSERT_EQ(bakery.items().size(), 1u);
        // A copy, because the later step replaces this item and the two versions are compared.
        const std::string flat = bakery.items()[0].bytes;
        // The tower has two cubes, so the figure it needs is the one filed under 002.
        if (drawn) bakery.Add({"characters/pictures/002/figure", "sprite", BlueFigurePicture(), {}});
        BakeFigureClips(bakery);
        if (drawn) {
            EXPECT_TRUE(bakery.problems().empty());
            const auto clips =
                std::ranges::count_if(bakery.items(), [](const auto& item) { return item.kind == "video"; });
            EXPECT_EQ(clips, 1) << "the clip is replaced, not added";
            EXPECT_NE(bakery.items()[0].bytes, flat);
        } else {
            ASSERT_EQ(bakery.problems().size(), 1u);
            EXPECT_NE(bakery.problems()[0].find("no figure of 2"), std::string::npos) << bakery.problems()[0];
        }
    }
}

}  // namespace
