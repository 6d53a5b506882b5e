#pragma once
// What a screen reader would meet in a window: every control it can land on must say its name.
#include <QStringList>

class QWidget;

namespace vantrel::test {

// The controls of `window` (and of everything inside it that is shown) that a screen reader
// would reach without a name, each as "window: Role 'objectName' (class)".
QStringList unnamedControls(QWidget* window, const QString& windowName);

// The labels and buttons of `window` that are shown smaller than their text needs, so that a
// part of it is cut off, each as "window: 'text' (class 'objectName') needs WxH, has wxh".
QStringList cutTexts(QWidget* window, const QString& windowName);

} // namespace vantrel::test
