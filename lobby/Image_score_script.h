#pragma once
// One row of the local history or of the online results: the two sides'
// scores with a mark on the higher one, an hourglass on a score still to
// come ("-1"), the date and the players' names (the opponent's, or with four
// players the names of all four seats).
#include <string>

#include "platform/component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class Image_score_script : public platform::Component {
  public:
    static constexpr const char* playerNamePrefKey = "PlayerName";

    // The row's parts, found among its children by these names when the row
    // comes into the scene (a copied row must not point into its template).
    platform::Image* myscoreLabel = nullptr;
    platform::Image* enemyscorelabel = nullptr;
    platform::Image* clessidra_sud_nord = nullptr;
    platform::Image* clessidra_est_ovest = nullptr;
    platform::Text* _punti_sud = nullptr;
    platform::Text* _punti_nord = nullptr;
    platform::Text* dateText = nullptr;
    platform::Text* _myname = nullptr;
    platform::Text* _enemyname = nullptr;
    platform::Text* _sudname = nullptr;
    platform::Text* _nordname = nullptr;
    platform::Text* _estname = nullptr;
    platform::Text* _ovestname = nullptr;

    void Setup(const std::string& myscore, const std::string& enemyscore, const std::string& date,
               const std::string& enemyname);
    void Setup_4_player(const std::string& myscore, const std::string& enemyscore,
                        const std::string& date, const std::string& nordname,
                        const std::string& estname, const std::string& ovestname);

    // The own name on the rows: the profile's name, else "Tu".
    static std::string nome_proprio();

  protected:
    void on_created() override { collega(); }

  private:
    void collega();
    void segni(const std::string& myscore, const std::string& enemyscore);
    void nomi_a_quattro(bool quattro);
};
