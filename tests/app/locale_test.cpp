// The stored layout as the design measured it, in the locale that this run was started in: the
// font's choice is made once per process, so each locale runs as a process of its own.
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QRect>
#include <QTextLayout>

#include "tests/app/window_fixture.h"

namespace {

using LocaleLayout = WindowTest;

TEST_F(LocaleLayout, TheFormsFontMeasuresTheDesignsTextHeightSoNothingScales) {
  TForm1& form = ShowMainWindow();
  EXPECT_EQ(QFontMetrics(form.font()).height(), 13);
  EXPECT_EQ(form.size(), QSize(454, 337));
  EXPECT_EQ(form.Button1->geometry(), QRect(336, 40, 105, 33));
  EXPECT_EQ(form.Button4->geometry(), QRect(336, 176, 105, 33));
  EXPECT_EQ(form.edit2->geometry(), QRect(2, 168, 322, 155));
}

// Glyph 0 is a font's "missing character" box.
bool EveryCharacterHasAGlyph(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int glyphs = 0;
  for (const QGlyphRun& run : layout.glyphRuns())
    for (const quint32 glyph : run.glyphIndexes()) {
      if (glyph == 0) return false;
      ++glyphs;
    }
  return glyphs == text.size();
}

TEST_F(LocaleLayout, ChineseCaptionsRenderFromTheFallbackFonts) {
  TForm1& form = ShowMainWindow();
  for (TButton* button : {form.Button3, form.Button4})
    EXPECT_TRUE(EveryCharacterHasAGlyph(button->text(), button->font()))
        << button->text().toStdString();
}

}  // namespace
