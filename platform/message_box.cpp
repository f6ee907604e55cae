#include "platform/message_box.h"

#include <QApplication>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>

#include "platform/x11.h"

namespace platform {
namespace {

// Few enough for the smallest screen. The last lines hold all that follows the player's name in any message.
constexpr qsizetype kFirstLines = 8;
constexpr qsizetype kLastLines = 3;

QStringList BreakIntoLines(QString text, const QFont& font, int width) {
    text.replace('\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

// QMessageBox meets one overlong word by breaking every word anywhere, and grows past the screen without limit.
QString FitToScreen(const QString& text, const QMessageBox& box) {
    // Just short of the width at which the box would break the lines again.
    const int width = std::min(box.screen()->availableSize().width() / 2, 500) - 40;
    QStringList lines = BreakIntoLines(text, box.font(), width);
    if (lines.size() > kFirstLines + 1 + kLastLines) {
        lines = lines.first(kFirstLines) << "…" << lines.last(kLastLines);
    }
    return lines.join(QChar::LineSeparator);
}

int RunBox(QWidget* owner, const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QApplication::applicationName(), {}, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(FitToScreen(text, box));
    box.setDefaultButton(QMessageBox::Ok);
    KeepOffTaskbar(box);

    // Without a window manager nobody else hands the keyboard to the box and back.
    box.show();
    box.activateWindow();
    const int answer = box.exec();
    if (owner) {
        owner->activateWindow();
    }
    return answer;
}

}  // namespace

void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon) {
    RunBox(owner, text, icon, QMessageBox::Ok);
}

bool Confirm(QWidget* owner, const QString& question) {
    return RunBox(owner, question, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

}  // namespace platform
