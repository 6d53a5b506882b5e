#pragma once
// The program's style: the platform's own, except that the pictures of the toolbar and menu bar
// extension buttons are read only when such a button is first drawn. Reading any picture file
// loads every image plugin installed (and an SVG renderer with them); the menu bar asks for its
// extension button's picture as it is made, though the button shows only when the menus do not
// fit.
#include <QProxyStyle>

namespace vantrel {

class PlannerStyle : public QProxyStyle {
public:
    // Wraps `base`, the style the application would have used, and takes it over.
    explicit PlannerStyle(QStyle* base);
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace vantrel
