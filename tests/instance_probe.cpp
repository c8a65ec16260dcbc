// A stand-in for a starting game, for the single-instance test: takes the
// instance guard, prints "refused" and exits when another instance holds it,
// or prints "running" and then waits to be killed.
#include <QCoreApplication>
#include <cstdio>

#include "platform/lock_file_instance_guard.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    vesk::LockFileInstanceGuard guard;
    if (guard.AnotherInstanceRunning()) {
        std::puts("refused");
        return 0;
    }
    std::puts("running");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
