// A second process for the settings store tests: "write <folder>" stores a
// few values and dies without closing the store, as a crash would; "read
// <folder>" prints what it finds; "read-only <folder>" does, as a user who
// may not write there (it gives up root's rights first), what a player does
// with a store it can only read.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/settings_store.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (std::strcmp(argv[1], "read-only") == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 4;
        // A machine whose folders that user cannot reach cannot show this.
        if (access(argv[2], R_OK | X_OK) != 0) {
            std::printf("unreachable\n");
            return 0;
        }
        platform::SettingsStore store;
        const bool opened = store.open(argv[2]);
        const bool stored = store.set_int("PlayerAge", 7);
        std::printf("%d|%d|%d|%d\n", opened ? 1 : 0, store.read_only() ? 1 : 0,
                    store.get_int("PlayerAge", -1), stored ? 1 : 0);
        return 0;
    }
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
