#pragma once
// What a screen reader would meet in a window: every control it can land on must say its name.
#include <QStringList>

class QWidget;

namespace vantrel::test {

// The controls of `window` (and of everything inside it that is shown) that a screen reader
// would reach without a name, each as "window: Role 'objectName' (class)".
QStringList unnamedControls(QWidget* window, const QString& windowName);

} // namespace vantrel::test
