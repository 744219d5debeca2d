/*
 * Shows one of two alternative texts and hides the other at the start, skipping a reference that
 * is null, so either text may be absent.
 */
#include "menu/testi_piattaforma.h"

#include "platform/object.h"

void scelta_android_appleprivacy::on_start() {
    if (text_privacy_android != nullptr) text_privacy_android->set_active(true);
    if (text_privacy_apple != nullptr) text_privacy_apple->set_active(false);
}

void content_scegli_mobile_webgl::on_start() {
    if (istruzioni_webgl != nullptr) istruzioni_webgl->set_active(false);
    if (istruzioni_android_ios != nullptr) istruzioni_android_ios->set_active(true);
}
