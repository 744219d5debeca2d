/*
 * Captures the screen with the buttons hidden, writes it as a PNG into the cache folder and hands
 * that file to the platform's share function. takescreenshot_share starts the routine and switches
 * the screen to its capture look; TakeScreenshotAndShare has to bring the buttons back on each way
 * out.
 */
#include "menu/native_share_script.h"

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/png.h"
#include "platform/settings_store.h"
#include "platform/share.h"

void native_share_script::mostra_pulsanti(bool mostra) {
    if (back_btn != nullptr) back_btn->set_active(mostra);
    if (share_btn != nullptr) share_btn->set_active(mostra);
    if (immagine_carte != nullptr) immagine_carte->object().set_active(!mostra);
}

void native_share_script::takescreenshot_share() {
    platform::log::write("takescreenshot_share");
    // The routine dereferences engine(), so it must not start without one.
    if (engine() == nullptr) return;
    start_routine(TakeScreenshotAndShare());
    mostra_pulsanti(false);
    // A stored "Italy" selects carmalto_image, any other stored country karmalto_image; with none
    // stored the picture is left as it is.
    if (immagine_carte != nullptr && platform::settings().has_key(playerPaesePrefKey)) {
        const bool italia = platform::settings().get_string(playerPaesePrefKey) == "Italy";
        immagine_carte->picture = italia ? carmalto_image : karmalto_image;
    }
}

platform::Routine native_share_script::TakeScreenshotAndShare() {
    // The frame drawn with the title and without the buttons.
    platform::Pending<platform::PictureRef> cattura = engine()->capture_frame();
    const platform::PictureRef schermo = co_await cattura;
    std::vector<std::uint8_t> png;
    // A missing or zero-width capture leaves png empty, so it shares the failure exit with an
    // encoding that yields nothing.
    if (schermo && schermo->width > 0)
        png = platform::png::encode(*schermo, platform::png::Channels::rgb);
    if (png.empty()) {
        platform::log::write("screenshot share: the screen could not be read");
        mostra_pulsanti(true);
        co_return;
    }
    const platform::files::FileStatus scritto =
        platform::files::write_bytes(platform::files::Folder::cache, file_schermata, png);
    png = {};
    if (scritto != platform::files::FileStatus::ok) {
        platform::log::write("screenshot share: the picture was not written (" +
                             std::string(platform::files::status_name(scritto)) + ")");
        mostra_pulsanti(true);
        co_return;
    }
    platform::Pending<platform::share::Result> esito =
        platform::share::share_file(*engine(), file_schermata, "Carmalto", "Carmalto");
    // The buttons return before the wait, so they do not depend on when the share ends; its result
    // is only logged.
    mostra_pulsanti(true);
    const platform::share::Result r = co_await esito;
    platform::log::write("Share result: " + r.result + ", selected app: " + r.target);
}

void native_plugin::CallNativePlugin() {
    platform::log::write("calling native plugin");
    platform::log::write("native plugin: no native module on this desktop");
}
