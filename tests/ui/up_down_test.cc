// The up-down bound to an edit box: steps, limits without wrap, the arrow keys in the box, and a
// box that keeps any typed text.
#include "ui/up_down.h"

#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "support/main_window_fixture.h"
#include "ui/main_window.h"

namespace terrak {

class UpDownTest : public QObject {
  Q_OBJECT

 private slots:
  void Steps_data();
  void Steps();
  void ArrowKeysInTheBoxStep();
  void TypedTextStaysUntilAStep();
  void StepFromATypedText_data();
  void StepFromATypedText();
  void LightningCurrentRefusesTyping();
};

void UpDownTest::Steps_data() {
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("increment");
  QTest::addColumn<int>("position");
  QTest::addColumn<QList<int>>("steps");
  QTest::addColumn<QString>("shown");
  QTest::newRow("down from 80 by 10") << 10 << 80 << 10 << 80 << QList<int>{-1, -1} << "60";
  QTest::newRow("stops at the top") << 10 << 80 << 10 << 80 << QList<int>{1, 1} << "80";
  QTest::newRow("stops at the bottom, no wrap")
      << 10 << 80 << 10 << 20 << QList<int>{-1, -1, -1} << "10";
  QTest::newRow("one by one up to 4") << 1 << 4 << 1 << 1 << QList<int>{1, 1, 1, 1, 1} << "4";
  QTest::newRow("down and up") << 1 << 4 << 1 << 4 << QList<int>{-1, -1, 1} << "3";
}

void UpDownTest::Steps() {
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, increment);
  QFETCH(int, position);
  QFETCH(QList<int>, steps);
  QFETCH(QString, shown);
  QWidget parent;
  auto* edit = new QLineEdit(&parent);
  auto* up_down = new TUpDown(&parent);
  up_down->setGeometry(0, 0, 16, 21);
  up_down->SetRange(min, max);
  up_down->SetIncrement(increment);
  up_down->SetPosition(position);
  up_down->SetAssociate(edit);
  QCOMPARE(edit->text(), QString::number(position));
  parent.show();
  QVERIFY(QTest::qWaitForWindowExposed(&parent));
  for (int step : steps) {
    QTest::mouseClick(step > 0 ? up_down->UpButton() : up_down->DownButton(), Qt::LeftButton);
  }
  QCOMPARE(edit->text(), shown);
  QCOMPARE(up_down->Position(), shown.toInt());
}

void UpDownTest::ArrowKeysInTheBoxStep() {
  MainWindowFixture window;
  TForm1& form = window.form;
  QVERIFY(window.Activate());
  form.Edit1->setFocus();
  QTest::keyClick(form.Edit1, Qt::Key_Down);
  QTest::keyClick(form.Edit1, Qt::Key_Down);
  QCOMPARE(form.Edit1->text(), "60");
  QTest::keyClick(form.Edit1, Qt::Key_Up);
  QCOMPARE(form.Edit1->text(), "70");
  form.Edit2->setFocus();
  QTest::keyClick(form.Edit2, Qt::Key_Up);
  QCOMPARE(form.Edit2->text(), "2");
  QCOMPARE(window.reporter.reports, QStringList());
}

void UpDownTest::TypedTextStaysUntilAStep() {
  MainWindowFixture window;
  TForm1& form = window.form;
  QVERIFY(window.Activate());
  // Outside the range the typed number stays as text; the next step starts from the position.
  form.Edit2->setText("9");
  QCOMPARE(form.Edit2->text(), "9");
  QTest::mouseClick(form.UpDown3->UpButton(), Qt::LeftButton);
  QCOMPARE(form.Edit2->text(), "2");
  // A whole number within the range is where the next step starts.
  form.Edit2->setText("3");
  QTest::mouseClick(form.UpDown3->UpButton(), Qt::LeftButton);
  QCOMPARE(form.Edit2->text(), "4");
}

// A whole number typed within Min and Max is where a step starts; one below Min or above Max, or
// any other text, leaves the last position (1 here) in force.
void UpDownTest::StepFromATypedText_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("step");
  QTest::addColumn<QString>("shown");
  QTest::newRow("inside, up") << "3" << 1 << "4";
  QTest::newRow("inside, down") << "3" << -1 << "2";
  QTest::newRow("at Max, up") << "4" << 1 << "4";
  QTest::newRow("at Min, up") << "1" << 1 << "2";
  QTest::newRow("above Max, up") << "5" << 1 << "2";
  QTest::newRow("above Max, down") << "9" << -1 << "1";
  QTest::newRow("below Min, up") << "0" << 1 << "2";
  QTest::newRow("far below Min, up") << "-7" << 1 << "2";
  QTest::newRow("not a number, up") << "2,5" << 1 << "2";
}

void UpDownTest::StepFromATypedText() {
  QFETCH(QString, typed);
  QFETCH(int, step);
  QFETCH(QString, shown);
  QWidget parent;
  auto* edit = new QLineEdit(&parent);
  auto* up_down = new TUpDown(&parent);
  up_down->SetRange(1, 4);
  up_down->SetPosition(1);
  up_down->SetAssociate(edit);
  edit->setText(typed);
  up_down->Step(step);
  QCOMPARE(edit->text(), shown);
  QCOMPARE(up_down->Position(), shown.toInt());
}

void UpDownTest::LightningCurrentRefusesTyping() {
  MainWindowFixture window;
  TForm1& form = window.form;
  QVERIFY(window.Activate());
  form.Edit1->setFocus();
  QTest::keyClicks(form.Edit1, "5");
  QTest::keyClick(form.Edit1, Qt::Key_Backspace);
  QCOMPARE(form.Edit1->text(), "80");
  QTest::mouseClick(form.UpDown1->DownButton(), Qt::LeftButton);
  QCOMPARE(form.Edit1->text(), "70");
}

}  // namespace terrak

QTEST_MAIN(terrak::UpDownTest)
#include "up_down_test.moc"
