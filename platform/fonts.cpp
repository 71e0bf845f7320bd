/*
 * Registers fallback families for two font names; Qt tries a substitution list in order, the
 * Song-style font first.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("AR PL SungtiL GB"),
                                                      QStringLiteral("Liberation Sans")});
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}
