// The sweep window's chart: the curves drawn from the points, the failed points named, the
// independent value's dashed curve beside the value it is compared with, the target line, the
// axes and the point under the pointer.
#include <qcustomplot.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/sweep/axis_scale.h"
#include "ui/sweep/step_lines.h"
#include "ui/sweep/sweep_messages.h"
#include "ui/sweep/sweep_window.h"

namespace terrak {

namespace {

// At most this many failed points are named in the note; the rest are only counted.
constexpr int kNamedFailures = 3;

// A number text of either mark; result texts always have ".", input texts the window's mark.
std::optional<double> NumberOf(QString text) {
  bool ok = false;
  const double value = text.trimmed().replace(',', '.').toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QVector<double> Keys(const QList<QPointF>& points) {
  QVector<double> keys;
  keys.reserve(points.size());
  for (const QPointF& p : points) keys.push_back(p.x());
  return keys;
}

QVector<double> Values(const QList<QPointF>& points) {
  QVector<double> values;
  values.reserve(points.size());
  for (const QPointF& p : points) values.push_back(p.y());
  return values;
}

// A parametric curve keeps the points in the order given, as the sweep ran them, whichever way
// the range goes, and draws the vertical jumps of the steps.
QCPCurve* AddCurve(QCustomPlot* chart, const QString& name, const QString& legend_name,
                   const QList<QPointF>& points) {
  auto* curve = new QCPCurve(chart->xAxis, chart->yAxis);
  curve->setObjectName(name);
  curve->setName(legend_name);
  curve->setData(Keys(points), Values(points));
  return curve;
}

void StyleAxis(QCPAxis* axis) {
  const QColor text(0x40, 0x40, 0x40);
  axis->setBasePen(QPen(QColor(0x90, 0x90, 0x90), 1));
  axis->setTickPen(QPen(QColor(0x90, 0x90, 0x90), 1));
  axis->setSubTicks(false);
  axis->setTickLengthIn(0);
  axis->setTickLengthOut(4);
  axis->setTickLabelColor(text);
  QFont label_font = axis->labelFont();
  label_font.setBold(true);
  axis->setLabelFont(label_font);
  axis->setLabelColor(text);
  axis->grid()->setPen(QPen(QColor(0xe2, 0xe2, 0xe2), 1));
  axis->grid()->setZeroLinePen(Qt::NoPen);
  axis->setNumberFormat("f");
  // The ticks at the scale's own steps (FitAxes), which both ends of the axis are multiples of.
  QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
  ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
  axis->setTicker(ticker);
}

}  // namespace

QWidget* SweepWindow::BuildChart(QWidget* parent) {
  chart_ = new QCustomPlot(parent);
  chart_->setObjectName("Chart");
  chart_->setAutoAddPlottableToLegend(false);
  chart_->setMinimumHeight(200);
  title_ = new QCPTextElement(chart_, QString(), QFont(chart_->font().family(), -1));
  title_->setTextColor(QColor(0x40, 0x40, 0x40));
  chart_->plotLayout()->insertRow(0);
  chart_->plotLayout()->addElement(0, 0, title_);
  StyleAxis(chart_->xAxis);
  StyleAxis(chart_->yAxis);
  chart_->yAxis->setLabel("Ом");
  // A light frame on the other two sides, without ticks.
  for (QCPAxis* frame : {chart_->xAxis2, chart_->yAxis2}) {
    frame->setVisible(true);
    frame->setTicks(false);
    frame->setTickLabels(false);
    frame->setBasePen(QPen(QColor(0xe2, 0xe2, 0xe2), 1));
  }
  chart_->axisRect()->setMinimumMargins(QMargins(12, 8, 24, 8));
  // The legend in a row of its own under the chart, its entries side by side and centred
  // between two empty cells that take the rest of the row.
  chart_->legend->setVisible(true);
  chart_->legend->setBorderPen(Qt::NoPen);
  chart_->legend->setBrush(Qt::NoBrush);
  chart_->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
  chart_->legend->setWrap(5);
  chart_->legend->setColumnSpacing(16);
  chart_->legend->setIconSize(24, 10);
  chart_->legend->setTextColor(QColor(0x40, 0x40, 0x40));
  chart_->legend->setMargins(QMargins(0, 2, 0, 8));
  auto* legend_row = new QCPLayoutGrid;
  chart_->plotLayout()->addElement(2, 0, legend_row);
  chart_->plotLayout()->setRowStretchFactor(2, 0.001);
  legend_row->addElement(0, 0, new QCPLayoutElement(chart_));
  legend_row->addElement(0, 1, chart_->legend);
  legend_row->addElement(0, 2, new QCPLayoutElement(chart_));
  legend_row->setColumnStretchFactors({1, 0.001, 1});
  chart_->addLayer("bands", chart_->layer("grid"), QCustomPlot::limAbove);
  connect(chart_, &QCustomPlot::mouseMove, this, &SweepWindow::PointerMoved);

  // One colour per curve: its pieces and its points share it.
  using Source = Curve::Source;
  curves_.resize(4);
  curves_[0].field = Field::TotalResistance;
  curves_[0].name = "Общее сопротивление";
  curves_[0].color = QColor(0x1f, 0x5f, 0xbf);
  curves_[1].field = Field::MainImpulseResistance;
  curves_[1].name = "Rи основн";
  curves_[1].color = QColor(0xd9, 0x6a, 0x00);
  curves_[2].source = Source::Independent;
  curves_[2].key = "independent_resistance";
  curves_[2].name = "Независимая оценка";
  curves_[2].color = QColor(0x2e, 0x8b, 0x3e);
  // Named by the run (SweepRun::compared_name).
  curves_[3].source = Source::Compared;
  curves_[3].key = "compared_resistance";
  curves_[3].color = QColor(0x8a, 0x3f, 0xa8);
  for (Curve& curve : curves_) {
    if (curve.source == Source::Method) curve.key = host_.Key(curve.field);
  }
  return chart_;
}

// The axes' numbers with the window's decimal mark.
void SweepWindow::SetChartLocale(QChar mark) {
  chart_->setLocale(mark == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c());
}

void SweepWindow::ClearPlot() {
  for (Curve& curve : curves_) {
    if (curve.points) chart_->removePlottable(curve.points);
    curve.points = nullptr;
    for (QCPCurve* piece : curve.steps) chart_->removePlottable(piece);
    curve.steps.clear();
    curve.data.clear();
    curve.values.clear();
  }
  RemoveTargetLine();
  title_->setText(QString());
  chart_->legend->clearItems();
  chart_->replot();
  fixed_->clear();
  ResetPointInfo();
  EnableSaving();
}

void SweepWindow::RemoveTargetLine() {
  if (target_line_) chart_->removePlottable(target_line_);
  target_line_ = nullptr;
}

void SweepWindow::Draw() {
  if (run_.points.empty() && !run_.error.isEmpty()) {
    summary_ = run_.error;
    UpdateTarget();
    return;
  }
  xs_.reserve(run_.points.size());
  for (const SweepPoint& point : run_.points) {
    xs_.push_back(NumberOf(QString::fromStdString(point.input))
                      .value_or(std::numeric_limits<double>::quiet_NaN()));
  }

  const QString caption = InputCaption(input_);
  title_->setText("Сопротивление в зависимости от величины «" + caption + "»");
  chart_->xAxis->setLabel(caption);
  curves_[3].name = run_.compared_name;
  for (Curve& curve : curves_) ReadCurve(curve);
  if (!run_.fixed_captions.isEmpty()) {
    fixed_->setText("Постоянные величины: " + run_.fixed_captions.join("; ") + ".");
  }

  int failed = 0;
  QStringList named;
  for (std::size_t i = 0; i < run_.points.size(); ++i) {
    const SweepPoint& point = run_.points[i];
    QString why = RussianMessage(point);
    if (why.isEmpty()) {
      for (const Curve& curve : curves_) {
        if (curve.source != Curve::Source::Method) continue;
        if (!NumberOf(QString::fromStdString(point.Result(curve.field)))) {
          why = "нет числа в поле «" + curve.name + "»";
        }
      }
    }
    if (why.isEmpty()) continue;
    if (++failed <= kNamedFailures) named << QString::fromStdString(point.input) + ": " + why;
  }
  const std::size_t plotted = run_.points.size() - static_cast<std::size_t>(failed);
  if (run_.Stopped()) {
    summary_ = QString("Расчет остановлен: рассчитано точек %1 из %2, на графике: %3.")
                   .arg(CountText(run_.points.size()), CountText(run_.planned), CountText(plotted));
  } else {
    summary_ = QString("Точек: %1, на графике: %2.")
                   .arg(CountText(run_.points.size()), CountText(plotted));
  }
  if (!run_.error.isEmpty()) summary_ = run_.error + ". " + summary_;
  if (failed > 0) {
    summary_ += QString(" Не рассчитаны и пропущены: %1 (%2%3).")
                    .arg(CountText(static_cast<std::size_t>(failed)), named.join("; "),
                         failed > kNamedFailures ? "; …" : "");
  }
  if (!run_.input_read) {
    summary_ += QString(
                    " «%1» не влияет на результаты: при этих исходных данных расчет её не "
                    "использует.")
                    .arg(caption);
  }
  for (Curve& curve : curves_) DrawCurve(curve);
  FillLegend();
  bool independent = false;
  for (const Curve& curve : curves_) {
    independent =
        independent || (curve.source == Curve::Source::Independent && !curve.data.isEmpty());
  }
  show_independent_->setEnabled(independent);
  UpdateTarget();
}

void SweepWindow::ReadCurve(Curve& curve) {
  curve.values.clear();
  curve.values.reserve(run_.points.size());
  curve.data.clear();
  curve.data.reserve(static_cast<qsizetype>(run_.points.size()));
  const std::vector<double>* formed = curve.source == Curve::Source::Independent ? &run_.independent
                                      : curve.source == Curve::Source::Compared  ? &run_.compared
                                                                                 : nullptr;
  for (std::size_t i = 0; i < run_.points.size(); ++i) {
    const SweepPoint& point = run_.points[i];
    std::optional<double> value;
    if (!point.Failed() && !std::isnan(xs_[i])) {
      if (!formed) {
        value = NumberOf(QString::fromStdString(point.Result(curve.field)));
      } else if (i < formed->size() && i < run_.independent.size() &&
                 std::isfinite(run_.independent[i]) && run_.independent[i] > 0 &&
                 std::isfinite((*formed)[i])) {
        // A formula far outside its range gives no resistance at all; it is left out, and the
        // value it would be compared with with it.
        value = (*formed)[i];
      }
    }
    curve.values.push_back(value);
    if (value) curve.data.append({xs_[i], *value});
  }
}

void SweepWindow::DrawCurve(Curve& curve) {
  const bool dashed = curve.source == Curve::Source::Independent;
  // The points alone: dots of the curve's colour, a third wider than the pen, and no line
  // between them.
  curve.points = AddCurve(chart_, "Points" + curve.key, curve.name, curve.data);
  curve.points->setLineStyle(QCPCurve::lsNone);
  const double dot = curve.data.size() > 200 ? 2.4 : 5.4;
  curve.points->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, curve.color, dot));
  for (const QList<QPointF>& outline :
       dashed ? Polylines(xs_, curve.values) : StepLines(xs_, curve.values)) {
    QCPCurve* piece = AddCurve(chart_, "Steps" + curve.key, curve.name, outline);
    piece->setPen(QPen(QBrush(curve.color), 2, dashed ? Qt::DashLine : Qt::SolidLine));
    if (curve.source == Curve::Source::Compared) {
      // A wide light band under the method's curves: where it is the total resistance itself
      // (one ray), it shows as a halo around that curve instead of hiding it.
      QColor band = curve.color;
      band.setAlpha(110);
      piece->setPen(QPen(QBrush(band), 6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
      piece->setLayer("bands");
    }
    curve.steps.push_back(piece);
  }
  if (curve.source == Curve::Source::Compared) curve.points->setLayer("bands");
  const bool shown = Shown(curve);
  curve.points->setVisible(shown);
  for (QCPCurve* piece : curve.steps) piece->setVisible(shown);
}

// One entry per curve shown, by its first piece, in the curves' order; the target last.
void SweepWindow::FillLegend() {
  chart_->legend->clearItems();
  for (const Curve& curve : curves_) {
    if (!curve.steps.empty() && Shown(curve)) curve.steps.front()->addToLegend();
  }
  if (target_line_) target_line_->addToLegend();
}

bool SweepWindow::Shown(const Curve& curve) const {
  return curve.source == Curve::Source::Method || show_independent_->isChecked();
}

void SweepWindow::ShowIndependent(bool shown) {
  for (Curve& curve : curves_) {
    if (curve.source == Curve::Source::Method) continue;
    if (curve.points) curve.points->setVisible(shown);
    for (QCPCurve* piece : curve.steps) piece->setVisible(shown);
  }
  if (!shown) independent_info_->clear();
  UpdateTarget();
}

std::optional<double> SweepWindow::Target() const {
  return NumberOf(target_->text());
}

void SweepWindow::UpdateTarget() {
  RemoveTargetLine();
  QString note = summary_;
  const std::optional<double> target = Target();
  bool plotted = false;
  for (const Curve& curve : curves_) {
    plotted = plotted || (curve.source == Curve::Source::Method && !curve.data.isEmpty());
  }
  if (target && plotted) {
    // From which point on each of the method's curves stays at or below the target, or that it
    // never gets there.
    for (const Curve& curve : curves_) {
      const QList<QPointF>& points = curve.data;
      if (points.isEmpty() || curve.source != Curve::Source::Method) continue;
      qsizetype from = points.size();
      while (from > 0 && points[from - 1].y() <= *target) --from;
      const bool reached = std::any_of(points.begin(), points.end(),
                                       [&](const QPointF& p) { return p.y() <= *target; });
      if (!reached) {
        note += QString(" «%1» выше цели во всех точках.").arg(curve.name);
      } else if (from == points.size()) {
        note += QString(" «%1» выше цели в конце диапазона.").arg(curve.name);
      } else {
        const auto index = static_cast<std::size_t>(
            std::find(xs_.begin(), xs_.end(), points[from].x()) - xs_.begin());
        note += QString(" «%1» не выше цели начиная с %2.")
                    .arg(curve.name, InputText(run_.points[index].input));
      }
    }
  } else if (!target && !target_->text().trimmed().isEmpty()) {
    note += " Цель «" + target_->text().trimmed() + "» не является числом.";
  }
  note_->setText(note.trimmed());
  FitAxes(plotted ? target : std::nullopt);
  FillLegend();
  chart_->replot();
}

void SweepWindow::FitAxes(std::optional<double> target) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  double x_low = kInfinity, x_high = -kInfinity;
  double y_low = kInfinity, y_high = -kInfinity;
  for (const Curve& curve : curves_) {
    if (!Shown(curve)) continue;
    for (const QPointF& p : curve.data) {
      x_low = std::min(x_low, p.x());
      x_high = std::max(x_high, p.x());
      y_low = std::min(y_low, p.y());
      y_high = std::max(y_high, p.y());
    }
  }
  if (x_low > x_high) return;
  const auto widen = [](double& low, double& high) {
    const double margin = high > low ? (high - low) * 0.05 : std::max(std::abs(low) * 0.05, 0.5);
    low -= margin;
    high += margin;
  };
  double axis_low = x_low, axis_high = x_high;
  if (axis_high <= axis_low) widen(axis_low, axis_high);
  const AxisScale x = NiceScale(axis_low, axis_high);

  if (target) {
    // Across the data; across the whole axis when there is a single value of the input.
    const double from = x_low < x_high ? x_low : x.low;
    const double to = x_low < x_high ? x_high : x.high;
    target_line_ =
        AddCurve(chart_, "TargetLine", QString("Цель: %1 Ом").arg(target_->text().trimmed()),
                 {{from, *target}, {to, *target}});
    target_line_->setPen(QPen(QColor(0xc0, 0x10, 0x10), 1.5, Qt::DashLine));
    y_low = std::min(y_low, *target);
    y_high = std::max(y_high, *target);
  }
  // The axis does not cross zero where the values do not.
  const bool none_below = y_low >= 0;
  const bool none_above = y_high <= 0;
  widen(y_low, y_high);
  if (none_below) y_low = std::max(y_low, 0.0);
  if (none_above) y_high = std::min(y_high, 0.0);
  AxisScale y = NiceScale(y_low, y_high);
  if (none_below) y.low = std::max(y.low, 0.0);
  if (none_above) y.high = std::min(y.high, 0.0);
  for (const auto& [axis, scale] : {std::pair{chart_->xAxis, x}, {chart_->yAxis, y}}) {
    axis->setRange(scale.low, scale.high);
    qSharedPointerCast<QCPAxisTickerFixed>(axis->ticker())->setTickStep(scale.step);
    // As many decimals as the ticks' spacing needs: 0, 10, 20 rather than 0,0, 10,0, 20,0.
    axis->setNumberPrecision(scale.decimals);
  }
}

// The point under the pointer: over a curve shown, the point whose input lies nearest the
// pointer's, since on a dense curve the pointer is rarely on a point itself.
void SweepWindow::PointerMoved(QMouseEvent* event) {
  const QPointF at = event->position();
  bool over = false;
  if (chart_->axisRect()->rect().contains(at.toPoint())) {
    for (const Curve& curve : curves_) {
      if (!Shown(curve)) continue;
      std::vector<QCPCurve*> parts = curve.steps;
      if (curve.points) parts.push_back(curve.points);
      for (QCPCurve* part : parts) {
        const double distance = part->selectTest(at, false);
        over = over || (distance >= 0 && distance <= chart_->selectionTolerance());
      }
    }
  }
  std::size_t nearest = xs_.size();
  if (over) {
    const double x = chart_->xAxis->pixelToCoord(at.x());
    for (std::size_t i = 0; i < xs_.size(); ++i) {
      if (std::isnan(xs_[i]) || run_.points[i].Failed()) continue;
      if (nearest == xs_.size() || std::abs(xs_[i] - x) < std::abs(xs_[nearest] - x)) nearest = i;
    }
  }
  if (nearest == xs_.size()) {
    QToolTip::hideText();
    return;
  }
  ShowPoint(nearest);
}

// The line under the chart and the tooltip tell the point's input and results, the results with
// the window's decimal mark.
void SweepWindow::ShowPoint(std::size_t point) {
  const SweepPoint& at = run_.points[point];
  QStringList lines{InputCaption(input_) + " = " + QString::fromStdString(at.input)};
  for (const Curve& curve : curves_) {
    if (curve.source == Curve::Source::Method) {
      lines << curve.name + ": " + host_.ResultNumber(at.Result(curve.field));
    }
  }
  point_info_->setText(lines.join("    "));
  const QString independent = show_independent_->isChecked() ? IndependentText(point) : QString();
  independent_info_->setText(independent);
  if (!independent.isEmpty()) lines << independent;
  QToolTip::showText(QCursor::pos(), lines.join("\n"), chart_);
}

QString SweepWindow::IndependentText(std::size_t point) const {
  if (point >= run_.independent.size()) return QString();
  const QString text = run_.independent_texts.value(static_cast<qsizetype>(point));
  const QString formula = run_.independent_formulas.value(static_cast<qsizetype>(point));
  if (text.isEmpty() || formula.isEmpty()) return "Независимая оценка: нет формулы";
  return QString("Независимая оценка: %1 Ом (%2)").arg(text, formula);
}

}  // namespace terrak
