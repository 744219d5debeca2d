#pragma once
// A move notice's place in the queue of notices (stato_online::coda): taken
// when the notice is made, its turn comes when every notice made before it
// has had its last reply, and it is given back when the notice ends, however
// it ends (also with the scene).
#include <memory>
#include <set>

#include "online/stato_online.h"

class posto_in_coda {
  public:
    explicit posto_in_coda(std::shared_ptr<stato_online::coda_notifiche> coda)
        : coda_(std::move(coda)), mio_(coda_->emessi++) {}
    posto_in_coda(const posto_in_coda&) = delete;
    posto_in_coda& operator=(const posto_in_coda&) = delete;
    ~posto_in_coda() { libera(); }

    bool tocca_a_me() const { return coda_->serviti == mio_; }

    void libera() {
        if (!coda_) return;
        if (tocca_a_me()) {
            ++coda_->serviti;
            // Places given back out of turn are skipped.
            while (coda_->lasciati.erase(coda_->serviti) > 0) ++coda_->serviti;
        } else {
            coda_->lasciati.insert(mio_);
        }
        coda_.reset();
    }

  private:
    std::shared_ptr<stato_online::coda_notifiche> coda_;
    int mio_;
};
