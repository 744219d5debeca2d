// The spoken prompts: your turn, you won, you lost, in the player's language.
#include "platform/localisation.h"
#include "table/game_manager.h"

void GameManager::pronuncia_frase(const std::string& frase) {
    if (!UseVoices) return;
    const std::string_view lingua = platform::language_name(scena.loc.language());
    struct Voci {
        const char* frase;
        const AudioClipRef* it;
        const AudioClipRef* pt;
        const AudioClipRef* en;
        const AudioClipRef* es;
    };
    // Each row lists its clips in the order of the fields of Voci: Italian, Portuguese, English,
    // Spanish. The rows hold addresses, so no clip is copied.
    const Voci voci[] = {
        {"tuo_turno", &tuo_turno_voice, &è_sua_vez, &your_turn, &es_tu_turno},
        {"hai_vinto", &hai_vinto_it, &hai_vinto_pt, &hai_vinto_en, &hai_vinto_es},
        {"hai_perso", &hai_perso_it, &hai_perso_pt, &hai_perso_en, &hai_perso_es},
    };
    const AudioClipRef* clip = nullptr;
    // An unknown phrase or a language outside these four leaves clip null.
    for (const Voci& v : voci) {
        if (frase != v.frase) continue;
        if (lingua == "Italian") clip = v.it;
        if (lingua == "Portuguese") clip = v.pt;
        if (lingua == "English") clip = v.en;
        if (lingua == "Spanish") clip = v.es;
    }
    // The first test covers a phrase or language that found no match, the second a clip that was
    // never assigned; either way nothing is played.
    if (clip == nullptr || *clip == nullptr) return;
    scena.voci.play_one_shot(*clip);
}
