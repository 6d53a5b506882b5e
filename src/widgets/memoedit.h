#pragma once
// A box of several lines in a dialog that leaves the dialog's keys to the dialog: Tab moves on,
// Return presses the dialog's default button, and Shift+Return or Ctrl+Return starts a new line.
#include <QPlainTextEdit>

namespace vantrel {

class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace vantrel
