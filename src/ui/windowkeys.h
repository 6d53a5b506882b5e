#pragma once
// Keys and names for every window, so that it can be used without a mouse and heard through a
// screen reader: a label beside or above a field becomes the field's buddy (a screen reader names
// the field by it, and the label's letter reaches it), and each button, check box, radio button
// and labelled field without a letter of its own is given one that is free in its window. Texts
// that already carry a letter ("&Close") keep it, in whatever language they are.
class QWidget;

namespace vantrel {

void giveKeysAndNames(QWidget* window);

// The dynamic property of a button that takes no letter: one of many alike (a row's Taken in a
// list of doses), where a letter would answer one row of many.
inline constexpr char kNoLetterProperty[] = "vantrelNoLetter";

// Gives every window its keys and names as it is shown. Once per process; a second call does
// nothing.
void installWindowKeys();

} // namespace vantrel
