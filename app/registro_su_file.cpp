/*
 * Appends lines to a log file and moves it aside when the next line would pass the size limit.
 * scrivi drives the work: it measures the live file, has ruota shift the numbered copies and
 * reopen when needed, then writes. fd_ ties the methods together: at -1 there is no open file and
 * scrivi drops the line.
 */
#include "app/registro_su_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace avvio {

namespace {
std::filesystem::path copia(const std::filesystem::path& file, int n) {
    return file.string() + "." + std::to_string(n);
}
}  // namespace

registro_su_file::registro_su_file(std::filesystem::path file, std::size_t max_byte, int copie)
    : file_(std::move(file)), max_byte_(max_byte), copie_(copie) {
    std::error_code e;
    std::filesystem::create_directories(file_.parent_path(), e);
    apri();
}

registro_su_file::~registro_su_file() {
    if (fd_ >= 0) ::close(fd_);
}

void registro_su_file::apri() {
    fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    // After a rotation, standard error still points at the renamed file until this moves it to the
    // new one.
    if (stderr_qui_) ::dup2(fd_, STDERR_FILENO);
}

void registro_su_file::porta_stderr_qui() {
    stderr_qui_ = true;
    if (fd_ >= 0) ::dup2(fd_, STDERR_FILENO);
}

void registro_su_file::ruota() {
    ::close(fd_);
    fd_ = -1;
    std::error_code e;
    std::filesystem::remove(copia(file_, copie_), e);
    // Starts from the oldest so that no rename lands on a copy still to be moved: with copie_ 3,
    // ".2" becomes ".3", then ".1" becomes ".2".
    for (int n = copie_ - 1; n >= 1; --n)
        std::filesystem::rename(copia(file_, n), copia(file_, n + 1), e);
    if (copie_ > 0)
        std::filesystem::rename(file_, copia(file_, 1), e);
    else
        std::filesystem::remove(file_, e);
    apri();
}

void registro_su_file::scrivi(std::string_view riga) {
    if (fd_ < 0) return;
    // The file's own size: what the libraries wrote through standard error
    // counts as well.
    std::string testo(riga);
    testo += '\n';
    struct stat st {};
    if (::fstat(fd_, &st) == 0) scritti_ = static_cast<std::size_t>(st.st_size);
    if (scritti_ > 0 && scritti_ + testo.size() > max_byte_) {
        ruota();
        if (fd_ < 0) return;
    }
    const char* p = testo.data();
    std::size_t resta = testo.size();
    while (resta > 0) {
        const ssize_t n = ::write(fd_, p, resta);
        if (n <= 0) return;
        p += n;
        resta -= static_cast<std::size_t>(n);
    }
}

}  // namespace avvio
