// The sweep window's chart: the curves drawn from the points, the failed points named, the
// independent value's dashed curve, the target line, the axes and the point under the pointer.
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/sweep/step_lines.h"
#include "ui/sweep/sweep_messages.h"
#include "ui/sweep/sweep_thread.h"
#include "ui/sweep/sweep_window.h"
#include "ui/whole_file.h"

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

}  // namespace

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
  chart_->setTitle("Сопротивление в зависимости от величины «" + caption + "»");
  x_axis_->setTitleText(caption);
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
        if (curve.independent) continue;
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
  // The axes first: every change of their ranges lays out each series on them again.
  UpdateTarget();
  for (Curve& curve : curves_) DrawCurve(curve);
  bool independent = false;
  for (const Curve& curve : curves_)
    independent = independent || (curve.independent && !curve.data.isEmpty());
  show_independent_->setEnabled(independent);
}

void SweepWindow::ReadCurve(Curve& curve) {
  curve.values.clear();
  curve.values.reserve(run_.points.size());
  curve.data.clear();
  curve.data.reserve(static_cast<qsizetype>(run_.points.size()));
  for (std::size_t i = 0; i < run_.points.size(); ++i) {
    const SweepPoint& point = run_.points[i];
    std::optional<double> value;
    if (!point.Failed() && !std::isnan(xs_[i])) {
      if (!curve.independent) {
        value = NumberOf(QString::fromStdString(point.Result(curve.field)));
      } else if (i < run_.independent.size() && std::isfinite(run_.independent[i]) &&
                 run_.independent[i] > 0) {
        // A formula far outside its range gives no resistance at all; it is left out.
        value = run_.independent[i];
      }
    }
    curve.values.push_back(value);
    if (value) curve.data.append({xs_[i], *value});
  }
}

void SweepWindow::DrawCurve(Curve& curve) {
  // The points alone: dots of the curve's colour, a third wider than the pen, and no line
  // between them. A line series draws its dots itself, where a scatter series would make an
  // item of each, which 10,000 points make slow.
  curve.points = new QLineSeries;
  curve.points->setObjectName(QString("Points") + curve.key);
  curve.points->setName(curve.name);
  curve.points->setPen(QPen(QBrush(curve.color), curve.data.size() > 200 ? 1.2 : 2.2, Qt::NoPen));
  curve.points->setPointsVisible(true);
  // Each series on its axes first, then its points in one piece: a series lays itself out
  // again on every point added and on every axis attached.
  for (const QList<QPointF>& outline :
       curve.independent ? Polylines(xs_, curve.values) : StepLines(xs_, curve.values)) {
    auto* piece = new QLineSeries;
    piece->setObjectName(QString("Steps") + curve.key);
    piece->setName(curve.name);
    piece->setPen(QPen(QBrush(curve.color), 2, curve.independent ? Qt::DashLine : Qt::SolidLine));
    chart_->addSeries(piece);
    piece->attachAxis(x_axis_);
    piece->attachAxis(y_axis_);
    piece->replace(outline);
    // One entry in the legend per curve: its first piece.
    if (!curve.steps.empty()) chart_->legend()->markers(piece).value(0)->setVisible(false);
    curve.steps.push_back(piece);
  }
  chart_->addSeries(curve.points);
  curve.points->attachAxis(x_axis_);
  curve.points->attachAxis(y_axis_);
  curve.points->replace(curve.data);
  chart_->legend()->markers(curve.points).value(0)->setVisible(false);
  connect(curve.points, &QLineSeries::hovered, this, &SweepWindow::ShowPoint);
  if (!Shown(curve)) {
    curve.points->setVisible(false);
    for (QLineSeries* piece : curve.steps) piece->setVisible(false);
  }
}

bool SweepWindow::Shown(const Curve& curve) const {
  return !curve.independent || show_independent_->isChecked();
}

