#include "platform/application.h"

#include <cstdio>

#include "platform/x11.h"

namespace platform {
namespace {

// Left to itself, a Qt that finds no display prints a page of advice about plugins and aborts.
void ReportMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
    if (type == QtFatalMsg) {
        std::fputs("Pellaro cannot open a display. Start it from a graphical desktop.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv) {
    PreferX11();
    QApplication::setApplicationName("Pellaro");

    const QtMessageHandler usualHandler = qInstallMessageHandler(ReportMissingDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);

    // Qt does not count borderless tool windows, so it would take each message box for the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    // A blinking cursor would wake the program twice a second while it only waits for the player.
    QApplication::setCursorFlashTime(0);
    HonourCloseRequestsBehindMessageBoxes(*application);
    return application;
}

void EndProgram(int status) {
    QApplication::exit(status);
}

}  // namespace platform
