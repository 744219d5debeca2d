#pragma once
// The table's player pictures from the asset folder: the computer players'
// fixed pictures and the ranking badges. Read once per process and shared;
// a picture that cannot be read is null (with a log line).
#include <string_view>
#include <vector>

#include "platform/picture.h"

// avatar_0 ... avatar_30, by index.
const std::vector<platform::PictureRef>& avatar_computer_fissi();
// The badge picture "animali/<animal>"; null for an animal with no picture.
platform::PictureRef immagine_animale(std::string_view animale);
