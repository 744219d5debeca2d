#pragma once
// The table scene's controller and the single owner of a match's state. One
// instance lives on the object tagged "GameController" while "level1" is
// loaded; its statics outlive the scene and carry the match from the menu.
//
// The class is one, its methods are not: each subsystem defines its own
// section below in its own folder (table/, rules/game_manager/,
// computer/game_manager/, online/). Add a method to your section only.
//
// The objects of the "level1" scene it works with come in one value,
// `scena`, made by the scene builder (level1_scene.cpp) before the
// controller; they die with the scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/carta.h"
#include "common/consegna_partita.h"
#include "online/stato_online.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/picture.h"
#include "platform/routine.h"
#include "rules/stato_pozzetti.h"
#include "table/scena_tavolo.h"
#include "table/stato_smazzata.h"

namespace platform {
class Button;
class Image;
class Localisation;
class Text;
}  // namespace platform
namespace rules {
struct analisi_combinazione;
}
class selectable_vek;
class timer_game_script;

class GameManager : public platform::Component {
  public:
    using SceneObject = platform::SceneObject;
    using Text = platform::Text;
    using Image = platform::Image;
    using AudioSource = platform::AudioSource;
    using PictureRef = platform::PictureRef;
    using AudioClipRef = platform::AudioClipRef;
    using Routine = platform::Routine;
    using codici = std::vector<std::string>;

    explicit GameManager(const scena_tavolo& scena);

    // ---- Match hand-over (written by the menu and the lobby) ----
    // The fields live below both scenes, in common::consegna; these are
    // their names on the table.
    static inline int& numero_di_giocatori_totali = common::consegna.numero_di_giocatori_totali;
    static inline bool& contro_computer = common::consegna.contro_computer;
    static inline int& posizione_al_tavolo = common::consegna.posizione_al_tavolo;
    static inline std::string& password_game = common::consegna.password_game;
    static inline std::string& enemyname = common::consegna.enemyname;
    static inline std::string& enemy_user_id = common::consegna.enemy_user_id;
    static inline std::string& enemy_user_player1_id = common::consegna.enemy_user_player1_id;
    static inline std::string& enemy_user_player2_id = common::consegna.enemy_user_player2_id;
    static inline std::string& enemy_user_player3_id = common::consegna.enemy_user_player3_id;
    static inline std::string& enemy_user_player4_id = common::consegna.enemy_user_player4_id;
    static inline std::string& player1name = common::consegna.player1name;
    static inline std::string& player2name = common::consegna.player2name;
    static inline std::string& player3name = common::consegna.player3name;
    static inline std::string& player4name = common::consegna.player4name;
    static inline std::string& player1_punti_classifica = common::consegna.player1_punti_classifica;
    static inline std::string& player2_punti_classifica = common::consegna.player2_punti_classifica;
    static inline std::string& player3_punti_classifica = common::consegna.player3_punti_classifica;
    static inline std::string& player4_punti_classifica = common::consegna.player4_punti_classifica;
    static inline int& punteggio_finale_obbiettivo = common::consegna.punteggio_finale_obbiettivo;
    static inline bool& burracoreale = common::consegna.burracoreale;
    static inline std::string& deck_string = common::consegna.deck_string;
    static inline int& giocatore_attivo = common::consegna.giocatore_attivo;
    static inline std::string& playername = common::consegna.playername;
    static inline std::string& playerNamePrefKey = common::consegna.playerNamePrefKey;
    static inline std::string& server_path = common::consegna.server_path;
    static inline bool& UseHScore = common::consegna.UseHScore;
    static inline bool& UseVoices = common::consegna.UseVoices;
    static inline bool& autoreorder = common::consegna.autoreorder;

    // ---- Per-match statics (reset at the first hand) ----
    static bool partita_puo_iniziare;
    static bool giocatore_ha_pescato_o_raccolto;
    static bool is_gameover;
    static int carte_da_distribuire_in_mano;
    static int di_mano_a_caso;

    // The class initialisation: the per-match statics' defaults. Runs once
    // per process before main and again at every process reset.
    static void inizializza_classe();

    // The deck routines with this class's flags.
    static codici GenerateDeck();
    static codici Genera_mazzo_mischiato(const codici& deck1);

    // ---- The scene ----
    // Every object of the scene the table works with, made by the scene
    // builder before the controller (scena_tavolo.h).
    const scena_tavolo scena;

