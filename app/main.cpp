/*
 * Keeps the application alive around the flow and its event loop.
 */
#include "app/flow.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    const auto application = platform::CreateApplication(argc, argv);
    app::Flow flow;
    return QApplication::exec();
}
