/*
 * Runs handlers inside a catch for everything, and defers them with a zero-length timer that holds
 * its own copy of the handler.
 */
#include "platform/handler.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <exception>

#include "platform/application.h"
#include "platform/message_box.h"

namespace platform {
namespace {

void Fail(const QString& reason) {
    // The box runs an event loop of its own, so the exit is requested only after the player has
    // dismissed it.
    ShowMessage(QApplication::activeWindow(), reason, QMessageBox::Critical);
    EndProgram(EXIT_FAILURE);
}

}  // namespace

void Invoke(const Handler& handler) {
    try {
        if (handler) {
            handler();
        }
    } catch (const std::exception& error) {
        Fail(error.what());
    } catch (...) {
        Fail("Unknown error");
    }
}

void InvokeLater(QObject& owner, const Handler& handler) {
    QTimer::singleShot(0, &owner, [handler] { Invoke(handler); });
}

}  // namespace platform
