#include "ui/report_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <utility>

#include "ui/error_report.h"
#include "ui/identity.h"
#include "ui/module_directories.h"
#include "ui/module_loader.h"
#include "ui/window_place.h"

namespace terrak {

namespace {

constexpr char kWindowTitle[] = "Отчет о расчете";

}  // namespace

QString DefaultPdfPath(const QString& input_path) {
  if (input_path.isEmpty()) return QStringLiteral("отчет.pdf");
  const QFileInfo input(input_path);
  return input.dir().filePath(input.completeBaseName() + QStringLiteral(".pdf"));
}

ReportDialog::ReportDialog(ErrorReporter& reporter, std::function<QString()> input_path,
                           QWidget* parent)
    : QDialog(parent),
      reporter_(reporter),
      input_path_(std::move(input_path)),
      object_name_(new QLineEdit(this)),
      preview_(new QTextBrowser(this)) {
  setObjectName("ReportDialog");
  setWindowTitle(QString::fromUtf8(kWindowTitle));
  preview_->setObjectName("ReportPreview");
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* print = buttons->addButton(QStringLiteral("Печать…"), QDialogButtonBox::ActionRole);
  print->setObjectName("PrintButton");
  QPushButton* pdf =
      buttons->addButton(QStringLiteral("Сохранить в PDF…"), QDialogButtonBox::ActionRole);
  pdf->setObjectName("PdfButton");
  QPushButton* copy =
      buttons->addButton(QStringLiteral("Копировать"), QDialogButtonBox::ActionRole);
  copy->setObjectName("CopyButton");
  QPushButton* close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
  close->setObjectName("CloseButton");
  connect(print, &QPushButton::clicked, this, &ReportDialog::PrintChosen);
  connect(pdf, &QPushButton::clicked, this, &ReportDialog::SavePdfChosen);
  connect(copy, &QPushButton::clicked, this, &ReportDialog::CopyToClipboard);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  object_name_->setObjectName("ObjectNameEdit");
  object_name_->setPlaceholderText(QStringLiteral("название объекта для заголовка отчета"));
  auto* object_label = new QLabel(QStringLiteral("&Объект:"), this);
  object_label->setBuddy(object_name_);
  connect(object_name_, &QLineEdit::textEdited, this, &ReportDialog::ObjectNameEdited);
  auto* object_row = new QHBoxLayout;
  object_row->addWidget(object_label);
  object_row->addWidget(object_name_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(object_row);
  layout->addWidget(preview_);
  layout->addWidget(buttons);
  resize(720, 640);
}

void ReportDialog::SetRun(const FinishedRun& run, const ReportOptions& options) {
  run_ = run;
  options_ = options;
  Render();
}

void ReportDialog::SetOptions(const ReportOptions& options) {
  if (options.stale == options_.stale && options.object_name == options_.object_name) return;
  options_ = options;
  Render();
}

void ReportDialog::Render() {
  // Setting the text says no textEdited: the name came from the window.
  if (object_name_->text() != options_.object_name) object_name_->setText(options_.object_name);
  texts_ = CalculationReport(run_, options_);
  // The reader keeps their place when the same run is said anew.
  const int scrolled = preview_->verticalScrollBar()->value();
  preview_->setHtml(texts_.html);
  preview_->verticalScrollBar()->setValue(scrolled);
  setWindowTitle(options_.stale
                     ? QStringLiteral("%1 (устарел)").arg(QString::fromUtf8(kWindowTitle))
                     : QString::fromUtf8(kWindowTitle));
}

void ReportDialog::Present() {
  if (!placed_ && parentWidget()) {
    // Beside the main window, whose results the report tells.
    PlaceBeside(*this, *parentWidget());
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

PrintHtmlFunction LoadPrintModule(const QStringList& directories) {
  return LoadModuleEntry<PrintHtmlFunction>({"печати", TERRAK_PRINT_MODULE_FILE, kPrintHtmlSymbol},
                                            directories);
}

void ReportDialog::PrintChosen() {
  Guarded(reporter_, [&] {
    const PrintHtmlFunction print =
        LoadPrintModule(ModuleDirectories(QCoreApplication::applicationDirPath()));
    print(texts_.html, texts_.title, this);
  });
}

void ReportDialog::SavePdfChosen() {
  QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить отчет в PDF"),
                                   DefaultPdfPath(input_path_ ? input_path_() : QString()),
                                   QStringLiteral("Документы PDF (*.pdf)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  SavePdf(path);
}

bool ReportDialog::SavePdf(const QString& path) {
  if (WriteReportPdf(texts_, path)) return true;
  reporter_.Report(QStringLiteral("Не удалось сохранить файл «%1»: нет места на диске или "
                                  "нет доступа.")
                       .arg(QFileInfo(path).fileName()));
  return false;
}

void ReportDialog::CopyToClipboard() {
  auto* data = new QMimeData;
  data->setHtml(texts_.html);
  data->setText(texts_.plain);
  QApplication::clipboard()->setMimeData(data);
}

}  // namespace terrak