    // ---- Layout numbers, background, music, cached texts ----
    float card_width = 0, card_height = 0;
    bool schermo_piccolo = false;
    float spazio_orizzontale_carte_giocatore = 0;
    float spazio_orizzontale_nullo = 0;
    bool voce_attivata = false;
    platform::Color colore_sfondo{0, 0, 0, 0};
    PictureRef sfondo_legnoso, sfondo_legnoso1, sfondo_legnoso2, sfondo_legnoso3, sfondo_legnoso4,
        sfondo_legnoso5, sfondo_legnoso6, sfondo_legnoso7, sfondo_legnoso8, sfondo_legnoso9,
        sfondo_legnoso10;
    float step_value = 0;

    std::string punti_in_terra, totale_smazzata, totale_partita, mancato_pozzetto,
        precedenti_smazzate;
    std::string carte_nel_mazzo_esaurite_str, punti_mano_str, hai_chiuso_str, hai_vinto_str,
        hai_perso_str, nord_ha_chiuso_str, ha_chiuso_str, sud_nord_str, est_ovest_str,
        momentaneamente_disconnesso_str, hai_abbandonato_gioco_str,
        devi_prima_pescare_raccogliere_str;
    std::string non_puoi_chiudere_volo, non_puoi_chiudere_matta, non_puoi_chiudere_burraco,
        carta_appena_raccolta;

    // ---- Stock, hands, discard pile and pots of the deal ----
    codici deck;
    codici deck_copia;
    codici carte_in_terra;
    platform::Vec2 dimensione_carta_mano_giocatore;
    float scala_carta_giocatore_x = 0, scala_carta_giocatore_y = 0;

    // ---- Seating and first mover ----
    int player_di_mano = 0;
    std::string player1_position, player2_position, player3_position, player4_position;
    std::vector<PictureRef> carte_scelte;
    std::vector<PictureRef> carte_burraco;  // 54 faces, in one colour half's order

    // ---- Turn order and the local player's draws and discards ----
    std::optional<carta> carta_appena_raccolta_da_scarti;

    // ---- Cycle of hands ----
    int smazzata = 0;
    codici deck_mischiato;

    // ---- Voices ----
    AudioClipRef tuo_turno_voice, è_sua_vez, your_turn, es_tu_turno;
    AudioClipRef hai_vinto_it, hai_vinto_en, hai_vinto_es, hai_vinto_pt;
    AudioClipRef hai_perso_it, hai_perso_en, hai_perso_es, hai_perso_pt;

    // ---- Avatars ----
    // avatar_0 ... avatar_30: the fixed pictures of computer players, by key.
    std::vector<PictureRef> avatar_computer = std::vector<PictureRef>(31);
    PictureRef avatar(int k) const;

    // ---- Melds ----
    float spazio_griglia = 0;

    // ---- The hand in play ----
    // Every hand starts from these, reset together by azzera_smazzata.
    rules::stato_pozzetti pozzetti;
    stato_smazzata in_corso;

    // ---- Cards on their way into or out of the local hand ----
    // A drawn card, a taken pile or pot flying into the hand, or a meld's
    // first card flying out of it, holds a `volo` until it lands. Until the
    // last one ends the hand's cards are not where the hand model says, so
    // the local discard, meld and addition wait. The count outlives the
    // controller: a flight ended by the scene's teardown still counts down
    // safely.
    class voli_mano {
      public:
        class volo {
          public:
            explicit volo(std::shared_ptr<int> n) : n_(std::move(n)) { ++*n_; }
            volo(const volo&) = delete;
            volo& operator=(const volo&) = delete;
            ~volo() { fine(); }
            // The cards have landed; what the routine still does after
            // that (a sort, a pause) holds nothing up.
            void fine() {
                if (n_) --*n_;
                n_.reset();
            }

          private:
            std::shared_ptr<int> n_;
        };
        voli_mano() = default;
        // A copied controller starts with no flight of its own.
        voli_mano(const voli_mano&) {}
        voli_mano& operator=(const voli_mano&) { return *this; }
        volo inizia() const { return volo(n_); }
        bool in_corso() const { return *n_ > 0; }

