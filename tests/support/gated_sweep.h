// A sweep whose jobs wait for the test before they compute, so that a test sees the sweep
// window while a computation is under way; a job may also claim more points done than it has,
// as a long computation would show them.
#pragma once

#include <QThread>
#include <atomic>
#include <memory>

#include "ui/sweep_host.h"
#include "ui/sweep_module.h"

namespace terrak {

// A job that waits for the test before it computes, and notes the thread it computes on.
class GatedJob : public SweepJob {
 public:
  explicit GatedJob(std::unique_ptr<SweepJob> job) : job_(std::move(job)) {}

  std::size_t Count() const override { return job_->Count(); }
  std::size_t Done() const override {
    const long long claimed = claimed_done.load();
    return claimed >= 0 ? static_cast<std::size_t>(claimed) : job_->Done();
  }
  void Stop() override {
    stopped = true;
    job_->Stop();
  }
  void Compute() override {
    thread = QThread::currentThread();
    while (!open.load() && !stopped.load()) QThread::msleep(1);
    job_->Compute();
  }
  SweepRun TakeRun() override { return job_->TakeRun(); }

  std::atomic<bool> open{false};
  std::atomic<bool> stopped{false};
  std::atomic<QThread*> thread{nullptr};
  // What Done says while it is 0 or more; the points computed otherwise.
  std::atomic<long long> claimed_done{-1};

 private:
  std::unique_ptr<SweepJob> job_;
};

// The main window's host, whose jobs wait for the test.
class GatedHost : public FormSweepHost {
 public:
  using FormSweepHost::FormSweepHost;

  std::unique_ptr<SweepJob> Prepare(Field input, const QString& from, const QString& to,
                                    const QString& step, QString* error) override {
    std::unique_ptr<SweepJob> job = FormSweepHost::Prepare(input, from, to, step, error);
    if (!job) return job;
    auto gated = std::make_unique<GatedJob>(std::move(job));
    last = gated.get();
    ++prepared;
    return gated;
  }

  GatedJob* last = nullptr;
  // Counted, since a new job may be given the address of the one just dropped.
  int prepared = 0;
};

}  // namespace terrak
