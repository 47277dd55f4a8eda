/*
 * Runs a job on a worker and hands its run over on this object's own thread, telling a current end
 * from a stale one by number.
 */
#include "ui/sweep/sweep_thread.h"

#include <QThread>
#include <utility>

namespace terrak {

SweepThread::SweepThread(QObject* parent) : QObject(parent) {}

SweepThread::~SweepThread() {
  Cancel();
}

void SweepThread::Start(std::unique_ptr<SweepJob> job) {
  Cancel();
  job_ = std::move(job);
  SweepJob* computing = job_.get();
  worker_ = QThread::create([computing] { computing->Compute(); });
  worker_->setObjectName("SweepWorker");
  const std::uint64_t generation = generation_;
  connect(worker_, &QThread::finished, this, [this, generation] { Ended(generation); });
  worker_->start();
}

void SweepThread::Stop() {
  if (job_) job_->Stop();
}

void SweepThread::Cancel() {
  // A queued end of the dropped worker still carries the old number, so Ended ignores it.
  ++generation_;
  if (worker_) {
    job_->Stop();
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
  }
  job_.reset();
}

void SweepThread::Ended(std::uint64_t generation) {
  if (generation != generation_ || !worker_) return;
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  // The worker has ended, so job_ is no longer shared.
  run_ = job_->TakeRun();
  job_.reset();
  emit Finished();
}

}  // namespace terrak
