#include "app/flow.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/handler.h"

namespace app {
namespace {

// Beside the program, or else where installing puts it.
QString MoviePath() {
    const QString name = "plr.swf";
    const QDir home(QCoreApplication::applicationDirPath());
    return home.absoluteFilePath(home.exists(name) ? name : PELLARO_DATA_FOLDER "/" + name);
}

}  // namespace

Flow::Flow() {
    platform::InvokeLater(*this, [this] { ShowSplash(); });
}

void Flow::ShowSplash() {
    // The next step destroys the splash window, so it has to wait until that window's handler has returned.
    const auto closed = [this] { platform::InvokeLater(*this, [this] { ShowIntro(); }); };
    Splash.emplace(MoviePath(), closed).Show();
}

void Flow::ShowIntro() {
    Splash.reset();
    intro.emplace([this] { ShowMain(); }).Show();
}

void Flow::ShowMain() {
    main.emplace(random_, [this] { return intro->Name(); }).Show();
}

}  // namespace app
