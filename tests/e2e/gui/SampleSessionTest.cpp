// The session every window test over the sample starts from: the sample opens in the main
// window with nothing said but the start-up note, and a modal dialog can be pictured and
// closed (the about box from Help).
#include <gtest/gtest.h>

#include "SampleSession.h"

TEST_F(SampleSession, OpensTheSampleAndPicturesAModalDialog) {
  EXPECT_EQ(Win().PrjFileName(), SampleFile());
  Picture(&Win(), QStringLiteral("session_main_window"));
  EXPECT_EQ(OpenModal([&] { Trigger("mnhAbout"); }, QStringLiteral("session_about_box")), "TAboutBox");
  EXPECT_EQ(ProgramComplaints(), "");
}
