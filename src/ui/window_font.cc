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
// Which of kFamilies fontconfig lists a font of, by the family itself: no alias, no substitute.
// One listing of every family installed, since each listing is a pass over every font.
QStringList InstalledFamilies() {
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  QStringList installed;
  for (const char* family : kFamilies) {
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
      FcChar8* name = nullptr;
      for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
           ++n) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0 &&
            !installed.contains(QString::fromLatin1(family))) {
          installed << QString::fromLatin1(family);
        }
      }
    }
  }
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
  const QStringList installed = InstalledFamilies();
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
