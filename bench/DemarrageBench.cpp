// Start-up: exec to first paint and peak resident memory of Zarkane against a bare Qt program
// (bench/ProgrammeNu.cpp), both measured the same way from outside: the parent reads the
// monotonic clock, spawns the program with bench/CrochetPeinture.cpp preloaded, reads the
// time of the first paint from the pipe on descriptor 3, and takes ru_maxrss and the CPU time
// spent from wait4().
// Needs a display (scripts/bench.sh runs it under Xvfb) or QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Mesure {
    double secondes;
    double rssMio;
    double cpuSecondes;  // user + system time of the program, less sensitive to a busy machine
};

long long maintenantNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

Mesure lancer(const std::string& programme) {
    int tube[2];
    if (pipe2(tube, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) env.emplace_back(*e);
    env.emplace_back(std::string("LD_PRELOAD=") + ZARKANE_CROCHET);
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string nom = programme;
    char* argv[] = {nom.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 3);
    pid_t pid = 0;
    const long long debut = maintenantNs();
    const int erreur = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    if (erreur != 0) {
        close(tube[0]);
        throw std::runtime_error("posix_spawn " + programme + " : " + std::strerror(erreur));
    }

    std::string lu;
    char tampon[64];
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        lu.append(tampon, static_cast<std::size_t>(n));
    }
    close(tube[0]);
    int statut = 0;
    rusage usage{};
    wait4(pid, &statut, 0, &usage);
    if (lu.empty()) throw std::runtime_error(programme + " s'est terminé sans première peinture");
    const long long peinture = std::atoll(lu.c_str());
    const auto secondes = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return {static_cast<double>(peinture - debut) * 1e-9, static_cast<double>(usage.ru_maxrss) / 1024.0,
            secondes(usage.ru_utime) + secondes(usage.ru_stime)};
}

void demarrage(benchmark::State& etat, const std::string& programme) {
    double rss = 0;
    double cpu = 0;
    for (auto _ : etat) {
        try {
            const Mesure m = lancer(programme);
            etat.SetIterationTime(m.secondes);
            rss += m.rssMio;
            cpu += m.cpuSecondes * 1e3;
        } catch (const std::exception& e) {
            etat.SkipWithError(e.what());
            break;
        }
    }
    etat.counters["rss_mio"] = benchmark::Counter(rss, benchmark::Counter::kAvgIterations);
    etat.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const auto& [nom, chemin] : {std::pair<const char*, const char*>{"demarrage/zarkane", ZARKANE_PROGRAMME},
                                      std::pair<const char*, const char*>{"demarrage/nu", ZARKANE_PROGRAMME_NU}})
        benchmark::RegisterBenchmark(nom, demarrage, std::string(chemin))
            ->UseManualTime()
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