      private:
        std::shared_ptr<int> n_ = std::make_shared<int>(0);
    };
    voli_mano voli_mano_giocatore;
    // The local discard on its way to the pile. It stays a child of the hand
    // until it lands, and the hand's layout keeps a flying child where its
    // flight puts it only while nothing else in the hand changes: cards
    // dealt in meanwhile (a pot that discard took) would have the layout put
    // it back in its place, and a sort move it among them, frame after frame.
    voli_mano scarto_giocatore_in_volo;
    // Logs and answers true when a play of the local hand must wait.
    bool mano_giocatore_in_volo() const;

    // ---- May the local player play now (giocata_locale.cpp) ----
    enum class giocata_locale { scarto, combinazione, aggiunta };
    // The first thing that holds a play of the local hand up, or nessuna.
    // A new meld and an addition need the local seat to move after its
    // draw; an addition goes only onto a meld of the own side (`lista`);
    // every play, the discard too, waits while a card is on its way into or
    // out of the hand, and online while the discard waits for the server.
    enum class attesa_giocata {
        nessuna,
        non_di_turno,
        prima_della_pesca,
        giocate_avversario,
        carte_in_volo,
        scarto_al_server
    };
    attesa_giocata perche_la_giocata_aspetta(giocata_locale giocata,
                                             const SceneObject* lista = nullptr) const;

    // ---- Scores, score panel, match end ----
    int punti_giocatore_sud = 0;
    int punti_giocatore_nord = 0;
    int punti_giocatore_sud_precedenti_smazzate = 0;
    int punti_giocatore_nord_precedenti_smazzate = 0;

    // =====================================================================
    // Table and turn play (table/)
    // =====================================================================
    // Card sizes from the logical screen, applied to the templates and rows.
    void dimensiona_carte(platform::Vec2 schermo);
    // Shows the score block of the player count.
    void imposta_blocchi_punteggio();
    // The table's phrases, in the four languages.
    static void registra_frasi_tavolo(platform::Localisation& table);
    void leggi_frasi_tavolo();
    void imposta_sfondo();
    void controllo_musica();
    void prepara_campo();

    void inizio_prima_smazzata();
    void ReadPNG_NORD(const std::string& user_sql_Id);

    // -- Bubbles, warning strip, info panels, chat and settings buttons
    //    (messaggi_tavolo.cpp, pannelli_info.cpp); voices (voci_tavolo.cpp) --
    // player_frame: "giocatore", "nord", "ovest" or "est".
    void appare_messaggio(float ritardo, const std::string& messaggio,
                          const std::string& player_frame);
    Routine appare_messaggio_cour(float ritardo, std::string messaggio,
                                  platform::ObjectHandle player_frame);
    Routine disattiva_fumetto_ovest();
    void player_nord_info_on();
    void player_est_info_on();
    void player_ovest_info_on();
    Routine player_info_on_cour(platform::ObjectHandle panel);
    void write_button_clicked();
    void apri_setting();

    // -- Seat pictures (avatar_tavolo.cpp) --
    Routine ReadPNG_couroutineNORD(std::string user_sql_Id);
    Routine ReadPNG_couroutineEST(std::string user_sql_Id);
    Routine ReadPNG_couroutineOVEST(std::string user_sql_Id);
    void set_image_avatar_giocatore();

    // -- Seating and first mover (prima_smazzata.cpp) --
    // The local player's name at the table: the profile's, or "Tu" ("You"
    // and so on, in the current language) while there is none.
    static std::string nome_giocatore_mostrato();
    int giocatore_attivo_calcola(int posiz_tavolo) const;
    void cambia_turno_mazziere(int spostamento);
    static std::string individua_animale(int punti);
    void riempi_pannello_info(SceneObject& pannello, const std::string& nome,
                              const std::string& punti);
    // The state every hand starts from, the first as every later one: the
    // hand's state and pots, the draw and play-may-start flags, the other
    // seats' card counts at 0 and the abandon button locked until the deal.
    void azzera_smazzata();
    void siedi_quattro_giocatori();

    // -- Deal (distribuzione.cpp) --
    void PlayCards();
    Routine sistema_deck();
    Routine dai_carte_cour();
    Routine getta_carte_a_terra();
    Routine fai_mazzetti();
    void dai_carte_a(int seat);
    SceneObject* area_di(int seat) const;  // the hand area of a seat number
    // No deck to deal: the match ends with this message and the menu.
    void esci_senza_mazzo(const std::string& messaggio);

    // -- Turn change (cambio_turno.cpp) --
    void cambia_turno_giocatore();
    Routine attivo_carte_giocatore();
    void disattivo_carte_giocatore_funct();
    Routine disattivo_carte_giocatore_cour();

