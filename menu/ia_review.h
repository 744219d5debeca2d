#pragma once
// The store review's wrapper: one component that survives scene changes and
// keeps a single instance (a later copy destroys its own object when it is
// created). review_now_funt, which the hand settlement calls on its schedule,
// waits 1 s, asks the store for a review flow and launches it; errors are
// logged and end the request. Whether the store shows its prompt is the
// store's decision, and the app hears nothing of the answer.
#include <memory>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/review.h"
#include "platform/routine.h"

class ia_review : public platform::Component {
  public:
    ia_review() = default;
    ia_review(const ia_review&) = delete;

    // The live instance; none before the first menu and after its object
    // is gone.
    static ia_review* instance;
    // The game server's base path (the menu copies it in).
    static std::string server_path;

    void review_now_funt();
    platform::Routine Review_now();

    // Posts the match-over report of the table `psw` after 0.5 s. Nothing
    // calls it.
    void libera_tavoli_server(const std::string& psw, int numero_di_giocatori_totali);
    platform::Routine libera_tavoli_server_cour(std::string psw, int numero_di_giocatori_totali);

    // A client of the review service, made anew at each request.
    struct cliente_recensione {
        platform::Pending<platform::review::FlowRequest> richiedi() const {
            return platform::review::request_review_flow();
        }
        platform::Pending<platform::review::ErrorCode> avvia(
            const platform::review::ReviewInfo& info) const {
            return platform::review::launch_review_flow(info);
        }
    };

  protected:
    void on_created() override;
    void on_destroyed() override;

  private:
    std::shared_ptr<cliente_recensione> cliente_;
    std::optional<platform::review::ReviewInfo> reviewInfo_;
};
