#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/scratch_dir.h"

namespace cc {
namespace {

using test::Scratch;

TEST(StartUp, LaysOutTheIdleScreenAndEntersModeTen) {
  Scratch s;
  ASSERT_TRUE(FORM_LOAD(*s.studio));
  EXPECT_EQ(s.studio->ICADAN, 10);
  EXPECT_EQ(s.panel.left(Control::List1), 24);
  EXPECT_TRUE(s.dialogs.shown().empty());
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
