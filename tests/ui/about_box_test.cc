// The About window: its texts and places, what a click hides it by, where it appears, and that
// there is only ever one.
#include "ui/about_box.h"

#include <QApplication>
#include <QtTest>
#include <memory>

using terrak::TAboutBox;

class AboutBoxTest : public QObject {
  Q_OBJECT

 private:
  // The main window's place: where it was laid out, and its outer size.
  std::unique_ptr<QWidget> owner_;
  TAboutBox* about_ = nullptr;

  void PresentAndWait() {
    about_->Present();
    QVERIFY(QTest::qWaitForWindowExposed(about_));
  }

  // What the About window should take for its first place over `owner`.
  static QPoint CentredOver(const QWidget& owner) {
    const QRect outer = owner.frameGeometry();
    return {std::max(0, outer.left() + (outer.width() - 373) / 2),
            std::max(0, outer.top() + (outer.height() - 158) / 2)};
  }

 private slots:
  void init() {
    owner_ = std::make_unique<QWidget>();
    owner_->setGeometry(48, 227, 665, 263);
    owner_->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
    about_ = new TAboutBox(owner_.get());
  }

  void cleanup() { owner_.reset(); }

  void HiddenUntilPresented() {
    QVERIFY(!about_->isVisible());
    QVERIFY(about_->isWindow());
    QVERIFY(about_->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(about_->size(), QSize(373, 158));
  }

  void TextsAndPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("ProductName") << "ProductName" << QPoint(88, 16) << "";
    QTest::newRow("Label1") << "Label1" << QPoint(48, 16) << "Практическая  работа";
    QTest::newRow("Version") << "Version" << QPoint(56, 40) << "Расчет заземления";
    QTest::newRow("Copyright") << "Copyright" << QPoint(8, 72) << "Выполнил ";
    QTest::newRow("Label2") << "Label2" << QPoint(144, 72) << "команда Terrak";
    QTest::newRow("Comments") << "Comments" << QPoint(8, 96) << "Руководитель практики ";
    QTest::newRow("Label3") << "Label3" << QPoint(144, 96) << "—";
    QTest::newRow("Label4") << "Label4" << QPoint(76, 121) << "ЛОРНИТ 2003";
  }

  void TextsAndPlaces() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    auto* label = about_->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), about_->Panel1);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->text(), text);
  }

  void PictureAndPanel() {
    QCOMPARE(about_->ProgramIcon->geometry(), QRect(8, 8, 113, 145));
    QVERIFY(about_->ProgramIcon->hasScaledContents());
    QCOMPARE(about_->ProgramIcon->pixmap().size(), QSize(161, 191));
    QCOMPARE(about_->Panel1->geometry(), QRect(128, 8, 225, 145));
    QVERIFY(about_->Label4->font().bold());
    QVERIFY(!about_->Label1->font().bold());
  }

  void Click_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at");  // in the target; (0, 0) for its centre
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("hides");
    QTest::newRow("card's corner") << "AboutBox" << QPoint(3, 3) << Qt::LeftButton << true;
    QTest::newRow("card between picture and panel")
        << "AboutBox" << QPoint(124, 80) << Qt::LeftButton << true;
    QTest::newRow("picture") << "ProgramIcon" << QPoint() << Qt::LeftButton << true;
    QTest::newRow("panel outside the labels")
        << "Panel1" << QPoint(10, 130) << Qt::LeftButton << true;
    QTest::newRow("ЛОРНИТ 2003") << "Label4" << QPoint() << Qt::LeftButton << true;
    QTest::newRow("Практическая  работа") << "Label1" << QPoint() << Qt::LeftButton << false;
    QTest::newRow("Расчет заземления") << "Version" << QPoint() << Qt::LeftButton << false;
    QTest::newRow("Выполнил") << "Copyright" << QPoint() << Qt::LeftButton << false;
    QTest::newRow("author") << "Label2" << QPoint() << Qt::LeftButton << false;
    QTest::newRow("Руководитель практики") << "Comments" << QPoint() << Qt::LeftButton << false;
    QTest::newRow("supervisor") << "Label3" << QPoint() << Qt::LeftButton << false;
    QTest::newRow("right button on the picture")
        << "ProgramIcon" << QPoint() << Qt::RightButton << false;
  }

  // Clicks go through the window, which hands them to whatever lies under the pointer.
  void Click() {
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, hides);
    PresentAndWait();
    QWidget* widget =
        target == "AboutBox" ? static_cast<QWidget*>(about_) : about_->findChild<QWidget*>(target);
    QVERIFY(widget);
    const QPoint point = widget->mapTo(about_, at.isNull() ? widget->rect().center() : at);
    QCOMPARE(about_->childAt(point) ? about_->childAt(point) : about_, widget);
    QTest::mouseClick(about_->windowHandle(), button, {}, point);
    QCOMPARE(about_->isVisible(), !hides);
  }

  void KeysDoNothing() {
    PresentAndWait();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
      QTest::keyClick(about_->windowHandle(), key);
      QVERIFY2(about_->isVisible(), qPrintable(QKeySequence(key).toString()));
    }
  }

  void FirstShowingCentresOverTheOwner_data() {
    QTest::addColumn<QRect>("owner");
    QTest::newRow("laid-out place") << QRect(48, 227, 665, 263);
    QTest::newRow("odd differences drop the half pixel") << QRect(101, 99, 664, 263);
    QTest::newRow("owner narrower than the box") << QRect(100, 300, 200, 100);
    QTest::newRow("owner near the top left") << QRect(10, 20, 200, 100);
  }

  void FirstShowingCentresOverTheOwner() {
    QFETCH(QRect, owner);
    owner_->setGeometry(owner);
    PresentAndWait();
    QCOMPARE(about_->pos(), CentredOver(*owner_));
  }

  void LaterShowingsKeepTheFirstPlace() {
    PresentAndWait();
    const QPoint first = about_->pos();
    about_->OKButtonClick();
    QVERIFY(!about_->isVisible());
    owner_->move(300, 40);
    QVERIFY(CentredOver(*owner_) != first);
    PresentAndWait();
    QCOMPARE(about_->pos(), first);
  }

  void PresentingTwiceKeepsOneWindowInFront() {
    PresentAndWait();
    about_->Present();
    QVERIFY(about_->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(about_));
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<TAboutBox*>(window)) ++boxes;
    }
    QCOMPARE(boxes, 1);
  }

  // Closing the owner takes the About window with it.
  void GoesWithItsOwner() {
    QPointer<TAboutBox> about = about_;
    owner_.reset();
    QVERIFY(about.isNull());
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
