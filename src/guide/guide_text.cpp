#include "guide/guide_text.h"

QString foldGuideText(QStringView text) {
  // Most titles are plain ASCII; they need neither the decomposition nor the mark scan.
  bool ascii = true;
  for (QChar c : text)
    if (c.unicode() >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) return text.toString().toLower();

  const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
  QString out;
  out.reserve(decomposed.size());
  for (QChar c : decomposed) {
    const QChar::Category category = c.category();
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
        category == QChar::Mark_Enclosing)
      continue;
    out += c.unicode() == 0x1E9E ? QChar(0xDF) : c;  // capital sharp s
  }
  // QString folds one character to one, so the sharp s, whose fold is two, is done here.
  return out.toCaseFolded().replace(QChar(0xDF), QLatin1String("ss"));
}
