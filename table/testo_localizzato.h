#pragma once
// A label of the table scene that shows a phrase of the localisation table
// in the current language, and again after every change of language.
#include <string>

#include "platform/component.h"
#include "platform/localisation.h"

class testo_localizzato : public platform::Component {
  public:
    std::string chiave;

    testo_localizzato() = default;
    testo_localizzato(const testo_localizzato&) = delete;
    void aggiorna();

  protected:
    void on_created() override;
    void on_enabled() override { aggiorna(); }
    void on_destroyed() override;

  private:
    platform::Localisation::ListenerId ascolto_ = 0;
};
