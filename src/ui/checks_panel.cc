#include "ui/checks_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "calc/method_checks.h"
#include "ui/run_checks.h"
#include "ui/window_place.h"

namespace terrak {

namespace {

const QColor kWarningText(0xa8, 0x3c, 0x00);
const QColor kDisagreeGround(0xff, 0xe4, 0xb8);

enum Column { kElectrode, kHandbook, kIndependent, kRatio, kFormula, kColumnCount };

// Warnings' codes in their colour, except in the dimmed list of a stale run.
QString ListHtml(const RunChecks& run, bool coloured) {
  if (run.checks.empty()) {
    return QStringLiteral("<p>Ни одна проверка не применима к этому расчёту.</p>");
  }
  QString html;
  for (const MethodCheck& check : run.checks) {
    const bool warning = check.Severity() == CheckSeverity::Warning;
    html += QStringLiteral("<p><b%1>%2</b> — %3<br>%4</p>")
                .arg(warning && coloured
                         ? QStringLiteral(" style=\"color: %1\"").arg(kWarningText.name())
                         : QString(),
                     QString::fromLatin1(CodeText(check.Code())), SeverityName(check.Severity()),
                     CheckText(check).toHtmlEscaped());
  }
  return html;
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

ChecksPanel::ChecksPanel(QWidget* parent) : QDialog(parent) {
  setObjectName("ChecksPanel");
  setWindowTitle(QStringLiteral("Проверка расчёта"));
  setModal(false);
  resize(720, 600);

  note_ = new QLabel(this);
  note_->setObjectName("RunNote");
  note_->setWordWrap(true);

  level_ = new QComboBox(this);
  level_->setObjectName("LevelChoice");
  for (const ProtectionLevelItem& item : kProtectionLevels) {
    level_->addItem(LevelCaption(item.level), static_cast<int>(item.level));
  }
  auto* level_label = new QLabel(QStringLiteral("Уровень защиты по IEC 62305:"), this);
  level_label->setBuddy(level_);
  level_->setAccessibleName(level_label->text());
  auto* level_row = new QHBoxLayout;
  level_row->addWidget(level_label);
  level_row->addWidget(level_);
  level_row->addStretch(1);

  list_ = new QTextBrowser(this);
  list_->setObjectName("CheckList");
  list_->setAccessibleName(QStringLiteral("Проверки"));

  table_ = new QTableWidget(0, kColumnCount, this);
  table_->setObjectName("CrossCheckTable");
  table_->setHorizontalHeaderLabels({QStringLiteral("Электрод"), QStringLiteral("По методике, Ом"),
                                     QStringLiteral("Независимая, Ом"), QStringLiteral("Отношение"),
                                     QStringLiteral("Формула")});
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(kFormula, QHeaderView::Stretch);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setWordWrap(true);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAccessibleName(QStringLiteral("Независимая оценка"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note_);
  layout->addLayout(level_row);
  layout->addWidget(new QLabel(QStringLiteral("Проверки метода:"), this));
  layout->addWidget(list_, 1);
  layout->addWidget(new QLabel(
      QStringLiteral("Независимая оценка сопротивления (отношение по методике / независимая; "
                     "вне %1 выделено):")
          .arg(AgreementBounds()),
      this));
  layout->addWidget(table_);
  layout->addWidget(buttons);
  FitTable();

  connect(level_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) emit LevelChosen(static_cast<ProtectionLevel>(level_->itemData(index).toInt()));
  });
}

void ChecksPanel::ShowChecks(const RunChecks* run, const CalculationRecord* record, bool stale) {
  has_run_ = run != nullptr && record != nullptr;
  stale_ = has_run_ && stale;
  table_->setRowCount(0);
  if (!has_run_) {
    FitTable();
    note_->setText(QStringLiteral("Нет расчёта: проверки появятся после него."));
    list_->clear();
    Dim();
    return;
  }
  list_html_ = ListHtml(*run, true);
  dim_list_html_ = ListHtml(*run, false);
  const std::vector<CrossCheckRow> rows = CrossCheckRows(run->cross, *record);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const CrossCheckRow& row = rows[static_cast<std::size_t>(r)];
    table_->setItem(r, kElectrode, Cell(row.electrode));
    table_->setItem(r, kHandbook, Cell(row.handbook));
    table_->setItem(r, kIndependent, Cell(row.independent));
    table_->setItem(r, kFormula, Cell(row.formula));
    QTableWidgetItem* ratio = Cell(row.ratio);
    // Outside the bounds: the method and the independent formula part ways here.
    ratio->setData(Qt::UserRole, row.disagrees);
    if (row.disagrees) {
      ratio->setBackground(kDisagreeGround);
      QFont bold = ratio->font();
      bold.setBold(true);
      ratio->setFont(bold);
      ratio->setToolTip(QStringLiteral("Вне %1").arg(AgreementBounds()));
    }
    table_->setItem(r, kRatio, ratio);
  }
  FitTable();
  SetStale(stale);
}

// As high as its rows, which are one or two: the list above takes the room left.
void ChecksPanel::FitTable() {
  table_->resizeRowsToContents();
  int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
  for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
  table_->setFixedHeight(height);
}

void ChecksPanel::SetStale(bool stale) {
  stale_ = has_run_ && stale;
  if (!has_run_) return;
  note_->setText(stale_ ? QStringLiteral("Проверки устарели: исходные данные изменены после "
                                         "расчёта. Они обновятся при следующем расчёте.")
                        : QStringLiteral("Проверки последнего расчёта."));
  Dim();
}

void ChecksPanel::Dim() {
  if (has_run_) list_->setHtml(stale_ ? dim_list_html_ : list_html_);
  const QPalette usual = QApplication::palette(list_);
  for (QWidget* view : {static_cast<QWidget*>(list_), static_cast<QWidget*>(table_)}) {
    QPalette palette = view->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Text,
                       usual.color(stale_ ? QPalette::Disabled : group, QPalette::Text));
    }
    view->setPalette(palette);
  }
}

void ChecksPanel::SetLevel(ProtectionLevel level) {
  const QSignalBlocker quiet(level_);
  level_->setCurrentIndex(level_->findData(static_cast<int>(level)));
}

void ChecksPanel::Present() {
  if (!placed_ && parentWidget()) {
    // Beside the main window, where it covers none of the results.
    PlaceBeside(*this, *parentWidget());
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

}  // namespace terrak
