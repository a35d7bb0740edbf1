// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Signaux.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <ctime>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Signaux{SIGTERM, SIGHUP, SIGINT};

int paire[2] = {-1, -1};
// The first signal's number; 0 while none has come. Set by the handler, on whatever thread
// the signal lands (Qt's X event thread as often as the main one), read by the main
// thread: an atomic that is lock-free, so safe in a handler and free of data races.
std::atomic<int> premierSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "written in a signal handler");
// When the final write of the resume file began, in milliseconds of the monotonic clock;
// 0 while it has not. Read by the handler: lock-free, so safe there.
std::atomic<std::int64_t> debutEcriture{0};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "read in a signal handler");
struct sigaction anciennes[Signaux.size()];
// Main thread only: the handlers are in, and an object reads the pair.
bool installes = false;
bool lue = false;

std::int64_t maintenantMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Only async-signal-safe calls here: the main thread does the real work.
extern "C" void gestionnaire(int signal)
{
    // logind sends SIGTERM then SIGHUP at once, and an impatient user presses Ctrl+C
    // twice: a signal that comes before the resume file is written, or while it is being
    // written, lets the write finish. Only a write stuck for a while is given up.
    const std::int64_t debut = debutEcriture.load();
    if (debut != 0 && maintenantMs() - debut > SignauxDeFin::DelaiEcritureBloqueeMs)
        ::_exit(SignauxDeFin::StatutSecondSignal(signal));
    // Only the first signal writes its byte: one exchange decides it, whichever threads
    // two signals land on.
    int aucun = 0;
    if (!premierSignal.compare_exchange_strong(aucun, signal))
        return;
    const unsigned char octet = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(paire[0], &octet, 1);
}

}

bool SignauxDeFin::Installer()
{
    if (installes)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire) != 0) {
        paire[0] = paire[1] = -1;
        return false;
    }
    ::fcntl(paire[0], F_SETFL, ::fcntl(paire[0], F_GETFL) | O_NONBLOCK);
    premierSignal = 0;
    debutEcriture = 0;

    struct sigaction action {};
    action.sa_handler = gestionnaire;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signaux.size(); ++i)
        ::sigaction(Signaux[i], &action, &anciennes[i]);
    installes = true;
    return true;
}

int SignauxDeFin::SignalRecu()
{
    return premierSignal.load();
}

SignauxDeFin::SignauxDeFin(QObject* parent)
    : QObject(parent)
{
    if (lue || !Installer())
        return;  // one per process
    lue = true;
    notificateur = new QSocketNotifier(paire[1], QSocketNotifier::Read, this);
    connect(notificateur, &QSocketNotifier::activated, this, &SignauxDeFin::lire);
}

SignauxDeFin::~SignauxDeFin()
{
    if (notificateur == nullptr)
        return;
    for (std::size_t i = 0; i < Signaux.size(); ++i)
        ::sigaction(Signaux[i], &anciennes[i], nullptr);
    delete notificateur;
    ::close(paire[0]);
    ::close(paire[1]);
    paire[0] = paire[1] = -1;
    installes = false;
    lue = false;
    premierSignal = 0;
    debutEcriture = 0;
}

void SignauxDeFin::DebutEcriture(qint64 ilYaMs)
{
    const std::int64_t debut = maintenantMs() - ilYaMs;
    debutEcriture = debut != 0 ? debut : 1;
}

void SignauxDeFin::FinEcriture()
{
    debutEcriture = 0;
}

void SignauxDeFin::lire()
{
    unsigned char octet = 0;
    if (::read(paire[1], &octet, 1) != 1)
        return;
    if (surSignal)
        surSignal(octet);
}
