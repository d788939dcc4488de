/*
 * Runs queued jobs one by one on its own thread; the mutex guards the queue and the stop flag
 * between Add, Run and the destructor.
 */
#include "engine/assets/asset_worker.h"

namespace engine::assets {

// thread_ is declared last, so the members Run uses already exist.
AssetWorker::AssetWorker() : thread_([this] { Run(); }) {}

AssetWorker::~AssetWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_one();
  thread_.join();
}

void AssetWorker::Add(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void AssetWorker::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs unlocked, so Add need not wait for a job to finish.
    job();
  }
}

}  // namespace engine::assets
