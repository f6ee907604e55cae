#include "app/flow.h"

#include "platform/handler.h"

namespace app {

Flow::Flow() {
    platform::InvokeLater(*this, [this] { ShowIntro(); });
}

void Flow::ShowIntro() {
    intro.emplace([this] { ShowMain(); }).Show();
}

void Flow::ShowMain() {
    main.emplace(random_, [this] { return intro->Name(); }).Show();
}

}  // namespace app
