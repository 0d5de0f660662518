#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "draw/panel_layout.h"
#include "platform/bmp_file.h"
#include "support/scratch_dir.h"

namespace cc {
namespace {

using test::Scratch;

TEST(StartUp, LaysOutTheIdleScreenAndEntersModeTen) {
  Scratch s;
  writeBmp24(QImage(64, 48, QImage::Format_RGB32), s.host("BMP\\A.BMP"));
  ASSERT_TRUE(FORM_LOAD(*s.studio));
  EXPECT_EQ(s.studio->ICADAN, 10);
  EXPECT_EQ(s.panel.left(Control::List1), 24);
  EXPECT_TRUE(s.dialogs.shown().empty());
}

// Without the default background the idle screen still comes up whole (no dark-blue fill
// over it); the user is told once which picture is missing.
TEST(StartUp, AMissingBackgroundIsToldOnceAndTheIdleScreenStaysWhole) {
  Scratch s;
  ASSERT_TRUE(FORM_LOAD(*s.studio));
  ASSERT_EQ(s.dialogs.prompts().size(), 1);
  EXPECT_TRUE(s.dialogs.prompts()[0].contains("BMP\\A.BMP が見つかりません"));
  EXPECT_EQ(s.studio->canvas.pixel(600, 620), kWindowColour);
  s.dialogs.clear();
  F_PO(*s.studio, 10);
  EXPECT_TRUE(s.dialogs.shown().empty());
}

// A program killed between a write and its rename leaves its sibling behind; the next start
// removes it and keeps the file it was meant to replace.
TEST(StartUp, RemovesSiblingsLeftByAKilledProgram) {
  Scratch s;
  writeBmp24(QImage(64, 48, QImage::Format_RGB32), s.host("BMP\\A.BMP"));
  s.write("TMP\\VALK10.TXT.part", "");
  s.write("BMP\\Z00003.BMP.part", "half");
  s.write("DATA\\COLOR.TXT.part", "x");
  s.write("BMP\\NOTES.TXT", "kept");
  ASSERT_TRUE(FORM_LOAD(*s.studio));
  for (const char* name : {"TMP\\VALK10.TXT.part", "BMP\\Z00003.BMP.part", "DATA\\COLOR.TXT.part"})
    EXPECT_FALSE(QFileInfo::exists(s.host(name))) << name;
  EXPECT_TRUE(QFileInfo::exists(s.host("BMP\\NOTES.TXT")));
  EXPECT_TRUE(QFileInfo::exists(s.host("BMP\\A.BMP")));
}

TEST(StartUp, NamesTheMissingFoldersAndStops) {
  Scratch s({"TMP", "BMP"});
  EXPECT_FALSE(FORM_LOAD(*s.studio));
  ASSERT_EQ(s.dialogs.shown().size(), 1u);
  EXPECT_TRUE(s.dialogs.shown()[0].prompt.contains("DATA"));
  EXPECT_FALSE(s.dialogs.shown()[0].prompt.contains("TMP,"));
  EXPECT_EQ(s.studio->ICADAN, 0);
  EXPECT_FALSE(QFileInfo::exists(s.host("DATA"))) << "never creates folders";
}

}  // namespace
}  // namespace cc
