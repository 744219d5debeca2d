#pragma once
// A row of the player's own pending invitations in the invitations panel.
// The rows, their polling and the withdrawal request come with the
// invitation lists; the menu only asks each row to withdraw itself.
#include "platform/component.h"

class Image_notification_item_multip_script : public platform::Component {
  public:
    // Withdraws the invitation: the row goes.
    void ClickedButtonDecline();
};
