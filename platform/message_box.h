#pragma once

#include <QMessageBox>

// Modal boxes under the program's name. Their text is plain, and of any length: the middle of one that is too long
// for the screen is left out.
namespace platform {

void ShowMessage(QWidget* owner, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// True for OK, the default; false for Cancel, Escape or closing the box.
bool Confirm(QWidget* owner, const QString& question);

}  // namespace platform
