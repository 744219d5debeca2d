// The program's start: the command line, the log file with its rotation, and
// the real program run with --help, a wrong option and no window system.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/linea_di_comando.h"
#include "app/registro_su_file.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

fs::path cartella_di_prova(const std::string& nome) {
    const char* radice = std::getenv("BURRACO_TEST_ROOT");
    fs::path p = fs::path(radice != nullptr ? radice : "/tmp") / "app_tests" /
                 (nome + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string leggi(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> righe(const std::string& testo) {
    std::vector<std::string> r;
    std::stringstream s(testo);
    for (std::string l; std::getline(s, l);) r.push_back(l);
    return r;
}

TEST(LineaDiComando, AcceptsHelpAndVerboseAndRefusesAnythingElse) {
    struct Caso {
        std::vector<const char*> argomenti;
        bool verbose;
        bool aiuto;
        std::string errore;
    };
    const Caso casi[] = {
        {{}, false, false, ""},
        {{"--verbose"}, true, false, ""},
        {{"-v"}, true, false, ""},
        {{"--help"}, false, true, ""},
        {{"-h", "--verbose"}, true, true, ""},
        {{"--verbose", "--colour"}, true, false, "unknown option '--colour'"},
        {{"-x"}, false, false, "unknown option '-x'"},
        {{"partita.txt"}, false, false, "unexpected argument 'partita.txt'"},
    };
    for (const Caso& c : casi) {
        std::vector<const char*> argv{"burraco"};
        argv.insert(argv.end(), c.argomenti.begin(), c.argomenti.end());
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
        const avvio::opzioni o =
            avvio::leggi_linea_di_comando(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(o.verbose, c.verbose);
        EXPECT_EQ(o.aiuto, c.aiuto);
        EXPECT_EQ(o.errore, c.errore);
    }
    const std::string u = avvio::uso("burraco", "/dati/log/burraco.log");
    EXPECT_EQ(u.rfind("Usage: burraco [--verbose] [--help]\n", 0), 0u);
    EXPECT_NE(u.find("--verbose"), std::string::npos);
    EXPECT_NE(u.find("/dati/log/burraco.log"), std::string::npos);
}

// The live file passes its size and becomes .1, the older ones move on and
// the oldest is dropped: the newest lines are always there, the log never
// takes more than four files.
TEST(RegistroSuFile, RotatesAtItsSizeAndKeepsThreeOlderFiles) {
    const fs::path dir = cartella_di_prova("rotazione");
    const fs::path file = dir / "log" / "burraco.log";
    avvio::registro_su_file r(file, 1000, 3);
    ASSERT_TRUE(r.aperto());
    const std::string riga(99, 'x');  // 100 bytes with its line break
    for (int i = 0; i < 100; ++i) r.scrivi(riga.substr(0, 94) + std::to_string(1000 + i));
    std::size_t totale = 0;
    for (const auto& e : fs::directory_iterator(file.parent_path())) {
        totale += fs::file_size(e.path());
        EXPECT_LE(fs::file_size(e.path()), 1000u) << e.path();
    }
    EXPECT_TRUE(fs::exists(dir / "log" / "burraco.log.3"));
    EXPECT_FALSE(fs::exists(dir / "log" / "burraco.log.4"));
    EXPECT_LE(totale, 4000u);
    const std::vector<std::string> ultime = righe(leggi(file));
    ASSERT_FALSE(ultime.empty());
    EXPECT_EQ(ultime.back().substr(94), "1099");
    // The oldest kept file holds the lines just before .2's.
    const std::vector<std::string> vecchie = righe(leggi(dir / "log" / "burraco.log.3"));
    const std::vector<std::string> dopo = righe(leggi(dir / "log" / "burraco.log.2"));
    ASSERT_FALSE(vecchie.empty());
    ASSERT_FALSE(dopo.empty());
    EXPECT_EQ(std::stoi(vecchie.back().substr(94)) + 1, std::stoi(dopo.front().substr(94)));
}

// What the libraries print on standard error lands in the live file, also
// after a rotation, and the debug log reaches the file through its sink.
TEST(RegistroSuFile, StandardErrorAndTheDebugLogFollowTheLiveFile) {
    const fs::path dir = cartella_di_prova("stderr");
    const fs::path file = dir / "burraco.log";
    const int terminale = ::dup(STDERR_FILENO);
    ASSERT_GE(terminale, 0);
    {
        avvio::registro_su_file r(file, 200, 1);
        r.porta_stderr_qui();
        platform::log::set_echo(false);
        platform::log::set_sink([&r](std::string_view riga) { r.scrivi(riga); });
        std::fprintf(stderr, "ALSA lib: nessuna scheda\n");
        std::fflush(stderr);
        platform::log::write("riga del gioco");
        EXPECT_EQ(righe(leggi(file)),
                  (std::vector<std::string>{"ALSA lib: nessuna scheda", "riga del gioco"}));
        for (int i = 0; i < 10; ++i) platform::log::write(std::string(40, 'a' + i));
        std::fprintf(stderr, "dopo la rotazione\n");
        std::fflush(stderr);
        platform::log::set_sink({});
    }
    ::dup2(terminale, STDERR_FILENO);
    ::close(terminale);
    const std::vector<std::string> vive = righe(leggi(file));
    ASSERT_FALSE(vive.empty());
    EXPECT_EQ(vive.back(), "dopo la rotazione");
    EXPECT_TRUE(fs::exists(dir / "burraco.log.1"));
    EXPECT_FALSE(fs::exists(dir / "burraco.log.2"));
}

#ifdef BURRACO_PROGRAMMA
struct esito {
    int codice = -1;
    std::string out;
    std::string err;
};

// The program as a user starts it, in a data folder of its own.
esito avvia(const fs::path& dir, const std::string& argomenti, const std::string& ambiente = "") {
    const std::string comando = "env " + ambiente + " XDG_DATA_HOME='" + dir.string() + "' '" +
                                BURRACO_PROGRAMMA + "' " + argomenti + " >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int stato = std::system(comando.c_str());
    return {WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, leggi(dir / "out"), leggi(dir / "err")};
}

TEST(Programma, HelpPrintsTheUsageAndAWrongOptionIsAnErrorWithIt) {
    const fs::path dir = cartella_di_prova("aiuto");
    const esito aiuto = avvia(dir, "--help");
    EXPECT_EQ(aiuto.codice, 0);
    EXPECT_EQ(aiuto.out.rfind("Usage: burraco [--verbose] [--help]\n", 0), 0u);
    EXPECT_NE(aiuto.out.find((dir / "burraco" / "log" / "burraco.log").string()),
              std::string::npos);
    EXPECT_EQ(aiuto.err, "");

    const esito sbagliato = avvia(dir, "--fullscreen");
    EXPECT_EQ(sbagliato.codice, 2);
    EXPECT_EQ(sbagliato.out, "");
    EXPECT_EQ(sbagliato.err.rfind("burraco: unknown option '--fullscreen'\nUsage: burraco", 0), 0u);
}

// With no window system the terminal gets one line saying so; whatever SDL
// and the other libraries print on the way goes to the log file, with the
// backend's own reason.
TEST(Programma, WithoutADisplayOneLineSaysThatDisplayMustBeSet) {
    const fs::path dir = cartella_di_prova("senza_display");
    const esito e = avvia(dir, "", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR");
    EXPECT_EQ(e.codice, 1);
    EXPECT_EQ(e.out, "");
    const std::vector<std::string> err = righe(e.err);
    ASSERT_EQ(err.size(), 1u) << e.err;
    EXPECT_EQ(err[0].rfind("burraco: no window system found; set DISPLAY", 0), 0u) << err[0];
    EXPECT_NE(leggi(dir / "burraco" / "log" / "burraco.log").find("no display: "),
              std::string::npos);
}
#endif

}  // namespace
