// Fonts of this system standing in for the fonts that a stored form names and this system lacks.
#pragma once

// "MS Sans Serif" becomes DejaVu Sans, which measures as it does on a screen of 96 pixels per
// inch (a text height of 13 pixels at 8 points) whatever the locale; characters that it lacks,
// Chinese among them, still come from the system's fallback fonts, one by one. Without this the
// system would pick the nearest font for the locale, in a Chinese locale a Chinese font that
// measures 14 pixels, and the window would scale as if the screen differed.
void UseStandInFonts();
