// The preview of the calculation report, with its commands: print, save as PDF, copy to the
// clipboard as HTML and plain text. Made the first time the report is asked for, so that neither
// it nor the print dialogs cost anything at start.
#pragma once

#include <QDialog>
#include <functional>

#include "ui/calculation_report.h"
#include "ui/print_module.h"

class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace terrak {

class ErrorReporter;

// The print module's entry from the first of `directories` that holds it (see LoadModuleEntry).
PrintHtmlFunction LoadPrintModule(const QStringList& directories);

// The PDF's name offered first: the input file's, with ".pdf" for its extension, in its folder;
// "отчет.pdf" when the inputs come from no file. "/a/b.terrak" -> "/a/b.pdf".
QString DefaultPdfPath(const QString& input_path);

class ReportDialog : public QDialog {
  Q_OBJECT

 public:
  // The commands report their errors to `reporter`; `input_path` tells the file the window's
  // inputs come from, if any, when a PDF is to be named.
  ReportDialog(ErrorReporter& reporter, std::function<QString()> input_path, QWidget* parent);

  // Takes the report of `run` into the preview; the window stays where it is.
  void SetRun(const FinishedRun& run, const ReportOptions& options);
  // The same run, said anew: marked out of date or not, another object's name.
  void SetOptions(const ReportOptions& options);
  // Brings the preview to the front, beside its owner when first shown.
  void Present();

  const ReportTexts& Texts() const { return texts_; }
  const ReportOptions& Options() const { return options_; }
  QTextBrowser* Preview() const { return preview_; }
  // "Объект:", the name the report's title carries; the window keeps it with the input set.
  QLineEdit* ObjectNameEdit() const { return object_name_; }

  // The commands; SavePdf and CopyToClipboard are also what the buttons run after their dialogs.
  void PrintChosen();
  void SavePdfChosen();
  bool SavePdf(const QString& path);
  void CopyToClipboard();

 signals:
  // The user typed another name for the object.
  void ObjectNameEdited(const QString& name);

 private:
  void Render();

  ErrorReporter& reporter_;
  std::function<QString()> input_path_;
  QLineEdit* object_name_;
  QTextBrowser* preview_;
  FinishedRun run_;
  ReportOptions options_;
  ReportTexts texts_;
  bool placed_ = false;
};

}  // namespace terrak
