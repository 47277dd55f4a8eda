// The sweep window's computation off the user-interface thread: one job at a time on a QThread
// of its own. A job dropped for a newer one, or for the window's closing, is stopped after its
// point at hand and waited for, and nothing of it is told.
#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ui/sweep_module.h"

class QThread;

namespace terrak {

class SweepThread : public QObject {
  Q_OBJECT

 public:
  explicit SweepThread(QObject* parent = nullptr);
  // Drops the job under way.
  ~SweepThread() override;

  // Computes `job`, dropping the one under way first; Finished follows when it is done.
  void Start(std::unique_ptr<SweepJob> job);
  // Ends the job under way after its point at hand; Finished follows with the points computed.
  void Stop();
  // Drops the job under way: it stops after its point at hand, and Finished does not follow.
  void Cancel();

  bool Busy() const { return job_ != nullptr; }
  // The points the job under way has computed so far; 0 without one.
  std::size_t Done() const { return job_ ? job_->Done() : 0; }
  // After Finished: the points of the job, in order.
  SweepRun TakeRun() { return std::move(run_); }

 signals:
  void Finished();

 private:
  void Ended(std::uint64_t generation);

  std::unique_ptr<SweepJob> job_;
  QThread* worker_ = nullptr;
  std::uint64_t generation_ = 0;  // which Start the thread's end belongs to
  SweepRun run_;
};

}  // namespace terrak
