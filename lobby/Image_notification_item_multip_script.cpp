/*
 * Takes a withdrawn invitation off the panel by destroying the row's own object.
 */
#include "lobby/Image_notification_item_multip_script.h"

#include "platform/log.h"
#include "platform/object.h"

void Image_notification_item_multip_script::ClickedButtonDecline() {
    platform::log::write("sent invitation withdrawn");
    platform::destroy(object());
}