void SweepWindow::ShowIndependent(bool shown) {
  for (Curve& curve : curves_) {
    if (!curve.independent) continue;
    if (curve.points) curve.points->setVisible(shown);
    for (QLineSeries* piece : curve.steps) {
      piece->setVisible(shown);
      // Hiding a series hides its legend entry; the pieces after the first have none.
      if (shown && piece != curve.steps.front()) {
        chart_->legend()->markers(piece).value(0)->setVisible(false);
      }
    }
    if (curve.points) chart_->legend()->markers(curve.points).value(0)->setVisible(false);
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
  for (const Curve& curve : curves_)
    plotted = plotted || (!curve.independent && !curve.data.isEmpty());
  if (target && plotted) {
    // From which point on each of the method's curves stays at or below the target, or that it
    // never gets there.
    for (const Curve& curve : curves_) {
      const QList<QPointF>& points = curve.data;
      if (points.isEmpty() || curve.independent) continue;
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
  x_axis_->setRange(axis_low, axis_high);
  x_axis_->applyNiceNumbers();

  if (target) {
    // Across the data; across the whole axis when there is a single value of the input.
    const double from = x_low < x_high ? x_low : x_axis_->min();
    const double to = x_low < x_high ? x_high : x_axis_->max();
    target_line_->replace({{from, *target}, {to, *target}});
    target_line_->setName(QString("Цель: %1 Ом").arg(target_->text().trimmed()));
    chart_->addSeries(target_line_);
    target_line_->attachAxis(x_axis_);
    target_line_->attachAxis(y_axis_);
    y_low = std::min(y_low, *target);
    y_high = std::max(y_high, *target);
  }
  // The axis does not cross zero where the values do not.
  const bool none_below = y_low >= 0;
  const bool none_above = y_high <= 0;
  widen(y_low, y_high);
  if (none_below) y_low = std::max(y_low, 0.0);
  if (none_above) y_high = std::min(y_high, 0.0);
  y_axis_->setRange(y_low, y_high);
  y_axis_->applyNiceNumbers();
  if (none_below && y_axis_->min() < 0) y_axis_->setMin(0);
  if (none_above && y_axis_->max() > 0) y_axis_->setMax(0);
  // As many decimals as the ticks' spacing needs: 0, 10, 20 rather than 0,0, 10,0, 20,0.
  for (QValueAxis* axis : {x_axis_, y_axis_}) {
    const double spacing = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    const int decimals =
        spacing > 0 ? std::max(0, -static_cast<int>(std::floor(std::log10(spacing) + 1e-9))) : 0;
    axis->setLabelFormat(QString("%.%1f").arg(decimals));
  }
}

void SweepWindow::ShowPoint(const QPointF& point, bool hovered) {
  if (!hovered) {
    QToolTip::hideText();
    return;
  }
  // The point whose input lies nearest: the chart reports where the pointer is, which on a
  // dense curve is rarely a point itself.
  std::size_t nearest = xs_.size();
  for (std::size_t i = 0; i < xs_.size(); ++i) {
    if (std::isnan(xs_[i]) || run_.points[i].Failed()) continue;
    if (nearest == xs_.size() ||
        std::abs(xs_[i] - point.x()) < std::abs(xs_[nearest] - point.x())) {
      nearest = i;
    }
  }
  if (nearest == xs_.size()) return;
  const SweepPoint& at = run_.points[nearest];
  QStringList lines{InputCaption(input_) + " = " + QString::fromStdString(at.input)};
  for (const Curve& curve : curves_) {
    if (!curve.independent) {
      lines << curve.name + ": " + QString::fromStdString(at.Result(curve.field));
    }
  }
  point_info_->setText(lines.join("    "));
  const QString independent = show_independent_->isChecked() ? IndependentText(nearest) : QString();
  independent_info_->setText(independent);
  if (!independent.isEmpty()) lines << independent;
  QToolTip::showText(QCursor::pos(), lines.join("\n"), chart_view_);
}

QString SweepWindow::IndependentText(std::size_t point) const {
  if (point >= run_.independent.size()) return QString();
  const QString text = run_.independent_texts.value(static_cast<qsizetype>(point));
  const QString formula = run_.independent_formulas.value(static_cast<qsizetype>(point));
  if (text.isEmpty() || formula.isEmpty()) return "Независимая оценка: нет формулы";
  return QString("Независимая оценка: %1 Ом (%2)").arg(text, formula);
}

}  // namespace terrak
