#pragma once
// The language of the system the app runs on, by its English name
// ("Italian", "German", ...), read from the locale variables (LC_ALL,
// LC_MESSAGES, LANG); "Unknown" when none names a language.
#include <string>

std::string lingua_di_sistema();
