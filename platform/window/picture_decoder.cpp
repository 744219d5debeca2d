/*
 * Jobs pass from submit through a shared queue to worker threads, or back to the caller of finish
 * when no worker has taken them yet. One mutex guards the queue, the stop flag and the finished
 * mark of a job, while the decoding itself runs with the mutex released. A job's result may be
 * read only after done or finish has reported the job finished.
 */
#include "platform/window/picture_decoder.h"

#include <algorithm>

namespace platform {

PictureDecoder::PictureDecoder(int threads) : thread_count_(std::max(1, threads)) {}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs not yet started are dropped, so the joins below wait only for decodes already
        // running.
        queue_.clear();
    }
    queued_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void PictureDecoder::run(Job& job) {
    job.result = png::read_pixels(*job.picture, job.width, job.height);
}

PictureDecoder::JobRef PictureDecoder::submit(PictureRef picture, int width, int height) {
    auto job = std::make_shared<Job>();
    job->picture = std::move(picture);
    job->width = width;
    job->height = height;
    {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) {
            for (int i = 0; i < thread_count_; ++i) threads_.emplace_back([this] { work(); });
        }
        queue_.push_back(job);
    }
    queued_.notify_one();
    return job;
}

bool PictureDecoder::done(const Job& job) const {
    std::lock_guard lock(mutex_);
    return job.finished;
}

void PictureDecoder::finish(const JobRef& job) {
    std::unique_lock lock(mutex_);
    // Whoever takes the job off the queue under the lock decodes it, so a worker and this caller
    // never both run it.
    auto queued = std::find(queue_.begin(), queue_.end(), job);
    if (queued != queue_.end()) {
        queue_.erase(queued);
        lock.unlock();
        run(*job);
        lock.lock();
        job->finished = true;
    }
    finished_.wait(lock, [&] { return job->finished; });
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        JobRef job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        run(*job);
        lock.lock();
        job->finished = true;
        finished_.notify_all();
    }
}

}  // namespace platform
