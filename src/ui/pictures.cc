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

// Read as PNG by Qt's own decoder: guessing the format would load every image format plugin
// first, which costs the start-up several milliseconds.
QPixmap ReadPng(const char* path) {
  InitPictures();
  QImageReader reader(QString::fromLatin1(path), "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap AboutPicture() {
  return ReadPng(":/pictures/about_picture.png");
}

QIcon ApplicationIcon() {
  return QIcon(ReadPng(":/pictures/terrak-32.png"));
}

}  // namespace terrak
