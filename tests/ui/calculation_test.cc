// Whole calculations started by clicking "Рассчитать": the inputs set as a person sets them,
// the result texts read from the fields, and an unreadable field reported once.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <optional>

#include "numtext/extended.h"
#include "numtext/numtext.h"
#include "support/main_window_fixture.h"
#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"

namespace terrak {
namespace {

using Texts = QMap<QString, QString>;

// Types into a field as a person does: select all, then the keys, "." becoming the mark.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

}  // namespace

class CalculationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ResetArithmetic(); }
  void init();
  void cleanup();

  void WorkedExamples_data();
  void WorkedExamples();
  void WriteBacksOfEquivalentDiameters();
  void UnreadableFieldIsReportedOnce_data();
  void UnreadableFieldIsReportedOnce();
  void FaultIsReportedAndTheNextRunWorks();

 private:
  void SetRods(const QString& count, const QString& length, const QString& diameter, int item);

  std::optional<MainWindowFixture> window_;
  RecordingReporter* reporter_ = nullptr;
  TForm1* form_ = nullptr;
};

void CalculationTest::init() {
  window_.emplace();
  reporter_ = &window_->reporter;
  form_ = &window_->form;
  QVERIFY(window_->Show());
}

void CalculationTest::cleanup() {
  window_.reset();
}

void CalculationTest::SetRods(const QString& count, const QString& length, const QString& diameter,
                              int item) {
  QTest::mouseClick(form_->CheckBox3, Qt::LeftButton);
  TypeInto(form_->Edit13, count);
  TypeInto(form_->Edit4, length);
  TypeInto(form_->Edit12, diameter);
  form_->ComboBox1->SetItemIndex(item);
}

void CalculationTest::WorkedExamples_data() {
  QTest::addColumn<bool>("natural");
  QTest::addColumn<QStringList>("rods");
  QTest::addColumn<Texts>("shown");

  const Texts defaults = {{"Edit22", "71.18251287"},
                          {"Edit19", "71.18251287"},
                          {"Edit14", ""},
                          {"Edit21", ""},
                          {"Edit18", ""},
                          {"Edit20", ""},
                          {"Edit7", "80.00000000"},
                          {"Edit8", "    0.38"},
                          {"Edit9", "27.04935489"}};
  QTest::newRow("defaults") << false << QStringList() << defaults;
  Texts natural = defaults;
  natural["Edit9"] = "0.96434856";
  QTest::newRow("natural grounding of 1 ohm") << true << QStringList() << natural;
  QTest::newRow("two rods of 2 m, 0.5 cm, 100 ohm-m")
      << false << QStringList{"2", "2", "0.5", "0"}
      << Texts{{"Edit20", "47.93535057"}, {"Edit7", "26.93658801"}, {"Edit8", "    0.55"},
               {"Edit9", "39.15038208"},  {"Edit14", "    0.75"},   {"Edit18", "    6.70"},
               {"Edit21", "    0.80"},    {"Edit19", "    7.15"}};
  QTest::newRow("one rod in 1000 ohm-m")
      << false << QStringList{"1", "2", "0.5", "2"}
      << Texts{{"Edit20", "479.35350568"}, {"Edit7", "11.87975255"}, {"Edit8", "    0.75"},
               {"Edit9", "53.38688465"},   {"Edit14", "    0.55"},   {"Edit18", "    5.56"},
               {"Edit21", "    1.00"},     {"Edit19", "    5.04"}};
}

void CalculationTest::WorkedExamples() {
  QFETCH(bool, natural);
  QFETCH(QStringList, rods);
  QFETCH(Texts, shown);
  if (natural) QTest::mouseClick(form_->CheckBox2, Qt::LeftButton);
  if (!rods.isEmpty()) SetRods(rods[0], rods[1], rods[2], rods[3].toInt());
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
    QCOMPARE(form_->findChild<QLineEdit*>(it.key())->text(), it.value());
  }
}

void CalculationTest::WriteBacksOfEquivalentDiameters() {
  QRadioButton* strip = form_->RadioGroup1->Button(1);
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(8, strip->height() / 2));
  form_->PageControl1->setCurrentIndex(1);
  QRadioButton* rectangle = form_->RadioGroup2->Button(1);
  QTest::mouseClick(rectangle, Qt::LeftButton, {}, QPoint(8, rectangle->height() / 2));
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  QCOMPARE(form_->Edit11->text(), "1,42729929292222");
  QCOMPARE(form_->Edit15->text(), "1,12837916709551");
  // Back on "Труба" and "Диаметр" the written diameters are the inputs of the next run.
  QTest::mouseClick(form_->RadioGroup1->Button(0), Qt::LeftButton, {}, QPoint(8, 10));
  QTest::mouseClick(form_->RadioGroup2->Button(0), Qt::LeftButton, {}, QPoint(8, 10));
  QVERIFY(form_->Edit11->isVisible());
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  QCOMPARE(form_->Edit11->text(), "1,42729929292222");
}

void CalculationTest::UnreadableFieldIsReportedOnce_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("report");
  QTest::addColumn<QStringList>("written");
  QTest::newRow("letter pasted into the depth")
      << "Edit10"
      << "0,8x"
      << "'0,8x' is not a valid floating point value." << QStringList();
  QTest::newRow("full stop on a comma system")
      << "Edit10"
      << "0.8"
      << "'0.8' is not a valid floating point value." << QStringList();
  QTest::newRow("decimal resistivity") << "ComboBox2"
                                       << "1,5"
                                       << "'1,5' is not a valid integer value." << QStringList();
  QTest::newRow("empty natural resistance") << "Edit23"
                                            << ""
                                            << "'' is not a valid floating point value."
                                            << QStringList{"Edit22", "Edit19", "Edit7", "Edit8"};
}

void CalculationTest::UnreadableFieldIsReportedOnce() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, report);
  QFETCH(QStringList, written);
  QTest::mouseClick(form_->CheckBox2, Qt::LeftButton);
  if (field == "ComboBox2") {
    form_->ComboBox2->setEditText(text);
  } else {
    form_->findChild<QLineEdit*>(field)->setText(text);
  }
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList{report});
  for (const char* result : {"Edit22", "Edit19", "Edit7", "Edit8", "Edit9"}) {
    QCOMPARE(form_->findChild<QLineEdit*>(result)->text().isEmpty(), !written.contains(result));
  }
  QVERIFY(form_->isVisible());
}

void CalculationTest::FaultIsReportedAndTheNextRunWorks() {
  SetRods("0", "2", "0.5", 0);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList{"Floating point division by zero."});
  // The single rod's resistance came before the division by the count of rods.
  QCOMPARE(form_->Edit20->text(), "47.93535057");
  QCOMPARE(form_->Edit7->text(), "");

  TypeInto(form_->Edit13, "2");
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports.size(), 1);
  QCOMPARE(form_->Edit7->text(), "26.93658801");
  QCOMPARE(form_->Edit19->text(), "    7.15");
}

}  // namespace terrak

QTEST_MAIN(terrak::CalculationTest)
#include "calculation_test.moc"
