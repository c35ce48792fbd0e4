// Pictures on the running program: the picture topic of the reference and
// the FidoNet menu's emblem, shown by a stand-in viewer that writes down how
// it was started.
#include <optional>
#include <string>

#include "../unit/shell/stand_in_viewer.h"
#include "help_screen.h"
#include "tv/base/commands.h"

namespace screen_test {
namespace {

using namespace tv;

class PictureScreen : public HelpScreen {
protected:
    void SetUp() override {
        HelpScreen::SetUp();
        standIn_.emplace();
        WriteStandardReference();
    }
    void TearDown() override {
        standIn_.reset();
        HelpScreen::TearDown();
    }
    static void InstallViewerAndPictures() {
        StandInViewer::InstallViewer();
        StandInViewer::Write("marvolin.nbr", "picture");
        StandInViewer::Write("marvolin.emb", "emblem");
    }
    static std::string ViewerLog() { return StandInViewer::Read("viewer.log"); }

    std::optional<StandInViewer> standIn_;
};

TEST_F(PictureScreen, ThePictureTopicShowsThePictureAndReturnsToTheReferenceFollowed) {
    InstallViewerAndPictures();
    Start().key(kbF1).key(kbTab).key(kbTab).key(kbEnter).run([&] {
        EXPECT_EQ(ViewerLog(), "./bitmap.exe marvolin.nbr\n");
        // The picture topic was on the terminal when the viewer took it.
        EXPECT_NE(Driver().screenTextAtSuspend().find("║ Picture"), std::string::npos);
        EXPECT_EQ(Driver().screenTextAtSuspend().find("Contents"), std::string::npos);
        EXPECT_EQ(Driver().suspendCount(), 1);
        EXPECT_EQ(Driver().resumeCount(), 1);
        EXPECT_TRUE(StandInViewer::Exists("marvolin.vwr"));
        EXPECT_FALSE(StandInViewer::Exists("bitmap.exe"));
        // The same topic, the same reference, the window toggled to zoomed once.
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->GetBounds(), TRect(0, 0, 80, 25));
        EXPECT_EQ(Trimmed(Text(2, 1, 76)), "Contents");
        EXPECT_EQ(Viewer()->Selected, 3);
        EXPECT_EQ(Driver().attrAt(2 + PictureColumn, 3), 0x1E);
        // And the history as it was before the follow.
        EXPECT_EQ(Viewer()->HistoryContext[0], 0);
        EXPECT_EQ(Viewer()->HistoryContext[1], 0);
    });
    Run();
}

TEST_F(PictureScreen, WithoutTheViewerThePictureTopicStillGoesBackAndToggles) {
    Start().key(kbF1).key(kbTab).key(kbTab).key(kbEnter).run([&] {
        EXPECT_EQ(Driver().suspendCount(), 0);
        EXPECT_EQ(Window()->GetBounds(), TRect(0, 0, 80, 25));
        EXPECT_EQ(Viewer()->Selected, 3);
    });
    // The zoom is a toggle: the next picture brings the window back.
    Driver().key(kbEnter).run([&] {
        EXPECT_EQ(Window()->GetBounds(), HelpWindowBounds);
        EXPECT_EQ(Viewer()->Selected, 3);
    });
    Run();
}

TEST_F(PictureScreen, TheEmblemCommandShowsTheEmblem) {
    InstallViewerAndPictures();
    // "Эмблема FidoNet" is the FidoNet menu's third item.
    Start().key(kbAltF).key(kbDown).key(kbDown).key(kbEnter).run([&] {
        EXPECT_EQ(ViewerLog(), "./bitmap.exe marvolin.emb\n");
        EXPECT_EQ(Driver().suspendCount(), 1);
        EXPECT_EQ(Driver().resumeCount(), 1);
        EXPECT_EQ(Text(0, 1, 1), "█");  // the desktop drawn again
    });
    Run();
}

}  // namespace
}  // namespace screen_test
