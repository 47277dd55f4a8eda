#include "ui/window_place.h"

#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace terrak {

namespace {

enum class Side { Right, Below, Left, Above };

qint64 Area(const QRect& rect) {
  return rect.isEmpty() ? 0 : static_cast<qint64>(rect.width()) * rect.height();
}

qint64 Area(QSize size) {
  return size.isEmpty() ? 0 : static_cast<qint64>(size.width()) * size.height();
}

// The part of `available` on one side of `owner`, the gap left out.
QRect Room(Side side, const QRect& owner, const QRect& available) {
  switch (side) {
    case Side::Right:
      return QRect(QPoint(owner.right() + 1 + kBesideGap, available.top()),
                   available.bottomRight());
    case Side::Below:
      return QRect(QPoint(available.left(), owner.bottom() + 1 + kBesideGap),
                   available.bottomRight());
    case Side::Left:
      return QRect(available.topLeft(), QPoint(owner.left() - 1 - kBesideGap, available.bottom()));
    case Side::Above:
      return QRect(available.topLeft(), QPoint(available.right(), owner.top() - 1 - kBesideGap));
  }
  return {};
}

int Clamp(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}

}  // namespace

QRect BesideRect(const QRect& owner, QSize size, QSize minimum, const QRect& available,
                 const QList<QRect>& others) {
  minimum = minimum.boundedTo(size);
  QRect best;
  qint64 best_loss = std::numeric_limits<qint64>::max();
  for (const Side side : {Side::Right, Side::Below, Side::Left, Side::Above}) {
    const QRect room = Room(side, owner, available);
    if (room.width() < minimum.width() || room.height() < minimum.height()) continue;
    const QSize fitted = size.boundedTo(room.size());
    const bool across = side == Side::Right || side == Side::Left;
    // The window starts level with the owner's edge, or just past another window beside it.
    QList<int> starts{across ? owner.top() : owner.left()};
    for (const QRect& other : others) {
      if (across) {
        starts << other.bottom() + 1 + kBesideGap << other.top() - kBesideGap - fitted.height();
      } else {
        starts << other.right() + 1 + kBesideGap << other.left() - kBesideGap - fitted.width();
      }
    }
    for (const int start : starts) {
      QRect frame(QPoint(), fitted);
      if (across) {
        frame.moveLeft(side == Side::Right ? room.left() : room.right() - fitted.width() + 1);
        frame.moveTop(Clamp(start, room.top(), room.bottom() - fitted.height() + 1));
      } else {
        frame.moveTop(side == Side::Below ? room.top() : room.bottom() - fitted.height() + 1);
        frame.moveLeft(Clamp(start, room.left(), room.right() - fitted.width() + 1));
      }
      qint64 loss = Area(size) - Area(fitted);
      for (const QRect& other : others) loss += Area(frame.intersected(other));
      if (loss < best_loss) {
        best_loss = loss;
        best = frame;
      }
    }
  }
  if (best_loss != std::numeric_limits<qint64>::max()) return best;

  // No side has room: the screen's far corner from the owner, the window no larger than it.
  QRect frame(QPoint(), size.boundedTo(available.size()));
  const QPoint middle = owner.center();
  frame.moveLeft(middle.x() - available.left() > available.right() - middle.x()
                     ? available.left()
                     : available.right() - frame.width() + 1);
  frame.moveTop(middle.y() - available.top() > available.bottom() - middle.y()
                    ? available.top()
                    : available.bottom() - frame.height() + 1);
  return frame;
}

void PlaceBeside(QWidget& window, const QWidget& owner) {
  // A window not yet shown has no frame: the owner's is the best guess of it.
  const QRect owner_frame = owner.frameGeometry();
  const QRect owner_inside = owner.geometry();
  const QMargins frame(
      owner_inside.left() - owner_frame.left(), owner_inside.top() - owner_frame.top(),
      owner_frame.right() - owner_inside.right(), owner_frame.bottom() - owner_inside.bottom());
  // Laid out with its own style and font, so that its least size is the one it will keep.
  window.ensurePolished();
  if (QLayout* layout = window.layout()) layout->activate();
  const QSize size = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
  const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
  const QSize frame_size(frame.left() + frame.right(), frame.top() + frame.bottom());

  QList<QRect> others;
  for (QObject* child : owner.children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (other == nullptr || other == &window || !other->isVisible()) continue;
    const Qt::WindowType type = other->windowType();
    if (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) {
      others << other->frameGeometry();
    }
  }
  const QRect available = owner.screen()->availableGeometry();
  const QRect placed =
      BesideRect(owner_frame, size + frame_size, minimum + frame_size, available, others);
  window.resize(placed.size() - frame_size);
  window.move(placed.topLeft());
}

}  // namespace terrak
