/*
 * Registers one font substitution in Qt's process-wide table.
 */
#include "platform/stand_in_fonts.h"

#include <QFont>
#include <QString>

void UseStandInFonts() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}
