// The sweep window: one input of the main window stepped over a range, the total resistance and
// the main electrode's impulse resistance plotted against it as step lines, the main electrode's
// resistance by an independent formula as a dashed line where one exists, beside the handbook
// value it is compared with, a target line, the
// exact texts of a point under the mouse, the fixed inputs under the chart, and the picture and
// the points saved to files. The points are computed on a thread of their own, with a progress
// bar and a button to stop, so that the window stays usable meanwhile.
#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "ui/sweep_module.h"

class QCPCurve;
class QCPTextElement;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QProgressBar;
class QPushButton;

namespace terrak {

class SweepThread;

class SweepWindow : public QWidget {
  Q_OBJECT

 public:
  SweepWindow(SweepHost& host, QWidget* owner);
  // Stops a computation under way and waits for its thread.
  ~SweepWindow() override;

 signals:
  // A plot is on screen, or the note says why there is none.
  void Plotted();

 public slots:
  // Takes the captions and texts of the main window afresh, plots and brings the window up.
  void Present();
  // Takes the main window's inputs as they are now and computes the range in the boxes; the
  // chart follows when the points are done. A computation under way is dropped.
  void Plot();
  // Ends the computation under way; the points computed so far are plotted.
  void StopPlot();
  // Each returns false, with the reason in the note, when the file cannot be written.
  bool SavePicture(const QString& path);
  bool SaveCsv(const QString& path);

 private slots:
  void UpdateTarget();
  void PointerMoved(QMouseEvent* event);
  void ShowIndependent(bool shown);
  void AskPicturePath();
  void AskCsvPath();

 private:
  struct Curve {
    // Where its values come from: a result of the method; the main electrode's independent value
    // (SweepRun::independent), a dashed line between the points; or the handbook value that one
    // is compared with (SweepRun::compared). The box shows or hides the last two together, and
    // the target and the failures leave them aside.
    enum class Source { Method, Independent, Compared };
    Field field = Field::TotalResistance;
    Source source = Source::Method;
    QString key;  // names its plottables: "Points" + key, "Steps" + key
    QString name;
    QColor color;
    // Of the run on screen: the value at each point, none where there is no number, and the
    // points that have one.
    std::vector<std::optional<double>> values;
    QList<QPointF> data;
    QCPCurve* points = nullptr;
    std::vector<QCPCurve*> steps;
  };

  void BuildControls();
  // The chart and its curves, without data.
  QWidget* BuildChart(QWidget* parent);
  void SetChartLocale(QChar mark);
  void FillInputs();
  void RefreshInputTexts();
  void ClearPlot();
  void ResetPointInfo();
  void RemoveTargetLine();
  void SetBusy(bool busy);
  // The bar and its text follow the points computed so far.
  void ShowProgress();
  void Cancel();
  void Computed();
  void Draw();
  void ReadCurve(Curve& curve);
  void DrawCurve(Curve& curve);
  void FillLegend();
  bool Shown(const Curve& curve) const;
  void ShowPoint(std::size_t point);
  QString IndependentText(std::size_t point) const;
  void FitAxes(std::optional<double> target);
  QString InputCaption(Field field) const;
  // A text of the swept input with its unit: "16 м".
  QString InputText(const std::string& text) const;
  // Whether a chart is on screen: saving is offered only then.
  bool HasChart() const;
  void EnableSaving();
  std::optional<double> Target() const;

  SweepHost& host_;
  std::vector<SweepInput> inputs_;
  Field input_ = Field::RayLength;
  SweepRun run_;
  std::vector<double> xs_;  // of run_.points; NaN where the input text is no number
  QString summary_;

  SweepThread* thread_;  // computes the points of the last Plot
  QTimer progress_timer_;
  QTimer refresh_timer_;
  bool placed_ = false;  // beside the main window, at the first showing

  QComboBox* input_choice_;
  QLineEdit* from_;
  QLineEdit* to_;
  QLineEdit* step_;
  QLineEdit* target_;
  QPushButton* plot_button_;
  QPushButton* stop_button_;
  QPushButton* save_picture_;
  QPushButton* save_csv_;
  QProgressBar* progress_;
  QWidget* picture_;  // the chart and the fixed inputs under it, as the PNG shows them
  QCustomPlot* chart_;
  QCPTextElement* title_;
  QLabel* fixed_;
  QCPCurve* target_line_ = nullptr;  // none while there is no target
  std::vector<Curve> curves_;
  QCheckBox* show_independent_;
  QLabel* note_;
  QLabel* point_info_;
  QLabel* independent_info_;
};

}  // namespace terrak
