/*
 * Gives the two toolbar extension pictures a lazily built icon and passes every other standard
 * icon straight to the base style. DeferredIcon holds the closure that builds the real icon and
 * runs it on the first paint, pixmap or size request, keeping the result.
 */
#include "ui/plannerstyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <functional>

namespace vantrel {

namespace {

// An icon that is made when it is first drawn or measured.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // A copy made before first use carries the closure and builds its own icon separately.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }

private:
    QIcon& icon() {
        // The closure runs once and is then cleared, so later requests reuse the stored icon.
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

} // namespace

PlannerStyle::PlannerStyle(QStyle* base) : QProxyStyle(base) {}

QIcon PlannerStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The widget may be gone by the time the picture is first drawn; only its direction counts.
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : Qt::LeftToRight;
    // The base style is held weakly: if it is gone by the time the icon is first needed, the
    // result is an empty icon.
    QPointer<const QStyle> base(baseStyle());
    return QIcon(new DeferredIcon([base, icon, direction] {
        if (!base) return QIcon();
        // A fresh option carries only the direction, since the caller's option is not kept.
        QStyleOption option;
        option.direction = direction;
        return base->standardIcon(icon, &option);
    }));
}

} // namespace vantrel
