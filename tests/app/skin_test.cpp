// The skin component: the stored skin styles the whole application while the window lives, and
// a skin that cannot be read leaves the plain look.
#include <QApplication>
#include <QFile>

#include "tests/app/window_fixture.h"

namespace {

QString StoredSkin() {
  QFile skin(QStringLiteral(":/skin.qss"));
  EXPECT_TRUE(skin.open(QIODevice::ReadOnly | QIODevice::Text));
  return QString::fromUtf8(skin.readAll());
}

using Skin = WindowTest;

TEST_F(Skin, TheStoredSkinStylesTheApplicationWhileTheWindowLives) {
  {
    TForm1 window;
    EXPECT_FALSE(StoredSkin().isEmpty());
    EXPECT_EQ(qApp->styleSheet(), StoredSkin());
  }
  EXPECT_TRUE(qApp->styleSheet().isEmpty()) << "the skin outlived its window";
}

TEST_F(Skin, AnUnreadableSkinSwitchesItselfOffAndThePlainLookStays) {
  TSkinData skin;
  skin.setProperty("SkinStream", QStringLiteral(":/no-such-skin.qss"));
  skin.setProperty("Active", true);
  skin.Loaded();
  EXPECT_FALSE(skin.Active());
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST_F(Skin, AnInactiveSkinIsNotRead) {
  TSkinData skin;
  skin.setProperty("SkinStream", QStringLiteral(":/skin.qss"));
  skin.Loaded();
  EXPECT_FALSE(skin.Active());
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

}  // namespace
