#include "ui/pictures.h"

// The resources live in a static library, whose unreferenced initialiser the linker would drop.
static void InitPictures() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(pictures);
    return true;
  }();
  (void)registered;
}

namespace terrak {

QPixmap AboutPicture() {
  InitPictures();
  return QPixmap(QStringLiteral(":/pictures/about_picture.png"));
}

QIcon ApplicationIcon() {
  InitPictures();
  return QIcon(QStringLiteral(":/pictures/terrak-32.png"));
}

}  // namespace terrak