    // -- Local player's draws (pesca_giocatore.cpp) --
    void pesca_carta_dal_mazzo();
    Routine prendi_carta_da_mazzo_cour(platform::ObjectHandle carta);
    Routine sfuma_colore_carta(platform::ObjectHandle carta);
    void pesca_carta_da_scarti();
    Routine prendi_carta_da_scarti_cour1();
    Routine prendi_una_sola_carta_da_scarti_cour(platform::ObjectHandle carta, int posizione);
    Routine prendi_carta_da_scarti_cour(platform::ObjectHandle carta);
    int posizione_carta_raccolta(const ::carta& raccolta) const;
    void abbassa_flag_alzate();
    void entra_in_mano(SceneObject& carta);

    // -- Local player's discard (scarto_giocatore.cpp) --
    void gestisci_scarto_carta_btn();
    Routine ottobre22_muoviamo_carte_da_sud_a_scarti_cour_btn(platform::ObjectHandle carta);

    // -- Other seats' draws and discards (mosse_altri_giocatori.cpp,
    //    scarti_altri_giocatori.cpp) --
    Routine sposta_carta_da_mazzo_a_nord(platform::ObjectHandle carta);
    Routine sposta_carta_da_mazzo_a_est(platform::ObjectHandle carta);
    Routine sposta_carta_da_mazzo_a_ovest(platform::ObjectHandle carta);
    Routine prendi_carta_da_scarti_nord_cour(platform::ObjectHandle carta);
    Routine prendi_carta_da_scarti_estovest_cour(platform::ObjectHandle carta, int player);
    Routine scarta_carta_da_nord(platform::ObjectHandle carta,
                                 std::function<void()> callback_nord_ha_scartato);
    Routine scarta_carta_da_estovest(platform::ObjectHandle carta,
                                     std::function<void()> callback_estovest_ha_scartato);
    void callback_nord_ha_scartato_funct();
    void callback_ovest_ha_scartato_funct();
    void callback_est_ha_scartato_funct();
    Routine pesca_dal_mazzo_per(platform::ObjectHandle carta, int seat);
    Routine prendi_pila_per(platform::ObjectHandle carta, int seat);
    Routine scarto_verso_pila(platform::ObjectHandle carta, std::function<void()> callback,
                              bool est_ovest);
    // The after-discard step of every seat (1 sud, 2 ovest, 3 nord, 4 est):
    // the exhausted stock, the pot and closing check, and the turn.
    void dopo_scarto_di(int seat);
    void rimoduliamo_spazio_carte_seat(int seat);

    // -- Card flight and turn plumbing (volo_carta.cpp, strumenti_turno.cpp) --
    // Where a flying card goes, asked at every step; none once the target is
    // gone, which ends the flight where the card is.
    using bersaglio_volo = std::function<std::optional<platform::Vec2>()>;
    // The card flight: `arrivo` the distance at which the card has landed,
    // `attesa` the wait between steps. A flight of several cards in a row
    // shares one speed through `velocita`.
    Routine vola_carta(platform::ObjectHandle carta, bersaglio_volo bersaglio, float arrivo,
                       double attesa, float* velocita = nullptr);
    static bersaglio_volo bersaglio_oggetto(const SceneObject& obiettivo);
    static bersaglio_volo bersaglio_finche_c_e(const SceneObject& obiettivo);
    static const SceneObject& bersaglio_mano(const SceneObject& area);
    static platform::Button* pulsante_di(const SceneObject& o);
    static void rendi_interattivo(const SceneObject& o, bool si);
    static void evidenzia_mano(const SceneObject& area, bool si);
    void mostra_timer(bool si);
    // Two players: the first mover's hand lit, the stock usable only by sud,
    // the opponent's poll armed when it opens online.
    void segna_primo_di_mano_due_giocatori();
    timer_game_script* timer_script() const;
    static selectable_vek* identita(const SceneObject& carta);
    static ::carta carta_di(const SceneObject& carta);
    static void gira_carta(SceneObject& carta, bool faccia_su);
    std::vector<SceneObject*> carte_alzate() const;
    void imposta_dragable_mano(bool attivo);
    void imposta_dragable_pila(bool attivo);
    void aggiungi_scarto_alla_pila();
    void scarto_come_unico_ascoltatore(SceneObject& carta);
    static void togli_scarto_dalla_carta(SceneObject& carta);
    void aggiorna_conteggi_carte();
    void spaziatura_pila_se_non_entra();
    void preparazione_smazzata_successiva();
    std::string frase(std::string_view nome) const;
    // A drop of `carta` onto the meld `lista` is a play like the tap on the
    // meld: the same checks, and the card from the local hand.
    bool carta_aggiungibile_a_lista(const SceneObject& carta, const SceneObject& lista) const;
    // The pile button's discard listener, so that it is never added twice.
    std::uint64_t ascoltatore_scarto_pila = 0;

