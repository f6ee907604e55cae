#pragma once

#include <QObject>
#include <functional>

namespace platform {

using Handler = std::function<void()>;

// Every control calls its handlers through this, because no exception may travel through Qt's event loop. One that
// escapes the handler is shown to the player and ends the program with a failure. An empty handler does nothing.
void Invoke(const Handler& handler);

// Invokes the handler from the event loop, after the running one has returned, unless its owner is gone by then.
void InvokeLater(QObject& owner, const Handler& handler);

}  // namespace platform
