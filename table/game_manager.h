#pragma once
// The table scene's controller and the single owner of a match's state. One
// instance lives on the object tagged "GameController" while "level1" is
// loaded; its statics outlive the scene and carry the match from the menu.
//
// The class is one, its methods are not: each subsystem defines its own
// section below in its own folder (table/, rules/game_manager/,
// computer/game_manager/, online/). Add a method to your section only.
//
// Scene-set fields point at objects and components of the "level1" scene;
// the scene builder (level1_scene.cpp) assigns them before the controller is
// created, and they die with the scene.
#include <optional>
#include <string>
#include <vector>

#include "common/carta.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/object.h"
#include "platform/picture.h"
#include "platform/routine.h"
#include "platform/text.h"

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

    GameManager();

    // ---- Match hand-over statics (written by the menu and the lobby) ----
    static int numero_di_giocatori_totali;
    static bool contro_computer;
    static int posizione_al_tavolo;
    static std::string password_game;
    static std::string enemyname;
    static std::string enemy_user_id;
    static std::string enemy_user_player1_id, enemy_user_player2_id, enemy_user_player3_id,
        enemy_user_player4_id;
    static std::string player1name, player2name, player3name, player4name;
    static std::string player1_punti_classifica, player2_punti_classifica, player3_punti_classifica,
        player4_punti_classifica;
    static int punteggio_finale_obbiettivo;
    static bool burracoreale;
    static std::string deck_string;
    static int giocatore_attivo;
    static std::string playername;
    static std::string playerNamePrefKey;
    static std::string server_path;
    static bool UseHScore, UseVoices, autoreorder;

    // ---- Per-match statics (reset at the first hand) ----
    static bool partita_puo_iniziare;
    static bool giocatore_ha_pescato_o_raccolto;
    static bool is_gameover;
    static int carte_da_distribuire_in_mano;
    static int di_mano_a_caso;

    // ---- Card tables ----
    static std::vector<std::string> semi, valori, colore;

    // The class initialisation: the card tables and the statics' defaults.
    // Runs once per process before main and again at every process reset.
    static void inizializza_classe();

    // The deck routines with this class's flags.
    static codici GenerateDeck();
    static codici Genera_mazzo_mischiato(const codici& deck1);

    // ---- Layout numbers, background, music, cached texts ----
    float card_width = 0, card_height = 0;
    bool schermo_piccolo = false;
    float spazio_orizzontale_carte_giocatore = 0;
    float spazio_orizzontale_nullo = 0;
    SceneObject* tavolo_verde = nullptr;
    bool voce_attivata = false;
    platform::Color colore_sfondo{0, 0, 0, 0};
    PictureRef sfondo_legnoso, sfondo_legnoso1, sfondo_legnoso2, sfondo_legnoso3, sfondo_legnoso4,
        sfondo_legnoso5, sfondo_legnoso6, sfondo_legnoso7, sfondo_legnoso8, sfondo_legnoso9,
        sfondo_legnoso10;
    AudioSource* audio_music = nullptr;
    SceneObject* panelsetting = nullptr;
    platform::Localisation* loc = nullptr;
    Text* punti_fine = nullptr;
    float step_value = 0;
    SceneObject* native_share_btn = nullptr;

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
    SceneObject* cardPrefab = nullptr;  // detached template
    SceneObject* deck_tavolo = nullptr;
    SceneObject* carte_mano_giocatore_tavolo = nullptr;
    SceneObject* carte_mano_nord_tavolo = nullptr;
    SceneObject* carte_mano_est_tavolo = nullptr;
    SceneObject* carte_mano_ovest_tavolo = nullptr;
    SceneObject* carte_in_terra_tavolo = nullptr;
    SceneObject* pozzetto1_tavolo = nullptr;
    SceneObject* pozzetto2_tavolo = nullptr;
    SceneObject* btn_deck_tavolo = nullptr;
    SceneObject* btn_presa_scarti_terra = nullptr;
    platform::Vec2 dimensione_carta_mano_giocatore;
    float scala_carta_giocatore_x = 0, scala_carta_giocatore_y = 0;
    std::vector<carta> ottobre22_carte_mano_giocatore;

    // ---- Seating and first mover ----
    int player_di_mano = 0;
    std::string player1_position, player2_position, player3_position, player4_position;
    Text* nome_avatar_nord = nullptr;
    Text* nome_avatar_est = nullptr;
    Text* nome_avatar_ovest = nullptr;
    SceneObject* panel_info_player_nord = nullptr;
    SceneObject* panel_info_player_ovest = nullptr;
    SceneObject* panel_info_player_est = nullptr;
    std::vector<PictureRef> carte_scelte;
    std::vector<PictureRef> carte_burraco;  // 54 faces, in one colour half's order

    // ---- Dealer choice ----
    SceneObject* quadretto_centrale_scelta_mazziere = nullptr;

    // ---- Turn order and the local player's draws and discards ----
    std::optional<carta> carta_appena_raccolta_da_scarti;
    Text* numero_di_carte_mazzo = nullptr;
    AudioSource* sound = nullptr;
    AudioSource* sound2 = nullptr;

    // ---- Turn timer ----
    SceneObject* timer = nullptr;

    // ---- Other seats' hands and draws ----
    codici carte_in_mano_nord, carte_in_mano_est, carte_in_mano_ovest;
    codici carte_in_mano_generico;
    SceneObject* carte_mano_generico_tavolo = nullptr;
    bool pescato_carta = false;
    bool pescato_carta_generico = false;
    bool carta_pescata_da_nord = false;
    bool carta_effettivamente_pescata_da_generico = false;
    Text* nr_carte_avversario = nullptr;
    Text* nr_carte_avversario_est = nullptr;
    Text* nr_carte_avversario_ovest = nullptr;

    // ---- Cycle of hands ----
    int smazzata = 0;
    bool smazzata_terminata = false;
    codici deck_mischiato;
    Text* debug_text = nullptr;

    // ---- Hand spacing and sorting ----
    codici carte_in_mano_giocatore;
    std::vector<carta> lista_riordino;
    bool ordine_carte_sequenza = false;
    float scala_unitaria = 0;

    // ---- Messages, voices, info panels, chat and clock ----
    SceneObject* fumetto_prefab = nullptr;  // detached templates
    SceneObject* fumetto_prefab_sx = nullptr;
    SceneObject* fumetto_prefab_dx_alto = nullptr;
    SceneObject* fumetto_nord_prefab_frame = nullptr;
    SceneObject* fumetto_giocatore_prefab_frame = nullptr;
    SceneObject* fumetto_ovest_prefab_frame = nullptr;
    SceneObject* fumetto_est_prefab_frame = nullptr;
    Text* warning_info = nullptr;
    SceneObject* panel_warning = nullptr;
    Text* data_centro_info = nullptr;
    SceneObject* button_msg = nullptr;
    SceneObject* chat_panel = nullptr;
    AudioClipRef tuo_turno_voice, è_sua_vez, your_turn, es_tu_turno;
    AudioClipRef hai_vinto_it, hai_vinto_en, hai_vinto_es, hai_vinto_pt;
    AudioClipRef hai_perso_it, hai_perso_en, hai_perso_es, hai_perso_pt;

    // ---- Avatars ----
    Image* avatar_nord = nullptr;
    Image* avatar_giocatore = nullptr;
    Image* avatar_ovest = nullptr;
    Image* avatar_est = nullptr;
    // avatar_0 ... avatar_30: the fixed pictures of computer players, by key.
    std::vector<PictureRef> avatar_computer = std::vector<PictureRef>(31);
    PictureRef avatar(int k) const;

    // ---- Melds and burraco marks ----
    SceneObject* giocate_sud_nord = nullptr;
    SceneObject* giocate_est_ovest = nullptr;
    SceneObject* Panel_lista = nullptr;  // detached template
    float spazio_griglia = 0;
    AudioSource* suono_rimbalzo = nullptr;
    AudioSource* burraco_sound = nullptr;
    bool burraco_sud_fatto = false;
    bool burraco_sud_nord_fatto = false;

    // ---- Pot ----
    bool giocatore_sud_pozzetto_preso = false;
    bool giocatore_nord_pozzetto_preso = false;
    bool giocatore_sud_nord_pozzetto_preso = false;
    bool giocatore_est_ovest_pozzetto_preso = false;
    bool pozzetto_numero_2_preso = false;
    bool pozzetto_in_movimento = false;
    SceneObject* pozzetto_preso_spia = nullptr;

    // ---- Scores, score panel, match end ----
    int punti_giocatore_sud = 0;
    int punti_giocatore_nord = 0;
    int punti_giocatore_sud_precedenti_smazzate = 0;
    int punti_giocatore_nord_precedenti_smazzate = 0;
    Text* punti_giocatore = nullptr;
    Text* punti_avversario = nullptr;
    SceneObject* panel_punteggio = nullptr;
    Text* punteggi_parziali_giocatore = nullptr;
    SceneObject* Button_continua_panel_punteggio = nullptr;
    SceneObject* monete_image = nullptr;
    SceneObject* button_rivincita = nullptr;
    SceneObject* panel_giocatore = nullptr;
    SceneObject* panel_giocatore_nord = nullptr;
    SceneObject* panel_giocatore_est = nullptr;
    SceneObject* panel_giocatore_ovest = nullptr;

    // ---- Abandon button ----
    SceneObject* abbandona_btn = nullptr;

    // ---- Computer's hand and burraco flag ----
    std::vector<carta> ottobre22_carte_mano_computer;
    bool burraco_nord_fatto = false;

    // ---- Online replay memories ----
    std::string liste_precedente, liste_precedente_4giocatori_sud_nord,
        liste_precedente_4giocatori_est_ovest;
    std::string previous, previous_message, messaggio_nord_previous, messaggio_sud_previous,
        messaggio_ovest_previous, messaggio_est_previous, previous_carte_a_terra,
        previous_mazzo_scarti;
    bool controlla_carte_avversario4_bloccato = false;
    int numero_turno = 0;
    bool time_out = false;
    SceneObject* faccia_triste = nullptr;
    float lastInterval = 0;
    float tempo_da_recuperare = 0;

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

    // =====================================================================
    // Melds, pot and scoring (rules/game_manager/)
    // =====================================================================

    // =====================================================================
    // Computer opponent (computer/game_manager/)
    // =====================================================================

    // =====================================================================
    // Online match synchronisation (online/)
    // =====================================================================

  protected:
    void on_created() override;
    void on_enabled() override;
    void on_start() override;
};
