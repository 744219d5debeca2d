#pragma once
// The app's own configuration: the advertising key, the package identifier
// and the store page. Each comes from the environment, else from the
// settings store, else from its default; a value not in its shape is
// refused (with a log line) for the default.
#include <string>

namespace menu::impostazioni_app {

// BURRACO_ADS_APP_KEY, "ads_app_key": 8 lowercase hexadecimal characters.
std::string chiave_pubblicita();
// BURRACO_PACKAGE_ID, "package_id": dot-separated names of letters, digits
// and "_", each starting with a letter, at least two.
std::string identificativo_pacchetto();
// BURRACO_STORE_PAGE, "store_page": an https address without blanks; by
// default the store's page of the package.
std::string pagina_store();
// The store's own address of the package's page.
std::string indirizzo_market();

}  // namespace menu::impostazioni_app
