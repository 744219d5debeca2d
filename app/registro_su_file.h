#pragma once
// The debug log's file: lines appended to one file that, when the next line
// would take it past its size, becomes "<name>.1" (the older ones "<name>.2"
// and so on, the oldest dropped), so the log never takes more than
// (copie + 1) files of max_byte each (a longer line gets a file of its own). Optionally the process's standard error follows the live
// file, so what the libraries print lands there too and not on the terminal.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace avvio {

class registro_su_file {
  public:
    registro_su_file(std::filesystem::path file, std::size_t max_byte, int copie);
    ~registro_su_file();
    registro_su_file(const registro_su_file&) = delete;
    registro_su_file& operator=(const registro_su_file&) = delete;

    // False when the file could not be opened (the lines are then dropped).
    bool aperto() const { return fd_ >= 0; }
    const std::filesystem::path& file() const { return file_; }
    // Standard error goes to the live file from now on, also after a rotation.
    void porta_stderr_qui();
    void scrivi(std::string_view riga);

  private:
    void apri();
    void ruota();

    std::filesystem::path file_;
    std::size_t max_byte_;
    int copie_;
    int fd_ = -1;
    std::size_t scritti_ = 0;  // the file's size before the last line
    bool stderr_qui_ = false;
};

}  // namespace avvio
