#pragma once

#include <QApplication>
#include <cstdlib>
#include <memory>

namespace platform {

// Connects to the desktop. Where there is none, it says so in one line and ends the process with a failure.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);

// Leaves the event loop, and any message box that is waiting, as soon as the running handler returns.
void EndProgram(int status = EXIT_SUCCESS);

}  // namespace platform
