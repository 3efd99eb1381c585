#pragma once

// What the GUI tests share: warnings that fail, a clean slate of windows, and a main window on a
// name list of the test's own.

#include "engine/nametable.h"
#include "gui/mainwindow.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

namespace quillora::test {

/// Makes every runtime warning fail the current test, except the offscreen platform's notices
/// that it cannot pass size hints to a window manager, raise a window or let a menu grab the
/// keyboard (it has no such things). Call it in init().
inline void failOnWarnings()
{
    using namespace Qt::StringLiterals;
    QTest::failOnWarning(
        QRegularExpression(u"^(?!This plugin does not support "
                           u"((propagateSizeHints|raise)\\(\\)|grabbing the keyboard)$)"_s));
}

/// Closes every open window and deletes those that delete themselves on close, so that the next
/// test starts with none.
inline void closeAllWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// A name table of the test's own, from lines of the list's format ("English<TAB>Hawaiian...").
inline NameTable nameTable(const std::string &list)
{
    return parseNameList(list);
}

/// A main window without menus on the given name list, shown. The caller owns it.
inline std::unique_ptr<MainWindow> shownMainWindow(
    const std::string &list, SpeechPlayer::SayFunction say = {})
{
    auto window = std::make_unique<MainWindow>(nullptr, nameTable(list), std::move(say));
    window->show();
    return window;
}

} // namespace quillora::test
