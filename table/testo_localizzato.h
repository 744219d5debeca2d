#pragma once
// A label of the table scene that shows a phrase of the localisation table
// in the current language, and again after every change of language. With a
// largest size it shrinks the label's letters, when the phrase would be wider
// than its box, until it fits (a narrow button in landscape, a long word of
// another language).
#include <string>

#include "platform/component.h"
#include "platform/localisation.h"

class testo_localizzato : public platform::Component {
  public:
    std::string chiave;
    float corpo_massimo = 0;  // none: the label keeps its size

    testo_localizzato() = default;
    testo_localizzato(const testo_localizzato&) = delete;
    void aggiorna();

  protected:
    void on_created() override;
    void on_enabled() override { aggiorna(); }
    void on_rect_size_changed() override { adatta(); }
    void on_destroyed() override;

  private:
    void adatta();

    platform::Localisation::ListenerId ascolto_ = 0;
};
