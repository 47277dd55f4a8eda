#include "ui/window_font.h"

#include <QStringList>

#if !defined(_WIN32)
#include <fontconfig/fontconfig.h>
#endif

namespace terrak {

namespace {

// "MS Sans Serif" where it is, then the sans serifs of nearly its metrics.
const char* const kFamilies[] = {"MS Sans Serif", "Liberation Sans", "Arial"};

#if !defined(_WIN32)
// Whether fontconfig lists a font of `family` itself: no alias, no substitute.
bool Installed(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool installed = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return installed;
}
#endif

QStringList Families() {
  QStringList families;
  for (const char* family : kFamilies) families << QString::fromLatin1(family);
#if !defined(_WIN32)
  // Qt draws with the first of the list that is installed. A first family that is not makes it
  // ask fontconfig for that family's substitutes for every script it meets, which costs the
  // start-up more than all the window's text; leaving it out draws with the same font.
  QStringList installed;
  for (const char* family : kFamilies) {
    if (Installed(family)) installed << QString::fromLatin1(family);
  }
  if (!installed.isEmpty()) families = installed;
#endif
  return families;
}

}  // namespace

QFont WindowFont() {
  // Asked once: the windows and their dialogs all take it.
  static const QStringList families = Families();
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(11);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

}  // namespace terrak
