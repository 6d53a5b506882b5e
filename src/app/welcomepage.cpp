#include "app/welcomepage.h"

#include "ui/dialogs.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The page's pictures are the program's own icons ("images/planner-64.png"): they are taken from
// the pixels the program carries, so that no image reader, and with it every image plugin
// installed, is loaded to show the page. Any other picture is read as usual.
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource) {
            const QString file = name.fileName();
            const int dash = file.lastIndexOf(QLatin1Char('-'));
            if (file.endsWith(QLatin1String(".png")) && dash > 0) {
                bool isSize = false;
                const int size = file.mid(dash + 1, file.size() - dash - 5).toInt(&isSize);
                const QImage image = isSize ? programIconImage(file.left(dash), size) : QImage();
                if (!image.isNull()) return image;
            }
        }
        return QTextBrowser::loadResource(type, name);
    }
};

} // namespace

WelcomePage::WelcomePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet4"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    html1 = new PageBrowser(this);
    html1->setObjectName(QStringLiteral("html1"));
    html1->setOpenExternalLinks(true);
    QPalette p = html1->palette();
    p.setColor(QPalette::Base, Qt::white);
    html1->setPalette(p);
    html1->document()->setDefaultFont(QFont(QStringLiteral("Times New Roman")));
    layout->addWidget(html1);
}

void WelcomePage::load(const QString& pagesDir) {
    const QString page = pagesDir + QStringLiteral("web/index.html");
    if (QFileInfo::exists(page))
        html1->setSource(QUrl::fromLocalFile(page));
    else
        html1->clear();
}

} // namespace vantrel
