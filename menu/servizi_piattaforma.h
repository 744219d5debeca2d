#pragma once
// The menu scene's share of the platform services: advertising, the store
// review, the store page and the text share, the screenshot share of the
// table, and the entrance animations. The scene builder calls the first
// function before it builds anything and the second once it has set the
// manager's references.
namespace platform {
class Localisation;
class Scene;
class SceneObject;
}  // namespace platform
class NetworkManager;

namespace menu {

// The entrance animations start to follow what is shown; the phrases of the
// store-page and share buttons.
void prepara_servizi_piattaforma(platform::Localisation& frasi);
// The ad initialiser (unless one survives), the ad wrapper and the review
// component; the store-page and share buttons; the panel boxes named for
// their entrances; the text share's text.
void collega_servizi_piattaforma(platform::Scene& scene, NetworkManager& nm);

// The table's share button: a native_share_script on an object of its own
// under `root` with the title picture it shows. The table calls it through
// its menu services.
void prepara_condivisione_tavolo(platform::SceneObject& share_btn, platform::SceneObject* back_btn,
                                 platform::SceneObject& root);

}  // namespace menu
