// The Help and About windows follow the desktop's palette: under a dark theme their texts are
// light on a dark ground, as readable (4.5:1 or better) as under a light one.

#include "gui/aboutwindow.h"
#include "gui/helpwindow.h"
#include "gui/rowcolors.h"
#include "tests/gui/guitest.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

using quillora::contrastRatio;

namespace {

// The colours that Qt's GTK theme gives under Adwaita:dark, and Fusion's light ones.
QPalette darkPalette()
{
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        palette.setColor(group, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
        palette.setColor(group, QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
        palette.setColor(group, QPalette::Text, QColor(0xEE, 0xEE, 0xEC));
        palette.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
        palette.setColor(group, QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
    }
    return palette;
}

// What a text control shows: the colour of its ground (the colour most of its pixels have) and
// the contrast of its letters' core (the pixel farthest from the ground) on it.
struct Shown
{
    QColor ground;
    double contrast = 1;
};

Shown shownIn(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    Shown shown;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            shown.ground = QColor(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        shown.contrast = std::max(shown.contrast, contrastRatio(QColor(it.key()), shown.ground));
    return shown;
}

using WindowMaker = QWidget *(*)();

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestThemes final : public QObject
{
    Q_OBJECT

private slots:
    void init() { quillora::test::failOnWarnings(); }
    void cleanup()
    {
        quillora::test::closeAllWindows();
        QApplication::setPalette(QPalette());
    }

    void textsAreReadableOnThePalettesGround_data();
    void textsAreReadableOnThePalettesGround();
};

void TestThemes::textsAreReadableOnThePalettesGround_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPalette::ColorRole>("ground");
    QTest::addColumn<bool>("dark");
    const WindowMaker help = []() -> QWidget * { return new quillora::HelpWindow; };
    const WindowMaker about = []() -> QWidget * { return new quillora::AboutWindow; };
    for (const bool dark : {true, false}) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("%s: the help text", theme)
            << help << u"EditField1"_s << QPalette::Base << dark;
        QTest::addRow("%s: the credits", theme)
            << about << u"EditAppCredits"_s << QPalette::Base << dark;
        QTest::addRow("%s: the name", theme)
            << about << u"StatAppName"_s << QPalette::Window << dark;
        QTest::addRow("%s: the version", theme)
            << about << u"StatAppVersion"_s << QPalette::Window << dark;
        QTest::addRow("%s: the copyright notice", theme)
            << about << u"StatAppCopyright"_s << QPalette::Window << dark;
    }
}

void TestThemes::textsAreReadableOnThePalettesGround()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, ground);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());
    QWidget *window = make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QWidget *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    // A field's text is in its viewport, beside its scroll bar.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Shown shown = shownIn(image, image.rect());
    const QColor expected = QApplication::palette().color(ground);
    QVERIFY2(contrastRatio(shown.ground, expected) < 1.1,
        qPrintable(u"ground %1, the palette's %2"_s.arg(shown.ground.name(), expected.name())));
    QVERIFY2(shown.contrast >= 4.5,
        qPrintable(
            u"text contrast %1:1 on %2"_s.arg(shown.contrast, 0, 'f', 2).arg(shown.ground.name())));
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
