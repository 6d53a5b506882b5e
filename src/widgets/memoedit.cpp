/*
 * Sends Return from an editable multi-line box on to its dialog unless Shift or Ctrl is held, and
 * makes Tab move focus.
 */
#include "widgets/memoedit.h"

#include <QKeyEvent>

namespace vantrel {

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

void MemoEdit::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // A read-only box passes Return to the base editor.
    if (enter && !isReadOnly()) {
        if (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
            insertPlainText(QStringLiteral("\n"));
            return;
        }
        e->ignore(); // up to the dialog, which presses its default button
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

} // namespace vantrel
