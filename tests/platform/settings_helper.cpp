// A second process for the settings store tests: "write <folder>" stores a
// few values and dies without closing the store, as a crash would; "read
// <folder>" prints what it finds.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/settings_store.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    platform::SettingsStore store;
    if (!store.open(argv[2])) return 3;
    if (std::strcmp(argv[1], "write") == 0) {
        store.set_int("PlayerAge", 42);
        store.set_float("volume", 0.25f);
        store.set_string("PlayerName", "Ann'a \"; DROP TABLE settings; --");
        std::fflush(stdout);
        _exit(0);
    }
    if (std::strcmp(argv[1], "read") == 0) {
        std::printf("%d|%s|%d\n", store.get_int("Id_player", -1),
                    store.get_string("list_friends", "none").c_str(),
                    store.has_key("deleted") ? 1 : 0);
        return 0;
    }
    return 2;
}
