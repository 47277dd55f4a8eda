// What the program and the sweep window's module say to each other. The module is loaded only
// when the sweep window is first opened, so that the plotting library costs nothing at start.
// It links no part of the engine: every run goes through SweepHost and SweepJob, so the
// program's own decimal mark and arithmetic serve it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/grounding_window.h"
#include "calc/sweep_run.h"
#include "inputset/input_set.h"

class QObject;
class QWidget;

namespace terrak {

struct SweepInput {
  Field field;
  QString caption;  // which input it is, with its unit: "Ширина полосы, см"
  QString text;     // its text in the main window now
  QString unit;     // "см"; empty for a count
};

struct SweepRun {
  // Why the range was refused (then there are no points), or what broke the computation off.
  QString error;
  std::vector<SweepPoint> points;
  // By point: the main electrode's resistance by an independent formula, NaN where there is none,
  // and the formula's name ("Dwight 1936, звезда из 6 лучей"; empty where there is none).
  std::vector<double> independent;
  QStringList independent_formulas;
  // The value as the checks panel and the report write it ("71,54"); empty where there is none.
  QStringList independent_texts;
  // By point: the handbook value the independent value is compared with, NaN where there is no
  // independent value, and its name: "R/(n·η)" for rays, "R основн" otherwise.
  std::vector<double> compared;
  QString compared_name;
  // The points of the range: more than `points` holds when the user stopped the computation.
  std::size_t planned = 0;
  // The main window's inputs the points were computed around: every input but the swept one
  // stayed fixed.
  InputSet inputs;
  // The fixed inputs the calculation read, for people: "Глубина, м: 0,8", "Заземлитель:
  // Горизонтальный".
  QStringList fixed_captions;
  // Whether the calculation read the swept input (known from the first point that ran through;
  // true when none did). Unread, as the rods' count with no rods, it changes no result.
  bool input_read = true;

  bool Stopped() const { return points.size() < planned; }
};

// One sweep, prepared on the user-interface thread from the main window as it is then, and
// computed on another thread.
class SweepJob {
 public:
  virtual ~SweepJob() = default;

  virtual std::size_t Count() const = 0;
  // The points computed so far; from any thread.
  virtual std::size_t Done() const = 0;
  // Ends Compute after the point at hand; from any thread.
  virtual void Stop() = 0;
  // On the computing thread, once.
  virtual void Compute() = 0;
  // After Compute has returned, on the user-interface thread: the points computed, in order.
  virtual SweepRun TakeRun() = 0;
};

class SweepHost {
 public:
  virtual ~SweepHost() = default;

  // The number inputs of the main window, in the order of Field.
  virtual std::vector<SweepInput> Inputs() const = 0;
  // The key of an input or a result in saved input sets and batch columns.
  virtual QString Key(Field field) const = 0;
  virtual QChar DecimalMark() const = 0;
  // A result's text as the window's documents write the number: its digits, the window's decimal
  // mark, no padding ("    3.11" -> "3,11").
  virtual QString ResultNumber(std::string_view result) const = 0;
  // Steps `input` from FROM to TO by STEP over the main window's inputs as they are now; null,
  // with the reason in `error`, when the range is refused.
  virtual std::unique_ptr<SweepJob> Prepare(Field input, const QString& from, const QString& to,
                                            const QString& step, QString* error) = 0;
  // The points of a run as CSV, written as terrak-batch writes these columns
  // (inputset/columns.h, SweepColumns): the swept input, every result text, the message of a
  // point that failed, then the inputs that stayed fixed; ";" between fields where the decimal
  // mark is a comma.
  virtual QByteArray PointsCsv(Field input, const SweepRun& run) const = 0;
  // Calls `changed` on the user-interface thread whenever an input of the main window changes,
  // as long as `receiver` lives.
  virtual void WatchInputs(QObject* receiver, std::function<void()> changed) = 0;
};

// The module's entry: a hidden top-level window that stays above `owner` and goes with it;
// `host` must outlive it. Its slot Present() refreshes it from the main window, plots and shows
// it; its signal Plotted() tells that a plot (or a refusal of its range) is on screen.
using CreateSweepWindowFunction = QWidget* (*)(SweepHost& host, QWidget* owner);
inline constexpr char kCreateSweepWindowSymbol[] = "TerrakCreateSweepWindow";

}  // namespace terrak
