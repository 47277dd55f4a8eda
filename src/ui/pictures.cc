#include "ui/pictures.h"

#include <QImageReader>

// The resources live in a static library, whose unreferenced initialiser the linker would drop.
static void InitPictures() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(pictures);
    return true;
  }();
  (void)registered;
}

namespace terrak {

namespace {

// Read by Qt's own decoder of the given format: guessing the format would load every image
// format plugin first, which costs the start-up several milliseconds.
QPixmap ReadPicture(const char* path, const char* format) {
  InitPictures();
  QImageReader reader(QString::fromLatin1(path), format);
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap AboutPicture() {
  return ReadPicture(":/pictures/about_picture.bmp", "bmp");
}

QIcon ApplicationIcon() {
  return QIcon(ReadPicture(":/pictures/terrak-32.png", "png"));
}

}  // namespace terrak