    // -- Messages and voices the turns use (messaggi_tavolo.cpp, voci_tavolo.cpp,
    //    orologio_tavolo.cpp) --
    void Updatetime();
    Routine notifica_warning_info(std::string text);
    void notifica_warning_info_funct(const std::string& msg);
    void pronuncia_frase(const std::string& frase);

    // -- Dealer choice (scelta_mazziere.cpp) and seat pictures (avatar_tavolo.cpp) --
    Routine scelta_del_mazziere_cour(int mazziere);
    void ReadPNG_OVEST(const std::string& user_sql_Id);
    void ReadPNG_EST(const std::string& user_sql_Id);

    // -- Next hand (prossima_smazzata.cpp) --
    Routine inizia_successiva_smazzata();
    Routine prepara_nuova_smazzata(std::string password);
    void inizializzo_il_campo();
    void inizio_smazzata_successiva();

    // -- Hand spacing, card sizes and sorting (spaziatura_mani.cpp,
    //    riordino_mano.cpp) --
    void rimoduliamo_spazio_carte_giocatore();
    Routine diminuiamo_spazio_carte(float spazio);
    void rimoduliamo_spazio_carte_nord();
    void rimoduliamo_spazio_carte_est();
    void rimoduliamo_spazio_carte_ovest();
    void sistema_scala_carte_mano_giocatore(SceneObject& carta);
    void ripristiniamo_dimensione_carta_scala_unitaria(SceneObject& carta);
    Routine reorder_carte_prova();
    void reorder_carte_prova_funct();
    void risistema_ordine_carte();

    // -- Screen layout and meld columns (layout_tavolo.cpp, riduci_liste.cpp) --
    void cambia_orientamento_device();
    Routine aggiorna_spazio_griglie();
    // The scene's own pieces for the orientation (disposizione_scena.cpp):
    // the hand in its strip and the button bar, the stock's button, the pots,
    // the discard row's start, the score bar and the meld areas' grounds.
    void disponi_scena(bool orizzontale);
    void allinea_fondi_giocate();
    // The side's name on each meld area's ground.
    void nomina_lati_giocate();
    Routine dicembre_riduci_lista_cour(platform::ObjectHandle lista);

    // =====================================================================
    // Melds, pot and scoring (rules/game_manager/)
    // =====================================================================
    // -- Laying, meld flight and landing, burraco marks, running score
    //    (posa_combinazioni.cpp, rimbalzo_combinazione.cpp, volo_combinazione.cpp,
    //    atterraggio_combinazione.cpp, segni_burraco.cpp, punteggio_in_corso.cpp) --
    // The local player's new meld (no panel) or addition to an own meld: the
    // group root carries the other selected cards as its children.
    void ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord(SceneObject& carta_tr,
                                                            SceneObject* lista_esistente);
    // The tap on a table meld (through its dropzone_lista).
    void ottobre22_gestisci_aggiunta_carte_in_lista_btn(SceneObject& lista);
    // Hand-model helpers: records match on value, suit and colour.
    void ottobre22_sottraggo_carte(const std::vector<carta>& carte_da_rimuovere,
                                   std::vector<carta>& carte_da_cui_rimuovere);
    void ottobre22_aggiungo_carte(const std::vector<carta>& carte_da_aggiungere,
                                  std::vector<carta>& carte_a_cui_aggiungere);
    // A refused group flies up to the own meld area and falls back into the hand.
    Routine ottobre22_rimbalzo_carte_sul_gioco_sud_nord_cour(platform::ObjectHandle carta_tr);
    // The meld flight, for the local player's and the computer's melds: the
    // group (root first) flies to a new panel or to `lista_esistente`, takes
    // the analysis's order, marks and flags, then `carte_arrivate_su_giochi`
    // runs with the panel. It takes the whole analysis because only the
    // analysis knows whether the top card is a wild card or a natural 2.
    Routine ottobre22_muovo_carte_sul_gioco_sud_nord_cour(
        platform::ObjectHandle carta_tr, platform::ObjectHandle lista_esistente,
        rules::analisi_combinazione analisi,
        std::function<void(SceneObject&)> carte_arrivate_su_giochi);
    // The landing step of every meld, also of the melds rebuilt online.
    void callback_carte_arrivate_su_giochi(SceneObject& lista);
    // Burraco flags and sideways marks of a panel, by the analysis's class.
    void assegno_burraco_alla_lista(SceneObject& lista, const std::string& tipo_di_burraco);
    void ottobre22_ruota_carte_per_burraco(SceneObject& lista, const std::string& tipo_di_burraco);
    static int calcolo_punteggio_singola_carta(int val);
    // Table points of the own side (giocate_sud_nord) and of the other side.
    int calcola_punteggio_tutte_le_liste();
    int calcola_punteggio_tutte_le_liste_nord();
    // Rewrites the other side's running score line (with 4 players both).
    void ottobre22_aggiorna_punteggi_nord();
    // "T" in the first hand, "T/T+P" from the second on.
    std::string riga_punteggio_in_corso(int punti_in_terra, int precedenti) const;
    void scrivi_punteggio_in_corso_sud();
    // A meld of the other side closed the hand: the next-hand steps of the
    // landing, which send no next-hand report.
    void prepara_smazzata_dopo_chiusura_in_giocata();

