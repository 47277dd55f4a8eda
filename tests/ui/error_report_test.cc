// The report of an error raised in a handler: its text, one report per error, the real message
// box, and the main window still usable afterwards.
#include "ui/error_report.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <stdexcept>

#include "numtext/numtext.h"
#include "recording_reporter.h"
#include "ui/identity.h"
#include "ui/main_window.h"

using terrak::ReportText;

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// Waits for the next application-modal message box, hands it to `look`, then presses its OK.
void AnswerNextMessageBox(std::function<void(QMessageBox&)> look, int tries_left = 500) {
  QTimer::singleShot(10, [look = std::move(look), tries_left] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      if (tries_left > 0) AnswerNextMessageBox(look, tries_left - 1);
      return;
    }
    look(*box);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
}

}  // namespace

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    terrak::ResetArithmetic();
    terrak::SetDecimalMark(',');
    terrak::SetApplicationIdentity();
  }

  void FullStop_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends with a letter")
        << QByteArray("Floating point overflow") << "Floating point overflow.";
    QTest::newRow("ends with a digit") << QByteArray("code 7") << "code 7.";
    QTest::newRow("ends with a quote")
        << QByteArray("'' is not a valid integer value'") << "'' is not a valid integer value'";
    QTest::newRow("ends with a full stop") << QByteArray("Done.") << "Done.";
    QTest::newRow("ends with a parenthesis") << QByteArray("(x)") << "(x)";
    QTest::newRow("ends with a minus, code 45") << QByteArray("a -") << "a -";
    QTest::newRow("ends with a slash, code 47") << QByteArray("a /") << "a /.";
    QTest::newRow("ends with a space") << QByteArray("a ") << "a ";
    QTest::newRow("empty stays empty") << QByteArray("") << "";
    QTest::newRow("ends with a Cyrillic letter")
        << QByteArray("Ошибка") << QString::fromUtf8("Ошибка.");
  }

  void FullStop() {
    QFETCH(QByteArray, message);
    QFETCH(QString, shown);
    QCOMPARE(ReportText(message.toStdString()), shown);
  }

  void OneReportPerError_data() {
    QTest::addColumn<std::function<void()>>("handler");
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("no error") << std::function<void()>([] {}) << QStringList{};
    QTest::newRow("conversion") << std::function<void()>([] {
      throw terrak::EConvertError("'0,8x' is not a valid floating point value");
    }) << QStringList{"'0,8x' is not a valid floating point value."};
    QTest::newRow("division by zero") << std::function<void()>([] { throw terrak::EZeroDivide(); })
                                      << QStringList{"Floating point division by zero."};
    QTest::newRow("invalid operation") << std::function<void()>([] { (void)terrak::Ln(-1.0L); })
                                       << QStringList{"Invalid floating point operation."};
    QTest::newRow("other error") << std::function<void()>([] {
      throw std::runtime_error("disk full");
    }) << QStringList{"disk full."};
  }

  void OneReportPerError() {
    QFETCH(std::function<void()>, handler);
    QFETCH(QStringList, reports);
    terrak::RecordingReporter reporter;
    terrak::Guarded(reporter, handler);
    QCOMPARE(reporter.reports, reports);
  }

  // The one test that shows the real box: it comes up over the program and is answered with OK.
  void RealMessageBox() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct Seen {
      bool shown = false;
      QString title, text;
      QMessageBox::Icon icon = QMessageBox::NoIcon;
      QMessageBox::StandardButtons standard_buttons;
      qsizetype buttons = 0;
      Qt::TextFormat format = Qt::AutoText;
      Qt::WindowModality modality = Qt::NonModal;
    } seen;
    AnswerNextMessageBox([&seen](QMessageBox& box) {
      seen = {true,
              box.windowTitle(),
              box.text(),
              box.icon(),
              box.standardButtons(),
              box.buttons().size(),
              box.textFormat(),
              box.windowModality()};
    });
    terrak::MessageBoxReporter().Report(ReportText("'<b>x</b>' is not a valid integer value"));
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QString::fromUtf8("Расчет заземлителя"));
    QCOMPARE(seen.text, QString("'<b>x</b>' is not a valid integer value."));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.standard_buttons, QMessageBox::Ok);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(window.isVisible());
  }

  // A letter pasted into the depth field: one report, then the corrected field calculates.
  void MainWindowUsableAfterAReport() {
    terrak::RecordingReporter reporter;
    terrak::TForm1 form(reporter);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    form.Edit10->setFocus();
    form.Edit10->end(false);
    QTest::keyClick(form.Edit10, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.Edit10->text(), QString("0,8x"));

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(reporter.reports, QStringList{"'0,8x' is not a valid floating point value."});
    QVERIFY(form.isVisible());
    QVERIFY(form.Edit19->text().isEmpty());

    // The rejected text waits, selected, in its field.
    QCOMPARE(QApplication::focusWidget(), form.Edit10);
    QCOMPARE(form.Edit10->selectedText(), QString("0,8x"));
    QTest::keyClick(form.Edit10, Qt::Key_End);
    QTest::keyClick(form.Edit10, Qt::Key_Backspace);
    QCOMPARE(form.Edit10->text(), QString("0,8"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(reporter.reports.size(), 1);
    QVERIFY(!form.Edit19->text().isEmpty());
  }
};

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
