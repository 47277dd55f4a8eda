#include "ui/about_box.h"

#include <QMouseEvent>
#include <QShowEvent>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/pictures.h"
#include "ui/window_font.h"

namespace terrak {

namespace {

constexpr int kWidth = 373;
constexpr int kHeight = 158;

// Turns a press and release of the left button inside a widget into one click. It takes every
// mouse press and release of that widget, so none of them reaches the parent as well.
class ClickTarget : public QObject {
 public:
  ClickTarget(QWidget* widget, std::function<void()> on_click)
      : QObject(widget), widget_(widget), on_click_(std::move(on_click)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = true;
        return true;
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        const bool click = pressed_ && widget_->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        if (click) on_click_();
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QWidget* widget_;
  std::function<void()> on_click_;
  bool pressed_ = false;
};

// A label on the panel, as big as its text. A label without a click handler keeps its clicks.
QLabel* PanelLabel(QWidget* panel, const char* name, const QString& text, int left, int top,
                   bool keeps_clicks) {
  auto* label = new QLabel(text, panel);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  label->adjustSize();
  if (keeps_clicks) label->setAttribute(Qt::WA_NoMousePropagation);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(kWidth, kHeight);
  setFont(WindowFont());
  // Closing it only hides it, and a visible About window never keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  setObjectName(QStringLiteral("AboutBox"));
  ProgramIcon = new QLabel(this);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 113, 145);
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(AboutPicture());

  // A lowered outer and a raised inner bevel, one pixel each: the etched frame of a sunken box.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(128, 8, 225, 145);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setMidLineWidth(0);

  ProductName = new QLabel(Panel1);
  ProductName->setObjectName(QStringLiteral("ProductName"));
  ProductName->setGeometry(88, 16, 3, 13);
  ProductName->setAttribute(Qt::WA_NoMousePropagation);
  Label1 = PanelLabel(Panel1, "Label1", QStringLiteral("Практическая  работа"), 48, 16, true);
  Version = PanelLabel(Panel1, "Version", QStringLiteral("Расчет заземления"), 56, 40, true);
  Copyright = PanelLabel(Panel1, "Copyright", QStringLiteral("Выполнил "), 8, 72, true);
  Label2 = PanelLabel(Panel1, "Label2", QStringLiteral("команда Terrak"), 144, 72, true);
  Comments = PanelLabel(Panel1, "Comments", QStringLiteral("Руководитель практики "), 8, 96, true);
  Comments->setWordWrap(true);
  Comments->resize(124, Comments->heightForWidth(124));
  Label3 = PanelLabel(Panel1, "Label3", QStringLiteral("—"), 144, 96, true);
  Label4 = PanelLabel(Panel1, "Label4", QStringLiteral("ЛОРНИТ 2003"), 76, 121, false);
  QFont bold = WindowFont();
  bold.setPixelSize(13);
  bold.setBold(true);
  Label4->setFont(bold);
  Label4->adjustSize();

  for (QWidget* target : {static_cast<QWidget*>(this), static_cast<QWidget*>(ProgramIcon),
                          static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Label4)}) {
    new ClickTarget(target, [this] { OKButtonClick(); });
  }
}

void TAboutBox::Present() {
  show();
  raise();
  activateWindow();
}

void TAboutBox::OKButtonClick() {
  close();
}

// Centred over the owner at the first showing only; later showings keep that place.
void TAboutBox::showEvent(QShowEvent* event) {
  if (!placed_ && !event->spontaneous()) {
    placed_ = true;
    if (const QWidget* owner = parentWidget()) {
      const QRect outer = owner->frameGeometry();
      move(std::max(0, outer.left() + (outer.width() - kWidth) / 2),
           std::max(0, outer.top() + (outer.height() - kHeight) / 2));
    }
  }
  QWidget::showEvent(event);
}

}  // namespace terrak