    // -- Pot, closing, settlement and match end --
    // The closing checks a melding side runs on its hand model before it
    // commits a meld; the local player's refusals show their warning.
    bool ottobre22_verifica_chiusura_al_volo_ultima_mano(bool gioco_nord);
    bool ottobre22_verifica_presenza_burraco_ultima_mano(const std::string& tipo_burraco,
                                                         bool gioco_nord);
    // The local discard of `scartata` may go ahead; a refusal shows its warning.
    bool verifica_scarto_ultima_carta_giocatore(const carta& scartata);
    std::string ottobre22_controlla_pozzetto(bool volo, int giocatore);
    void prende_pozzetto(int numero_pozzetto, int numero_player, bool volo);
    void callback_pozzetto_preso(int giocatore_che_ha_preso_pozzetto);
    Routine ottobre_22_prendi_carte_da_pozzetto_cour(
        platform::ObjectHandle carta, bool volo, int numero_player,
        std::function<void(int)> callback_pozzetto_preso);
    void calcolo_punteggi(int giocatore_che_ha_chiuso);
    bool verifica_se_partita_finita();
    void calcolo_punteggi_fine_carte();
    // Shows the score panel with an empty sheet and hides the player panels.
    void apri_pannello_punteggio();
    void titolo_pannello_punteggio(const std::string& titolo);

    // =====================================================================
    // Computer opponent (computer/game_manager/)
    // =====================================================================
    // Nord's turn against the computer, a chain of timed routines: the draw
    // decision, the melding pass, the discard choice (or the pot on the fly,
    // whose landing starts a second melding pass).
    Routine computer_pesca_o_raccoglie();
    // The computer's melding pass.
    Routine computer_analizza_carte();
    void scelta_effettuata(int scelta);
    // The four searches of the pass. Each lays what it finds (meld flights
    // started, not awaited) and answers none or 0 when the pass must move on
    // to the next search.
    std::optional<carta> ottobre22_computer_cerca_lista_terra_dove_attaccare(
        std::vector<carta>& mano);
    int ottobre22_computer_cerca_sequenza(std::vector<carta>& mano);
    int ottobre22_computer_cerca_combinazioni(std::vector<carta>& mano);
    int ottobre22_computer_cerca_sequenza_con_pinella(std::vector<carta>& mano);
    Routine computer_scarta_carta();
    bool carta_utile_giocatore(int carta_a_caso) const;
    // Object ids of the group roots laid in this pass: a root stays in nord's
    // hand area until its flight lands and must not be matched or discarded.
    std::vector<std::uint64_t> carte_nord_in_volo;

    // =====================================================================
    // Online match synchronisation (online/)
    // =====================================================================
    // The match's online state beside the hand's (online/stato_online.h).
    stato_online partita_online;

