#pragma once
#include <string>

namespace gen {

// Writes every clip of the sound table under out_dir. Spoken prompts are made
// with the speech synthesiser at espeak_path; with an empty path they become
// short chimes. False on a write error.
bool write_sounds(const std::string& out_dir, const std::string& espeak_path);

}  // namespace gen
