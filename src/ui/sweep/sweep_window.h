// The sweep window: one input of the main window stepped over a range, the total resistance and
// the main electrode's impulse resistance plotted against it as step lines, a target line, the
// exact texts of a point under the mouse, and the picture and the points saved to files.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "ui/sweep_module.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QValueAxis;

namespace terrak {

class SweepWindow : public QWidget {
  Q_OBJECT

 public:
  SweepWindow(SweepHost& host, QWidget* owner);

 public slots:
  // Takes the captions and texts of the main window afresh, plots and brings the window up.
  void Present();
  // Runs the range in the boxes over the main window's inputs as they are now and draws it.
  void Plot();
  // Each returns false, with the reason in the note, when the file cannot be written.
  bool SavePicture(const QString& path);
  bool SaveCsv(const QString& path);

 private slots:
  void UpdateTarget();
  void ShowPoint(const QPointF& point, bool hovered);
  void AskPicturePath();
  void AskCsvPath();

 private:
  struct Curve {
    Field field;
    QString name;
    QColor color;
    QScatterSeries* points = nullptr;
    std::vector<QLineSeries*> steps;
  };

  void BuildControls();
  void FillInputs();
  void ClearPlot();
  void RemoveTargetLine();
  void DrawCurve(Curve& curve, const std::vector<double>& xs);
  void FitAxes();
  QString InputCaption(Field field) const;
  std::optional<double> Target() const;

  SweepHost& host_;
  std::vector<SweepInput> inputs_;
  Field input_ = Field::RayLength;
  SweepRun run_;
  std::vector<double> xs_;  // of run_.points; NaN where the input text is no number
  QString summary_;

  QComboBox* input_choice_;
  QLineEdit* from_;
  QLineEdit* to_;
  QLineEdit* step_;
  QLineEdit* target_;
  QChart* chart_;
  QChartView* chart_view_;
  QValueAxis* x_axis_;
  QValueAxis* y_axis_;
  QLineSeries* target_line_;
  std::vector<Curve> curves_;
  QLabel* note_;
  QLabel* point_info_;
};

}  // namespace terrak