    // -- Move notices (notifiche_mossa.cpp) --
    // The own side's meld string, from giocate_sud_nord.
    std::string stringa_combinazioni_sud_nord() const;
    void notifica_gioco_al_server(SceneObject* scarto, int pozzetto_preso);
    // The melds-only, discard and draw notices. The discard and the draw are
    // posted again after a failure, each time after a longer pause.
    Routine notifica_mossa_pura_al_server(std::string da_notificare);
    Routine notifica_scarto_al_server(std::string da_notificare);
    Routine notifica_presa_mazzo_o_scarti_al_server_cour(int da_notificare);
    // The "player" field of the notices, none outside the match's positions.
    std::optional<std::string> campo_player() const;

    // -- Opponent polls (poll_due_giocatori.cpp, poll_quattro_giocatori.cpp,
    //    replica_mosse.cpp) --
    void controlla_carte_avversario();
    Routine controlla_carte_avversario_cour();
    void controlla_carte_avversario4();
    Routine controlla_carte_avversario4_cour();
    // The replayed draw of a remote seat: the stock's top card (fonte 1) or
    // the whole pile (2), collected one card per frame.
    Routine replica_pesca(int seat, int fonte);
    // The replayed discard of a remote seat, by card code: false when the
    // card is not in the seat's hand.
    bool replica_scarto(int seat, const std::string& codice);
    // A remote seat that moves keeps its turn alive here: its time restarts.
    void rinnova_tempo_remoto();
    // A reply this table cannot follow; answers true when it ended the match.
    bool replica_non_seguibile(const std::string& motivo);
    void replica_seguita() { partita_online.repliche_non_seguibili = 0; }
    // Chat lines of the other seats in their bubbles.
    void mostra_riga_chat(const std::string& riga, const std::string& posto);

    // -- Rebuild of remote melds (ricostruzione_combinazioni.cpp) --
    enum class lato_ricostruzione { nord_due_giocatori, compagno, avversario_quattro };
    Routine ottobre22_integriamo_o_instanziamo_lista(
        std::vector<std::string> liste, std::string liste_precedente,
        std::function<void(SceneObject&)> callback_giochi_est_ovest);
    Routine ottobre22_integriamo_o_instanziamo_lista_sud_nord_4_giocatori(
        std::vector<std::string> liste, std::string liste_precedente,
        std::function<void(SceneObject&)> callback_giochi_est_ovest);
    Routine ottobre22_integriamo_o_instanziamo_lista_est_ovest_4_giocatori(
        std::vector<std::string> liste, std::string liste_precedente,
        std::function<void(SceneObject&)> callback_giochi_est_ovest);
    Routine ricostruisci_combinazioni(lato_ricostruzione lato, std::vector<std::string> liste,
                                      std::string liste_precedente,
                                      std::function<void(SceneObject&)> callback);

    // -- Automatic move and pause compensation (mossa_automatica.cpp) --
    void mossa_automatica();

    // -- Match reports and the ways out (fine_partita_online.cpp) --
    Routine game_over(std::string password);
    Routine time_out_funct(std::string password, int accepted);
    void game_over_funct(const std::string& password);
    void time_out_fu();
    // Forfeit or time-out of a seat (1 the local player).
    void gameover(int looser);
    Routine esci_gioco(std::string messaggio);
    void btn_abbandona_gioco_rosso_cliccked();
    Routine alza_dal_tavolo_se_seduto_cour();
    void mostro_interstitial();
    void rate_me();
    // The score panel's exit and back buttons.
    void esci_gioco_da_punteggiPanel();
    void indietro_gioco_da_punteggiPanel();
    // The panel the menu opens on the return: the score list, or the high
    // scores after a record.
    int pannello_al_ritorno() const { return partita_online.record ? 3 : 1; }
    // The tables of this match no longer agree: the match ends for all.
    void fine_partita_fuori_sincrono(const std::string& motivo);

    // -- Score post and error report (punteggi_server.cpp) --
    // No enemyname leaves its field out; an empty one sends it empty.
    Routine PostScores(std::string username, int punti_classifica, std::string date,
                       std::optional<std::string> enemyname, int punti_nord, int punti_sud);
    void SendEmail(const std::string& azione);
    Routine SendEmail_cour(std::string azione);

  protected:
    void on_created() override;
    void on_enabled() override;
    void on_start() override;
    // The pause handler (online/mossa_automatica.cpp).
    void on_application_pause(bool paused) override;
};
