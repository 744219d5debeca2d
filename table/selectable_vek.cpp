#include "table/selectable_vek.h"

#include "common/codice_carta.h"
#include "platform/object.h"

void selectable_vek::on_start() {
    const common::nome_carta n = common::leggi_nome_carta(object().name());
    suit = n.suit;
    valueString = n.valueString;
    colore = n.colore;
    // A name that gives no value leaves the one the object had.
    if (n.value != 0) value = n.value;
}
