#pragma once

#include <QApplication>
#include <QWidget>

// What has to be done for X11 in particular. On a system without it, these do nothing.
namespace platform {

// Wayland lets no program centre its windows, so it is the second choice. Call this before the application exists.
void PreferX11();

// Qt has no word for this, and a tool window gets a button from some taskbars. Call it before showing the window.
void KeepOffTaskbar(QWidget& window);

// Qt drops a close request for a window that waits behind a message box. This lets it end the program like any other.
void HonourCloseRequestsBehindMessageBoxes(QApplication& application);

// For a click that closes its window: the second half of a double click would land on the program behind, and raise it.
// This keeps the mouse from all other programs for the desktop's double-click interval. Call it before the window goes.
void SwallowSecondClick();

}  // namespace platform
