#pragma once
// A few threads of the window's own that decode pictures kept as their files
// (png::read_pixels), so that reading them costs the frame loop nothing. The
// loop hands out jobs and picks up those done; a frame that needs a picture
// now takes its job back and decodes it on the main thread rather than wait
// behind the others. Internal to platform/window.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/png.h"

namespace platform {

class PictureDecoder {
  public:
    struct Job {
        PictureRef picture;  // kept as its file
        int width = 0;       // the size to decode it to
        int height = 0;
        png::Decoded result;  // set once done

      private:
        friend class PictureDecoder;
        bool finished = false;  // guarded by the decoder's lock
    };
    using JobRef = std::shared_ptr<Job>;

    // Threads start with the first job.
    explicit PictureDecoder(int threads);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    JobRef submit(PictureRef picture, int width, int height);
    bool done(const Job& job) const;
    // Returns once the job is done.
    void finish(const JobRef& job);

  private:
    static void run(Job& job);
    void work();

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<JobRef> queue_;
    std::vector<std::thread> threads_;
    int thread_count_;
    bool stopping_ = false;
};

}  // namespace platform
