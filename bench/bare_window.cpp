// The least that any Qt program costs: the yardstick for the game's start-up time and memory.

#include <QApplication>
#include <QPushButton>
#include <QScreen>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QPushButton button("Button");
    button.resize(100, 100);
    button.move(button.screen()->geometry().center() - QPoint(50, 50));  // over the spot that the benchmark watches
    button.show();
    return QApplication::exec();
}
